// Where lines, planes, circles and arcs cross: tables of segments and circles with the points
// they give.

#include "cad/geometry/intersections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace cad {
namespace {

constexpr long double kSlack = 1e-10L;
constexpr double kHalfPi = std::numbers::pi / 2;

std::vector<TPoint3D> points_of(const TPoint3DList& list) {
  return {list.begin(), list.end()};
}

void ExpectPoints(const std::vector<TPoint3D>& actual, const std::vector<TPoint3D>& expected,
                  const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << what << " point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << what << " point " << i;
    EXPECT_NEAR(actual[i].z, expected[i].z, 1e-9) << what << " point " << i;
  }
}

TEST(Intersections, SegmentsMeetWithinTheirEnds) {
  const TPoint3D kUntouched{-7, -7, -7};
  struct Row {
    const char* name;
    TPoint3D q1, q2;
    bool met;
    TPoint3D x;
  };
  // Against (0, 0, 0) - (10, 0, 0).
  const Row rows[] = {
      {"crossing", {5, -5, 0}, {5, 5, 0}, true, {5, 0, 0}},
      {"at an end", {10, 0, 0}, {10, 5, 0}, true, {10, 0, 0}},
      {"collinear: at Q1", {4, 0, 0}, {20, 0, 0}, true, {4, 0, 0}},
      {"collinear reversed: Q1 beyond the end", {20, 0, 0}, {4, 0, 0}, false, {20, 0, 0}},
      {"itself: P1", {0, 0, 0}, {10, 0, 0}, true, {0, 0, 0}},
      {"parallel, not collinear", {0, 3, 0}, {10, 3, 0}, false, kUntouched},
      {"skew 0.2 apart meet", {5, -5, 0.2}, {5, 5, 0.2}, true, {5, 0, 0}},
      {"skew 0.25 apart do not", {5, -5, 0.25}, {5, 5, 0.25}, false, kUntouched},
      {"beyond the segment: X written, false", {15, -5, 0}, {15, 5, 0}, false, {15, 0, 0}},
      {"a line of one point", {5, 5, 0}, {5, 5, 0}, false, kUntouched},
  };
  for (const Row& r : rows) {
    TPoint3D x = kUntouched;
    EXPECT_EQ(IntersectLines3D({0, 0, 0}, {10, 0, 0}, r.q1, r.q2, x, true, kSlack), r.met)
        << r.name;
    ExpectPoints({x}, {r.x}, r.name);
  }
  TPoint3D x = kUntouched;
  EXPECT_FALSE(IntersectLines3D({1, 1, 0}, {1, 1, 0}, {5, -5, 0}, {5, 5, 0}, x, true, kSlack));
  ExpectPoints({x}, {kUntouched}, "P1 = P2");
}

TEST(Intersections, LinesAgainstACircleOfRadiusFive) {
  struct Row {
    const char* name;
    TPoint3D p, d;
    std::vector<TPoint3D> points;
  };
  const Row rows[] = {
      {"y = 3 crosses twice", {-10, 3, 0}, {20, 0, 0}, {{4, 3, 0}, {-4, 3, 0}}},
      {"y = 5 touches once", {-10, 5, 0}, {20, 0, 0}, {{0, 5, 0}}},
      {"y = 6 misses", {-10, 6, 0}, {20, 0, 0}, {}},
      {"short of the circle", {-10, 3, 0}, {5, 0, 0}, {}},
      {"piercing the plane upwards", {5, 0, -1}, {0, 0, 2}, {{5, 0, 0}}},
      {"piercing the plane downwards", {5, 0, 1}, {0, 0, -2}, {{5, 0, 0}}},
      {"stopping short of the plane", {5, 0, -2}, {0, 0, 1}, {}},
      {"piercing off the circle", {3, 0, -1}, {0, 0, 2}, {}},
      {"a line of one point", {4, 3, 0}, {0, 0, 0}, {}},
  };
  for (const Row& r : rows) {
    TPoint3DList list;
    EXPECT_EQ(LineCircleIntersection(r.p, r.d, ZeroPoint3D, ZAxis3D, 5, list, true),
              !r.points.empty())
        << r.name;
    ExpectPoints(points_of(list), r.points, r.name);
  }
}

