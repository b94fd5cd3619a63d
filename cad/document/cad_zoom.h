#pragma once
// TCAD_Zoom: the document's zoom, pan and rotation interaction: the view's zoom buttons, the
// window zoom with a rubber band, fitting the picture to the whole drawing or to chosen
// constructions, the button-started pan and arcball rotation, and the drags in which a held
// mouse button pans or rotates the picture (bound by its TMouseInteraction).

#include <cstdint>
#include <memory>

#include "cad/document/custom_zoom_rect.h"
#include "cad/document/mouse_interaction.h"
#include "cad/navigation/cad_camera.h"
#include "objectlist/numbers/number_lists.h"

namespace cad {

class TCAD_View;

enum TCADZoom_Status : uint8_t {
  zsNothing,
  zsWindow_FROM,
  zsWindow_TO,
  zsPan_From,
  zsPan_TO,
  zsRotate_FROM,
  zsRotate_TO,
  zsRotateNew,
  zsPanNew
};
enum TRotateNewDirection : uint8_t { rdNone, rdX, rdY };

class TCAD_Zoom : public TCustomZoomRect {
 public:
  explicit TCAD_Zoom(TCAD_Document* Document);
  ~TCAD_Zoom() override;
  const char* ClassName() const override { return "TCAD_Zoom"; }

