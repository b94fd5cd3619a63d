#pragma once
// TCADCamera: the one camera of a CAD view. It never turns: it looks along -Z with up +Y from
// a fixed height above the top of the drawing, centred over it, with a depth of view that
// covers the drawing; the drawing itself is turned by the view's root object and the arcball,
// which the camera owns together with the view's zoom history.

#include <cstdint>
#include <functional>
#include <memory>

#include "cad/geometry/view_limits.h"
#include "cad/navigation/arcball.h"
#include "cad/navigation/gl_camera.h"
#include "cad/navigation/view_memory.h"

namespace cad {

// The standard view directions of the view.
enum TViewDirection : uint8_t { vdFront, vdBack, vdLeft, vdRight, vdTop, vdBottom };
// What the camera centres on: the middle of the limits, or the point OnGetCenterPoint gives.
enum TCenterMode : uint8_t { cmMiddleExtents, cmPoint };

using TOnGetCenterPoint = std::function<TPoint3D()>;

class TCADCamera : public TGLCamera {
 public:
  // An arcball without rotation, an empty view memory, distance 1000, centred on the limits.
  TCADCamera();
  ~TCADCamera() override;
  const char* ClassName() const override { return "TCADCamera"; }

  // Parallel projection from (0, 0, 1000) down along -Z with up +Y, depth of view 2000,
  // focal length 1.
  void Initialize();
  // From another CAD camera: placement, projection settings, distance, centre mode and its
  // event, and the arcball's state. A plain scene camera gives its camera part only; other
  // sources raise platform::EConvertError.
  void Assign(TPersistent* Source) override;

  // Pushes the current view (this camera, the root object's rotation, the arcball).
  void AddViewMemoryItem(const TGLQVZBaseRootClass& Root);

  // Depth of view from the limits (view coordinates). With aDepthOfViewOnly the camera stays
  // where it is and only sees down to the bottom of the drawing; otherwise it also moves to
  // the fixed distance above the top.
  void ReSetCameraWithLimits(const TCAD_ViewDimensions& Limits, bool aDepthOfViewOnly);
  // Over the middle of the limits (or the centre point in cmPoint mode), the fixed distance
  // above their top, seeing down to their bottom.
  void CenterCameraWithLimits(const TCAD_ViewDimensions& Limits);
  // The same over the extents of eight corner points.
  void CenterCameraWithCubePoints(const TCubePoints& CP);

  [[nodiscard]] TArcball& GetArcball() { return *FArcball; }
  [[nodiscard]] const TArcball& GetArcball() const { return *FArcball; }
  [[nodiscard]] TViewMemory& GetViewmemory() { return *FViewMemory; }
  // Height of the camera above the top of the drawing.
  [[nodiscard]] float GetCameraZDistance() const { return FCameraZDistance; }
  void SetCameraZDistance(float v) { FCameraZDistance = v; }
  // The camera's axes sit at its eye point, so they never show in the picture; the switch is
  // kept for those who set it.
  [[nodiscard]] bool GetShowAxes() const { return FShowAxes; }
  void SetShowAxes(bool v) { FShowAxes = v; }
  [[nodiscard]] TCenterMode GetCentermode() const { return FCenterMode; }
  void SetCentermode(TCenterMode v) { FCenterMode = v; }
  [[nodiscard]] const TOnGetCenterPoint& GetOnGetCenterPoint() const { return FOnGetCenterPoint; }
  void SetOnGetCenterPoint(TOnGetCenterPoint v) { FOnGetCenterPoint = std::move(v); }

 private:
  // Centres over the box given by its ranges (single precision, as the camera stores them).
  void center_over(float xMin, float xMax, float yMin, float yMax, float zMin, float zMax);

  std::unique_ptr<TArcball> FArcball;
  std::unique_ptr<TViewMemory> FViewMemory;
  float FCameraZDistance = 1000;
  TCenterMode FCenterMode = cmMiddleExtents;
  bool FShowAxes = false;
  TOnGetCenterPoint FOnGetCenterPoint;
};

}  // namespace cad
