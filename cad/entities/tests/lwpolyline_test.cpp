// The lightweight polyline without OpenGL: construction, outline, properties, vertices, moves,
// extents, hit tests, snap points and copies.

#include "cad/entities/polylines/lwpolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/polylines/polyline_nodes.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"
#include "cad/geometry/matrix4.h"
#include "platform/exception.h"

namespace cad {
namespace {

using platform::TPoint;
using test_support::ExpectNear;
using test_support::FakeDocument;
using test_support::Snap;
using test_support::SnapResult;
using test_support::View;

// Only the elevations in the Move_ test use this tolerance. Points go through ExpectNear, and
// stored values are compared exactly.
constexpr double kEps = 1e-9;

// The corners run counterclockwise and the first is not repeated at the end. Closing comes from
// bit 1 of flag70, so the same list serves for open and closed chains.
const TPointList kSquare{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};

// Each test gets a fresh document and list, so handles start over at "2A". Polylines are made
// through the list, and tests do not delete the pointers it returns.
class LWPolylineTest : public ::testing::Test {
 protected:
  // Line width and line type scale are 1, visibility 0 means visible, and Flag43 is 0. The
  // elevation flag38 comes before the extrusion here, the reverse of their order in AddLWPolyLine.
  TLWPolyline_* Add(const TPointList& points, const TBulgeList& bulges = {}, uint8_t flag70 = 0,
                    double thickness = 0, double flag38 = 0, const TPoint3D& extrusion = ZAxis3D) {
    return list.AddLWPolyLine(1, 1, 0, extrusion, thickness, points, bulges, flag70, flag38, 0);
  }

