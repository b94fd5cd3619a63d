// The arrows without OpenGL: the curved arrow's path nodes, extents, hit tests, the snap
// search they join, moves, copies and the XML form.

#include "cad/entities/curves/arrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"
#include "cad/entities/tests/xml_fuzz_support.h"
#include "cad/xml/xml_document.h"

namespace cad {
namespace {

using platform::TPoint;
using test_support::ExpectNear;
using test_support::FakeDocument;
using test_support::saved_text;

class ArrowTest : public ::testing::Test {
 protected:
  TRoundArrow_* Curved(double start, double end, int32_t segments = 32, double radius = 20) {
    return list.AddRoundArrow(1, 1, 0, ZAxis3D, segments, start, end, radius, 1, 2, 3, ZeroPoint3D);
  }
  // Along world x: shaft 10, tip 4, radii 1 and 2.
  TArrow_* Straight(const TPoint3D& p1 = ZeroPoint3D, const TPoint3D& extrusion = XAxis3D) {
    return list.AddArrow(1, 1, 0, extrusion, 8, 1, 2, 4, 10, p1);
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(ArrowTest, PathNodesOfTheCurvedArrow) {
  struct Row {
    double start, end;
    int32_t segments;
    int32_t nodes;
    TPoint3D first, last;
  };
  const Row rows[] = {
      {0, 180, 32, 16, {20, 0, 0}, {-20, 0, 0}},
      // The end before the start is wrapped by a turn: 180 degrees again.
      {270, 90, 32, 16, {0, -20, 0}, {0, 20, 0}},
      // 16.5 nodes round to the even 16.
      {0,
       185.625,
       32,
       16,
       {20, 0, 0},
       {20 * std::cos(185.625 * kDegToRad), 20 * std::sin(185.625 * kDegToRad), 0}},
      // One node would divide the sweep by zero: no path at all; nor for an empty sweep.
      {0, 360, 1, 0, {}, {}},
      {30, 30, 32, 0, {}, {}},
  };
  for (const Row& r : rows) {
    TRoundArrow_* a = Curved(r.start, r.end, r.segments);
    const TGLNodes& nodes = a->GetNodes();
    ASSERT_EQ(nodes.Count(), r.nodes) << r.start << " .. " << r.end;
    if (r.nodes == 0) continue;
    const TAffineVector& f = nodes.GetItem(0);
    const TAffineVector& l = nodes.GetItem(r.nodes - 1);
    EXPECT_NEAR(f[0], r.first.x, 1e-4);
    EXPECT_NEAR(f[1], r.first.y, 1e-4);
    EXPECT_NEAR(l[0], r.last.x, 1e-4);
    EXPECT_NEAR(l[1], r.last.y, 1e-4);
  }
}

TEST_F(ArrowTest, NoPathBeforeTheFirstNotification) {
  // A preset handle: adding it sends no notification.
  document.preset_handle = "A1";
  TRoundArrow_* a = Curved(0, 180);
  EXPECT_EQ(a->GetNodes().Count(), 0);
  a->NotifyChange(nullptr);
  EXPECT_EQ(a->GetNodes().Count(), 16);
  // Every setter rebuilds the path; the nodes reporting themselves do not.
  a->SetSchaftEndAngle(90);
  EXPECT_EQ(a->GetNodes().Count(), 8);
  TGLNodes nodes;
  a->NotifyChange(&nodes);
  EXPECT_EQ(a->GetNodes().Count(), 8);
}

TEST_F(ArrowTest, Extents) {
  struct Row {
    const char* name;
    TCAD_Entity* entity;
    TPoint3D max, min;
  };
  TRoundArrow_* curved = list.AddRoundArrow(1, 1, 0, ZAxis3D, 32, 0, 90, 20, 1, 3, 4, {5, 0, 0});
  TRoundArrow_* thick_shaft =
      list.AddRoundArrow(1, 1, 0, ZAxis3D, 32, 0, 90, 20, 4, 3, 4, ZeroPoint3D);
  TArrow_* straight = Straight({1, 2, 3});
  const Row rows[] = {
      {"curved: radius and tip factor", curved, {28, 23, 3}, {-18, -23, -3}},
      {"curved: the larger factor", thick_shaft, {24, 24, 4}, {-24, -24, -4}},
      // P1 is in the OCS of the extrusion x: local x is world y, local y world z.
      {"straight along x: tip radius, full length", straight, {17, 3, 4}, {3, -1, 0}},
  };
  for (const Row& r : rows) {
    TPoint3D emax{-1e30, -1e30, -1e30}, emin{1e30, 1e30, 1e30};
    ASSERT_TRUE(r.entity->Max_Min_Extents(emax, emin)) << r.name;
    ExpectNear(emax, r.max, r.name);
    ExpectNear(emin, r.min, r.name);
  }
}

TEST_F(ArrowTest, StraightArrowCountsAndMoves) {
  TArrow_* a = Straight();
  EXPECT_EQ(a->GetEntityKind(), entity_kind::kArrow);
  EXPECT_EQ(a->GetStacks(), 8);
  EXPECT_EQ(a->GetLoops(), 8);
  a->SetSegments(16);
  EXPECT_EQ(a->GetStacks(), 8);
  EXPECT_EQ(a->GetLoops(), 8);
  EXPECT_EQ(a->GetThickness(), 1);

  // Extrusion +z: the offset goes onto P1 as it is; any other in world terms.
  TArrow_* up = Straight({1, 1, 1}, ZAxis3D);
  up->Move_({1, 2, 3});
  EXPECT_EQ(up->GetP1(), (TPoint3D{2, 3, 4}));
  TArrow_* along_x = Straight({0, 0, 0}, XAxis3D);
  along_x->Move_({1, 2, 3});
  ExpectNear(TransformPoint3D(ZeroPoint3D, *along_x->GetOCS_WCS()), {1, 2, 3}, "world move");
  TRoundArrow_* turned = list.AddRoundArrow(1, 1, 0, YAxis3D, 32, 0, 90, 20, 1, 3, 4, ZeroPoint3D);
  turned->Move_({1, 2, 3});
  ExpectNear(TransformPoint3D(ZeroPoint3D, *turned->GetOCS_WCS()), {1, 2, 3}, "curved");
}

TEST_F(ArrowTest, WindowMustHoldTheTipAndTouchRegistersWithoutSnap) {
  // Top view, one pixel per unit: the straight arrow runs from x 0 to 14 along y 0.
  const TFangContextInfo view = test_support::View(false, 4);
  TArrow_* a = Straight();
  EXPECT_TRUE(a->IsInsideRect3D(view, TPoint{-5, -5}, TPoint{20, 5}));
  EXPECT_FALSE(a->IsInsideRect3D(view, TPoint{-5, -5}, TPoint{12, 5})) << "tip outside";
  EXPECT_TRUE(a->IsTouchRect3D(view, TPoint{12, -1}, TPoint{13, 1})) << "the tip alone";
  EXPECT_FALSE(a->IsTouchRect3D(view, TPoint{30, 30}, TPoint{31, 31}));

  document.os_mode = 0xFF;
  test_support::SnapResult r = test_support::Snap(*a, TPoint{5, 0}, view);
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.candidates, 1u);
  TFangContextInfo excluding = view;
  excluding.ExcludeEntity = a;
  EXPECT_EQ(test_support::Snap(*a, TPoint{5, 0}, excluding).candidates, 0u);

  // The curved arrow: the tube on its arc, then the tip at the end pointing along -x.
  TRoundArrow_* c = Curved(0, 90);
  EXPECT_TRUE(c->IsTouchRect3D(view, TPoint{13, 13}, TPoint{15, 15})) << "the tube at 45 degrees";
  EXPECT_TRUE(c->IsTouchRect3D(view, TPoint{-3, 19}, TPoint{-2, 21})) << "the tip";
  EXPECT_FALSE(c->IsTouchRect3D(view, TPoint{-1, -1}, TPoint{1, 1})) << "the centre";
  r = test_support::Snap(*c, TPoint{14, 14}, view);
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.candidates, 1u);
  EXPECT_TRUE(c->IsInsideRect3D(view, TPoint{-30, -30}, TPoint{30, 30}));
  EXPECT_FALSE(c->IsInsideRect3D(view, TPoint{-30, -30}, TPoint{22, 22})) << "strictly inside";
}

TEST_F(ArrowTest, CopiesThroughTheList) {
  TRoundArrow_* c = list.AddRoundArrow(2, 1, 0, {0, 1, 0}, 24, 10, 200, 30, 2, 4, 6, {1, 2, 3});
  auto* copy = dynamic_cast<TRoundArrow_*>(list.CopyItem(c));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetSchaftStartAngle(), 10);
  EXPECT_EQ(copy->GetSchaftEndAngle(), 200);
  EXPECT_EQ(copy->GetRadius(), 30);
  EXPECT_EQ(copy->GetRadiusSchaft(), 2);
  EXPECT_EQ(copy->GetRadiusSpitze(), 4);
  EXPECT_EQ(copy->GetLengthSpitze(), 6);
  EXPECT_EQ(copy->GetSegments(), 24);
  EXPECT_EQ(copy->GetP1(), (TPoint3D{1, 2, 3}));
  EXPECT_EQ(copy->GetNodes().Count(), c->GetNodes().Count());

