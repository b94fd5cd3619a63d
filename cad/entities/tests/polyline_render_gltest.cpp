// The heavy polyline drawn into an off-screen OpenGL context (OSMesa): feedback mode counts the
// line segments the drawing produced.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/osmesa_test_context.h"

namespace cad {
namespace {

using test_support::FakeDocument;

// Draws polylines with BuildList into an off-screen context and counts the line segments OpenGL
// reports back. Add puts a polyline with the given flags into the list, Lines draws it in feedback
// mode and walks the returned values token by token, and the test runs a table of cases through
// both. Each case writes its spline frame switch to the document behind the list before it adds
// and draws the polyline.
class PolylineRenderTest : public test_support::OSMesaOrthoTest<64, 100> {
 protected:
  TPolyline_* Add(const std::vector<TPoint3D>& points, uint8_t flag70, double thickness,
                  int32_t frame_flag = 0) {
    TVertexList vertices;
    for (const TPoint3D& p : points) {
      TOCVertex* v = vertices.NewItem();
      v->FP = p;
      v->FFlag70 = frame_flag;
    }
    return list.AddPolyLine(1, 1, 0, ZAxis3D, {}, thickness, vertices, 0, 0, flag70);
  }

  // Line segments drawn by BuildList.
  int Lines(TPolyline_& p) {
    // In GL_3D form a line takes seven values, its token and two points of x, y and z, so 16384
    // values hold 2340 lines.
    std::vector<GLfloat> buffer(1 << 14);
    // OpenGL needs the buffer before it enters feedback mode; without one,
    // glRenderMode(GL_FEEDBACK) is an error.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    TRenderContextInfo rci;
    p.BuildList(rci, {});
    // Leaving feedback mode returns the number of values written, or a negative number on
    // overflow; the loop below then does not run and the count stays 0.
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GT(size, -1) << "feedback buffer overflow";
    int lines = 0;
    for (GLint i = 0; i < size;) {
      const auto token = static_cast<GLint>(buffer[i++]);
      if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
        ++lines;
        i += 6;
      } else {
        ADD_FAILURE() << "unexpected feedback token " << token;
        break;
      }
    }
    return lines;
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

const std::vector<TPoint3D> kSquare{{0, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}};

TEST_F(PolylineRenderTest, OutlineOfA3DPolylineFrameAndNothingElse) {
  struct Row {
    const char* name;
    std::vector<TPoint3D> points;
    uint8_t flag70;
    double thickness;
    int32_t frame_flag;
    int16_t spl_frame;
    int lines;
  };
  const std::vector<TPoint3D> ring{{0, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 0, 0}};
  const Row rows[] = {
      {"no vertices", {}, 9, 10, 0, 0, 0},
      {"without bit 8 only a dashed line type shows it", kSquare, 1, 0, 0, 0, 0},
      {"open 3D polyline", kSquare, 8, 0, 0, 0, 3},
      {"closed 3D polyline", kSquare, 9, 0, 0, 0, 4},
      {"closed with its last point on the first", ring, 9, 0, 0, 0, 3},
      // Bottom and top outline and four vertical edges.
      {"thick closed 3D polyline", kSquare, 9, 10, 0, 0, 4 + 4 + 4},
      {"spline frame shown", kSquare, 5, 0, 16, 1, 4},
      {"spline frame hidden", kSquare, 5, 0, 16, 0, 0},
  };
  for (const Row& r : rows) {
    document.spl_frame = r.spl_frame;
    TPolyline_* p = Add(r.points, r.flag70, r.thickness, r.frame_flag);
    EXPECT_EQ(Lines(*p), r.lines) << r.name;
  }
}

}  // namespace
}  // namespace cad
