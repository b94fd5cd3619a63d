/*
 * Projects points through the matrices that SetupFrame keeps from a camera and the viewport, and
 * back again, with no OpenGL context at hand.
 */
#include "cad/document/gl_scene_buffer.h"

#include <gtest/gtest.h>

#include "cad/navigation/cad_camera.h"

namespace cad {
namespace {

TEST(SceneBufferTest, WorldToScreenAndBackAgree) {
  TCADCamera camera;
  camera.Initialize();
  TGLSceneBuffer buffer;
  EXPECT_TRUE(buffer.NothingRendered());
  buffer.SetViewport(200, 100);
  EXPECT_FALSE(buffer.SetupFrame(camera));  // no context here, the matrices are kept
  EXPECT_FALSE(buffer.NothingRendered());
  EXPECT_FALSE(buffer.HasRenderingContext());
  const auto window = buffer.WorldToScreen({10, 10, 0});
  ASSERT_TRUE(window.has_value());
  EXPECT_NEAR((*window)[0], 120, 1e-3);
  EXPECT_NEAR((*window)[1], 70, 1e-3);
  // WorldToScreen counts y from the bottom, ScreenToWorld from the top: y = 70 in a picture 100
  // high goes back in as 30.
  const TAffineVector back = buffer.ScreenToWorld(120, 30);
  EXPECT_NEAR(back[0], 10, 1e-3);
  EXPECT_NEAR(back[1], 10, 1e-3);
}

TEST(SceneBufferTest, APointInTheEyePlaneOfAPerspectiveCameraHasNoPixel) {
  TCADCamera camera;
  camera.Initialize();
  camera.SetCameraStyle(csPerspective);
  TGLSceneBuffer buffer;
  buffer.SetViewport(100, 100);
  buffer.SetupFrame(camera);
  // Level with the eye the perspective divide has no finite result, hence no value.
  EXPECT_FALSE(buffer.WorldToScreen({5, 5, 1000}).has_value());
  EXPECT_TRUE(buffer.WorldToScreen({5, 5, 0}).has_value());
}

}  // namespace
}  // namespace cad
