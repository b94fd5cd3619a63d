// Faces and solids drawn into an off-screen OpenGL context (OSMesa). Feedback mode hands back
// every triangle and line the drawing produced, so the test counts them and checks which way
// the filled sides and caps face.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/osmesa_test_context.h"

namespace cad {
namespace {

using test_support::FakeDocument;

constexpr int kFaceSize = 32;

// Triangles by their signed window area (positive: facing the viewer above), and lines.
struct Primitives {
  // Together, up and down tell the outward caps from inward ones: a cap turned the wrong way moves
  // from one count to the other.
  int up = 0;
  int down = 0;
  int edge_on = 0;  // walls seen from above
  int lines = 0;
};

class FaceRenderTest : public test_support::OSMesaOrthoTest<kFaceSize, 100> {
 protected:
  // The feedback buffer has to be set before the mode is switched. Switching back to GL_RENDER
  // ends the recording and returns the number of values written, which is negative if they did not
  // fit.
  Primitives Draw(T3DFace_& e) {
    std::vector<GLfloat> buffer(1 << 14);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    TRenderContextInfo rci;
    e.BuildList(rci, {});
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GT(size, -1) << "feedback buffer overflow";
    constexpr int kVertex = 3;
    Primitives p;
    for (GLint i = 0; i < size;) {
      const auto token = static_cast<GLint>(buffer[i++]);
      if (token == GL_POLYGON_TOKEN) {
        // A polygon token is followed by its vertex count and then by the vertices, with three
        // values each because of GL_3D.
        const auto n = static_cast<GLint>(buffer[i++]);
        double area = 0;
        for (GLint k = 0; k < n; ++k) {
          const GLfloat* a = &buffer[i + k * kVertex];
          const GLfloat* b = &buffer[i + ((k + 1) % n) * kVertex];
          // Summed over all edges, these cross products give twice the signed area, positive for
          // counterclockwise vertices in window coordinates.
          area += a[0] * b[1] - b[0] * a[1];
        }
        // A wall seen from above projects to a line. The small threshold keeps rounding in the
        // float coordinates from counting it as up or down.
        ++(area > 1e-3 ? p.up : area < -1e-3 ? p.down : p.edge_on);
        i += n * kVertex;
      } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
        ++p.lines;
        i += 2 * kVertex;
      } else {
        // The length of an unknown record is not known, so reading cannot go on behind it.
        ADD_FAILURE() << "unexpected feedback token " << token;
        break;
      }
    }
    return p;
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(FaceRenderTest, SidesWallsAndCaps) {
  const TPoint3D a{0, 0, 0}, b{50, 0, 0}, c{50, 50, 0}, d{0, 50, 0};
  struct Row {
    const char* name;
    bool solid;
    double thickness;
    int32_t fill_mode, oc_flag;
    Primitives expected;
  };
  // Expected counts are up, down, edge-on and lines. A filled side of the quadrilateral is two
  // triangles. A solid has four walls of two triangles each, which makes 8 edge-on, plus two
  // triangles for each cap. An outline is four lines.
  const Row rows[] = {
      {"face, both sides filled", false, 0, 1, 3, {2, 2, 0, 0}},
      {"face, front only", false, 0, 1, 1, {2, 0, 0, 0}},
      {"face, back only: outline, then the back", false, 0, 1, 2, {0, 2, 0, 4}},
      {"face without fill mode: outline", false, 0, 0, 3, {0, 0, 0, 4}},
      {"solid without thickness draws as a face", true, 0, 1, 3, {2, 2, 0, 0}},
      {"solid: four walls, caps outwards", true, 20, 1, 3, {2, 2, 8, 0}},
      {"downward solid: caps still outwards", true, -20, 1, 3, {2, 2, 8, 0}},
  };
  for (const Row& r : rows) {
    document.fill_mode = r.fill_mode;
    T3DFace_* e =
        r.solid ? static_cast<T3DFace_*>(list.AddSolid(1, 1, 0, a, b, c, d, ZAxis3D, r.thickness))
                : list.Add3DFace(1, 1, ZAxis3D, 0, a, b, c, d, 0);
    // In this table bit 1 fills the front and bit 2 the back, so 3 fills both. The flag is set
    // after creation and before the drawing.
    e->SetOCFlag(r.oc_flag);
    const Primitives p = Draw(*e);
    EXPECT_EQ(p.up, r.expected.up) << r.name;
    EXPECT_EQ(p.down, r.expected.down) << r.name;
    EXPECT_EQ(p.edge_on, r.expected.edge_on) << r.name;
    EXPECT_EQ(p.lines, r.expected.lines) << r.name;
  }
}

}  // namespace
}  // namespace cad