  TArrow_* a = Straight({4, 5, 6});
  a->SetLoops(3);
  auto* straight = dynamic_cast<TArrow_*>(list.CopyItem(a));
  ASSERT_NE(straight, nullptr);
  EXPECT_EQ(straight->GetLengthSchaft(), 10);
  EXPECT_EQ(straight->GetLengthSpitze(), 4);
  EXPECT_EQ(straight->GetRadiusSchaft(), 1);
  EXPECT_EQ(straight->GetRadiusSpitze(), 2);
  EXPECT_EQ(straight->GetLoops(), 3);
  EXPECT_EQ(straight->GetStacks(), 8);
  EXPECT_EQ(straight->GetExtrusion(), XAxis3D);
  EXPECT_EQ(straight->SortOrder(), 100);
  EXPECT_EQ(copy->SortOrder(), 101);
}

TEST_F(ArrowTest, XMLRoundTrip) {
  TRoundArrow_* c = list.AddRoundArrow(2, 1, 0, ZAxis3D, 24, 10, 200, 30, 2, 4, 6, {1, 2, 3});
  TArrow_* a = Straight({4, 5, 6});
  for (TCAD_Entity* e : {static_cast<TCAD_Entity*>(c), static_cast<TCAD_Entity*>(a)}) {
    const std::string text = saved_text([&](xmlNode* n) { return e->SaveToXML(n, ""); });
    TXMLDocument parsed = ParseXMLDocument(text, "test");
    TCAD_Entity* back = list.NewItem(e->GetEntityKind());
    std::string error;
    ASSERT_TRUE(back->LoadFromXML(parsed.DocumentElement(), &error)) << error;
    EXPECT_EQ(saved_text([&](xmlNode* n) { return back->SaveToXML(n, ""); }), text);
  }
  auto* back = dynamic_cast<TRoundArrow_*>(list.GetItem(list.Count() - 2));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetNodes().Count(), c->GetNodes().Count()) << "the path follows the values read";

  // A segment count beyond any screen is refused.
  std::string text = saved_text([&](xmlNode* n) { return c->SaveToXML(n, ""); });
  text.replace(text.find(R"("FSegments" value="24")"), 22, R"("FSegments" value="99999999")");
  TXMLDocument parsed = ParseXMLDocument(text, "test");
  std::string error;
  EXPECT_FALSE(back->LoadFromXML(parsed.DocumentElement(), &error));
}

}  // namespace
}  // namespace cad