TEST(Intersections, ArcsKeepThePointsOnTheirSideOfTheChord) {
  struct Row {
    const char* name;
    double start, end;
    std::vector<TPoint3D> points;
  };
  const Row rows[] = {
      {"quarter 0 .. pi/2", 0, kHalfPi, {{4, 3, 0}}},
      {"upper half", 0, std::numbers::pi, {{4, 3, 0}, {-4, 3, 0}}},
      {"lower half", std::numbers::pi, 0, {}},
      {"equal angles keep everything", 1, 1, {{4, 3, 0}, {-4, 3, 0}}},
  };
  for (const Row& r : rows) {
    TPoint3DList list;
    EXPECT_EQ(LineArcIntersection({-10, 3, 0}, {20, 0, 0}, ZeroPoint3D, ZAxis3D, 5, r.start, r.end,
                                  list, true),
              !r.points.empty())
        << r.name;
    ExpectPoints(points_of(list), r.points, r.name);
  }
  // The bulge arc from (5, 0) to (-5, 0): counterclockwise over the top, clockwise below.
  for (const bool ccw : {true, false}) {
    TPoint3DList list;
    LineBulgeArcIntersection({-10, 3, 0}, {20, 0, 0}, ZeroPoint3D, ZAxis3D, 5, {5, 0, 0},
                             {-5, 0, 0}, ccw, list, true);
    EXPECT_EQ(list.Count(), ccw ? 2 : 0) << ccw;
  }
}

TEST(Intersections, CirclesInOnePlane) {
  struct Row {
    const char* name;
    TPoint3D c2;
    double r1, r2;
    std::vector<TPoint3D> points;
  };
  const Row rows[] = {
      {"crossing, in order", {8, 0, 0}, 5, 5, {{4, -3, 0}, {4, 3, 0}}},
      {"touching from outside", {10, 0, 0}, 5, 5, {{5, 0, 0}}},
      {"touching from inside", {2, 0, 0}, 5, 3, {{5, 0, 0}}},
      {"one inside the other", {1, 0, 0}, 5, 2, {}},
      {"equal and concentric", {0, 0, 0}, 5, 5, {}},
      {"two points", {3, 0, 0}, 0, 0, {}},
      // Parallel planes: the centres' distance in space decides, the point lies between them.
      {"planes 6 apart touch over a distance of 10", {8, 0, 6}, 5, 5, {{4, 0, 3}}},
  };
  for (const Row& r : rows) {
    TPoint3DList list;
    EXPECT_EQ(CircleCircleIntersection(ZeroPoint3D, ZAxis3D, r.c2, ZAxis3D, r.r1, r.r2, list),
              !r.points.empty())
        << r.name;
    ExpectPoints(points_of(list), r.points, r.name);
  }
}

TEST(Intersections, CirclesInCrossingPlanesMeetOnTheirCommonLine) {
  // A circle in the XY plane and one in the XZ plane (normal -y), both of radius 5 at the
  // origin: they share (5, 0, 0) and (-5, 0, 0).
  TPoint3DList list;
  const TPoint3D down(0, -1, 0);
  EXPECT_TRUE(CircleCircleIntersection(ZeroPoint3D, ZAxis3D, ZeroPoint3D, down, 5, 5, list));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_NEAR(std::fabs(list.GetItem(0).x), 5, 1e-9);
  EXPECT_NEAR(std::fabs(list.GetItem(1).x), 5, 1e-9);
  EXPECT_NEAR(list.GetItem(0).x + list.GetItem(1).x, 0, 1e-9);
}

