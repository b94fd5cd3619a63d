#include "cad/geometry/vertex_list.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cad/geometry/bulge_arc.h"
#include "cad/geometry/tests/geometry_test_util.h"
#include "platform/exception.h"

namespace cad {
namespace {

using geometry_test::ExpectNear;
using geometry_test::kPi;

struct V {
  TPoint3D p;
  double bulge = 0;
  int32_t flag70 = 0;
};

TVertexList Chain(std::initializer_list<V> vertices) {
  TVertexList l;
  for (const V& v : vertices) {
    TOCVertex* item = l.NewItem();
    item->FP = v.p;
    item->FBulge = v.bulge;
    item->FFlag70 = v.flag70;
  }
  return l;
}

TEST(BulgeArc, HalfCircles) {
  for (double bulge : {1.0, -1.0}) {
    const auto arc = BulgeArcCenter({0, 0, 0}, {2, 0, 0}, bulge);
    ASSERT_TRUE(arc.has_value());
    ExpectNear(arc->Center, {1, 0, 0});
    EXPECT_NEAR(arc->Radius, 1, 1e-12);
  }
  EXPECT_FALSE(BulgeArcCenter({0, 0, 0}, {2, 0, 0}, 0).has_value());
  // A quarter circle (bulge tan(pi/8)) keeps the z of the vertices.
  const auto quarter = BulgeArcCenter({1, 0, 5}, {0, 1, 5}, std::tan(kPi / 8));
  ExpectNear(quarter->Center, {0, 0, 5});
  EXPECT_NEAR(quarter->Radius, 1, 1e-12);

  const TBulgeArcAngles a = BulgeArcAngles({1, 0, 0}, {0, 0, 0}, {2, 0, 0});
  EXPECT_NEAR(a.StartAngle, kPi, 1e-12);
  EXPECT_NEAR(a.EndAngle, 2 * kPi, 1e-12);
  const TBulgeArcAngles b = BulgeArcAngles({1, 0, 0}, {2, 0, 0}, {0, 0, 0});
  EXPECT_NEAR(b.StartAngle, 0, 1e-12);
  EXPECT_NEAR(b.EndAngle, kPi, 1e-12);
  const TBulgeArcAngles c = BulgeArcAngles(ZeroPoint3D, {0, -1, 0}, {1, 0, 0});
  EXPECT_NEAR(c.StartAngle, 3 * kPi / 2, 1e-12);
  EXPECT_NEAR(c.EndAngle, 2 * kPi, 1e-12);
}

TEST(VertexList, HalfCircleBulges) {
  struct Case {
    double bulge;
    double middle_y;  // the arc runs through (1, middle_y)
  };
  for (const Case& c : {Case{1, -1}, Case{-1, 1}}) {
    const TVertexList l = Chain({{{0, 0, 0}, c.bulge}, {{2, 0, 0}}});
    const TPointList pts = l.GetPolylinePoints(0, 36);
    ASSERT_EQ(pts.size(), 19u) << c.bulge;  // vertex 0, then 18 arc points
    ExpectNear(pts[0], {0, 0, 0});
    ExpectNear(pts[1], {0, 0, 0});  // the arc's first point repeats the vertex
    ExpectNear(pts.back(), {2, 0, 0});
    for (size_t i = 1; i < pts.size(); ++i) {
      EXPECT_NEAR(pts[i].Distance({1, 0, 0}), 1, 1e-12);
      EXPECT_GE(pts[i].x, pts[i - 1].x - 1e-12);  // from (0, 0) to (2, 0)
      EXPECT_GE(pts[i].y * c.middle_y, -1e-12);   // on the expected side
    }
    // The same arc through the spline-frame variant.
    const TPointList spl = l.GetPolylinePoints(0, false, 36);
    ASSERT_EQ(spl.size(), pts.size());
    for (size_t i = 0; i < pts.size(); ++i) EXPECT_EQ(spl[i], pts[i]);
  }
}

TEST(VertexList, StraightAndClosedChains) {
  const TVertexList tri = Chain({{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}});
  const TPointList closed = tri.GetPolylinePoints(1, 36);
  ASSERT_EQ(closed.size(), 4u);
  EXPECT_EQ(closed.back(), closed.front());
  EXPECT_EQ(tri.GetPolylinePoints(0, 36).size(), 3u);

  const TVertexList single = Chain({{{3, 4, 5}}});
  const TPointList one = single.GetPolylinePoints(1, 36);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0], TPoint3D(3, 4, 5));
  EXPECT_EQ(one[1], TPoint3D(3, 4, 5));

  // A closing arc: the last vertex's bulge closes a full circle of two half circles.
  const TVertexList circle = Chain({{{0, 0, 0}, 1}, {{2, 0, 0}, 1}});
  const TPointList round = circle.GetPolylinePoints(1, 36);
  EXPECT_EQ(round.size(), 1u + 18 + 18);
  ExpectNear(round.back(), {0, 0, 0});

