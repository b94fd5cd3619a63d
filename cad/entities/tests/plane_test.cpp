// The plane without OpenGL: the clamped scopes, the texture coordinates of the quad and of the
// tiles, the extents, copies, window selection and the snap points.

#include "cad/entities/surfaces/plane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"

namespace cad {
namespace {

using platform::TPoint;
using test_support::ExpectNear;
using test_support::FakeDocument;
using test_support::Snap;
using test_support::SnapResult;
using test_support::View;

// Checks what a plane computes by itself: the vertices Drawing() returns, its extents, copied
// values, window selection and snap points. Most tests start from Plane(), which adds a plane to
// the list and then sets width and height, because AddPlane leaves both at 0. The strips from
// Drawing() are compared directly or split by s_of and t_of into one list per texture coordinate.
// The list is given the document's address, so the document is declared before it and destroyed
// after it.
class PlaneTest : public ::testing::Test {
 protected:
  // Adds a new plane on each call, so a loop over rows starts each pass with default tiles,
  // offsets and style, whatever the previous row set.
  TPlane_* Plane(float width, float height, const TPoint3D& centre = {}) {
    TPlane_* p = list.AddPlane(1, 1, 0, ZAxis3D, 0, 0, centre);
    p->SetWidth(width);
    p->SetHeight(height);
    return p;
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

std::vector<float> s_of(const std::vector<PlaneVertex>& strip) {
  std::vector<float> s;
  for (const PlaneVertex& v : strip) s.push_back(v.s);
  return s;
}

std::vector<float> t_of(const std::vector<PlaneVertex>& strip) {
  std::vector<float> t;
  for (const PlaneVertex& v : strip) t.push_back(v.t);
  return t;
}

TEST_F(PlaneTest, ANewPlaneIsEmptyWithTheDeclaredDefaults) {
  TPlane_* p = list.AddPlane(1, 1, 0, ZAxis3D, 0, 0, {1, 2, 3});
  EXPECT_EQ(p->GetEntityKind(), entity_kind::kPlane);
  EXPECT_EQ(p->GetWidth(), 0);
  EXPECT_EQ(p->GetHeight(), 0);
  EXPECT_FLOAT_EQ(p->GetXScope(), 0.1f);
  EXPECT_EQ(p->GetXTiles(), 1u);
  EXPECT_EQ(p->GetStyle(), (TPlaneStyles{psSingleQuad, psTileTexture}));
  EXPECT_FALSE(p->GetNoZWrite());
  EXPECT_EQ(p->SortOrder(), 70);
  // A degenerate quad: all four corners at the centre.
  const PlaneDrawing d = p->Drawing();
  ASSERT_EQ(d.strips.size(), 1u);
  // The plane stands at (1, 2, 3), yet x and y are 0: strip vertices are relative to the centre.
  for (const PlaneVertex& v : d.strips[0]) EXPECT_TRUE(v.x == 0 && v.y == 0);
}

TEST_F(PlaneTest, ScopesAreClampedToOne) {
  // Only the upper side is limited: 2.5 reads back as 1, while -3 stays -3.
  const struct { float written, read; } rows[] = {{2.5f, 1}, {1, 1}, {0.25f, 0.25f}, {-3, -3}};
  TPlane_* p = Plane(10, 10);
  for (const auto& r : rows) {
    p->SetXScope(r.written);
    p->SetYScope(r.written);
    EXPECT_EQ(p->GetXScope(), r.read) << r.written;
    EXPECT_EQ(p->GetYScope(), r.read) << r.written;
    // The scope counts as stored unless it reads back as 1, so writing 2.5 gives false just as
    // writing 1 does.
    EXPECT_EQ(p->XScopeStored(), r.read != 1) << r.written;
  }
}

TEST_F(PlaneTest, TextureCoordinatesOfTheQuad) {
  struct Row {
    const char* name;
    TPlaneStyles style;
    std::vector<float> s,
        t;  // in the quad's order: upper right, upper left, lower left, lower right
  };
  // Tiled, s runs from the offset 0.2 to 0.2 + 3 x 0.1 = 0.5, with 0.1 the default scope, and t
  // from 0.3 to 0.3 + 2 x 0.2 = 0.7. Without psTileTexture both the tile counts and the offsets
  // drop out, which leaves 0 to 0.1 and 0 to 0.2.
  const Row rows[] = {
      {"tiled", {psSingleQuad, psTileTexture}, {0.5f, 0.2f, 0.2f, 0.5f}, {0.7f, 0.7f, 0.3f, 0.3f}},
      {"not tiled: one scope from 0", {psSingleQuad}, {0.1f, 0, 0, 0.1f}, {0.2f, 0.2f, 0, 0}},
  };
  for (const Row& r : rows) {
    TPlane_* p = Plane(4, 2);
    p->SetStyle(r.style);
    p->SetXTiles(3);
    p->SetXOffset(0.2f);
    p->SetYTiles(2);
    p->SetYScope(0.2f);
    p->SetYOffset(0.3f);
    const PlaneDrawing d = p->Drawing();
    ASSERT_TRUE(d.single_quad);
    ASSERT_EQ(d.strips.size(), 1u);
    const std::vector<float> s = s_of(d.strips[0]);
    const std::vector<float> t = t_of(d.strips[0]);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(s[i], r.s[i], 1e-6) << r.name << " " << i;
      EXPECT_NEAR(t[i], r.t[i], 1e-6) << r.name << " " << i;
    }
    // Half of width 4 and height 2: index 0 is the upper right corner (2, 1), index 2 the lower
    // left (-2, -1). This ties the order of the texture values to the positions.
    EXPECT_EQ(d.strips[0][0].x, 2);
    EXPECT_EQ(d.strips[0][0].y, 1);
    EXPECT_EQ(d.strips[0][2].x, -2);
    EXPECT_EQ(d.strips[0][2].y, -1);
  }
}

TEST_F(PlaneTest, TilesRunTFromZeroWhileSStartsAtTheOffset) {
  TPlane_* p = Plane(30, 20);
  p->SetStyle(TPlaneStyles{psTileTexture});
  p->SetXTiles(3);
  p->SetYTiles(2);
  p->SetXOffset(0.2f);
  p->SetYOffset(0.5f);
  const PlaneDrawing d = p->Drawing();
  ASSERT_FALSE(d.single_quad);
  // One strip per row of tiles, so two for YTiles 2. Three tiles across have four vertical borders
  // with two vertices each, which makes 8.
  ASSERT_EQ(d.strips.size(), 2u);
  for (const std::vector<PlaneVertex>& strip : d.strips) ASSERT_EQ(strip.size(), 8u);
  // Row 0 from t 0 to 0.1, row 1 up to YTiles x YScope = 0.2; the offset is not added.
  EXPECT_NEAR(d.strips[0][1].t, 0, 1e-6);
  // Within a strip, even indices lie on the upper border and odd ones on the lower: vertex 0 has t
  // 0.1 where vertex 1 has 0.
  EXPECT_NEAR(d.strips[0][0].t, 0.1f, 1e-6);
  EXPECT_NEAR(d.strips[1][0].t, 0.2f, 1e-6);
  EXPECT_NEAR(d.strips[0][0].s, 0.2f, 1e-6);
  // The last border ends at 0.2 + 3 x 0.1 = 0.5, so along s the offset does count.
  EXPECT_NEAR(d.strips[0][7].s, 0.5f, 1e-6);
  // The strips cover the plane: x -15 .. 15, y -10 .. 10.
  EXPECT_EQ(d.strips[0][1].x, -15);
  EXPECT_EQ(d.strips[0][1].y, -10);
  EXPECT_EQ(d.strips[1][6].x, 15);
  EXPECT_EQ(d.strips[1][6].y, 10);
}

TEST_F(PlaneTest, NoTilesAlongAnAxisDrawNoStrips) {
  // Dividing the plane into zero tiles would divide by zero.
  for (const bool across : {true, false}) {
    // Only one axis gets zero tiles and the other keeps its default, so either zero must empty the
    // drawing by itself.
    TPlane_* p = Plane(10, 10);
    p->SetStyle(TPlaneStyles{psTileTexture});
    if (across)
      p->SetXTiles(0);
    else
      p->SetYTiles(0);
    EXPECT_TRUE(p->Drawing().strips.empty()) << across;
  }
}

TEST_F(PlaneTest, ExtentsAreTheCornersInWorldCoordinates) {
  TPlane_* p = Plane(4, 2, {10, 20, 5});
  // Thickness must not widen the extents: z stays 5 at both ends.
  p->SetThickness(100);
  // Both start beyond the opposite end, so the first corner replaces them. Width 4 about x 10 then
  // gives 8 to 12, and height 2 about y 20 gives 19 to 21.
  TPoint3D max{-1e30, -1e30, -1e30};
  TPoint3D min{1e30, 1e30, 1e30};
  ASSERT_TRUE(p->Max_Min_Extents(max, min));
  ExpectNear(max, {12, 21, 5}, "max");
  ExpectNear(min, {8, 19, 5}, "min");
}

TEST_F(PlaneTest, CopiesTakeEveryMeasure) {
  TPlane_* source = Plane(4, 2, {1, 1, 0});
  source->SetXOffset(0.3f);
  source->SetYScope(0.5f);
  source->SetYTiles(7);
  source->SetStyle(TPlaneStyles{psTileTexture});
  source->SetNoZWrite(true);
  // Starts at 0 x 0 with default settings, so the values checked below can only have come from
  // Assign.
  TPlane_* copy = Plane(0, 0);
  copy->Assign(source);
  EXPECT_EQ(copy->GetWidth(), 4);
  EXPECT_EQ(copy->GetHeight(), 2);
  EXPECT_EQ(copy->GetXOffset(), 0.3f);
  EXPECT_EQ(copy->GetYScope(), 0.5f);
  EXPECT_EQ(copy->GetYTiles(), 7u);
  EXPECT_EQ(copy->GetStyle(), TPlaneStyles{psTileTexture});
  EXPECT_TRUE(copy->GetNoZWrite());
  ExpectNear(copy->GetP1(), {1, 1, 0}, "centre");
}

TEST_F(PlaneTest, WindowSelectionAndTouch) {
  // The plane spans pixels -50 .. 50 by -25 .. 25 in the top view.
  TPlane_* p = Plane(100, 50);
  // Inside asks for the whole plane, touch only for contact with an edge. The rectangle from (-49,
  // -25) leaves out the left edge at -50, so the plane is no longer inside but is still touched.
  const struct {
    TPoint a, b;
    bool inside, touch;
  } rows[] = {
      {{-50, -25}, {50, 25}, true, true},  // borders included
      {{60, 30}, {-60, -30}, true, true},  // any corner order
      {{-49, -25}, {50, 25}, false, true},
      {{-10, -10}, {10, 10}, false, false},  // inside the plane, away from its edges
  };
  for (const auto& r : rows) {
    EXPECT_EQ(p->IsInsideRect3D(View(), r.a, r.b), r.inside) << r.a.X;
    EXPECT_EQ(p->IsTouchRect3D(View(), r.a, r.b), r.touch) << r.a.X;
  }
}

TEST_F(PlaneTest, SnapsToCornersAndEdgeMidpoints) {
  // Bit 1 snaps to corners and bit 2 to edge midpoints. With mode 3 both are on, and the pixel (1,
  // -24) lies next to the midpoint (0, -25), so the flag is 2: it names the kind caught, not the
  // mode asked for.
  const struct {
    int32_t os_mode;
    TPoint pixel;
    bool hit;
    int32_t flag;
    TPoint3D point;
  } rows[] = {
      {1, {49, 24}, true, 1, {50, 25, 0}},
      {3, {1, -24}, true, 2, {0, -25, 0}},
      {2, {-49, 1}, true, 2, {-50, 0, 0}},
      {0, {49, 24}, false, 0, {}},
  };
  for (const auto& r : rows) {
    document.os_mode = r.os_mode;
    TPlane_* p = Plane(100, 50);
    const SnapResult result = Snap(*p, r.pixel, View());
    // Picking does not depend on the snap mode: the row with mode 0 also lists the plane as a
    // candidate, only without a hit.
    EXPECT_EQ(result.candidates, 1u) << r.os_mode;
    EXPECT_EQ(result.hit, r.hit) << r.os_mode;
    if (!r.hit) continue;
    EXPECT_EQ(result.flag, r.flag) << r.os_mode;
    ExpectNear(result.point, r.point, "snap");
  }
  // Inside the plane, far from its edges, it is still picked.
  document.os_mode = 0;
  EXPECT_EQ(Snap(*Plane(100, 50), {0, 0}, View()).candidates, 1u);
}

}  // namespace
}  // namespace cad
