/*
 * Checks the view and projection matrices built from a camera by sending points through them and
 * comparing where they land. Points are row vectors multiplied from the left, and projected points
 * are divided by their fourth component before being compared. Where no usable matrix can be
 * formed, the builders return the identity.
 */
#include "cad/navigation/camera_projection.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "cad/navigation/cad_camera.h"

namespace cad {
namespace {

// p x M with all four components.
std::array<float, 4> times(const std::array<float, 4>& p, const TGLMatrixf& m) {
  // Starts at zero because the loops add up the products.
  std::array<float, 4> r{};
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) r[j] += p[i] * m[i][j];
  return r;
}

// Compares exactly, since the identity is expected as a fixed result and not as a rounded one.
bool is_identity(const TGLMatrixf& m) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (m[i][j] != (i == j ? 1.0f : 0.0f)) return false;
  return true;
}

TEST(CameraProjectionTest, TheViewMatrixLooksFromTheCameraAlongItsDirection) {
  TCADCamera camera;
  camera.Initialize();
  camera.SetPosition({30, 40, 1000, 1});
  const TGLMatrixf view = BuildViewMatrix(camera);
  struct Case {
    std::array<float, 4> world, eye;
  };
  // The camera looks down -Z with Y up, so eye coordinates are the world point minus the camera
  // position: (30, 42, 10) - (30, 40, 1000) = (0, 2, -990).
  const Case cases[] = {
      {{30, 40, 0, 1}, {0, 0, -1000, 1}},
      {{31, 40, 0, 1}, {1, 0, -1000, 1}},
      {{30, 42, 10, 1}, {0, 2, -990, 1}},
  };
  for (const Case& c : cases) {
    const auto eye = times(c.world, view);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(eye[i], c.eye[i], 1e-3) << i;
  }
  camera.SetUp({0, 0, 1, 0});  // along the direction: no frame
  EXPECT_TRUE(is_identity(BuildViewMatrix(camera)));
}

TEST(CameraProjectionTest, ParallelCamerasShowAHundredUnitsAcrossTheLongerSide) {
  struct Case {
    const char* name;
    TGLCameraStyle style;
    float scale, bias;
    int32_t width, height;
    float units_across_width, units_across_height;
  };
  // The longer side shows 100 * bias / scale units and the shorter side its share by pixels. A 100
  // x 400 viewport shows 100 units in height and 100 * 100 / 400 = 25 across; a scale of 4 leaves
  // 100 / 4 = 25.
  const Case cases[] = {
      {"wide", csOrthogonal, 1, 1, 200, 100, 100, 50},
      {"tall", csOrthogonal, 1, 1, 100, 400, 25, 100},
      {"zoomed in", csOrthogonal, 4, 1, 200, 200, 25, 25},
      {"near-plane bias", csOrtho2D, 1, 2, 100, 100, 200, 200},
      {"zero scale taken as one", csOrthogonal, 0, 1, 100, 100, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TCADCamera camera;
    camera.Initialize();
    camera.SetCameraStyle(c.style);
    camera.SetSceneScale(c.scale);
    camera.SetNearPlaneBias(c.bias);
    const TGLMatrixf p = BuildProjectionMatrix(camera, c.width, c.height);
    // Clip space spans 2 across each axis.
    EXPECT_NEAR(2 / p[0][0], c.units_across_width, 1e-3);
    EXPECT_NEAR(2 / p[1][1], c.units_across_height, 1e-3);
    // Everything within the depth of view in front of and behind the camera is kept.
    const auto front = times({0, 0, -1999, 1}, p);
    // Initialize sets a depth of view of 2000, so 1999 lies just inside on either side of the
    // camera.
    const auto behind = times({0, 0, 1999, 1}, p);
    EXPECT_LT(std::fabs(front[2] / front[3]), 1);
    EXPECT_LT(std::fabs(behind[2] / behind[3]), 1);
  }
}

TEST(CameraProjectionTest, PerspectiveCamerasFollowTheFocalLength) {
  struct Case {
    float focal, scale;
    float half_angle_tangent;
  };
  // The tangent is 18 / (focal * scale), so focal length 50 at scale 2 matches 100 at scale 1. A
  // focal length of 0 is taken as 50.
  const Case cases[] = {
      {50, 1, 18.0f / 50}, {100, 1, 18.0f / 100}, {50, 2, 18.0f / 100}, {0, 1, 18.0f / 50}};
  for (const Case& c : cases) {
    TCADCamera camera;
    camera.Initialize();
    camera.SetCameraStyle(csPerspective);
    camera.SetFocalLength(c.focal);
    camera.SetSceneScale(c.scale);
    const TGLMatrixf p = BuildProjectionMatrix(camera, 300, 300);
    // A point at depth d and height d * tan sits on the edge of the picture.
    const float d = 500;
    // For focal length 50 the height is 500 * 18 / 50 = 180, which must land at 1 after the
    // division.
    const auto edge = times({0, d * c.half_angle_tangent, -d, 1}, p);
    EXPECT_NEAR(edge[1] / edge[3], 1, 1e-3) << c.focal << " " << c.scale;
    const auto far = times({0, 0, -1999, 1}, p);
    EXPECT_LT(far[2] / far[3], 1);
  }
}

TEST(CameraProjectionTest, EmptyViewportsAndCustomCamerasGetTheIdentity) {
  TCADCamera camera;
  camera.Initialize();
  // One side of zero or less is enough, whatever the other side is.
  EXPECT_TRUE(is_identity(BuildProjectionMatrix(camera, 0, 100)));
  EXPECT_TRUE(is_identity(BuildProjectionMatrix(camera, 100, -1)));
  // The viewport is valid here, so the identity comes from the style alone.
  camera.SetCameraStyle(csCustom);
  EXPECT_TRUE(is_identity(BuildProjectionMatrix(camera, 100, 100)));
}

}  // namespace
}  // namespace cad
