/*
 * Checks how the CAD camera places itself over a drawing, what it copies from other cameras and
 * how it remembers views. Centring takes x and y from the middle of the limits, or from an event
 * in point mode, and puts the camera its set distance above the highest z. The depth of view then
 * reaches from the camera to the lowest z plus 100. The distance and the centre mode must
 * therefore be set before the centring call that is to use them. The fixture initializes one
 * camera for each test, while table-driven tests build a new one for each row so that no row sees
 * another's state.
 */
#include "cad/navigation/cad_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/geometry/view_limits.h"
#include "platform/exception.h"

namespace cad {
namespace {

// Takes the limits as one range per axis, whereas Init wants the three maxima before the three
// minima. For example, limits(0, 100, 0, 50, 0, 10) calls Init(100, 50, 10, 0, 0, 0).
TCAD_ViewDimensions limits(double xMin, double xMax, double yMin, double yMax, double zMin,
                           double zMax) {
  TCAD_ViewDimensions l;
  l.Init(xMax, yMax, zMax, xMin, yMin, zMin);
  return l;
}

class CADCameraTest : public ::testing::Test {
 protected:
  void SetUp() override { camera.Initialize(); }
  TCADCamera camera;
};

TEST_F(CADCameraTest, InitializedCameraLooksDownFromAThousandInParallel) {
  EXPECT_EQ(camera.GetPosition(), (TVector4f{0, 0, 1000, 1}));
  EXPECT_EQ(camera.GetDirection(), (TVector4f{0, 0, -1, 0}));
  EXPECT_EQ(camera.GetUp(), (TVector4f{0, 1, 0, 0}));
  EXPECT_EQ(camera.GetDepthOfView(), 2000.0f);
  EXPECT_EQ(camera.GetFocalLength(), 1.0f);
  EXPECT_EQ(camera.GetCameraStyle(), csOrthogonal);
  EXPECT_EQ(camera.GetCameraZDistance(), 1000.0f);
  EXPECT_EQ(camera.GetCentermode(), cmMiddleExtents);
  EXPECT_EQ(camera.GetArcball().GetMatrix(), Matrix4fIdentity());
  EXPECT_EQ(camera.GetViewmemory().Count(), 0);
}

TEST_F(CADCameraTest, CentresOverTheLimitsAtItsDistanceAboveTheTop) {
  // Height is zMax + distance and depth is height - zMin + 100. For "below zero" that is -100 +
  // 1000 = 900 and 900 + 300 + 100 = 1300; for "nearer camera" it is 10 + 250 = 260 and 260 - 0 +
  // 100 = 360.
  const struct {
    const char* name;
    TCAD_ViewDimensions l;
    float distance;
    TVector4f position;
    float depth;
  } rows[] = {
      {"plate", limits(0, 100, 0, 50, 0, 10), 1000, {50, 25, 1010, 1}, 1110},
      {"negative ranges", limits(-200, -100, -50, 50, -5, 5), 1000, {-150, 0, 1005, 1}, 1110},
      {"flat drawing", limits(10, 10, 20, 20, 0, 0), 1000, {10, 20, 1000, 1}, 1100},
      {"below zero", limits(0, 4, 0, 2, -300, -100), 1000, {2, 1, 900, 1}, 1300},
      {"nearer camera", limits(0, 100, 0, 50, 0, 10), 250, {50, 25, 260, 1}, 360},
  };
  for (const auto& r : rows) {
    TCADCamera c;
    c.Initialize();
    c.SetCameraZDistance(r.distance);
    c.CenterCameraWithLimits(r.l);
    EXPECT_EQ(c.GetPosition(), r.position) << r.name;
    EXPECT_EQ(c.GetDepthOfView(), r.depth) << r.name;
    // The camera never turns.
    EXPECT_EQ(c.GetDirection(), (TVector4f{0, 0, -1, 0})) << r.name;
    EXPECT_EQ(c.GetUp(), (TVector4f{0, 1, 0, 0})) << r.name;
  }
}

TEST_F(CADCameraTest, CentrePointModeAsksItsEventForXAndY) {
  int asked = 0;
  // The z of 99 must not reach the camera: its height still comes from the limits, 10 + 1000 =
  // 1010.
  camera.SetOnGetCenterPoint([&] {
    ++asked;
    return TPoint3D{7, -3, 99};
  });
  const TCAD_ViewDimensions l = limits(0, 100, 0, 50, 0, 10);

  camera.CenterCameraWithLimits(l);  // middle of the extents: the event is not asked
  EXPECT_EQ(camera.GetPosition(), (TVector4f{50, 25, 1010, 1}));
  EXPECT_EQ(asked, 0);

  camera.SetCentermode(cmPoint);
  camera.CenterCameraWithLimits(l);
  EXPECT_EQ(camera.GetPosition(), (TVector4f{7, -3, 1010, 1}));
  EXPECT_EQ(camera.GetDepthOfView(), 1110.0f);
  EXPECT_EQ(asked, 1);

  camera.SetOnGetCenterPoint(nullptr);  // point mode without event: the middle again
  camera.CenterCameraWithLimits(l);
  EXPECT_EQ(camera.GetPosition(), (TVector4f{50, 25, 1010, 1}));
}

TEST_F(CADCameraTest, CubePointsCentreLikeTheirLimits) {
  TCubePoints cube;
  cube.Initialize({0, 0, 0}, {100, 50, 10});
  camera.CenterCameraWithCubePoints(cube);
  EXPECT_EQ(camera.GetPosition(), (TVector4f{50, 25, 1010, 1}));
  EXPECT_EQ(camera.GetDepthOfView(), 1110.0f);

  // Transformed corners: their extents count, not the original box.
  Matrix turn = TMatrixUtils::RotateMatrix(M_PI / 2, {0, 0, 1});  // X to Y
  // The quarter turn sends (x, y) to (-y, x), so the box now covers x from -50 to 0 and y from 0
  // to 100, with its middle at (-25, 50). The z range is unchanged. The sine and cosine round,
  // hence the tolerances below.
  cube.Transform(turn);
  camera.CenterCameraWithCubePoints(cube);
  EXPECT_NEAR(camera.GetPosition()[0], -25, 1e-4);
  EXPECT_NEAR(camera.GetPosition()[1], 50, 1e-4);
  EXPECT_NEAR(camera.GetPosition()[2], 1010, 1e-4);
}

TEST_F(CADCameraTest, ResetFromLimitsSetsTheDepthAndOptionallyTheHeight) {
  // With depth_only the camera stays at its height and just the depth follows: 1500 - 0 + 100 =
  // 1600. Otherwise the height is first set to zMax + 1000 = 1010, and the depth is taken from
  // there: 1010 - 0 + 100 = 1110. The taller drawing gives 1010 + 40 + 100 = 1150.
  const struct {
    const char* name;
    float start_z;
    TCAD_ViewDimensions l;
    bool depth_only;
    float depth, z;
  } rows[] = {
      {"depth only at 1010", 1010, limits(0, 1, 0, 1, 0, 10), true, 1110, 1010},
      {"height too at 1010", 1010, limits(0, 1, 0, 1, 0, 10), false, 1110, 1010},
      {"depth only, camera moved up", 1500, limits(0, 1, 0, 1, 0, 10), true, 1600, 1500},
      {"height too, camera moved up", 1500, limits(0, 1, 0, 1, 0, 10), false, 1110, 1010},
      {"depth only, taller drawing", 1010, limits(0, 1, 0, 1, -40, 10), true, 1150, 1010},
  };
  for (const auto& r : rows) {
    TCADCamera c;
    c.Initialize();
    // The x and y lie off the middle of the limits, so a reset that also centred the camera would
    // be noticed.
    c.SetPosition({12, -8, r.start_z, 1});
    c.ReSetCameraWithLimits(r.l, r.depth_only);
    EXPECT_EQ(c.GetDepthOfView(), r.depth) << r.name;
    EXPECT_EQ(c.GetPosition(), (TVector4f{12, -8, r.z, 1})) << r.name << ": x and y stay";
  }
}

TEST_F(CADCameraTest, AssignCopiesPlacementSettingsAndArcball) {
  TCADCamera source;
  source.Initialize();
  // The values differ from those Initialize sets, so a property that Assign left out would fail
  // its comparison below.
  source.SetPosition({1, 2, 3, 1});
  source.SetUp({0, 0.6f, 0.8f, 0});
  source.SetDirection({0.8f, 0, -0.6f, 0});
  source.SetFocalLength(100);
  source.SetDepthOfView(555);
  source.SetNearPlaneBias(0.5f);
  source.SetSceneScale(3.25f);
  source.SetCameraStyle(csPerspective);
  TObject target;
  source.SetTargetObject(&target);
  int custom_calls = 0;
  // Counts through a reference, so calling the handler held by the copy shows that it is the same
  // working handler.
  source.SetOnCustomPerspective([&](TObject*, int32_t, int32_t, int32_t) { ++custom_calls; });
  source.SetCameraZDistance(400);
  source.SetCentermode(cmPoint);
  source.SetOnGetCenterPoint([] { return TPoint3D{4, 5, 6}; });
  TArcball& ball = source.GetArcball();
  ball.SetXRadius(100);
  ball.SetYRadius(100);
  ball.MouseMove(100, 100);
  ball.BeginDrag();
  ball.MouseMove(150, 60);
  ball.EndDrag();

  camera.Assign(&source);
  EXPECT_EQ(camera.GetPosition(), source.GetPosition());
  EXPECT_EQ(camera.GetUp(), source.GetUp());
  EXPECT_EQ(camera.GetDirection(), source.GetDirection());
  EXPECT_EQ(camera.GetFocalLength(), 100.0f);
  EXPECT_EQ(camera.GetDepthOfView(), 555.0f);
  EXPECT_EQ(camera.GetNearPlaneBias(), 0.5f);
  EXPECT_EQ(camera.GetSceneScale(), 3.25f);
  EXPECT_EQ(camera.GetCameraStyle(), csPerspective);
  // The target is compared by address: the copy refers to the same object.
  EXPECT_EQ(camera.GetTargetObject(), &target);
  ASSERT_TRUE(camera.GetOnCustomPerspective());
  camera.GetOnCustomPerspective()(nullptr, 1, 1, 96);
  EXPECT_EQ(custom_calls, 1);
  EXPECT_EQ(camera.GetCameraZDistance(), 400.0f);
  EXPECT_EQ(camera.GetCentermode(), cmPoint);
  ASSERT_TRUE(camera.GetOnGetCenterPoint());
  EXPECT_EQ(camera.GetOnGetCenterPoint()().x, 4);

  // The arcball's state is copied, not shared.
  EXPECT_EQ(camera.GetArcball().GetMatrixDown(), ball.GetMatrixDown());
  EXPECT_EQ(camera.GetArcball().GetMatrix(), ball.GetMatrix());
  EXPECT_NE(&camera.GetArcball(), &ball);
  // Resetting the source's arcball must leave the copy turned; with shared state the copy would
  // fall back to the identity too.
  ball.Init(1.0f);
  EXPECT_NE(camera.GetArcball().GetMatrix(), Matrix4fIdentity());
  // The view memory is not part of the copy.
  source.AddViewMemoryItem(TGLQVZBaseRootClass{});
  EXPECT_EQ(camera.GetViewmemory().Count(), 0);
}

TEST_F(CADCameraTest, AssignFromAPlainSceneCameraTakesTheCameraPartOnly) {
  TGLCamera plain;
  plain.SetPosition({5, 6, 7, 1});
  plain.SetSceneScale(2);
  // Differs from the initial 1000, so the check at the end tells an untouched distance from one
  // that was reset.
  camera.SetCameraZDistance(300);
  camera.Assign(&plain);
  EXPECT_EQ(camera.GetPosition(), (TVector4f{5, 6, 7, 1}));
  EXPECT_EQ(camera.GetSceneScale(), 2.0f);
  // The style was never set on the plain camera, so this is its default replacing the parallel
  // style from Initialize.
  EXPECT_EQ(camera.GetCameraStyle(), csPerspective);
  EXPECT_EQ(camera.GetCameraZDistance(), 300.0f);
}

TEST_F(CADCameraTest, AssignRefusesOtherSources) {
  TGLQVZBaseRootClass root;
  EXPECT_THROW(camera.Assign(&root), platform::EConvertError);
  EXPECT_THROW(camera.Assign(nullptr), platform::EConvertError);
  // A refused source must leave the camera as Initialize placed it.
  EXPECT_EQ(camera.GetPosition(), (TVector4f{0, 0, 1000, 1}));
}

TEST_F(CADCameraTest, PushesTheViewOntoItsMemory) {
  TGLQVZBaseRootClass root;
  // Each item keeps the position at the time of the call: this one holds z = 1000 although the
  // camera moves before the next push. The last view pushed is the first popped, so 1 comes back
  // before 1000.
  camera.AddViewMemoryItem(root);
  camera.SetPosition({1, 1, 1, 1});
  camera.AddViewMemoryItem(root);
  ASSERT_EQ(camera.GetViewmemory().Count(), 2);
  EXPECT_EQ(camera.GetViewmemory().Pop()->GetPositionZ(), 1.0f);
  EXPECT_EQ(camera.GetViewmemory().Pop()->GetPositionZ(), 1000.0f);
}

}  // namespace
}  // namespace cad
