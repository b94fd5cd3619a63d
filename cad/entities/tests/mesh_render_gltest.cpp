// Meshes and splines drawn into an off-screen OpenGL context (OSMesa): feedback mode counts the
// line segments and triangles their drawing produced.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "cad/entities/curves/spline.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/polyface_mesh.h"
#include "cad/entities/surfaces/polygon_mesh.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/osmesa_test_context.h"

namespace cad {
namespace {

using test_support::FakeDocument;

struct MeshDrawn {
  int segments = 0;
  int triangles = 0;
};

// The window shows -100 to 100 in x and y. Shapes have to stay within it, because primitives
// clipped away never reach the feedback buffer.
class MeshRenderTest : public test_support::OSMesaOrthoTest<64, 100> {
 protected:
  // OpenGL needs the buffer before it enters feedback mode. Going back to GL_RENDER returns the
  // number of values written, or a negative number on overflow, in which case the loop is skipped.
  MeshDrawn Draw(TCAD_Entity& e) {
    std::vector<GLfloat> buffer(1 << 14);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    TRenderContextInfo rci;
    e.BuildList(rci, {});
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GT(size, -1) << "feedback buffer overflow";
    MeshDrawn d;
    for (GLint i = 0; i < size;) {
      const auto token = static_cast<GLint>(buffer[i++]);
      if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
        ++d.segments;
        // Two corners of x, y and z, the layout GL_3D asks for.
        i += 6;
      } else if (token == GL_POLYGON_TOKEN) {
        ++d.triangles;
        // Here i stands on the corner count, so a triangle takes 1 + 3 * 3 = 10 values.
        i += 1 + 3 * static_cast<GLint>(buffer[i]);
      } else {
        ADD_FAILURE() << "unexpected feedback token " << token;
        // The length of an unknown record is not known, so the rest cannot be read.
        break;
      }
    }
    return d;
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(MeshRenderTest, AWireGridDrawsItsRowsAndColumns) {
  TVertexList grid;
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < 4; ++j) grid.NewItem()->FP = {j * 10.0, r * 10.0, 0};
  }
  TPolygon_mesh_* mesh = list.AddPolygon_mesh(1, 1, 0, ZAxis3D, {}, grid, 0, 3, 4, 0, 0, 0);
  // A strip of n points makes n - 1 segments: 9 along the rows and 8 along the columns.
  EXPECT_EQ(Draw(*mesh).segments, 3 * 3 + 4 * 2);  // rows of 4 points, columns of 3
  // Shaded: two strips of 4 pairs, 6 triangles each.
  mesh->SetOCFlag(kMeshShadedFlag);
  EXPECT_EQ(Draw(*mesh).triangles, 12);
}

TEST_F(MeshRenderTest, APolyfaceDrawsOneTriangleAFace) {
  TVertexList vertices;
  for (const TPoint3D& p :
       {TPoint3D{0, 0, 0}, TPoint3D{50, 0, 0}, TPoint3D{50, 50, 0}, TPoint3D{0, 50, 0}}) {
    vertices.NewItem()->FP = p;
  }
  TOCVertex* face = vertices.NewItem();
  // Indexes count from 1. The fourth corner adds no second triangle.
  face->FFlag71 = 1;
  face->FFlag72 = 2;
  face->FFlag73 = 3;
  face->FFlag74 = 4;
  TOCVertex* broken = vertices.NewItem();  // names no point: left out
  broken->FFlag72 = 2;
  broken->FFlag73 = 3;
  // The last two arguments split the list: 4 points first, then 2 face records.
  EXPECT_EQ(Draw(*list.AddPolyFace_mesh(1, 1, 0, ZAxis3D, vertices, 0, 0, 0, 4, 2)).triangles, 1);
}

TEST_F(MeshRenderTest, ASplineDrawsItsCurveButNotTwoControlPoints) {
  TSpline_* two = list.AddSpline(1, 1, 0, ZAxis3D, {}, {}, 0, 3);
  two->SetControlPoints({{0, 0, 0, 1}, {50, 0, 0, 1}});
  EXPECT_EQ(Draw(*two).segments, 0);
  TSpline_* fitted = list.AddSpline(1, 1, 0, ZAxis3D, {}, {}, 0, 3);
  fitted->SetFitPoints({{-50, 0, 0}, {0, 50, 0}, {50, 0, 0}});
  // A strip has one segment fewer than points. An empty curve would fail here, with 1 against 0.
  EXPECT_EQ(Draw(*fitted).segments + 1, static_cast<int>(fitted->GetSplinePoints().size()));
}

}  // namespace
}  // namespace cad
