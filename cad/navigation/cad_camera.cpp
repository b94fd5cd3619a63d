// The CAD view's camera: placement over the drawing limits and copying.

#include "cad/navigation/cad_camera.h"

#include "objectlist/core/universal_object.h"

namespace cad {

namespace {

// The depth the camera needs beyond the drawing's own height.
constexpr float kDepthMargin = 100;

// A drawing from z -50 to 200 gives 250 + 100 = 350. Flat limits still give the margin of 100, so
// their depth does not fall to zero.
float extent_with_margin(float zMin, float zMax) {
  return (zMax - zMin) + kDepthMargin;
}

}  // namespace

TCADCamera::TCADCamera()
    : FArcball(std::make_unique<TArcball>()), FViewMemory(std::make_unique<TViewMemory>()) {
  FArcball->Init(1.0f);
}

TCADCamera::~TCADCamera() = default;

// The fourth component of each vector is read back from its current value, so only x, y and z are
// reset.
void TCADCamera::Initialize() {
  SetDepthOfView(2000);
  SetFocalLength(1);
  SetCameraStyle(csOrthogonal);
  SetPosition({0, 0, 1000, GetPosition()[3]});
  SetDirection({0, 0, -1, GetDirection()[3]});
  SetUp({0, 1, 0, GetUp()[3]});
}

// The base copy runs first and deals with sources that are no camera; a plain scene camera then
// stops at the null check. The arcball's state travels through a temporary property object, and
// loading it leaves FDragging false, so the copy is not in a drag. The view memory and FShowAxes
// stay as they were.
void TCADCamera::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCADCamera*>(Source);
  TGLCamera::Assign(Source);
  if (source == nullptr) return;
  FCameraZDistance = source->FCameraZDistance;
  FCenterMode = source->FCenterMode;
  FOnGetCenterPoint = source->FOnGetCenterPoint;
  objectlist::TUniversalObject state(0, 0, 0, 0, 0, "", nullptr);
  source->FArcball->SaveToUniObject(&state);
  FArcball->LoadFromUniobject(&state);
}

void TCADCamera::AddViewMemoryItem(const TGLQVZBaseRootClass& Root) {
  FViewMemory->Add(*this, Root, *FArcball);
}

void TCADCamera::ReSetCameraWithLimits(const TCAD_ViewDimensions& Limits, bool aDepthOfViewOnly) {
  const auto zMax = static_cast<float>(Limits.GetZ().GetMax());
  const float e = extent_with_margin(static_cast<float>(Limits.GetZ().GetMin()), zMax);
  TVector4f position = GetPosition();
  if (aDepthOfViewOnly) {
    // This comes to position z - zMin + 100: a camera at 1500 over limits 0 to 200 gets 1300 + 300
    // = 1600 and reaches down to z -100.
    SetDepthOfView((position[2] - zMax) + e);
    return;
  }
  SetDepthOfView(e + FCameraZDistance);
  position[2] = zMax + FCameraZDistance;
  SetPosition(position);
}

void TCADCamera::CenterCameraWithLimits(const TCAD_ViewDimensions& Limits) {
  center_over(
      static_cast<float>(Limits.GetX().GetMin()), static_cast<float>(Limits.GetX().GetMax()),
      static_cast<float>(Limits.GetY().GetMin()), static_cast<float>(Limits.GetY().GetMax()),
      static_cast<float>(Limits.GetZ().GetMin()), static_cast<float>(Limits.GetZ().GetMax()));
}

void TCADCamera::CenterCameraWithCubePoints(const TCubePoints& CP) {
  center_over(static_cast<float>(CP.MinX()), static_cast<float>(CP.MaxX()),
              static_cast<float>(CP.MinY()), static_cast<float>(CP.MaxY()),
              static_cast<float>(CP.MinZ()), static_cast<float>(CP.MaxZ()));
}

void TCADCamera::center_over(float xMin, float xMax, float yMin, float yMax, float zMin,
                             float zMax) {
  float cx = xMin + (xMax - xMin) / 2;
  float cy = yMin + (yMax - yMin) / 2;
  const float e = extent_with_margin(zMin, zMax);
  SetDepthOfView(e + FCameraZDistance);
  // Without a handler, cmPoint falls back to the middle. The handler's z is ignored: height and
  // depth come from the box in either mode.
  if (FCenterMode == cmPoint && FOnGetCenterPoint) {
    const TPoint3D centre = FOnGetCenterPoint();
    cx = static_cast<float>(centre.x);
    cy = static_cast<float>(centre.y);
  }
  SetPosition({cx, cy, zMax + FCameraZDistance, GetPosition()[3]});
}

}  // namespace cad