  TVertexList empty;
  EXPECT_THROW((void)empty.GetPolylinePoints(0, 36), platform::EArgumentOutOfRangeException);
  EXPECT_THROW((void)empty.GetPolylinePoints(0, true, 36), platform::EArgumentOutOfRangeException);
}

TEST(VertexList, TinyBulgeIsStraightOnlyWithTolerance) {
  const TVertexList l = Chain({{{0, 0, 0}, 1e-13}, {{2, 0, 0}}});
  EXPECT_EQ(l.GetPolylinePoints(0, 36).size(), 2u);
  EXPECT_GT(l.GetPolylinePoints(0, false, 36).size(), 2u);
}

TEST(VertexList, SplineFramePoints) {
  // Vertex 1 is a frame point: emitted only with SPLFrame, and the bulge towards it is ignored.
  const TVertexList l =
      Chain({{{0, 0, 0}, 1}, {{1, 1, 0}, 0, kVertexSplineFrameFlag}, {{2, 0, 0}}});
  EXPECT_EQ(l.GetPolylinePoints(0, false, 36).size(), 2u);
  const TPointList with = l.GetPolylinePoints(0, true, 36);
  ASSERT_EQ(with.size(), 3u);
  EXPECT_EQ(with[1], TPoint3D(1, 1, 0));

  // A frame point at vertex 0 also governs the closing segment.
  const TVertexList f = Chain({{{0, 0, 0}, 0, kVertexSplineFrameFlag}, {{1, 0, 0}}, {{1, 1, 0}}});
  const TPointList without = f.GetPolylinePoints(1, false, 36);
  ASSERT_EQ(without.size(), 2u);
  EXPECT_EQ(without[0], TPoint3D(1, 0, 0));
  EXPECT_EQ(f.GetPolylinePoints(1, true, 36).size(), 4u);
}

TEST(VertexList, ListOperations) {
  TOCVertex bare;
  EXPECT_EQ(bare.FExtrusion, ZeroPoint3D);
  TVertexList l;
  EXPECT_EQ(l.NewItem()->GetExtrusion(), ZAxis3D);
  EXPECT_TRUE(l.AddPoint({1, 0, 0}, 0.5));
  EXPECT_EQ(l.Count(), 2);
  TOCVertex* v = l.GetItem(1);
  v->Sethandle("1F");
  v->SetFlag72(3);
  v->SetStartwidth(0.25);
  EXPECT_THROW((void)l.GetItem(2), platform::EArgumentOutOfRangeException);
  EXPECT_THROW(l.Insert(3, std::make_unique<TOCVertex>()), platform::EArgumentOutOfRangeException);
  EXPECT_THROW(l.Delete(-1), platform::EArgumentOutOfRangeException);

  l.Rotate(90);
  ExpectNear(l.GetItem(1)->GetP(), {0, 1, 0});
  EXPECT_EQ(l.GetItem(1)->GetBulge(), 0.5);
  l.Move({1, 1, 1});
  ExpectNear(l.GetItem(1)->GetP(), {1, 2, 1});
  l.FromWcsToOcs(NegZAxis3D);
  ExpectNear(l.GetItem(1)->GetP(), {-1, 2, -1});
  l.FromOcsToWcs(NegZAxis3D);
  ExpectNear(l.GetItem(1)->GetP(), {1, 2, 1});
  EXPECT_EQ(l.GetItem(1)->GetExtrusion(), ZAxis3D);  // conversions leave the extrusion alone

  TVertexList copy;
  copy.AddPoint({9, 9, 9}, 0);
  copy.Assign(&l);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.GetItem(1)->Gethandle(), "1F");
  EXPECT_EQ(copy.GetItem(1)->GetFlag72(), 3);
  EXPECT_EQ(copy.GetItem(1)->GetStartwidth(), 0.25);
  EXPECT_NE(copy.GetItem(1), l.GetItem(1));
  copy.Assign(&copy);
  EXPECT_EQ(copy.Count(), 2);

  const TBulgeList bulges = copy.ToBulgeList();
  ASSERT_EQ(bulges.size(), 2u);
  EXPECT_EQ(bulges[1], 0.5);
  EXPECT_EQ(copy.ToPointList()[0], TPoint3D(1, 1, 1));

  copy.Insert(0, std::make_unique<TOCVertex>());
  EXPECT_EQ(copy.Count(), 3);
  copy.Delete(0);
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Count(), 0);
}

TEST(VertexList, BulgeArcPointsTakesEndBeforeStart) {
  const TPointList pts = TVertexList::BulgeArcPoints({1, 1, 2}, 36, kPi, 0, 2);
  ASSERT_EQ(pts.size(), 18u);
  ExpectNear(pts.front(), {3, 1, 2});
  ExpectNear(pts.back(), {-1, 1, 2});
  EXPECT_EQ(TVertexList::BulgeArcPoints(ZeroPoint3D, 36, 2 * kPi, 0, 1).size(), 36u);
}

}  // namespace
}  // namespace cad
