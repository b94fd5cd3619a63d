// The pair routines: the points they give, on their own and carried by a block's parent
// matrix.

#include "cad/intersections/cad_intersections.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/entities/surfaces/plane.h"
#include "cad/entities/tests/entity_list_doubles.h"

namespace cad {
namespace {

using test_support::FakeDocument;

// Checks the pair routines on small entities built in lists over a fake document, where the
// crossings can be worked out by hand. The tests fill a point list through a routine, compare the
// boolean answer with whether points were expected, and then hand the list to this helper. Points
// are compared by position, so the order in which a routine emits them is part of what is tested.
// The count is asserted first because a shorter expected vector would otherwise be indexed past
// its end; that assertion leaves only the helper, and the calling test goes on.
void ExpectPoints(const TPoint3DList& actual, const std::vector<TPoint3D>& expected,
                  const char* what) {
  ASSERT_EQ(actual.Count(), static_cast<int32_t>(expected.size())) << what;
  for (int32_t i = 0; i < actual.Count(); ++i) {
    EXPECT_NEAR(actual.GetItem(i).x, expected[i].x, 1e-9) << what << " point " << i;
    EXPECT_NEAR(actual.GetItem(i).y, expected[i].y, 1e-9) << what << " point " << i;
    EXPECT_NEAR(actual.GetItem(i).z, expected[i].z, 1e-9) << what << " point " << i;
  }
}

class CADIntersectionsTest : public ::testing::Test {
 protected:
  // The target list is a parameter so that the same shape can be built in the plain list or in the
  // block list, whose parent matrix moves the results.
  TLine_* Line(TCAD_EntityList& in, const TPoint3D& p1, const TPoint3D& p2) {
    return in.AddLine(1, 1, 0, ZAxis3D, 0, p1, p2);
  }
  TCircle_* Circle(TCAD_EntityList& in, const TPoint3D& centre, double radius) {
    return in.AddCircle(1, 1, 0, ZAxis3D, 0, 0, centre, radius);
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
  TCAD_EntityList block{&document, eltBlock};
};

// A line paired with itself answers true with its first point, here (1, 2, 0), while a circle or
// an arc paired with itself answers false and adds nothing. The polyline test further down relies
// on the line rule.
TEST_F(CADIntersectionsTest, LinesMeetThemselvesAtTheirFirstPointCirclesNever) {
  TLine_* line = Line(list, {1, 2, 0}, {10, 0, 0});
  TPoint3D x;
  EXPECT_TRUE(IntersectLineLine(*line, *line, x, true));
  EXPECT_EQ(x, (TPoint3D{1, 2, 0}));
  TCircle_* circle = Circle(list, ZeroPoint3D, 5);
  TPoint3DList points;
  EXPECT_FALSE(IntersectCircleCircle(*circle, *circle, points));
  TArc_* arc = list.AddArc(1, 1, 0, ZAxis3D, 0, 0, std::numbers::pi, ZeroPoint3D, 5);
  EXPECT_FALSE(IntersectArcArc(*arc, *arc, points));
  EXPECT_EQ(points.Count(), 0);
}

TEST_F(CADIntersectionsTest, ALineAcrossCirclesDiscsAndArcs) {
  // At height 3 a circle of radius 5 is crossed where x * x = 25 - 9, so at x = 4 and x = -4. The
  // line runs left to right, yet (4, 3) is expected first: the crossing farther along the line
  // leads.
  TLine_* across = Line(list, {-10, 3, 0}, {10, 3, 0});
  // This segment ends at x = -1 and 1, short of the outer radius 5, so the outer circle yields
  // nothing and the inner one of radius 0.5 is tried.
  TLine_* inside_ring = Line(list, {-1, 0, 0}, {1, 0, 0});
  TDisc_* disc = list.AddDisc(ZAxis3D, ZeroPoint3D, 5, 0.5);
  struct Row {
    const char* name;
    // Lambdas without captures convert to this plain function pointer. Each one casts the entity
    // to a fixed class without a check, so the entity in a row must be of the class its lambda
    // names.
    bool (*routine)(TLine_&, TCAD_Entity&, TPoint3DList&);
    TLine_* line;
    TCAD_Entity* other;
    std::vector<TPoint3D> points;
  };
  const Row rows[] = {
      {"circle",
       [](TLine_& l, TCAD_Entity& e, TPoint3DList& p) {
         return IntersectLineCircle(l, static_cast<TCircle_&>(e), p, true);
       },
       across,
       Circle(list, ZeroPoint3D, 5),
       {{4, 3, 0}, {-4, 3, 0}}},
      {"lightweight circle",
       [](TLine_& l, TCAD_Entity& e, TPoint3DList& p) {
         return IntersectLineLWCircle(l, static_cast<TLWCircle_&>(e), p, true);
       },
       across,
       list.AddLWCircle(ZAxis3D, ZeroPoint3D, 5),
       {{4, 3, 0}, {-4, 3, 0}}},
      {"disc: the outer circle only",
       [](TLine_& l, TCAD_Entity& e, TPoint3DList& p) {
         return IntersectLineDisc(l, static_cast<TDisc_&>(e), p, true);
       },
       across,
       disc,
       {{4, 3, 0}, {-4, 3, 0}}},
      {"disc: the inner circle when the outer gives nothing",
       [](TLine_& l, TCAD_Entity& e, TPoint3DList& p) {
         return IntersectLineDisc(l, static_cast<TDisc_&>(e), p, true);
       },
       inside_ring,
       disc,
       {{0.5, 0, 0}, {-0.5, 0, 0}}},
      {"arc 0 .. pi/2",
       [](TLine_& l, TCAD_Entity& e, TPoint3DList& p) {
         return IntersectLineArc(l, static_cast<TArc_&>(e), p, true);
       },
       across,
       list.AddArc(1, 1, 0, ZAxis3D, 0, 0, std::numbers::pi / 2, ZeroPoint3D, 5),
       {{4, 3, 0}}},
  };
  for (const Row& r : rows) {
    TPoint3DList points;
    // The answer must agree with the list: true exactly when the row expects points. For the arc
    // row only (4, 3) is left, at about 37 degrees; (-4, 3) lies at about 143 degrees, outside 0
    // to 90.
    EXPECT_EQ(r.routine(*r.line, *r.other, points), !r.points.empty()) << r.name;
    ExpectPoints(points, r.points, r.name);
  }
}

TEST_F(CADIntersectionsTest, ALineAgainstWholeEllipses) {
  struct Row {
    const char* name;
    TPoint3D major;
    double ratio;
    TPoint3D p1, p2;
    std::vector<TPoint3D> points;
  };
  // With half axes 10 and 5, the line x = 6 meets the ellipse at y = 5 * sqrt(1 - 0.36) = 4 and at
  // -4. Ratio 2 on a major axis of 5 gives half axes 5 and 10, so y = 6 is met at x = 5 * 0.8 = 4.
  // The last two rows collapse the ellipse, by a zero ratio or a zero axis, and must answer false
  // with no points.
  const Row rows[] = {
      {"ratio 0.5", {10, 0, 0}, 0.5, {6, -10, 0}, {6, 10, 0}, {{6, 4, 0}, {6, -4, 0}}},
      {"ratio 2: the longer axis across",
       {5, 0, 0},
       2,
       {-10, 6, 0},
       {10, 6, 0},
       {{4, 6, 0}, {-4, 6, 0}}},
      {"turned a quarter", {0, 10, 0}, 0.5, {-10, 6, 0}, {10, 6, 0}, {{4, 6, 0}, {-4, 6, 0}}},
      {"a segment at another height is projected",
       {10, 0, 0},
       0.5,
       {6, -10, 3},
       {6, 10, 3},
       {{6, 4, 0}, {6, -4, 0}}},
      {"ratio 0", {10, 0, 0}, 0, {6, -10, 0}, {6, 10, 0}, {}},
      {"no major axis", {0, 0, 0}, 0.5, {6, -10, 0}, {6, 10, 0}, {}},
  };
  for (const Row& r : rows) {
    TEllipse_* ellipse = list.AddEllipse(1, 1, 0, ZAxis3D, 0, 0, 1, ZeroPoint3D, r.major, r.ratio);
    TPoint3DList points;
    EXPECT_EQ(IntersectLineEllipse(*Line(list, r.p1, r.p2), *ellipse, points, true),
              !r.points.empty())
        << r.name;
    ExpectPoints(points, r.points, r.name);
  }
}

TEST_F(CADIntersectionsTest, BlockEntitiesAreCarriedByTheParentMatrix) {
  // The entities keep their local coordinates; the matrix belongs to the list. The lines cross
  // locally at (5, 0, 0), and the shift by 100 must appear in the reported point.
  block.SetParentMatrix(TMatrixUtils::TranslateMatrix({100, 0, 0}));
  TLine_* a = Line(block, {0, 0, 0}, {10, 0, 0});
  TLine_* b = Line(block, {5, -5, 0}, {5, 5, 0});
  TPoint3D x;
  EXPECT_TRUE(IntersectLineLine(*a, *b, x, true));
  EXPECT_EQ(x, (TPoint3D{105, 0, 0}));

  TCircle_* c1 = Circle(block, ZeroPoint3D, 5);
  TCircle_* c2 = Circle(block, {8, 0, 0}, 5);
  TPoint3DList points;
  EXPECT_TRUE(IntersectCircleCircle(*c1, *c2, points));
  // Two circles of radius 5 with centres 8 apart meet half way, at x = 4 and y = 3 or -3, which
  // the matrix carries to x = 104. The lower point comes first.
  ExpectPoints(points, {{104, -3, 0}, {104, 3, 0}}, "circles");

  // A circle against an arc takes both as stored.
  TArc_* arc =
      block.AddArc(1, 1, 0, ZAxis3D, 0, std::numbers::pi, 2 * std::numbers::pi, {8, 0, 0}, 5);
  TPoint3DList stored;
  EXPECT_TRUE(IntersectCircleArc(*c1, *arc, stored));
  // Of the two local crossings only (4, -3) is on the arc: seen from the centre (8, 0) it lies at
  // about 217 degrees, inside 180 to 360, while (4, 3) lies at about 143. The x stays 4, not 104,
  // although the block still has its matrix.
  ExpectPoints(stored, {{4, -3, 0}}, "circle and arc");
}

TEST_F(CADIntersectionsTest, ALineAcrossPolylineSegmentsFaceEdgesAndPlanes) {
  TLine_* x5 = Line(list, {5, -10, 0}, {5, 10, 0});
  TLine_* near_first = Line(list, {-5, 1, 0}, {15, 1, 0});
  auto lw = [&](TPointList points, TBulgeList bulges, uint8_t flag70) {
    return list.AddLWPolyLine(1, 1, 0, ZAxis3D, 0, points, bulges, flag70, 0, 0);
  };
  const TPointList square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  struct Row {
    const char* name;
    TLine_* line;
    TLWPolyline_* polyline;
    std::vector<TPoint3D> points;
  };
  // A bulge of 1 is a half circle, so the chord from 0 to 10 gives radius 5 about (5, 0) and the
  // line x = 5 meets it at y = -5, or at y = 5 for bulge -1. In the closed square the points
  // follow the polyline's segments, not the line: (10, 1) is on the second segment, (0, 1) on the
  // closing one, though the line reaches x = 0 first.
  const Row rows[] = {
      {"bulge 1: counterclockwise, below the chord",
       x5,
       lw({{0, 0, 0}, {10, 0, 0}}, {1}, 0),
       {{5, -5, 0}}},
      {"bulge -1: clockwise, above", x5, lw({{0, 0, 0}, {10, 0, 0}}, {-1}, 0), {{5, 5, 0}}},
      {"closed: the closing segment last", near_first, lw(square, {}, 1), {{10, 1, 0}, {0, 1, 0}}},
      {"open: no closing segment", near_first, lw(square, {}, 0), {{10, 1, 0}}},
      {"a bulge between equal vertices gives nothing",
       x5,
       lw({{5, 0, 0}, {5, 0, 0}, {5, 0, 0}}, {1, 0}, 0),
       {}},
  };
  for (const Row& r : rows) {
    TPoint3DList points;
    EXPECT_EQ(IntersectLineLWPolyline(*r.line, *r.polyline, points, true), !r.points.empty())
        << r.name;
    ExpectPoints(points, r.points, r.name);
  }

  TPoint3DList on_face;
  EXPECT_TRUE(IntersectLine3DFace(
      *x5, *list.Add3DFace(1, 1, ZAxis3D, 0, {0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}, 0),
      on_face, true));
  ExpectPoints(on_face, {{5, 0, 0}, {5, 5, 0}}, "face edges in order");

  TPlane_* plane = list.AddPlane(1, 1, 0, ZAxis3D, 0, 0, {0, 0, 2});
  struct PlaneRow {
    const char* name;
    TPoint3D p1, p2;
    bool segments_only;
    std::vector<TPoint3D> points;
  };
  // The plane lies at z = 2. With segments_only a line ending at z = 1 misses it; without the flag
  // the line is extended and meets it at (0, 0, 2). A line inside the plane reports its first
  // point, and two equal points have no direction to extend, so they give nothing.
  const PlaneRow plane_rows[] = {
      {"pierced", {0, 0, 0}, {0, 0, 4}, true, {{0, 0, 2}}},
      {"short of it", {0, 0, 0}, {0, 0, 1}, true, {}},
      {"short of it, unbounded", {0, 0, 0}, {0, 0, 1}, false, {{0, 0, 2}}},
      {"lying in it", {1, 0, 2}, {5, 0, 2}, true, {{1, 0, 2}}},
      {"two equal points", {0, 0, 0}, {0, 0, 0}, false, {}},
  };
  for (const PlaneRow& r : plane_rows) {
    TPoint3DList points;
    EXPECT_EQ(IntersectLinePlane(*Line(list, r.p1, r.p2), *plane, points, r.segments_only),
              !r.points.empty())
        << r.name;
    ExpectPoints(points, r.points, r.name);
  }
}

TEST_F(CADIntersectionsTest, PolylinesMeetEachOtherAndThemselves) {
  auto heavy = [&](TCAD_EntityList& in, std::vector<TPoint3D> points, uint8_t flag70) {
    TPoint3DList p;
    for (const TPoint3D& q : points) p.Add(q);
    return in.AddPolyLine(1, 1, 0, ZAxis3D, ZeroPoint3D, 0, p, 0, 0, flag70);
  };
  TPolyline_* square = heavy(list, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1);
  TPolyline_* across = heavy(list, {{5, -5, 0}, {5, 15, 0}}, 0);
  TPoint3DList points;
  EXPECT_TRUE(IntersectPolylinePolyline(*square, *across, points));
  ExpectPoints(points, {{5, 0, 0}, {5, 10, 0}}, "by the first polyline's segments");

  TPolyline_* corner = heavy(list, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 0);
  TPoint3DList itself;
  EXPECT_TRUE(IntersectPolylinePolyline(*corner, *corner, itself));
  // Two segments give four ordered pairs. Each segment with itself yields its own first point, (0,
  // 0) and (10, 0), and the two mixed pairs both yield the shared corner (10, 0). Duplicates are
  // kept, hence four points.
  ExpectPoints(itself, {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 0, 0}}, "with itself");

  // Carried by the block's matrix.
  block.SetParentMatrix(TMatrixUtils::TranslateMatrix({100, 0, 0}));
  TPoint3DList carried;
  EXPECT_TRUE(IntersectPolylinePolyline(*heavy(block, {{0, 0, 0}, {10, 0, 0}}, 0),
                                        *heavy(block, {{5, -5, 0}, {5, 5, 0}}, 0), carried));
  ExpectPoints(carried, {{105, 0, 0}}, "in a block");
}

}  // namespace
}  // namespace cad
