// The zoom object's mouse handling and its interactions: window zoom, button pan, arcball
// rotation and the drags bound to mouse buttons.

#include "cad/document/cad_zoom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/document/cad_document.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/matrix4.h"
#include "cad/navigation/root_rotation.h"

namespace cad {

// The interaction object receives *this while the constructor is still running, so its own
// constructor must not count on a finished zoom object.
TCAD_Zoom::TCAD_Zoom(TCAD_Document* Document)
    : TCustomZoomRect(Document),
      FMouseInteraction(std::make_unique<TMouseInteraction>(Document, *this)) {}

TCAD_Zoom::~TCAD_Zoom() = default;

TCAD_View* TCAD_Zoom::view() const {
  // Looked up anew on each call, since the current view can change between mouse events. It is
  // null without a document, so callers test the result before use.
  return FDocument != nullptr ? FDocument->GetCurrentView() : nullptr;
}

TRotateNewMode TCAD_Zoom::GetRotateNewMode() const {
  // The mode is kept in the interaction object alone, so there is no second copy here to hold in
  // step.
  return FMouseInteraction->GetRotationMode();
}

void TCAD_Zoom::SetRotateNewMode(TRotateNewMode v) {
  FMouseInteraction->SetRotationMode(v);
}

void TCAD_Zoom::save_snap_options() {
  if (FDocument == nullptr) return;
  // The options must be saved before the search type is set to ftNone, or the restore would bring
  // back switched-off snapping. The counter pairs each save with one restore.
  FDocument->SaveFangOptions();
  ++FSnapOptionsSaved;
  FDocument->Fang->SetSearchType(ftNone);
}

void TCAD_Zoom::restore_snap_options() {
  // An interaction that ends twice must not pop options another one saved.
  if (FDocument == nullptr || FSnapOptionsSaved == 0) return;
  --FSnapOptionsSaved;
  FDocument->RestoreFangOptions();
}

void TCAD_Zoom::save_cursor(TCursor Replacement) {
  TCAD_View* v = view();
  if (v == nullptr) return;
  // Only the first save reads the viewer's cursor. A second start before a stop would otherwise
  // store the replacement, such as the hand, as the cursor to go back to.
  if (!FCursorSaved) FNotPanCursor = v->GetViewerCursor();
  FCursorSaved = true;
  v->SetViewerCursor(Replacement);
}

void TCAD_Zoom::restore_cursor() {
  if (!FCursorSaved) return;
  FCursorSaved = false;
  if (TCAD_View* v = view()) v->SetViewerCursor(FNotPanCursor);
}

// ---- mouse ----

void TCAD_Zoom::HandleMouseDown(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y,
                                bool& Handled) {
  if (Button == mbRight || Button == mbMiddle) {
    // A drag pan still running is ended first, so a press with another button does not start on
    // top of it.
    if (FZoom_Status == zsPanNew) PanNew_Stop();
    FMouseInteraction->MouseDown(X, Y, Button);
    Handled = true;
    // The status is read after the interaction has received the press, so a mode set there counts
    // for this same press. Rotation is tested before pan and wins if both are sticky. With neither
    // active, Handled goes back to false and the press is left to others.
    if (FZoom_Status == zsRotateNew || FRotateNewSticky) {
      RotateNew_Start(X, Y);
    } else if (FZoom_Status == zsPanNew || FPanNewSticky) {
      PanNew_Start();
    } else {
      Handled = false;
    }
    return;
  }
  Handled = true;
  // While a window is being drawn the press is a corner of it and does not reach the interaction
  // object.
  if (FZoom_Status == zsWindow_TO || FZoom_Status == zsWindow_FROM) {
    ZoomFenster_Point(TPoint3D(X, Y, 0));
    return;
  }
  FMouseInteraction->MouseDown(X, Y, mbLeft);
  switch (FZoom_Status) {
    case zsPan_TO:
      // The button pan takes two presses: the first moves the status from zsPan_From to zsPan_TO,
      // the second ends it.
      Pan_Stop();
      break;
    case zsPan_From:
      Pan_Point(TPoint3D(X, Y, 0));
      break;
    case zsRotate_FROM:
    case zsRotate_TO:
      Rotate_Point(TPoint3D(X, Y, 0));
      break;
    default:
      if (FZoom_Status == zsRotateNew || FRotateNewSticky) {
        RotateNew_Start(X, Y);
      } else if (FZoom_Status == zsPanNew || FPanNewSticky) {
        PanNew_Start();
      } else {
        Handled = false;
      }
  }
}

void TCAD_Zoom::HandleMouseMove(TObject*, TShiftState Shift, int32_t x, int32_t y, bool& Handled) {
  if (FZoom_Status == zsRotateNew || FZoom_Status == zsPanNew) {
    const TCAD_View* v = view();
    // A button can be let go outside the viewer without a release arriving here. The buttons
    // really held are therefore asked of the view, and a drag with none held is ended unless it is
    // sticky. Without a view none counts as held.
    const TShiftState held = v != nullptr ? v->MouseButtonsDown() : TShiftState{};
    const bool none_held =
        !held.Contains(ssLeft) && !held.Contains(ssRight) && !held.Contains(ssMiddle);
    if (none_held && FZoom_Status == zsRotateNew && !FRotateNewSticky) RotateNew_Stop();
    if (none_held && FZoom_Status == zsPanNew && !FPanNewSticky) PanNew_Stop();
  }
  // A move during a drag pan is not dealt with in this chain, so Handled keeps the value it came
  // with.
  if (FZoom_Status == zsRotate_TO && Shift.Contains(ssLeft)) {
    Rotate_Move(x, y);
    Handled = true;
  } else if (FZoom_Status == zsWindow_TO) {
    PrepareZoomrect({x, y});
    Handled = true;
  } else if (FZoom_Status == zsRotateNew) {
    RotateNew(x, y);
    Handled = true;
  }
}

void TCAD_Zoom::HandleMouseUp(TObject*, TMouseButton, TShiftState, int32_t X, int32_t Y) {
  switch (FZoom_Status) {
    case zsRotate_FROM:
    case zsRotate_TO:
      // From zsRotate_TO, Rotate_Point already calls Rotate_Stop, which then runs a second time.
      // The dragging test, the snap option counter and the saved cursor flag are there for that
      // repeated call.
      Rotate_Point(TPoint3D(X, Y, 0));
      Rotate_Stop();
      break;
    case zsWindow_TO:
      // A window is dragged open (press, move, release) or clicked twice.
      if (!IsSamePoint3D(TPoint3D(X, Y, 0), FP1, 1e-10)) ZoomFenster_Point(TPoint3D(X, Y, 0));
      break;
    case zsRotateNew:
      RotateNew_Stop();
      break;
    case zsPanNew:
      PanNew_Stop();
      break;
    default:
      break;
  }
}

// ---- window zoom ----

void TCAD_Zoom::ZoomFenster_Start() {
  if (TCAD_View* v = view()) v->ZoomFensterSBtn.SetDown(true);
  FZoom_Status = zsWindow_FROM;
  save_snap_options();
}

void TCAD_Zoom::ZoomFenster_Point(const TPoint3D& P1) {
  if (FZoom_Status == zsWindow_FROM) {
    start_window(P1);
    FZoom_Status = zsWindow_TO;
    return;
  }
  if (FZoom_Status != zsWindow_TO) return;
  // A window without width or height cannot give a scale; it ends the interaction and leaves the
  // camera alone.
  if (P1.x == FP1.x || P1.y == FP1.y) {
    ZoomFenster_Stop();
    return;
  }
  // The corners are sorted, so the window may be drawn in any direction, and copied before
  // ZoomFenster_Stop ends the rectangle.
  const double x0 = std::min(P1.x, FP1.x), x1 = std::max(P1.x, FP1.x);
  const double y0 = std::min(P1.y, FP1.y), y1 = std::max(P1.y, FP1.y);
  ZoomFenster_Stop();
  TCAD_View* v = view();
  if (v == nullptr) return;
  const int32_t minX = round_pixel(x0), maxX = round_pixel(x1);
  const int32_t minY = round_pixel(y0), maxY = round_pixel(y1);
  const double w = maxX - minX;
  const double h = maxY - minY;
  const int32_t W = v->GetViewerWidth();
  const int32_t H = v->GetViewerHeight();
  // Corners that round onto one column or row give no scale.
  const double fx = w != 0 ? W / w : 1.0;
  const double fy = h != 0 ? H / h : 1.0;
  // The smaller magnification is chosen so the whole window stays visible. In a viewer of 800 by
  // 600, a window of 200 by 100 gives fx = 4, and 100 * 4 fits the height, so 4 is used. A window
  // of 200 by 300 would need 1200 rows, so fy = 2 is used.
  const double factor = h * fx > H ? fy : fx;

  TGLSceneBuffer& buffer = v->GetSceneBuffer();
  TCADCamera& camera = v->GetCamera();
  // The mapping follows the camera as it is now, not as the last frame had it.
  buffer.UpdateMatrices(camera);
  TPoint3D shift;
  bool shifted = false;
  if (camera.GetCameraStyle() == csOrthogonal) {
    const TAffineVector a =
        buffer.ScreenToWorld(round_pixel(w / 2 + minX), round_pixel(h / 2 + minY));
    const TAffineVector b = buffer.ScreenToWorld(W / 2, H / 2);
    // The camera moves by the way from the viewer's centre to the window's centre, both taken into
    // the world with the same matrices.
    shift = TPoint3D(static_cast<double>(a[0]) - b[0], static_cast<double>(a[1]) - b[1], 0);
    shifted = true;
  } else {
    // Here the row is counted from the bottom, while ScreenToWorld above takes it from the top:
    // with H = 600, row 150 is passed as 450. The rays are cut with the plane z = 0 to get two
    // points that can be subtracted.
    const auto a = buffer.ScreenVectorIntersectWithPlane(
        round_pixel(w / 2 + minX), H - round_pixel(h / 2 + minY), {0, 0, 0}, {0, 0, 1});
    const auto b = buffer.ScreenVectorIntersectWithPlane(W / 2, H / 2, {0, 0, 0}, {0, 0, 1});
    // A ray parallel to the plane gives no shift.
    if (a && b) {
      shift = TransformPoint3D(
          TPoint3D(static_cast<double>((*a)[0]) - (*b)[0], static_cast<double>((*a)[1]) - (*b)[1],
                   static_cast<double>((*a)[2]) - (*b)[2]),
          v->GetRootGLObject().GetMatrix());
      shifted = true;
    }
  }
  if (shifted) {
    TVector4f position = camera.GetPosition();
    // Only x and y are shifted. The camera's z stays, as the enlargement comes from the scene
    // scale alone.
    position[0] = static_cast<float>(position[0] + shift.x);
    position[1] = static_cast<float>(position[1] + shift.y);
    camera.SetPosition(position);
  }
  camera.SetSceneScale(static_cast<float>(camera.GetSceneScale() * factor));
  v->ReSetCamera(false);
  v->Invalidate();
}

void TCAD_Zoom::ZoomFenster_Stop() {
  TCAD_View* v = view();
  if (v != nullptr) v->ZoomFensterSBtn.SetDown(false);
  // Reached for a finished window as well as for a flat one, so everything ZoomFenster_Start set
  // up is undone here and not in ZoomFenster_Point.
  FZoom_Status = zsNothing;
  if (v != nullptr) v->SetViewStatus(vsNothing);
  if (FDocument != nullptr) FDocument->ContinueEvents();
  restore_snap_options();
  FZoomRect->Enddrag();
  if (v != nullptr) v->InvalidateViewer();
}

// ---- button pan ----

void TCAD_Zoom::Pan_Start() {
  if (TCAD_View* v = view()) v->PanSBtn.SetDown(true);
  FZoom_Status = zsPan_From;
  save_snap_options();
  save_cursor(crHandPoint);
}

void TCAD_Zoom::Pan_Point(const TPoint3D&) {
  // The point itself is not used; the press only advances the status and tells the view that a pan
  // is on.
  if (FZoom_Status != zsPan_From) return;
  FZoom_Status = zsPan_TO;
  if (TCAD_View* v = view()) v->SetViewStatus(vsPan);
}

void TCAD_Zoom::Pan_Stop() {
  TCAD_View* v = view();
  if (v != nullptr) v->PanSBtn.SetDown(false);
  FZoom_Status = zsNothing;
  if (v != nullptr) v->SetViewStatus(vsNothing);
  restore_snap_options();
  restore_cursor();
}

// ---- button arcball rotation ----

void TCAD_Zoom::Rotate_Start() {
  FZoom_Status = zsRotate_FROM;
  save_snap_options();
  if (TCAD_View* v = view()) v->InvalidateViewer();
  save_cursor(crHandPoint);
}

void TCAD_Zoom::Rotate_Point(const TPoint3D& P) {
  if (FZoom_Status == zsRotate_FROM) {
    if (TCAD_View* v = view()) {
      TArcball& arcball = v->GetCamera().GetArcball();
      // The arcball is told the press position before the drag begins. Otherwise the drag would
      // start from wherever the pointer was last reported and the drawing would jump.
      arcball.MouseMove(round_pixel(P.x), round_pixel(P.y));
      arcball.BeginDrag();
    }
    FZoom_Status = zsRotate_TO;
  } else if (FZoom_Status == zsRotate_TO) {
    Rotate_Stop();
  }
}

void TCAD_Zoom::Rotate_Move(int32_t X, int32_t Y) {
  TCAD_View* v = view();
  if (v == nullptr) return;
  v->GetCamera().GetArcball().MouseMove(X, Y);
  // The turned drawing has other extents along the view axes, so the camera limits are taken again
  // at each move.
  v->ReSetCamera(false);
  v->InvalidateViewer();
}

void TCAD_Zoom::Rotate_Stop() {
  TCAD_View* v = view();
  if (v != nullptr) v->RotateSBtn.SetDown(false);
  FZoom_Status = zsNothing;
  // EndDrag is called only for a drag that has begun: stopping straight after Rotate_Start, before
  // any press, finds none.
  if (v != nullptr && v->GetCamera().GetArcball().GetDragging()) {
    v->GetCamera().GetArcball().EndDrag();
  }
  restore_snap_options();
  if (v != nullptr) v->InvalidateViewer();
  restore_cursor();
}

// ---- drag pan ----

void TCAD_Zoom::PanNew_Activate(bool aSticky) {
  // A sticky pan outlives the release of the button: HandleMouseDown starts it again at the next
  // press until PanNew_Deactivate clears the flag.
  FPanNewSticky = aSticky;
  FMouseInteraction->SetCurrentState(csPan);
  if (TCAD_View* v = view()) v->SetForceMouseMoveEvent(true);
}

void TCAD_Zoom::PanNew_Start() {
  FZoom_Status = zsPanNew;
  if (TCAD_View* v = view()) v->SetViewStatus(vsPan);
  FMouseInteraction->SetCurrentState(csPan);
}

void TCAD_Zoom::PanNew_Stop() {
  FZoom_Status = zsNothing;
  if (TCAD_View* v = view()) {
    v->SetViewStatus(vsNothing);
    v->SetForceMouseMoveEvent(false);
  }
  // In sticky mode the interaction state stays csPan, ready for the next press.
  if (!FPanNewSticky) FMouseInteraction->SetCurrentState(csNone);
}

void TCAD_Zoom::PanNew_Deactivate() {
  // The flag must be cleared before the stop, which would otherwise keep the state at csPan.
  FPanNewSticky = false;
  PanNew_Stop();
}

// ---- drag rotation ----

namespace {

TCursorState rotation_state(TRotateNewMode mode) {
  switch (mode) {
    case rmXorY:
      // In this mode the axis is not known yet; RotateNew replaces the pending state at the first
      // move.
      return csRotateXorYPending;
    case rmLimited:
      return csRotateLimited;
    case rmXandY:
      break;
  }
  return csRotateXandY;
}

double radians(double degrees) {
  // RotateMatrix takes radians, whereas PitchRoot, TurnRoot and RollRoot are given degrees.
  return degrees * std::numbers::pi / 180;
}

}  // namespace

void TCAD_Zoom::RotateNew_Activate(bool aSticky) {
  FRotateNewSticky = aSticky;
  FMouseInteraction->SetCurrentState(rotation_state(GetRotateNewMode()));
}

void TCAD_Zoom::RotateNew_Start(int32_t aX, int32_t aY) {
  FZoom_Status = zsRotateNew;
  // The first move is measured from the press position, and clearing the direction lets each drag
  // choose its axis anew.
  FRotateNewLastPos = {aX, aY};
  FRotateNewDirection = rdNone;
  FMouseInteraction->SetCurrentState(rotation_state(GetRotateNewMode()));
}

void TCAD_Zoom::RotateNew(int32_t aX, int32_t aY) {
  TCAD_View* v = view();
  if (v == nullptr) return;
  TGLQVZBaseRootClass& root = v->GetRootGLObject();
  const double dx = aX - FRotateNewLastPos.X;
  const double dy = aY - FRotateNewLastPos.Y;
  const TRotateNewMode mode = GetRotateNewMode();
  if (mode == rmXorY && FRotateNewDirection == rdNone) {
    // The larger movement chooses the axis and keeps it until the drag stops. With dx = 2 and dy =
    // 5 the drawing turns about X; equal distances choose Y.
    if (std::fabs(dx) < std::fabs(dy)) {
      FRotateNewDirection = rdX;
      FMouseInteraction->SetCurrentState(csRotateX);
    } else {
      FRotateNewDirection = rdY;
      FMouseInteraction->SetCurrentState(csRotateY);
    }
  }
  if (mode == rmXandY || (mode == rmXorY && FRotateNewDirection == rdX)) {
    // Vertical movement turns about X, horizontal movement about Y. With an angle factor of 0.5,
    // 20 pixels turn by 10 degrees. In rmXandY both turns are applied, X first.
    root.SetMatrix(root.GetMatrix().MatrixMultiply(
        TMatrixUtils::RotateMatrix(radians(dy * FRotateNewAngleMod), {1, 0, 0})));
  }
  if (mode == rmXandY || (mode == rmXorY && FRotateNewDirection == rdY)) {
    root.SetMatrix(root.GetMatrix().MatrixMultiply(
        TMatrixUtils::RotateMatrix(radians(dx * FRotateNewAngleMod), {0, 1, 0})));
  }
  if (mode == rmLimited) {
    const double a1 = 0.6 * FRotateNewAngleMod * (FRotateNewLastPos.Y - aY);
    const double a2 = 0.6 * FRotateNewAngleMod * (FRotateNewLastPos.X - aX);
    // The step is cut so that the running angle stays within its range. At angle 80 with a maximum
    // of 90, a step of 15 becomes 10, and further movement that way gives 0.
    const double d1 = std::min(std::max(a1, FRotateNewLimitedMinAngle1 - FRotateNewLimitedAngle1),
                               FRotateNewLimitedMaxAngle1 - FRotateNewLimitedAngle1);
    const double d2 = std::min(std::max(a2, FRotateNewLimitedMinAngle2 - FRotateNewLimitedAngle2),
                               FRotateNewLimitedMaxAngle2 - FRotateNewLimitedAngle2);
    RotateRootAbsolute(root, FRotateNewAxis1, static_cast<float>(d1));
    const TPoint3D& a = FRotateNewAxis2;
    // The comparison is exact, so the second axis has to be one of the six signed unit axes. For a
    // negative axis the angle changes sign instead.
    const auto is = [&a](double x, double y, double z) { return a.x == x && a.y == y && a.z == z; };
    if (is(1, 0, 0)) PitchRoot(root, static_cast<float>(d2));
    if (is(-1, 0, 0)) PitchRoot(root, static_cast<float>(-d2));
    if (is(0, 1, 0)) TurnRoot(root, static_cast<float>(d2));
    if (is(0, -1, 0)) TurnRoot(root, static_cast<float>(-d2));
    if (is(0, 0, 1)) RollRoot(root, static_cast<float>(d2));
    if (is(0, 0, -1)) RollRoot(root, static_cast<float>(-d2));
    // The cut steps are added, not the raw ones, so moving back from a limit takes effect at once.
    FRotateNewLimitedAngle1 += d1;
    FRotateNewLimitedAngle2 += d2;
  }
  // Moves are measured from one event to the next. Without this line each event would add the
  // whole distance since the press again.
  FRotateNewLastPos = {aX, aY};
  v->ReSetCamera(true);
  v->InvalidateViewer();
}

void TCAD_Zoom::RotateNew_Stop() {
  FZoom_Status = zsNothing;
  FRotateNewDirection = rdNone;
  // A sticky rmXorY goes back to pending, because the next press chooses an axis again. The other
  // modes go to csNone, and RotateNew_Start sets their state at the next press.
  FMouseInteraction->SetCurrentState(
      FRotateNewSticky && GetRotateNewMode() == rmXorY ? csRotateXorYPending : csNone);
}

void TCAD_Zoom::RotateNew_Deactivate() {
  FRotateNewSticky = false;
  RotateNew_Stop();
}

void TCAD_Zoom::RotateNew_ResetAngles() {
  // The drawing is not turned. Its present orientation becomes the zero from which the limits of
  // rmLimited are counted.
  FRotateNewLimitedAngle1 = 0;
  FRotateNewLimitedAngle2 = 0;
}

}  // namespace cad
