// Binding pan and rotation to mouse buttons, the cursor of each state and the camera's axes.

#include "cad/document/mouse_interaction.h"

#include "cad/document/cad_document.h"

namespace cad {

TMouseInteraction::TMouseInteraction(TCAD_Document* aDocument, TCAD_Zoom& aZoom)
    : FCADDocument(aDocument), FZoom(aZoom) {
  // Runs with the member defaults, so the state is csNone and only saRotate is in FShowAxes; a
  // current view that is already initialised therefore gets its axes switched off. The reference
  // to the zoom object is only bound here, no call is made on it.
  UpdateAxes();
}

void TMouseInteraction::EnablePan(TMouseButton aPanButton) {
  FUpdateCursors.Include(csPan);
  FBindActions.Include(baPan);
  FPanMouseButton = aPanButton;
}

// Takes away the cursor and the binding but keeps FPanMouseButton and the current state. A press
// is then ignored because baPan is missing, whatever the button.
void TMouseInteraction::DisablePan() {
  FUpdateCursors.Exclude(csPan);
  FBindActions.Exclude(baPan);
}

// The mode decides which cursor states may show their own cursor. rmXorY needs two, one for each
// axis the drag may settle on. csRotateXorYPending is not added, so while that state lasts
// UpdateCursor falls back to FCursorDefault.
void TMouseInteraction::EnableRotate(TRotateNewMode aRotateMode, TMouseButton aRotateButton) {
  switch (aRotateMode) {
    case rmXandY:
      FUpdateCursors.Include(csRotateXandY);
      break;
    case rmXorY:
      FUpdateCursors.Include(csRotateX);
      FUpdateCursors.Include(csRotateY);
      break;
    case rmLimited:
      FUpdateCursors.Include(csRotateLimited);
      break;
  }
  FBindActions.Include(baRotate);
  FRotationMouseButton = aRotateButton;
  FRotationMode = aRotateMode;
}

// Removes the cursor states of all three modes without asking which mode is set. FRotationMode and
// the button keep their values.
void TMouseInteraction::DisableRotate() {
  for (TCursorState s : {csRotateXandY, csRotateX, csRotateY, csRotateLimited}) {
    FUpdateCursors.Exclude(s);
  }
  FBindActions.Exclude(baRotate);
}

void TMouseInteraction::EnablePanAndRotate() {
  // Both sets are replaced, not extended, so whatever was included before is lost.
  FUpdateCursors = {csPan, csRotateXandY, csRotateX, csRotateY, csRotateLimited};
  FBindActions = {baPan, baRotate};
  FRotationMode = rmXorY;
}

void TMouseInteraction::EnableRotateLimited(const TPoint3D& aAxis1, const TPoint3D& aAxis2,
                                            double aMinAngle1, double aMaxAngle1, double aMinAngle2,
                                            double aMaxAngle2, double aSpeedMod,
                                            TMouseButton aRotateButton) {
  // Sets mode, cursor and binding first; limits, speed and axes then go to the zoom object, which
  // holds them for the drag. The angles are passed on as given, with no check that a minimum lies
  // below its maximum.
  EnableRotate(rmLimited, aRotateButton);
  TCAD_Zoom& zoom = FZoom;
  zoom.SetRotateNewMinAngle1(aMinAngle1);
  zoom.SetRotateNewMaxAngle1(aMaxAngle1);
  zoom.SetRotateNewMinAngle2(aMinAngle2);
  zoom.SetRotateNewMaxAngle2(aMaxAngle2);
  zoom.SetRotateNewAngleMod(aSpeedMod);
  zoom.SetRotateNewAxis1(aAxis1.Normalize());
  zoom.SetRotateNewAxis2(aAxis2.Normalize());
}

void TMouseInteraction::EnableRotateXY(double aMinX, double aMaxX, double aMinY, double aMaxY,
                                       double aSpeedMod, TMouseButton aRotateButton) {
  EnableRotateLimited({1, 0, 0}, {0, 1, 0}, aMinX, aMaxX, aMinY, aMaxY, aSpeedMod, aRotateButton);
}

void TMouseInteraction::EnableRotateXZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ,
                                       double aSpeedMod, TMouseButton aRotateButton) {
  EnableRotateLimited({1, 0, 0}, {0, 0, 1}, aMinX, aMaxX, aMinZ, aMaxZ, aSpeedMod, aRotateButton);
}