  // ---- mouse, in window pixels ----
  void HandleMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                       int32_t Y, bool& Handled) override;
  void HandleMouseMove(TObject* Sender, TShiftState Shift, int32_t x, int32_t y,
                       bool& Handled) override;
  void HandleMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                     int32_t Y) override;

  // ---- window zoom: start, two corners (window pixels), stop ----
  virtual void ZoomFenster_Start();
  void ZoomFenster_Point(const TPoint3D& P1);
  void ZoomFenster_Stop();
  // ---- button pan ----
  virtual void Pan_Start();
  void Pan_Point(const TPoint3D& P1);
  void Pan_Stop();
  // ---- button arcball rotation ----
  virtual void Rotate_Start();
  // Begins the arcball drag at P, or ends the rotation when it runs.
  void Rotate_Point(const TPoint3D& P);
  void Rotate_Move(int32_t X, int32_t Y);
  virtual void Rotate_Stop();
  // ---- rotation while a mouse button is held ----
  void RotateNew_Activate(bool aSticky);
  void RotateNew_Deactivate();
  void RotateNew_Start(int32_t aX, int32_t aY);
  void RotateNew(int32_t aX, int32_t aY);
  void RotateNew_Stop();
  void RotateNew_ResetAngles();
  // ---- pan while a mouse button is held ----
  void PanNew_Activate(bool aSticky);
  void PanNew_Deactivate();
  void PanNew_Start();
  void PanNew_Stop();

  // ---- commands ----
  // Ends whatever button interaction runs.
  virtual void Zoom_Cancel();
  virtual void Zoom_Groesser();
  virtual void Zoom_Kleiner();
  virtual void Zoom_Vorher();
  // The whole drawing of the current space, centred.
  virtual void Zoom_Alles();
  void ZoomAllesBtnClick(TObject* Sender);
  void Ansicht(TViewDirection ViewDirection);
  // The window given by its corners in window pixels.
  void Zoom_Bereich(double minx, double maxx, double miny, double maxy);
  // Fits the constructions named by the ids (nodes at any level) with their focal-length
  // margin; everything when none of them holds an entity.
  void Zoom_Selected(const objectlist::TIntegerList& SelectionList, bool OnlyIfZoomDetailAvailable);
  void Zoom_SelectedNew(const objectlist::TIntegerList& SelectionList);
  void Zoom_SelectedNew(int32_t ID);
  // Pans the constructions into the middle when they fit, else fits them.
  void Pan_ToConstructions(const objectlist::TIntegerList& Selection);

  // ---- properties ----
  [[nodiscard]] TCADZoom_Status GetZoomStatus() const { return FZoom_Status; }
  [[nodiscard]] bool GetZoomDetailAvailable() const { return FZoomDetailAvailable; }
  void SetZoomDetailAvailable(bool v) { FZoomDetailAvailable = v; }
  [[nodiscard]] uint16_t GetBrennweite() const { return FBrennweite; }
  virtual void SetBrennweite(uint16_t v) { FBrennweite = v; }
  [[nodiscard]] TMouseInteraction& GetMouseInteraction() const { return *FMouseInteraction; }
  [[nodiscard]] TRotateNewMode GetRotateNewMode() const;
  void SetRotateNewMode(TRotateNewMode v);
  [[nodiscard]] double GetRotateNewAngleMod() const { return FRotateNewAngleMod; }
  void SetRotateNewAngleMod(double v) { FRotateNewAngleMod = v; }
  [[nodiscard]] TRotateNewDirection GetRotateNewDirection() const { return FRotateNewDirection; }
  [[nodiscard]] double GetRotateNewCurrentAngle1() const { return FRotateNewLimitedAngle1; }
  [[nodiscard]] double GetRotateNewCurrentAngle2() const { return FRotateNewLimitedAngle2; }
  void SetRotateNewCurrentAngle1(double v) { FRotateNewLimitedAngle1 = v; }
  void SetRotateNewCurrentAngle2(double v) { FRotateNewLimitedAngle2 = v; }
  [[nodiscard]] double GetRotateNewMinAngle1() const { return FRotateNewLimitedMinAngle1; }
  void SetRotateNewMinAngle1(double v) { FRotateNewLimitedMinAngle1 = v; }
  [[nodiscard]] double GetRotateNewMaxAngle1() const { return FRotateNewLimitedMaxAngle1; }
  void SetRotateNewMaxAngle1(double v) { FRotateNewLimitedMaxAngle1 = v; }
  [[nodiscard]] double GetRotateNewMinAngle2() const { return FRotateNewLimitedMinAngle2; }
  void SetRotateNewMinAngle2(double v) { FRotateNewLimitedMinAngle2 = v; }
  [[nodiscard]] double GetRotateNewMaxAngle2() const { return FRotateNewLimitedMaxAngle2; }
  void SetRotateNewMaxAngle2(double v) { FRotateNewLimitedMaxAngle2 = v; }
  [[nodiscard]] const TPoint3D& GetRotateNewAxis1() const { return FRotateNewAxis1; }
  void SetRotateNewAxis1(const TPoint3D& v) { FRotateNewAxis1 = v; }
  [[nodiscard]] const TPoint3D& GetRotateNewAxis2() const { return FRotateNewAxis2; }
  void SetRotateNewAxis2(const TPoint3D& v) { FRotateNewAxis2 = v; }
  [[nodiscard]] bool GetRotateNewSticky() const { return FRotateNewSticky; }
  [[nodiscard]] bool GetPanNewSticky() const { return FPanNewSticky; }

 protected:
  TCADZoom_Status FZoom_Status = zsNothing;
  bool FZoomDetailAvailable = false;
  uint16_t FBrennweite = 100;

 private:
  friend class TMouseInteraction;

  // The live view; null before the document has one.
  [[nodiscard]] TCAD_View* view() const;
  // Switches snapping off for a button interaction, saving the options first.
  void save_snap_options();
  // Gives the options back, once for each save_snap_options.
  void restore_snap_options();
  void save_cursor(TCursor Replacement);
  void restore_cursor();
  // The box of the nodes named by the ids, widened by the focal-length margin; false when
  // none of them holds an entity.
  bool selection_box(const objectlist::TIntegerList& SelectionList, TPoint3D& emin,
                     TPoint3D& emax) const;

  TCursor FNotPanCursor = crDefault;
  bool FCursorSaved = false;
  int32_t FSnapOptionsSaved = 0;
  double FRotateNewAngleMod = 1.5;
  platform::TPoint FRotateNewLastPos;
  TRotateNewDirection FRotateNewDirection = rdNone;
  double FRotateNewLimitedAngle1 = 0;
  double FRotateNewLimitedAngle2 = 0;
  double FRotateNewLimitedMinAngle1 = 0;
  double FRotateNewLimitedMaxAngle1 = 90;
  double FRotateNewLimitedMinAngle2 = -90;
  double FRotateNewLimitedMaxAngle2 = 90;
  TPoint3D FRotateNewAxis1;
  TPoint3D FRotateNewAxis2;
  std::unique_ptr<TMouseInteraction> FMouseInteraction;
  bool FRotateNewSticky = false;
  bool FPanNewSticky = false;
};

}  // namespace cad
