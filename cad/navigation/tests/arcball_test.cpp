#include "cad/navigation/arcball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "cad/navigation/tests/arcball_expect.h"
#include "objectlist/core/universal_object.h"

namespace cad {
namespace {

using test_support::expect_matrix;
using test_support::kHalfSqrt2;

bool all_finite(const TMatrix4f& m) {
  for (const auto& row : m) {
    for (float v : row) {
      if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

// A viewer of 2000 x 2000 pixels: the ball's radius is 1000 pixels, its centre (1000, 1000).
class ArcballDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ball.SetXRadius(1000);
    ball.SetYRadius(1000);
  }
  void drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    ball.MouseMove(x0, y0);
    ball.BeginDrag();
    ball.MouseMove(x1, y1);
  }

  TArcball ball;
};

TEST_F(ArcballDragTest, StartsWithoutRotation) {
  EXPECT_FALSE(ball.GetDragging());
  EXPECT_EQ(ball.GetMatrix(), Matrix4fIdentity());
  EXPECT_EQ(ball.GetMatrixDown(), Matrix4fIdentity());
  EXPECT_EQ(ball.GetqNow().w, 1.0f);
  EXPECT_EQ(ball.GetqDown().w, 1.0f);
}

TEST_F(ArcballDragTest, MousePixelsMapOntoTheUnitSquareWithYUp) {
  ball.SetXRadius(100);
  ball.SetYRadius(50);
  const struct {
    int32_t x, y;
    float bx, by;
  } rows[] = {
      {100, 50, 0, 0},                          // the viewer's centre
      {200, 0, 1, 1},                           // top right corner
      {0, 100, -1, -1},                         // bottom left corner
      {150, 75, 0.5f, -0.5f}, {300, 50, 2, 0},  // beyond the ball
  };
  for (const auto& r : rows) {
    ball.MouseMove(r.x, r.y);
    EXPECT_FLOAT_EQ(ball.GetvNow().x, r.bx) << r.x << "," << r.y;
    EXPECT_FLOAT_EQ(ball.GetvNow().y, r.by) << r.x << "," << r.y;
    EXPECT_EQ(ball.GetvNow().z, 0.0f);
  }
  // Without a drag the rotation does not follow the mouse.
  EXPECT_EQ(ball.GetMatrix(), Matrix4fIdentity());
}

TEST_F(ArcballDragTest, CentreMapsToTheFrontOfTheBallAndTheRimToZZero) {
  drag(1000, 1000, 1000, 1000);
  EXPECT_EQ(ball.GetvFrom().x, 0.0f);
  EXPECT_EQ(ball.GetvFrom().y, 0.0f);
  EXPECT_EQ(ball.GetvFrom().z, 1.0f);

  ball.MouseMove(4000, 1000);  // far right, outside the ball
  EXPECT_FLOAT_EQ(ball.GetvTo().x, 1.0f);
  EXPECT_EQ(ball.GetvTo().y, 0.0f);
  EXPECT_EQ(ball.GetvTo().z, 0.0f);
}

TEST_F(ArcballDragTest, DragFromCentreToFortyFiveDegreesIsAQuarterTurnAboutY) {
  drag(1000, 1000, 1707, 1000);  // 0.707 of the radius to the right
  ASSERT_TRUE(ball.GetDragging());
  const TQuaternion q = ball.GetqNow();
  EXPECT_NEAR(q.x, 0, 1e-6);
  EXPECT_NEAR(q.y, kHalfSqrt2, 1e-3);
  EXPECT_NEAR(q.z, 0, 1e-6);
  EXPECT_NEAR(q.w, kHalfSqrt2, 1e-3);
  // The view turns by the conjugate: the point in front of the picture goes to -X, the
  // right-hand point comes to the front.
  const TMatrix4f& m = ball.GetMatrix();
  expect_matrix(m, QuatToMatrix(QuatConjugate(q)), 1e-6, "matrix of the drag");
  EXPECT_NEAR(m[2][0], -1, 1e-3);
  EXPECT_NEAR(m[0][2], 1, 1e-3);
  // Until the drag ends the accumulated rotation stays.
  EXPECT_EQ(ball.GetMatrixDown(), Matrix4fIdentity());
}

TEST_F(ArcballDragTest, UpwardDragTurnsAboutMinusX) {
  drag(1000, 1000, 1000, 293);  // 0.707 of the radius upwards
  const TQuaternion q = ball.GetqNow();
  EXPECT_NEAR(q.x, -kHalfSqrt2, 1e-3);
  EXPECT_NEAR(q.y, 0, 1e-6);
  EXPECT_NEAR(q.w, kHalfSqrt2, 1e-3);
}

TEST_F(ArcballDragTest, DragToTheStartingPointLeavesTheAccumulatedRotation) {
  drag(1000, 1000, 1500, 1200);
  ball.EndDrag();
  const TMatrix4f down = ball.GetMatrixDown();
  ASSERT_NE(down, Matrix4fIdentity());

  drag(1300, 900, 1300, 900);
  EXPECT_EQ(ball.GetMatrix(), down);
}

TEST_F(ArcballDragTest, FinishedDragsAccumulate) {
  // Two quarter turns about Y make the half turn: X to -X, Z to -Z.
  drag(1000, 1000, 1707, 1000);
  ball.EndDrag();
  EXPECT_FALSE(ball.GetDragging());
  const TMatrix4f first = ball.GetMatrix();
  EXPECT_EQ(ball.GetMatrixDown(), first);

  ball.MouseMove(1000, 1000);  // moves without a drag change nothing
  EXPECT_EQ(ball.GetMatrix(), first);
  drag(1000, 1000, 1707, 1000);
  TMatrix4f half_turn = Matrix4fIdentity();
  half_turn[0][0] = -1;
  half_turn[2][2] = -1;
  expect_matrix(ball.GetMatrix(), half_turn, 2e-3, "two quarter turns");
  ball.EndDrag();
  expect_matrix(ball.GetMatrixDown(), half_turn, 2e-3, "accumulated");
}

TEST_F(ArcballDragTest, ChangedRadiusDropsTheRotationAndTheSameRadiusKeepsIt) {
  const struct {
    const char* name;
    float x_radius, y_radius;
    bool kept;
  } rows[] = {
      {"same radii", 1000, 1000, true},
      {"other width", 999, 1000, false},
      {"other height", 1000, 1200, false},
  };
  for (const auto& r : rows) {
    TArcball b;
    b.SetXRadius(1000);
    b.SetYRadius(1000);
    b.MouseMove(1000, 1000);
    b.BeginDrag();
    b.MouseMove(1600, 700);
    b.EndDrag();
    const TMatrix4f turned = b.GetMatrix();
    b.SetXRadius(r.x_radius);
    b.SetYRadius(r.y_radius);
    if (r.kept) {
      EXPECT_EQ(b.GetMatrix(), turned) << r.name;
      EXPECT_EQ(b.GetMatrixDown(), turned) << r.name;
    } else {
      EXPECT_EQ(b.GetMatrix(), Matrix4fIdentity()) << r.name;
      EXPECT_EQ(b.GetMatrixDown(), Matrix4fIdentity()) << r.name;
    }
  }
}

TEST_F(ArcballDragTest, InitKeepsTheDragFlagButDropsTheRotation) {
  drag(1000, 1000, 1500, 1000);
  ball.Init(1.0f);
  EXPECT_TRUE(ball.GetDragging());
  EXPECT_EQ(ball.GetMatrix(), Matrix4fIdentity());
  EXPECT_EQ(ball.GetvNow().x, 0.0f);
  EXPECT_EQ(ball.GetvNow().w, 1.0f);
}

// A viewer without size (before its first layout, or minimised) gives no infinities.
TEST_F(ArcballDragTest, ZeroRadiusMapsTheMouseToTheCentre) {
  TArcball b;  // radii 0
  b.MouseMove(0, 0);
  b.BeginDrag();
  b.MouseMove(250, -40);
  EXPECT_EQ(b.GetvNow().x, 0.0f);
  EXPECT_EQ(b.GetvNow().y, 0.0f);
  EXPECT_TRUE(all_finite(b.GetMatrix()));
  EXPECT_EQ(b.GetMatrix(), Matrix4fIdentity());
}

// Sets the accumulated rotation through the stored form, without a drag in between.
void set_accumulated(TArcball& b, const TMatrix4f& m) {
  objectlist::TUniversalObject state(0, 0, 0, 0, 0, "", nullptr);
  b.SaveToUniObject(&state);
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) state.SetShortPropValue_Single(m[i][j], 1024 + 4 * j + i);
  }
  ASSERT_TRUE(b.LoadFromUniobject(&state));
}

