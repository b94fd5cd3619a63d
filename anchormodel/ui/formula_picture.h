#pragma once
// Formula mark-up rendered into a replayable picture for dialogs (see formula_layout.h for
// the mark-up). Device units are pixels at a fixed 96 dpi.

#include <QFont>
#include <QPicture>
#include <QPoint>
#include <string>

namespace anchormodel {

// A picture that can be replayed like a metafile, with its size in pixels and in 0.01 mm.
class TMyMetafile {
 public:
  QPicture Picture;
  int Width = 0;  // pixels
  int Height = 0;
  int MMWidth = 0;  // 0.01 mm
  int MMHeight = 0;
  int FMMOffsetHeight = 0;  // base-line offset of the normal text in 0.01 mm
  QPoint FExtendPoint;      // end point of the drawing in pixels

  void SetSize(int width_px, int height_px);
};

class TFormelExpression {
 public:
  TFormelExpression();

  void SetText(const std::string& text) { FText = text; }
  const std::string& GetText() const { return FText; }
  // The family is a Windows name ("Arial"), mapped to an installed font when drawing.
  QFont Font;
  double SmallCharFact = 7.0 / 12.0;

  // Draws Text into MyMetafile with the current font.
  void RenderMetaFile();
  TMyMetafile& GetMyMetafile() { return FMyMetaFile; }

 private:
  std::string FText;
  TMyMetafile FMyMetaFile;
};

// Points to pixels at the fixed 96 dpi the pictures are laid out for (12 -> 16).
int PointsToPixels(double points);

}  // namespace anchormodel