TEST(Intersections, ArcsCrossingTwiceShareOnlyTheCrossingInsideBoth) {
  TPoint3DList list;
  // Circles 5 at 0 and at (8, 0, 0) cross at (4, -3) and (4, 3); the upper halves keep (4, 3).
  EXPECT_TRUE(ArcArcIntersection(ZeroPoint3D, ZAxis3D, {8, 0, 0}, ZAxis3D, 5, 5, 0,
                                 std::numbers::pi, 0, std::numbers::pi, list));
  ExpectPoints(points_of(list), {{4, 3, 0}}, "upper halves");
  TPoint3DList lower;
  EXPECT_TRUE(CircleArcIntersection(ZeroPoint3D, ZAxis3D, {8, 0, 0}, ZAxis3D, 5, 5,
                                    std::numbers::pi, 2 * std::numbers::pi, lower));
  ExpectPoints(points_of(lower), {{4, -3, 0}}, "circle against the lower half");
}

TEST(Intersections, PlanesAndRays) {
  TPoint3D x;
  EXPECT_EQ(LinePlaneIntersection({0, 0, 5}, {0, 0, -1}, 0, 0, 1, -2, x), 1);
  ExpectPoints({x}, {{0, 0, 2}}, "line through z = 2");
  EXPECT_EQ(LinePlaneIntersection({1, 1, 2}, {1, 0, 0}, 0, 0, 1, -2, x), 2);
  EXPECT_EQ(LinePlaneIntersection({1, 1, 3}, {1, 0, 0}, 0, 0, 1, -2, x), 0);
  x = {9, 9, 9};
  EXPECT_FALSE(RayPlaneIntersection({0, 0, 5}, {0, 0, 1}, ZeroPoint3D, ZAxis3D, x));
  EXPECT_FALSE(RayPlaneIntersection({0, 0, 0}, {0, 0, 1}, ZeroPoint3D, ZAxis3D, x));
  ExpectPoints({x}, {{9, 9, 9}}, "behind or at the ray's start: untouched");
  TPoint3D point, dir;
  EXPECT_FALSE(PlanePlaneIntersection(ZeroPoint3D, ZAxis3D, ZeroPoint3D, ZAxis3D, point, dir));
  EXPECT_FALSE(PlanePlaneIntersection(ZeroPoint3D, ZAxis3D, ZeroPoint3D, {0, 0, -1}, point, dir));
}

TEST(Intersections, ALineAgainstAClosedPointList) {
  const TPointList triangle{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
  struct Row {
    const char* name;
    TPoint3D p1, p2;
    bool segments_only;
    std::vector<TPoint3D> expected;
  };
  const Row rows[] = {
      {"across two edges", {5, -5, 0}, {5, 20, 0}, true, {{5, 0, 0}, {5, 5, 0}}},
      {"the closing edge too", {-5, 2, 0}, {20, 2, 0}, true, {{8, 2, 0}, {0, 2, 0}}},
      {"a corner once", {10, -5, 0}, {10, 5, 0}, true, {{10, 0, 0}}},
      {"short of the polygon", {5, -5, 0}, {5, -1, 0}, true, {}},
      {"the infinite line reaches it", {5, -5, 0}, {5, -1, 0}, false, {{5, 0, 0}, {5, 5, 0}}},
      {"beyond an edge's end", {12, -5, 0}, {12, 5, 0}, false, {}},
  };
  for (const Row& r : rows) {
    TPoint3DList list;
    list.Add(99, 99, 99);  // emptied first
    EXPECT_EQ(IntersectLinePointList(r.p1, r.p2, triangle, list, r.segments_only),
              !r.expected.empty())
        << r.name;
    ExpectPoints(points_of(list), r.expected, r.name);
  }
  TPoint3DList list;
  EXPECT_FALSE(IntersectLinePointList({0, 0, 0}, {1, 1, 0}, {{0, 0, 0}}, list, false));
}

}  // namespace
}  // namespace cad