TEST(ArcballPoints, IntegerPointsTurnWithTheCurrentRotationRoundingHalfToEven) {
  TMatrix4f half = Matrix4fIdentity();
  half[0][0] = half[1][1] = half[2][2] = 0.5f;
  TMatrix4f half_turn_y = Matrix4fIdentity();
  half_turn_y[0][0] = half_turn_y[2][2] = -1;
  TMatrix4f quarter_z{};  // X to Y, Y to -X
  quarter_z[0][1] = 1;
  quarter_z[1][0] = -1;
  quarter_z[2][2] = quarter_z[3][3] = 1;
  TMatrix4f huge = Matrix4fIdentity();
  huge[0][0] = 1e30f;
  huge[1][1] = -1e30f;

  const struct {
    const char* name;
    TMatrix4f m;
    Point3D point, image;
  } rows[] = {
      {"identity", Matrix4fIdentity(), {3, -4, 5}, {3, -4, 5}},
      {"half turn about Y", half_turn_y, {3, -4, 5}, {-3, -4, -5}},
      {"quarter turn about Z", quarter_z, {3, -4, 5}, {4, 3, 5}},
      {"halves to even", half, {1, 3, -5}, {0, 2, -2}},
      {"kept inside 32 bits",
       huge,
       {2, 2, 0},
       {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), 0}},
  };
  for (const auto& r : rows) {
    TArcball b;
    set_accumulated(b, r.m);
    ASSERT_EQ(b.GetMatrix(), r.m) << r.name;
    Point3D p = r.point;
    b.PointRotateArcball(p);
    EXPECT_EQ(p.x, r.image.x) << r.name;
    EXPECT_EQ(p.y, r.image.y) << r.name;
    EXPECT_EQ(p.z, r.image.z) << r.name;
  }
}

}  // namespace
}  // namespace cad