void TMouseInteraction::EnableRotateXNZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ,
                                        double aSpeedMod, TMouseButton aRotateButton) {
  // The second axis points down, so the Z limits count the opposite way from EnableRotateXZ: an
  // angle of 30 about (0, 0, -1) is the same turn as -30 about (0, 0, 1).
  EnableRotateLimited({1, 0, 0}, {0, 0, -1}, aMinX, aMaxX, aMinZ, aMaxZ, aSpeedMod, aRotateButton);
}

void TMouseInteraction::MouseDown(int32_t, int32_t, TMouseButton aButton) {
  TCAD_Zoom& zoom = FZoom;
  // A lambda rather than a stored value, so the sticky flags are read again before the rotation
  // test, after the pan activation may have run.
  const auto sticky = [&] { return zoom.GetRotateNewSticky() || zoom.GetPanNewSticky(); };
  if (!sticky() && FBindActions.Contains(baPan) && aButton == FPanMouseButton) {
    zoom.PanNew_Activate(false);
    zoom.FZoom_Status = zsPanNew;
  }
  // Not an else branch: with pan and rotation on the same button and no sticky drag, both are
  // activated and the status ends as zsRotateNew.
  if (!sticky() && FBindActions.Contains(baRotate) && aButton == FRotationMouseButton) {
    zoom.RotateNew_Activate(false);
    zoom.FZoom_Status = zsRotateNew;
  }
}

void TMouseInteraction::SetCurrentState(TCursorState Value) {
  if (Value == FCurrentState) return;
  const TCursorState old = FCurrentState;
  // The new state must be stored before the update, since UpdateCursor and UpdateAxes read
  // FCurrentState. The handler runs last and so finds cursor and axes already brought up to date.
  FCurrentState = Value;
  UpdateCursorAndAxes();
  if (!FOnCurrentStateChanged) return;
  const TCAD_Zoom& zoom = FZoom;
  // An armed sticky drag goes on: leaving its state for now is no change to report.
  if (zoom.GetRotateNewSticky() && IsRotation(old) && !IsRotation(Value)) return;
  // With a sticky pan armed, csPan to csNone is not reported, but the way back from csNone to
  // csPan is. Cursor and axes have followed the state in either case.
  if (zoom.GetPanNewSticky() && old == csPan && Value != csPan) return;
  FOnCurrentStateChanged(old, Value);
}

void TMouseInteraction::UpdateCursor() {
  TCAD_View* view = FCADDocument != nullptr ? FCADDocument->GetCurrentView() : nullptr;
  if (view == nullptr || !view->GetInitialized()) return;
  TCursor cursor = FCursorDefault;
  // A state outside the set keeps the default cursor. With only EnablePan called, csPan shows
  // FCursorPan and csRotateX shows FCursorDefault.
  if (FUpdateCursors.Contains(FCurrentState)) {
    switch (FCurrentState) {
      case csNone:
        break;
      case csPan:
        cursor = FCursorPan;
        break;
      case csRotateXandY:
        cursor = FCursorRotateXandY;
        break;
      case csRotateX:
        cursor = FCursorRotateX;
        break;
      case csRotateY:
        cursor = FCursorRotateY;
        break;
      case csRotateXorYPending:
        cursor = FCursorRotateXorYPending;
        break;
      case csRotateLimited:
        cursor = FCursorRotateLimited;
        break;
    }
  }
  // An empty set means no cursor is managed here, so the view's cursor and mouse are left alone
  // instead of being set to the default.
  if (FUpdateCursors.Empty()) return;
  view->SetViewerCursor(cursor);
  view->ReleaseViewerMouse();
}

void TMouseInteraction::UpdateAxes() {
  TCAD_View* view = FCADDocument != nullptr ? FCADDocument->GetCurrentView() : nullptr;
  if (view == nullptr || !view->GetInitialized()) return;
  // The flag is written on every call, so leaving a state also hides the axes again. With the
  // default {saRotate}, csRotateX gives true, and csPan or csNone false.
  view->GetCamera().SetShowAxes(FShowAxes.Contains(saAllways) ||
                                (FShowAxes.Contains(saPan) && FCurrentState == csPan) ||
                                (FShowAxes.Contains(saRotate) && IsRotation(FCurrentState)));
}

}  // namespace cad
