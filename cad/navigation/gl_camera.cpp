// The scene camera's copy operations.

#include "cad/navigation/gl_camera.h"

namespace cad {

// Null and sources of another class go to the base class before any field here changes.
void TGLCamera::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TGLCamera*>(Source);
  if (source == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  AssignSceneObject(*source);
  FFocalLength = source->FFocalLength;
  FDepthOfView = source->FDepthOfView;
  FNearPlaneBias = source->FNearPlaneBias;
  FSceneScale = source->FSceneScale;
  FCameraStyle = source->FCameraStyle;
  // Only the pointer is copied: afterwards both cameras refer to the same target, which neither
  // owns.
  FTargetObject = source->FTargetObject;
  FOnCustomPerspective = source->FOnCustomPerspective;
}

void TGLCamera::AssignSceneObject(const TGLCamera& Source) {
  FPosition = Source.FPosition;
  FUp = Source.FUp;
  FDirection = Source.FDirection;
}

}  // namespace cad