  // Must stay above the list, which is given its address: members are built in this order and
  // destroyed in reverse, so the document outlives the list.
  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

// ---- creation and outline ----

TEST_F(LWPolylineTest, OutlineFromVerticesAndBulges) {
  struct Row {
    const char* name;
    TPointList points;
    TBulgeList bulges;
    uint8_t flag70;
    // Without a value the polyline keeps its default of 32 segments to the full circle.
    std::optional<int32_t> segments;
    int32_t outline_points;
  };
  const TPointList chord{{0, 0, 0}, {100, 0, 0}};
  // An arc adds its share of Segments to the start vertex, and its last point stands for the end
  // vertex. Bulge is the tangent of a quarter of the arc's angle, so bulge 1 is half a circle: 32
  // / 2 = 16 points, 17 with the start. Bulge 0.5 is about 106 degrees: 32 * 106 / 360 = 9.4, cut
  // to 9, so 10 in all. The closing arc has two vertices before its 16 points, hence 18.
  const Row rows[] = {
      {"empty", {}, {}, 1, std::nullopt, 0},
      {"open square", kSquare, {}, 0, std::nullopt, 4},
      {"closed square repeats its first point", kSquare, {}, 1, std::nullopt, 5},
      {"half circle gets 16 points", chord, {1}, 0, std::nullopt, 17},
      {"a flat arc gets the minimum of 4", chord, {0.2}, 0, std::nullopt, 5},
      {"bulge 0.5 gets 9", chord, {0.5}, 0, std::nullopt, 10},
      {"negative bulges count alike", chord, {-1}, 0, std::nullopt, 17},
      {"Segments 256 is 0 to the builder", chord, {1}, 0, 256, 5},
      {"Segments 64", chord, {1}, 0, 64, 33},
      {"extra bulges are ignored", chord, {0, 1, 1}, 0, std::nullopt, 2},
      {"closing arc", chord, {0, 1}, 1, std::nullopt, 18},
  };
  for (const Row& r : rows) {
    TLWPolyline_* p = Add(r.points, r.bulges, r.flag70);
    // The setter has to rebuild the outline by itself, because the count is read next without a
    // NotifyChange.
    if (r.segments) p->SetSegments(*r.segments);
    EXPECT_EQ(p->GetVirtualPoints().Count(), r.outline_points) << r.name;
    if (r.outline_points > 0) {
      // The outline starts at vertex 0 and, for an arc, repeats it.
      ExpectNear(p->GetVirtualPoints().First(), r.points.front(), r.name);
    }
  }
}

// A closed chain of three vertices has three segments but gets only one bulge here. The vertices
// without a bulge of their own must read 0 rather than be left out.
TEST_F(LWPolylineTest, ShortBulgeListLeavesTheLaterSegmentsStraight) {
  TLWPolyline_* p = Add({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {0.5}, 1);
  const TVertexList& v = p->GetVertexList();
  ASSERT_EQ(v.Count(), 3);
  EXPECT_EQ(v.GetItem(0)->FBulge, 0.5);
  EXPECT_EQ(v.GetItem(1)->FBulge, 0);
  EXPECT_EQ(v.GetItem(2)->FBulge, 0);
  EXPECT_EQ(v.GetItem(1)->FStartwidth, 0);
  // Vertex 0, 9 arc points, vertex 2, and the straight closing segment back to vertex 0.
  EXPECT_EQ(p->GetVirtualPoints().Count(), 12);
  // The arc's points take indexes 1 to 9, so its last one lands on vertex 1, which gets no outline
  // point of its own.
  ExpectNear(p->GetVirtualPoints().GetItem(9), {10, 0, 0}, "arc end");
  ExpectNear(p->GetVirtualPoints().Last(), {0, 0, 0}, "closed");
}

TEST_F(LWPolylineTest, NewItemMakesAnEmptyPolylineWithTheDefaults) {
  // Differs from the expected 0 on purpose, so that a color index taken over from the document
  // would show.
  document.col_index = 5;
  TCAD_Entity* made = list.NewItem(entity_kind::kLWPolyline);
  auto* p = dynamic_cast<TLWPolyline_*>(made);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(list.GetItem(0), made);
  EXPECT_EQ(p->GetEntityKind(), 12);
  EXPECT_EQ(p->GetLineWidth(), 1);
  EXPECT_EQ(p->GetLineTypeScale(), 1);
  EXPECT_TRUE(p->GetVisibility());
  EXPECT_EQ(p->GetExtrusion(), ZAxis3D);
  EXPECT_EQ(p->GetColIndex(), 0);  // the factory's value, not the document's
  EXPECT_EQ(p->GetThickness(), 0);
  EXPECT_EQ(p->GetFlag70(), 0);
  EXPECT_EQ(p->GetFlag38(), 0);
  EXPECT_EQ(p->GetFlag43(), 0);
  EXPECT_EQ(p->GetSegments(), 32);
  EXPECT_EQ(p->GetVertexList().Count(), 0);
  EXPECT_EQ(p->GetVirtualPoints().Count(), 0);
  EXPECT_EQ(p->GetEntityhandle(), "2A");
  EXPECT_EQ(p->SortOrder(), 63);
  EXPECT_STREQ(p->ClassName(), "TLWPolyline_");
}

TEST_F(LWPolylineTest, AddLWPolyLineTakesTheValuesAndTheDocumentsCurrentOnes) {
  document.col_index = 3;
  document.current_layer = 0;
  document.current_ltype = 4;
  // The visibility argument works the other way round from GetVisibility: 0 gives a visible
  // polyline and 1 a hidden one. An empty preset_handle makes the document hand out its next
  // handle, while a filled one is used as it is.
  struct Row {
    uint8_t visibility;
    std::string preset_handle;
    bool visible;
    std::string handle;
  };
  const Row rows[] = {{0, "", true, "2A"}, {1, "", false, "2B"}, {0, "B7", true, "B7"}};
  for (const Row& r : rows) {
    document.preset_handle = r.preset_handle;
    TLWPolyline_* p =
        list.AddLWPolyLine(2, 0.5, r.visibility, {0, 0, -1}, 4, kSquare, {0, 0.25}, 1, 7, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(list.GetItem(list.Count() - 1), p);
    EXPECT_EQ(p->GetVisibility(), r.visible);
    EXPECT_EQ(p->GetEntityhandle(), r.handle);
    EXPECT_EQ(p->GetLineWidth(), 2);
    EXPECT_EQ(p->GetLineTypeScale(), 0.5);
    EXPECT_EQ(p->GetExtrusion(), (TPoint3D{0, 0, -1}));
    EXPECT_EQ(p->GetThickness(), 4);
    EXPECT_EQ(p->GetFlag70(), 1);
    EXPECT_EQ(p->GetFlag38(), 7);
    EXPECT_EQ(p->GetFlag43(), 3);
    EXPECT_EQ(p->GetColIndex(), 3);
    EXPECT_EQ(p->GetLayerID(), 0);
    EXPECT_EQ(p->GetLineTypeID(), 4);
    EXPECT_EQ(p->GetVertexList().GetItem(1)->FBulge, 0.25);
  }
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetAccessflag(), 0);
}

// ---- properties and vertices ----

TEST_F(LWPolylineTest, SettersNotifyOnlyForANewValue) {
  TLWPolyline_* p = Add(kSquare);
  int changes = 0;
  int data_changes = 0;
  list.SetOnChange([&](TObject*) { ++changes; });
  p->SetOnDataChange([&](TObject*) { ++data_changes; });
  struct Row {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(TLWPolyline_&);
    int notifications;
  };
  // The rows share one polyline and run in order, so each starts from the values left by the rows
  // before it. NaN is unequal to every value, itself included, and so passes the setter's
  // comparison each time.
  const Row rows[] = {
      {"Flag70 same", [](TLWPolyline_& e) { e.SetFlag70(0); }, 0},
      {"Flag70 closes", [](TLWPolyline_& e) { e.SetFlag70(1); }, 1},
      {"Flag38 same", [](TLWPolyline_& e) { e.SetFlag38(0); }, 0},
      {"Flag38", [](TLWPolyline_& e) { e.SetFlag38(2.5); }, 1},
      {"Flag38 NaN always stores", [](TLWPolyline_& e) { e.SetFlag38(std::nan("")); }, 1},
      {"Flag43", [](TLWPolyline_& e) { e.SetFlag43(1.5); }, 1},
      {"Segments same", [](TLWPolyline_& e) { e.SetSegments(32); }, 0},
      {"Segments", [](TLWPolyline_& e) { e.SetSegments(-3); }, 1},
  };
  for (const Row& r : rows) {
    changes = data_changes = 0;
    r.set(*p);
    EXPECT_EQ(changes, r.notifications) << r.name;
    EXPECT_EQ(data_changes, r.notifications) << r.name;
  }
  EXPECT_EQ(p->GetSegments(), -3);  // no range check
  // Four vertices and the repeated first one. The square has no arcs, so Segments of -3 has no
  // effect on this count.
  EXPECT_EQ(p->GetVirtualPoints().Count(), 5) << "closing rebuilt the outline";
}

// AddPoint and InsertPoint change only the vertex list, so a caller can make several edits and pay
// for one rebuild. Until NotifyChange the outline is stale: four vertices stand beside an outline
// of two points. DeletePoint rebuilds and notifies by itself.
TEST_F(LWPolylineTest, AddAndInsertWaitForNotifyChangeDeleteRebuildsAtOnce) {
  TLWPolyline_* p = Add({{0, 0, 0}, {10, 0, 0}});
  p->AddPoint({10, 10, 0}, 0);
  p->InsertPoint(0, {-10, 0, 0}, 1);
  EXPECT_EQ(p->GetVertexList().Count(), 4);
  EXPECT_EQ(p->GetVirtualPoints().Count(), 2);

  // The drawing nodes' own changes do not rebuild the outline; any other change does.
  TGLPolyLineNodes nodes(p);
  p->NotifyChange(&nodes);
  EXPECT_EQ(p->GetVirtualPoints().Count(), 2);
  p->NotifyChange(p);
  EXPECT_EQ(p->GetVirtualPoints().Count(), 17 + 2);  // an arc, then two straight segments

  // Read these fields before DeletePoint(0) below takes this very vertex out of the list.
  const TOCVertex& inserted = *p->GetVertexList().GetItem(0);
  EXPECT_EQ(inserted.FBulge, 1);
  EXPECT_EQ(inserted.FExtrusion, ZeroPoint3D);  // a bare vertex, unlike the appended ones
  EXPECT_EQ(p->GetVertexList().GetItem(3)->FExtrusion, ZAxis3D);

  int changes = 0;
  list.SetOnChange([&](TObject*) { ++changes; });
  p->DeletePoint(0);
  EXPECT_EQ(changes, 1);
  // The deleted vertex carried the bulge, so the arc goes with it and three straight-line points
  // remain.
  EXPECT_EQ(p->GetVirtualPoints().Count(), 3);

  // With three vertices left, 3 is one past the last index that can be deleted, and 4 lies beyond
  // the end for an insert. The range check has to come before any change: afterwards the vertex
  // count and the number of notifications are the same as before.
  EXPECT_THROW(p->DeletePoint(3), platform::EArgumentOutOfRangeException);
  EXPECT_THROW(p->InsertPoint(4, {}, 0), platform::EArgumentOutOfRangeException);
  EXPECT_THROW(p->InsertPoint(-1, {}, 0), platform::EArgumentOutOfRangeException);
  EXPECT_EQ(p->GetVertexList().Count(), 3);
  EXPECT_EQ(changes, 1);
}

// One vertex is enough to make either answer true. A bulge counts when it is not 0, whatever its
// sign, but a width only when it is above 0.
TEST_F(LWPolylineTest, BulgesAndWidths) {
  struct Row {
    const char* name;
    double bulge, start_width, end_width;
    bool has_bulges, has_widths;
  };
  const Row rows[] = {
      {"plain", 0, 0, 0, false, false},
      {"negative bulge", -0.1, 0, 0, true, false},
      {"negative widths do not count", 0, -1, -2, false, false},
      {"start width", 0, 0.5, 0, false, true},
      {"end width", 0.3, 0, 0.5, true, true},
  };
  for (const Row& r : rows) {
    TLWPolyline_* p = Add(kSquare);
    // The third vertex is used so that a check of the first one alone would fail. Its fields are
    // written directly, with no notification, so both queries have to look at the vertices
    // themselves.
    TOCVertex& v = *p->GetVertexList().GetItem(2);
    v.FBulge = r.bulge;
    v.FStartwidth = r.start_width;
    v.FEndwidth = r.end_width;
    EXPECT_EQ(p->hasBulges(), r.has_bulges) << r.name;
    EXPECT_EQ(p->hasWidths(), r.has_widths) << r.name;
  }
}

// Move_ takes a world vector and turns it into the polyline's OCS. The x and y parts go to the
// vertices and the z part to Flag38, so the vertices stay in their plane. With extrusion (0, 0,
// -1) the OCS x and z axes point backwards: a move of (3, 4, 0) becomes (-3, 4, 0) and takes (1,
// 2) to (-2, 6), and a move up by 5 lowers Flag38 to -5.
TEST_F(LWPolylineTest, MovesSplitIntoVerticesAndElevation) {
  struct Row {
    const char* name;
    TPoint3D extrusion, move;
    TPoint3D first_vertex;
    double flag38;
  };
  const Row rows[] = {
      {"up", ZAxis3D, {0, 0, 5}, {1, 2, 0}, 5},
      {"sideways", ZAxis3D, {3, 4, 0}, {4, 6, 0}, 0},
      {"both", ZAxis3D, {3, 4, 5}, {4, 6, 0}, 5},
      {"up with the OCS upside down", {0, 0, -1}, {0, 0, 5}, {1, 2, 0}, -5},
      {"sideways with the OCS upside down", {0, 0, -1}, {3, 4, 0}, {-2, 6, 0}, 0},
  };
  for (const Row& r : rows) {
    TLWPolyline_* p = Add({{1, 2, 0}, {5, 2, 0}}, {}, 0, 0, 0, r.extrusion);
    p->Move_(r.move);
    ExpectNear(p->GetVertexList().GetItem(0)->FP, r.first_vertex, r.name);
    EXPECT_NEAR(p->GetFlag38(), r.flag38, kEps) << r.name;
    // The outline follows the move without a NotifyChange. Its z stays 0 even when Flag38 changes,
    // because the elevation is applied by the OCS matrix and not stored in the points.
    ExpectNear(p->GetVirtualPoints().First(), r.first_vertex, r.name);
  }
}

// ---- matrix and extents ----

TEST_F(LWPolylineTest, TheElevationRaisesAlongTheOCSZAxis) {
  // The flipped OCS turns x = 1 into -1 and keeps y, and the elevation of 5 along its z axis
  // becomes -5 in the world.
  TLWPolyline_* p = Add({{1, 2, 0}, {3, 4, 0}}, {}, 0, 0, 5, {0, 0, -1});
  ExpectNear(TransformPoint3D({1, 2, 0}, *p->GetOCS_WCS()), {-1, 2, -5}, "OCS point");
  // The matrix depends on Flag38, so the setter has to bring it up to date before the next read.
  p->SetFlag38(1);
  ExpectNear(TransformPoint3D({1, 2, 0}, *p->GetOCS_WCS()), {-1, 2, -1}, "after a change");
}

TEST_F(LWPolylineTest, Extents) {
  struct Row {
    const char* name;
    TPointList points;
    TBulgeList bulges;
    uint8_t flag70;
    double thickness, flag38;
    TPoint3D extrusion;
    TPoint3D min, max;
  };
  // The outline's half circle has no point at its lowest angle: 16 points over pi.
  const double arc_low = -50 * std::cos(std::numbers::pi / 30);
  const TPointList chord{{0, 0, 0}, {100, 0, 0}};
  // Extents are in world coordinates. Elevation shifts the whole body and thickness extends it
  // from there, so 5 and 20 give z from 5 to 25, while a negative thickness extends it downwards.
  // In the flipped OCS x = 3 becomes -3, so the minimum comes from the second vertex.
  const Row rows[] = {
      {"open square", kSquare, {}, 0, 0, 0, ZAxis3D, {0, 0, 0}, {100, 100, 0}},
      {"closed square", kSquare, {}, 1, 0, 0, ZAxis3D, {0, 0, 0}, {100, 100, 0}},
      {"thickness", kSquare, {}, 1, 20, 0, ZAxis3D, {0, 0, 0}, {100, 100, 20}},
      {"negative thickness", kSquare, {}, 1, -20, 0, ZAxis3D, {0, 0, -20}, {100, 100, 0}},
      {"elevation and thickness", kSquare, {}, 0, 20, 5, ZAxis3D, {0, 0, 5}, {100, 100, 25}},
      {"arc below the chord", chord, {1}, 0, 0, 0, ZAxis3D, {0, arc_low, 0}, {100, 0, 0}},
      {"arc above the chord", chord, {-1}, 0, 0, 0, ZAxis3D, {0, 0, 0}, {100, -arc_low, 0}},
      {"OCS upside down",
       {{1, 2, 0}, {3, 4, 0}},
       {},
       0,
       0,
       3,
       {0, 0, -1},
       {-3, 2, -3},
       {-1, 4, -3}},
  };
  for (const Row& r : rows) {
    TLWPolyline_* p = Add(r.points, r.bulges, r.flag70, r.thickness, r.flag38, r.extrusion);
    p->SetFlag43(500);  // the constant width is not measured
    // The bounds start inside out, so that the first measured point replaces both. Max_Min_Extents
    // takes the maximum first.
    TPoint3D emax = MinPoint3D;
    TPoint3D emin = MaxPoint3D;
    ASSERT_TRUE(p->Max_Min_Extents(emax, emin)) << r.name;
    ExpectNear(emin, r.min, r.name);
    ExpectNear(emax, r.max, r.name);
  }
}

TEST_F(LWPolylineTest, AnEmptyPolylineAddsNoExtents) {
  Add({});
  Add({{1, 1, 0}, {2, 3, 0}});
  TPoint3D emax = MinPoint3D;
  TPoint3D emin = MaxPoint3D;
  // The empty polyline must neither make the list's result false nor pull the box towards the
  // origin.
  ASSERT_TRUE(list.max_min_extents(emax, emin));
  ExpectNear(emin, {1, 1, 0}, "min");
  ExpectNear(emax, {2, 3, 0}, "max");
  // The two points differ from each other and from the origin, so that a write or a swap would
  // show.
  TPoint3D untouched_max{7, 7, 7};
  TPoint3D untouched_min{6, 6, 6};
  EXPECT_FALSE(list.GetItem(0)->Max_Min_Extents(untouched_max, untouched_min));
  EXPECT_EQ(untouched_max, (TPoint3D{7, 7, 7}));
  EXPECT_EQ(untouched_min, (TPoint3D{6, 6, 6}));
}

// ---- hit tests ----

TEST_F(LWPolylineTest, TouchRectangle) {
  const TPointList chord{{0, 0, 0}, {100, 0, 0}};
  const TPointList corner{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
  struct Row {
    const char* name;
    TPointList points;
    TBulgeList bulges;
    uint8_t flag70;
    double thickness;
    // From above, a pixel is the world's x and y; from the front it is x and z, which brings the
    // walls into view. Both views use one pixel to a unit.
    bool front;
    TPoint r1, r2;
    bool touches;
  };
  // Only edges count, not the area they enclose. The closing edge of the corner chain is the
  // diagonal through (50, 50). A wall's vertical edge belongs to the point where a segment starts,
  // so the last point of an open chain has none. A single closed point repeats itself and so makes
  // one segment of length zero, which can be touched; left open it has no segment.
  const Row rows[] = {
      {"on the first edge", kSquare, {}, 1, 0, false, {45, -5}, {55, 5}, true},
      {"corners the other way round", kSquare, {}, 1, 0, false, {55, 5}, {45, -5}, true},
      {"in the hole", kSquare, {}, 1, 0, false, {45, 45}, {55, 55}, false},
      {"far away", kSquare, {}, 1, 0, false, {200, 200}, {210, 210}, false},
      {"closing edge of a closed chain", corner, {}, 1, 0, false, {45, 45}, {55, 55}, true},
      {"no closing edge when open", corner, {}, 0, 0, false, {45, 45}, {55, 55}, false},
      {"on the arc", chord, {1}, 0, 0, false, {47, -53}, {53, -47}, true},
      {"beyond the arc", chord, {1}, 0, 0, false, {47, -63}, {53, -57}, false},
      {"on the chord of an arc", chord, {1}, 0, 0, false, {47, -3}, {53, 3}, false},
      {"top edge seen from the front", chord, {}, 0, 50, true, {45, 45}, {55, 55}, true},
      {"no top without thickness", chord, {}, 0, 0, true, {45, 45}, {55, 55}, false},
      {"vertical edge at the start", chord, {}, 0, 50, true, {-5, 20}, {5, 30}, true},
      {"none at the end of an open chain", chord, {}, 0, 50, true, {95, 20}, {105, 30}, false},
      {"one point", {{50, 50, 0}}, {}, 0, 0, false, {0, 0}, {100, 100}, false},
      {"one point closed on itself", {{50, 50, 0}}, {}, 1, 0, false, {0, 0}, {100, 100}, true},
      {"empty", {}, {}, 1, 0, false, {0, 0}, {100, 100}, false},
  };
  for (const Row& r : rows) {
    TLWPolyline_* p = Add(r.points, r.bulges, r.flag70, r.thickness);
    EXPECT_EQ(p->IsTouchRect3D(View(r.front), r.r1, r.r2), r.touches) << r.name;
  }
}

// Each outline point has to lie in the rectangle, borders included. The arc fails because it
// reaches down to about -49.7 and the rectangle ends at -10. With no points nothing can lie
// outside, so an empty polyline is inside, though TouchRectangle expects it not to be touched.
TEST_F(LWPolylineTest, InsideRectangle) {
  struct Row {
    const char* name;
    TPointList points;
    TBulgeList bulges;
    TPoint r1, r2;
    bool inside;
  };
  const Row rows[] = {
      {"all of it, edges included", kSquare, {}, {0, 0}, {100, 100}, true},
      {"corners the other way round", kSquare, {}, {100, 100}, {0, 0}, true},
      {"a part", kSquare, {}, {0, 0}, {60, 100}, false},
      {"an arc reaching out", {{0, 0, 0}, {100, 0, 0}}, {1}, {0, -10}, {100, 10}, false},
      {"empty", {}, {}, {5, 5}, {6, 6}, true},
  };
  for (const Row& r : rows) {
    TLWPolyline_* p = Add(r.points, r.bulges, 1);
    EXPECT_EQ(p->IsInsideRect3D(View(), r.r1, r.r2), r.inside) << r.name;
  }
}

// A hit needs a surface: a closed chain has its face, and thickness gives each segment a wall.
// Seen from the front, the wall of the chord covers x from 0 to 100 and z from 0 to 20, so (50,
// 10) hits and (50, 30) misses. An empty polyline misses even when it is closed and thick.
TEST_F(LWPolylineTest, PointInside) {
  const TPointList chord{{0, 0, 0}, {100, 0, 0}};
  struct Row {
    const char* name;
    TPointList points;
    uint8_t flag70;
    double thickness;
    bool front;
    TPoint pixel;
    bool inside;
  };
  const Row rows[] = {
      {"in a closed square", kSquare, 1, 0, false, {50, 50}, true},
      {"on its edge", kSquare, 1, 0, false, {0, 50}, true},
      {"outside", kSquare, 1, 0, false, {150, 50}, false},
      {"open chains have no cap", kSquare, 0, 0, false, {50, 50}, false},
      {"in a wall", chord, 0, 20, true, {50, 10}, true},
      {"above the wall", chord, 0, 20, true, {50, 30}, false},
      {"no wall without thickness", chord, 0, 0, true, {50, 0}, false},
      {"empty", {}, 1, 10, false, {0, 0}, false},
  };
  for (const Row& r : rows) {
    TLWPolyline_* p = Add(r.points, {}, r.flag70, r.thickness);
    EXPECT_EQ(p->Is_Point_Inside_Object3D(r.pixel, View(r.front)), r.inside) << r.name;
  }
}

// ---- snap ----

class LWPolylineSnapTest : public LWPolylineTest {};

TEST_F(LWPolylineSnapTest, VerticesAndMidpointsOfStraightSegments) {
  // The second segment bulges out to (150, 50).
  const TBulgeList bulges{0, 1};
  struct Row {
    const char* name;
    // Bit 1 switches on end points and bit 2 midpoints. The flag of the result uses the same
    // values to tell which kind was found.
    int32_t os_mode;
    TPoint pixel;
    bool hit;
    int32_t flag;
    TPoint3D point;
  };
  // The nearest point of the enabled kinds wins, however far it is from the cursor: with midpoints
  // only, (2, 1) snaps to (50, 0), 48 units away. At (150, 50) the arc offers no midpoint, and
  // (50, 0) and (50, 100) are equally near; the one of the earlier segment is kept.
  const Row rows[] = {
      {"end point", 1, {2, 1}, true, 1, {0, 0, 0}},
      {"end points and midpoints", 3, {52, 1}, true, 2, {50, 0, 0}},
      {"only midpoints", 2, {2, 1}, true, 2, {50, 0, 0}},
      {"the closing segment's midpoint", 2, {1, 48}, true, 2, {0, 50, 0}},
      {"no midpoint on an arc", 2, {150, 50}, true, 2, {50, 0, 0}},
      {"no end point without its bit", 2, {99, 1}, true, 2, {50, 0, 0}},
      {"nothing switched on", 0, {2, 1}, false, 0, {}},
  };
  for (const Row& r : rows) {
    document.os_mode = r.os_mode;
    TLWPolyline_* p = Add(kSquare, bulges, 1);
    const SnapResult result = Snap(*p, r.pixel, View());
    EXPECT_EQ(result.hit, r.hit) << r.name;
    // A polyline under the cursor counts as a candidate even when os_mode leaves it no point to
    // offer.
    EXPECT_EQ(result.candidates, 1u) << r.name;
    if (!r.hit) continue;
    EXPECT_EQ(result.flag, r.flag) << r.name;
    ExpectNear(result.point, r.point, r.name);
  }
}

TEST_F(LWPolylineSnapTest, TopPointsElevationAndBlocks) {
  document.os_mode = 3;
  // Seen from the front, the top end point (0, 0, 10) is the one nearest to (1, 9).
  TLWPolyline_* thick = Add(kSquare, {}, 1, 10);
  SnapResult r = Snap(*thick, {1, 9}, View(true));
  EXPECT_TRUE(r.hit);
  ExpectNear(r.point, {0, 0, 10}, "top end point");
  r = Snap(*thick, {49, 9}, View(true));
  ExpectNear(r.point, {50, 0, 10}, "top midpoint");

  // Seen from above, the elevation does not move the pixel, but the snap point still has to carry
  // it as z = 7.
  TLWPolyline_* raised = Add(kSquare, {}, 1, 0, 7);
  r = Snap(*raised, {99, 99}, View());
  ExpectNear(r.point, {100, 100, 7}, "elevation");

  // The view's OCS moves everything by 1000 in x: a block's snap point follows it, a normal
  // list's stays in world coordinates.
  Matrix shift = TMatrixUtils::TranslateMatrix({1000, 0, 0});
  TFangContextInfo shifted = View();
  // The view keeps only a pointer, so the matrix has to live until the last Snap that uses it.
  shifted.OCS = &shift;
  r = Snap(*raised, {1099, 99}, shifted);
  ExpectNear(r.point, {100, 100, 7}, "standard list");
  TCAD_EntityList block(&document, eltBlock);
  // This polyline has no elevation, so z is 0, and x is the vertex's 100 plus the view's 1000.
  TLWPolyline_* in_block = block.AddLWPolyLine(1, 1, 0, ZAxis3D, 0, kSquare, {}, 1, 0, 0);
  r = Snap(*in_block, {1099, 99}, shifted);
  ExpectNear(r.point, {1100, 100, 0}, "block list");
}

TEST_F(LWPolylineSnapTest, OutOfReachExcludedAndTooShort) {
  document.os_mode = 3;
  TLWPolyline_* p = Add(kSquare, {}, 1);
  SnapResult r = Snap(*p, {500, 500}, View());
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.candidates, 0u);

  TFangContextInfo excluding = View();
  // The exclusion is checked before the polyline becomes a candidate. The cursor is right beside
  // its first vertex and would otherwise snap to it.
  excluding.ExcludeEntity = p;
  r = Snap(*p, {2, 1}, excluding);
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.candidates, 0u);

  // One vertex left under an outline not yet rebuilt: a candidate without snap points.
  TLWPolyline_* single = Add({{0, 0, 0}, {100, 0, 0}});
  // Deleting straight from the vertex list skips the rebuild that DeletePoint does, which leaves
  // one vertex under an outline of two points.
  single->GetVertexList().Delete(1);
  r = Snap(*single, {2, 1}, View());
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.candidates, 1u);

