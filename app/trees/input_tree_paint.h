#pragma once
// How the cells of the input trees look, as the tree handler answers it without any widget:
// the background and value box, the text style, and what is drawn over a cell afterwards (the
// layout pictures and the line under the top rows). The view's delegate paints accordingly.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// Colours as 0xRRGGBB.
constexpr uint32_t kInputCellFill = 0xFFFFFF;
constexpr uint32_t kInputValueBoxFill = 0xCECDCB;  // 206, 205, 203
constexpr uint32_t kInputValueBoxOutline = 0x000000;
constexpr uint32_t kInputGroupTextColour = 0x0050E7;  // 0, 80, 231
constexpr uint32_t kInputGroupLineColour = 0xFF1A39;  // 255, 26, 57
constexpr uint32_t kInputValueTextColour = 0x000000;
constexpr int32_t kInputGroupFontSize = 9;  // points
constexpr int32_t kInputPictureRowHeight = 40;
// The pictures lie with their top-left corner this far left of the cell's right edge and below
// its top.
constexpr int32_t kInputPictureLeftOfRight = 50;
constexpr int32_t kInputPictureBelowTop = 2;
// The image of the main window's icon list that marks an implausible row.
constexpr int32_t kImageInputNotValid = 13;

struct TInputCellBackground {
  uint32_t Fill = kInputCellFill;
  // A box inset by one pixel on every side, filled kInputValueBoxFill, outlined
  // kInputValueBoxOutline: the cell holds an editable value.
  bool ValueBox = false;
};

struct TInputTextStyle {
  bool Bold = false;
  int32_t PointSize = 0;           // 0: the tree's own size
  std::optional<uint32_t> Colour;  // none: the tree's own font colour
  std::string FontName;            // "": the tree's own font
};

enum class TInputCellPicture : uint8_t { None, DuebelAnordnung, Langloecher };

struct TInputCellDecoration {
  TInputCellPicture Picture = TInputCellPicture::None;
  uint8_t LayoutType = 0;     // of the picture
  int32_t Langlochvalue = 0;  // the slotted-hole variant of Langloecher
  bool BottomLine = false;    // at y = bottom - 1 from x 0 to the cell's right edge
  uint32_t LineColour = kInputGroupLineColour;
};

}  // namespace app
