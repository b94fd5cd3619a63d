#pragma once
// TMouseInteraction: which mouse button pans and which rotates the picture while held, how it
// rotates, the cursor each state shows and when the camera shows its axes. The document's zoom
// object owns it and runs the drags it starts.

#include <cstdint>
#include <functional>

#include "cad/document/view_events.h"
#include "cad/geometry/cad_types.h"
#include "cad/render/enum_set.h"

namespace cad {

class TCAD_Document;
class TCAD_Zoom;

enum TCursorState : uint8_t {
  csNone,
  csPan,
  csRotateXandY,
  csRotateX,
  csRotateY,
  csRotateXorYPending,
  csRotateLimited
};
using TUpdateCursors = EnumSet<TCursorState>;
enum TButtonAction : uint8_t { baPan, baRotate };
using TBindActions = EnumSet<TButtonAction>;
enum TShowAxes : uint8_t { saAllways, saPan, saRotate };
using TShowAxesOptions = EnumSet<TShowAxes>;
enum TRotateNewMode : uint8_t { rmXandY, rmXorY, rmLimited };

using TCurrentStateChanged = std::function<void(TCursorState aOldState, TCursorState aNewState)>;

class TMouseInteraction : public TObject {
 public:
  // Runs the drags of aZoom, the zoom object of aDocument that owns it.
  TMouseInteraction(TCAD_Document* aDocument, TCAD_Zoom& aZoom);
  const char* ClassName() const override { return "TMouseInteraction"; }

  void EnablePan(TMouseButton aPanButton);
  void DisablePan();
  void EnableRotate(TRotateNewMode aRotateMode, TMouseButton aRotateButton);
  void DisableRotate();
  // Pan and rotation bound, rotation about X or Y; the buttons stay as they are.
  void EnablePanAndRotate();
  // Rotation about two axes within limits; the axes are normalised (a null one stays null).
  void EnableRotateLimited(const TPoint3D& aAxis1, const TPoint3D& aAxis2, double aMinAngle1,
                           double aMaxAngle1, double aMinAngle2, double aMaxAngle2,
                           double aSpeedMod, TMouseButton aRotateButton);
  void EnableRotateXY(double aMinX, double aMaxX, double aMinY, double aMaxY, double aSpeedMod,
                      TMouseButton aRotateButton);
  void EnableRotateXZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ, double aSpeedMod,
                      TMouseButton aRotateButton);
  void EnableRotateXNZ(double aMinX, double aMaxX, double aMinZ, double aMaxZ, double aSpeedMod,
                       TMouseButton aRotateButton);

  // A press of aButton arms the drag bound to it (unless a sticky drag is armed).
  void MouseDown(int32_t aX, int32_t aY, TMouseButton aButton);
  void UpdateCursor();
  void UpdateAxes();
  void UpdateCursorAndAxes() {
    UpdateCursor();
    UpdateAxes();
  }
  static bool IsRotation(TCursorState aState) {
    return aState >= csRotateXandY && aState <= csRotateLimited;
  }

  [[nodiscard]] TCursorState GetCurrentState() const { return FCurrentState; }
  // A change shows its cursor and axes and is reported, except when a sticky drag stays armed.
  void SetCurrentState(TCursorState Value);
  [[nodiscard]] TUpdateCursors GetUpdateCursors() const { return FUpdateCursors; }
  void SetUpdateCursors(TUpdateCursors v) { FUpdateCursors = v; }
  [[nodiscard]] TBindActions GetBindActions() const { return FBindActions; }
  void SetBindActions(TBindActions v) { FBindActions = v; }
  [[nodiscard]] TShowAxesOptions GetShowAxes() const { return FShowAxes; }
  void SetShowAxes(TShowAxesOptions v) { FShowAxes = v; }
  [[nodiscard]] TRotateNewMode GetRotationMode() const { return FRotationMode; }
  void SetRotationMode(TRotateNewMode v) { FRotationMode = v; }
  [[nodiscard]] TMouseButton GetPanMouseButton() const { return FPanMouseButton; }
  void SetPanMouseButton(TMouseButton v) { FPanMouseButton = v; }
  [[nodiscard]] TMouseButton GetRotationMouseButton() const { return FRotationMouseButton; }
  void SetRotationMouseButton(TMouseButton v) { FRotationMouseButton = v; }
  [[nodiscard]] const TCurrentStateChanged& GetOnCurrentStateChanged() const {
    return FOnCurrentStateChanged;
  }
  void SetOnCurrentStateChanged(TCurrentStateChanged v) { FOnCurrentStateChanged = std::move(v); }

  TCursor FCursorDefault = crDefault;
  TCursor FCursorPan = crSizeAll;
  TCursor FCursorRotateXandY = crHandPoint;
  TCursor FCursorRotateX = crSizeNS;
  TCursor FCursorRotateY = crSizeWE;
  TCursor FCursorRotateXorYPending = crDefault;
  TCursor FCursorRotateLimited = crHandPoint;

 private:
  TCAD_Document* FCADDocument;
  TCAD_Zoom& FZoom;
  TCursorState FCurrentState = csNone;
  TUpdateCursors FUpdateCursors;
  TBindActions FBindActions;
  TShowAxesOptions FShowAxes{saRotate};
  TRotateNewMode FRotationMode = rmXandY;
  TMouseButton FPanMouseButton = mbMiddle;
  TMouseButton FRotationMouseButton = mbRight;
  TCurrentStateChanged FOnCurrentStateChanged;
};

}  // namespace cad
