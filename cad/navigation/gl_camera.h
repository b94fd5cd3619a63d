#pragma once
// TGLCamera: the camera of a view's scene as far as the CAD library reads and writes it: where
// it stands and how it looks (position, up and direction as four single-precision components
// each), and the settings of its projection (focal length, depth of view, near-plane bias,
// scene scale, style, an optional target and a hook for a custom projection).

#include <cstdint>
#include <functional>

#include "cad/render/gl_matrix.h"
#include "cad/render/scene_object.h"

namespace cad {

enum TGLCameraStyle : uint8_t {
  csPerspective,
  csOrthogonal,
  csOrtho2D,
  csCustom,
  csInfinitePerspective
};

// Asked to set up the projection of a csCustom camera.
using TOnCustomPerspective =
    std::function<void(TObject* Sender, int32_t Width, int32_t Height, int32_t DPI)>;

class TGLCamera : public TPersistent {
 public:
  TGLCamera() = default;
  ~TGLCamera() override = default;
  TGLCamera(const TGLCamera&) = delete;
  TGLCamera& operator=(const TGLCamera&) = delete;
  const char* ClassName() const override { return "TGLCamera"; }

  // From another camera: its placement and all projection settings. Other sources raise
  // platform::EConvertError.
  void Assign(TPersistent* Source) override;

  [[nodiscard]] const TVector4f& GetPosition() const { return FPosition; }
  void SetPosition(const TVector4f& v) { FPosition = v; }
  [[nodiscard]] const TVector4f& GetUp() const { return FUp; }
  void SetUp(const TVector4f& v) { FUp = v; }
  [[nodiscard]] const TVector4f& GetDirection() const { return FDirection; }
  void SetDirection(const TVector4f& v) { FDirection = v; }

  [[nodiscard]] float GetFocalLength() const { return FFocalLength; }
  void SetFocalLength(float v) { FFocalLength = v; }
  [[nodiscard]] float GetDepthOfView() const { return FDepthOfView; }
  void SetDepthOfView(float v) { FDepthOfView = v; }
  [[nodiscard]] float GetNearPlaneBias() const { return FNearPlaneBias; }
  void SetNearPlaneBias(float v) { FNearPlaneBias = v; }
  [[nodiscard]] float GetSceneScale() const { return FSceneScale; }
  void SetSceneScale(float v) { FSceneScale = v; }
  [[nodiscard]] TGLCameraStyle GetCameraStyle() const { return FCameraStyle; }
  void SetCameraStyle(TGLCameraStyle v) { FCameraStyle = v; }
  // The scene node the camera looks at; not owned.
  [[nodiscard]] TObject* GetTargetObject() const { return FTargetObject; }
  void SetTargetObject(TObject* v) { FTargetObject = v; }
  [[nodiscard]] const TOnCustomPerspective& GetOnCustomPerspective() const {
    return FOnCustomPerspective;
  }
  void SetOnCustomPerspective(TOnCustomPerspective v) { FOnCustomPerspective = std::move(v); }

 protected:
  // The placement alone (position, up, direction), as every scene node copies it.
  void AssignSceneObject(const TGLCamera& Source);

 private:
  TVector4f FPosition{0, 0, 0, 1};
  TVector4f FUp{0, 1, 0, 0};
  TVector4f FDirection{0, 0, -1, 0};
  float FFocalLength = 50;
  float FDepthOfView = 100;
  float FNearPlaneBias = 1;
  float FSceneScale = 1;
  TGLCameraStyle FCameraStyle = csPerspective;
  TObject* FTargetObject = nullptr;
  TOnCustomPerspective FOnCustomPerspective;
};

}  // namespace cad