  TLWPolyline_* empty = Add({});
  r = Snap(*empty, {0, 0}, View());
  EXPECT_FALSE(r.hit);
  EXPECT_EQ(r.candidates, 0u);
}

// ---- copies ----

TEST_F(LWPolylineTest, AssignCopiesVerticesDeeply) {
  TLWPolyline_* source = Add(kSquare, {0, 0.5}, 1, 3, 2);
  source->SetFlag43(0.75);
  source->SetSegments(12);
  source->SetPrivateBrush("steel");
  source->GetVertexList().GetItem(0)->FStartwidth = 2;
  // Starts with a vertex of its own, which Assign has to replace and not add to: the copy ends
  // with 4 vertices, not 5.
  TLWPolyline_* copy = Add({{9, 9, 0}});
  copy->Assign(source);

  EXPECT_EQ(copy->GetFlag70(), 1);
  EXPECT_EQ(copy->GetFlag38(), 2);
  EXPECT_EQ(copy->GetFlag43(), 0.75);
  EXPECT_EQ(copy->GetSegments(), 12);
  EXPECT_EQ(copy->GetThickness(), 3);
  EXPECT_EQ(copy->GetPrivateBrush(), "steel");
  ASSERT_EQ(copy->GetVertexList().Count(), 4);
  EXPECT_EQ(copy->GetVertexList().GetItem(0)->FStartwidth, 2);
  // The arc gets fewer points with Segments 12 than with the default 32, so equal counts show that
  // the outline was built with the copied value.
  EXPECT_EQ(copy->GetVirtualPoints().Count(), source->GetVirtualPoints().Count());
  // The handle identifies one entity, so Assign leaves the copy's own in place.
  EXPECT_NE(copy->GetEntityhandle(), source->GetEntityhandle());

  copy->GetVertexList().GetItem(1)->FP = {-1, -1, 0};
  EXPECT_EQ(source->GetVertexList().GetItem(1)->FP, (TPoint3D{100, 0, 0}));

  // Self-assignment keeps the vertices.
  copy->Assign(copy);
  // An Assign that cleared its own list before reading the source would leave no vertices here.
  EXPECT_EQ(copy->GetVertexList().Count(), 4);
}

}  // namespace
}  // namespace cad
