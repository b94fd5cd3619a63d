// The polygon and polyface meshes without OpenGL: grid lines and shaded strips, faces, hit
// tests, moves, copies and the polyface's XML counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/polyface_mesh.h"
#include "cad/entities/surfaces/polygon_mesh.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"
#include "cad/entities/tests/xml_fuzz_support.h"
#include "cad/xml/xml_document.h"

namespace cad {
namespace {

using test_support::ExpectNear;
using test_support::FakeDocument;
using test_support::saved_text;
using test_support::View;

// A grid of rows x columns points 10 apart, row by row; z = row * dz.
TVertexList grid(int rows, int columns, double dz = 0) {
  TVertexList list;
  for (int r = 0; r < rows; ++r) {
    for (int j = 0; j < columns; ++j) list.NewItem()->FP = {j * 10.0, r * 10.0, r * dz};
  }
  return list;
}

std::vector<size_t> sizes(const std::vector<std::vector<TPoint3D>>& strips) {
  std::vector<size_t> result;
  for (const auto& s : strips) result.push_back(s.size());
  return result;
}

class MeshTest : public ::testing::Test {
 protected:
  TPolygon_mesh_* Grid(const TVertexList& vertices, uint8_t flag70, uint8_t m, uint8_t n,
                       uint8_t m_smooth = 0, uint8_t n_smooth = 0, uint8_t type = 0) {
    return list.AddPolygon_mesh(1, 1, 0, ZAxis3D, {}, vertices, flag70, m, n, m_smooth, n_smooth,
                                type);
  }
  // Points 1 .. 4 of a square, then the given face records.
  TPolyface_mesh_* Faces(const std::vector<std::vector<int32_t>>& faces, int32_t point_count = 4,
                         int32_t face_count = -1) {
    TVertexList vertices;
    for (const TPoint3D& p :
         {TPoint3D{0, 0, 0}, TPoint3D{100, 0, 0}, TPoint3D{100, 100, 0}, TPoint3D{0, 100, 0}}) {
      vertices.NewItem()->FP = p;
    }
    for (const auto& f : faces) {
      TOCVertex* v = vertices.NewItem();
      v->FFlag71 = f[0];
      v->FFlag72 = f[1];
      v->FFlag73 = f[2];
      v->FFlag74 = f[3];
    }
    if (face_count < 0) face_count = static_cast<int32_t>(faces.size());
    return list.AddPolyFace_mesh(1, 1, 0, ZAxis3D, vertices, 0, 0, 0, point_count, face_count);
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(MeshTest, MadeByTheFactory) {
  auto* polygon = dynamic_cast<TPolygon_mesh_*>(list.NewItem(entity_kind::kPolygonMesh));
  auto* polyface = dynamic_cast<TPolyface_mesh_*>(list.NewItem(entity_kind::kPolyfaceMesh));
  ASSERT_NE(polygon, nullptr);
  ASSERT_NE(polyface, nullptr);
  EXPECT_EQ(polygon->SortOrder(), 65);
  EXPECT_EQ(polyface->SortOrder(), 64);
}

TEST_F(MeshTest, GridLinesOfRowsAndColumns) {
  struct Row {
    const char* name;
    uint8_t flag70;
    uint8_t m, n, m_smooth, n_smooth, type;
    std::vector<size_t> strips;
  };
  const Row rows[] = {
      {"3 x 4: three rows of 4, four columns of 3", 0, 3, 4, 0, 0, 0, {4, 4, 4, 3, 3, 3, 3}},
      {"closed rows repeat their first point", 32, 3, 4, 0, 0, 0, {5, 5, 5, 3, 3, 3, 3}},
      {"closed columns repeat theirs", 1, 3, 4, 0, 0, 0, {4, 4, 4, 4, 4, 4, 4}},
      {"a smoothed surface uses Flag73 x Flag74", 0, 3, 4, 2, 6, 6, {6, 6, 2, 2, 2, 2, 2, 2}},
  };
  for (const Row& r : rows) {
    TPolygon_mesh_* mesh = Grid(grid(3, 4), r.flag70, r.m, r.n, r.m_smooth, r.n_smooth, r.type);
    EXPECT_EQ(sizes(mesh->WireStrips()), r.strips) << r.name;
  }
  // Grid points beyond the outline are the origin.
  TPolygon_mesh_* short_grid = Grid(grid(1, 2), 0, 2, 2);
  ExpectNear(short_grid->WireStrips()[1][1], {0, 0, 0}, "missing point");
}

TEST_F(MeshTest, ShadedStripsTakeTheFallbackNormals) {
  // Two rows on the same points: both cross products vanish, the normal is up.
  TVertexList same;
  for (int r = 0; r < 2; ++r) {
    for (int j = 0; j < 3; ++j) same.NewItem()->FP = {j * 10.0, 0, 0};
  }
  const auto strips = Grid(same, 0, 2, 3)->ShadedStrips();
  ASSERT_EQ(strips.size(), 1u);
  ASSERT_EQ(strips[0].size(), 6u);
  ASSERT_TRUE(strips[0][0].normal.has_value());
  ExpectNear(*strips[0][0].normal, {0, 0, 1}, "fallback");
  EXPECT_FALSE(strips[0][4].normal.has_value()) << "none before the row's last pair";

  // A flat grid faces down the z axis by the order of its cross product.
  const auto flat = Grid(grid(3, 4), 32, 3, 4)->ShadedStrips();
  ASSERT_EQ(flat.size(), 2u);
  EXPECT_EQ(flat[0].size(), 10u) << "closed rows end with the first column's pair";
  ExpectNear(*flat[0][0].normal, {0, 0, -1}, "flat");
  EXPECT_EQ(Grid(grid(3, 4), 1, 3, 4)->ShadedStrips().size(), 3u) << "last row joins the first";
  EXPECT_TRUE(Grid(grid(1, 4), 0, 1, 4)->ShadedStrips().empty());
}

TEST_F(MeshTest, PolygonMeshWindowTouchWalksTheGridInsideTheOutline) {
  TPolygon_mesh_* mesh = Grid(grid(3, 4), 0, 3, 4);
  EXPECT_TRUE(mesh->IsTouchRect3D(View(), {12, 8}, {18, 12}));    // a row segment
  EXPECT_TRUE(mesh->IsTouchRect3D(View(), {8, 12}, {12, 18}));    // a column segment
  EXPECT_FALSE(mesh->IsTouchRect3D(View(), {12, 12}, {18, 18}));  // inside a cell
  // A grid larger than its outline: the missing points are left out, not read.
  TPolygon_mesh_* big = Grid(grid(1, 3), 0, 200, 200);
  EXPECT_TRUE(big->IsTouchRect3D(View(), {12, -2}, {18, 2}));
  EXPECT_FALSE(big->IsTouchRect3D(View(), {100, 100}, {120, 120}));
}

TEST_F(MeshTest, PolyfaceDrawsTheTriangleOfItsFirstThreeIndices) {
  TPolyface_mesh_* mesh = Faces({{1, 2, 3, 4}});
  ASSERT_EQ(mesh->GetFaceList().size(), 1u);
  EXPECT_EQ(mesh->TPolyline_::GetVirtualPoints().Count(), 4);
  TPoint3D p;
  TPoint3D q;
  TPoint3D r;
  ASSERT_TRUE(mesh->FaceTriangle(mesh->GetFaceList()[0], p, q, r));
  ExpectNear(r, {100, 100, 0}, "third corner");
  // Inside the triangle (0,0)-(100,0)-(100,100), and inside the extents box but not the face.
  EXPECT_TRUE(mesh->Is_Point_Inside_Object3D({80, 20}, View()));
  EXPECT_FALSE(mesh->Is_Point_Inside_Object3D({20, 80}, View()));
  EXPECT_TRUE(mesh->IsTouchRect3D(View(), {45, 40}, {55, 60}));  // the diagonal
  EXPECT_FALSE(mesh->IsTouchRect3D(View(), {10, 60}, {30, 90}));
  EXPECT_TRUE(mesh->IsInsideRect3D(View(), {-5, -5}, {5, 5})) << "one point is enough";
}

TEST_F(MeshTest, PolyfaceFaultsAreLeftOut) {
  // An index below 1 names no point: the face is skipped in every test.
  TPolyface_mesh_* zero = Faces({{0, 2, 3, 0}});
  TPoint3D p;
  TPoint3D q;
  TPoint3D r;
  EXPECT_FALSE(zero->FaceTriangle(zero->GetFaceList()[0], p, q, r));
  EXPECT_FALSE(zero->Is_Point_Inside_Object3D({80, 20}, View()));
  EXPECT_FALSE(zero->IsTouchRect3D(View(), {-1000, -1000}, {1000, 1000}));
  // Counts beyond the vertex list take what is there.
  TPolyface_mesh_* counts = Faces({{1, 2, 3, 0}}, 4, 7);
  EXPECT_EQ(counts->GetFaceList().size(), 1u);
  TPolyface_mesh_* points = Faces({}, 9, 2);
  EXPECT_EQ(points->TPolyline_::GetVirtualPoints().Count(), 4);
  EXPECT_TRUE(points->GetFaceList().empty());
}

TEST_F(MeshTest, PolyfaceMoveAssignAndXML) {
  TPolyface_mesh_* mesh = Faces({{1, 2, 3, 4}});
  mesh->Move_({5, 0, 0});
  ExpectNear(mesh->TPolyline_::GetVirtualPoints().First(), {5, 0, 0}, "moved outline");
  TPoint3D max;
  TPoint3D min;
  ASSERT_TRUE(mesh->Max_Min_Extents(max, min));
  ExpectNear(max, {105, 100, 0}, "extents follow");

  TPolyface_mesh_* copy = Faces({});
  copy->Assign(mesh);
  EXPECT_EQ(copy->GetPointCount(), 4);
  EXPECT_EQ(copy->GetFaceList().size(), 1u);

  const std::string text = saved_text([&](xmlNode* n) { return mesh->SaveToXML(n, ""); });
  EXPECT_NE(text.find(R"(name="FFaceCount")"), std::string::npos) << text;
  TXMLDocument parsed = ParseXMLDocument(text, "test");
  TPolyface_mesh_* back = Faces({});
  std::string error;
  ASSERT_TRUE(back->LoadFromXML(parsed.DocumentElement(), &error)) << error;
  EXPECT_EQ(back->GetFaceCount(), 1);
  EXPECT_EQ(back->GetFaceList().size(), 1u);
}

}  // namespace
}  // namespace cad
