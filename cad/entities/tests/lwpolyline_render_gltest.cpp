// The lightweight polyline drawn into an off-screen OpenGL context (OSMesa). OpenGL's feedback
// mode hands back every primitive the drawing produced, so the tests count triangles and line
// segments and check which way the caps face; one test reads pixels back.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/osmesa_test_context.h"

namespace cad {
namespace {

using test_support::FakeDocument;

constexpr int kPolylineSize = 64;

// What feedback mode recorded: triangles with their signed window area (positive: facing the
// viewer, who looks down the z axis) and the texture t of their corners, and line segments.
struct PolylinePrimitives {
  int up_triangles = 0;
  int down_triangles = 0;
  int edge_on_triangles = 0;  // walls seen from above
  int lines = 0;
  std::multiset<float> texture_t;
  int triangles() const { return up_triangles + down_triangles + edge_on_triangles; }
};

class LWPolylineRenderTest : public test_support::OSMesaOrthoTest<kPolylineSize, 100> {
 protected:
  TLWPolyline_* Add(const TPointList& points, uint8_t flag70, double thickness, int32_t oc_flag,
                    int32_t stacks = 1) {
    TLWPolyline_* p = list.AddLWPolyLine(1, 1, 0, ZAxis3D, thickness, points, {}, flag70, 0, 0);
    p->SetOCFlag(oc_flag);
    p->SetStacks(stacks);
    return p;
  }

  template <typename Draw>
  PolylinePrimitives Feedback(Draw draw) {
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GT(size, -1) << "feedback buffer overflow";
    // x, y, z, RGBA, texture s, t, r, q.
    constexpr int kVertex = 11;
    PolylinePrimitives p;
    for (GLint i = 0; i < size;) {
      const auto token = static_cast<GLint>(buffer[i++]);
      if (token == GL_POLYGON_TOKEN) {
        const auto n = static_cast<GLint>(buffer[i++]);
        EXPECT_EQ(n, 3);
        const GLfloat* v = &buffer[i];
        double area = 0;
        for (GLint k = 0; k < n; ++k) {
          const GLfloat* a = v + k * kVertex;
          const GLfloat* b = v + ((k + 1) % n) * kVertex;
          area += a[0] * b[1] - b[0] * a[1];
          p.texture_t.insert(a[8]);
        }
        if (area > 1e-3) {
          ++p.up_triangles;
        } else if (area < -1e-3) {
          ++p.down_triangles;
        } else {
          ++p.edge_on_triangles;
        }
        i += n * kVertex;
      } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
        ++p.lines;
        i += 2 * kVertex;
      } else if (token == GL_POINT_TOKEN) {
        i += kVertex;
      } else {
        ADD_FAILURE() << "unexpected feedback token " << token;
        break;
      }
    }
    return p;
  }

  PolylinePrimitives Draw(TLWPolyline_& p) {
    return Feedback([&] {
      TRenderContextInfo rci;
      p.BuildList(rci, {});
    });
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

const TPointList kSquare{{0, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}};

TEST_F(LWPolylineRenderTest, CapsWallsAndOutlines) {
  struct Row {
    const char* name;
    uint8_t flag70;
    double thickness;
    int32_t oc_flag, fill_mode, stacks;
    int up, down, edge_on, lines;
  };
  const Row rows[] = {
      // Four walls front and back (two triangles each), the bottom and top caps each facing
      // down and up; the outline already ends at its start, so there is no closing wall.
      {"thick plate, all filled", 1, 20, 7, 1, 1, 4, 4, 16, 0},
      // In line mode: five vertical lines, two intermediate outlines, bottom and top outline.
      {"thick plate in line mode", 1, 20, 7, 0, 3, 0, 0, 0, 5 + 2 * 4 + 4 + 4},
      {"thick plate, caps outlined", 1, 20, 4, 1, 1, 0, 0, 16, 4 + 4},
      {"thick plate, bottom only", 1, 20, 6, 1, 1, 2, 2, 16, 4},
      {"open chain with walls has no caps", 0, 20, 7, 1, 1, 0, 0, 12, 0},
      {"open chain with vertical lines", 0, 20, 0, 1, 1, 0, 0, 0, 4},
      {"flat filled face shows both sides", 1, 0, 1, 1, 1, 2, 2, 0, 0},
      {"flat closed outline", 1, 0, 0, 1, 1, 0, 0, 0, 4},
      {"flat open chain", 0, 0, 7, 1, 1, 0, 0, 0, 3},
  };
  for (const Row& r : rows) {
    document.fill_mode = r.fill_mode;
    TLWPolyline_* p = Add(kSquare, r.flag70, r.thickness, r.oc_flag, r.stacks);
    const PolylinePrimitives drawn = Draw(*p);
    EXPECT_EQ(drawn.up_triangles, r.up) << r.name;
    EXPECT_EQ(drawn.down_triangles, r.down) << r.name;
    EXPECT_EQ(drawn.edge_on_triangles, r.edge_on) << r.name;
    EXPECT_EQ(drawn.lines, r.lines) << r.name;
  }
}

TEST_F(LWPolylineRenderTest, RepeatedOutlinePointsGetNoWall) {
  // The arc's outline repeats its start point: 17 points, 16 segments, 15 walls.
  TLWPolyline_* arc =
      list.AddLWPolyLine(1, 1, 0, ZAxis3D, 10, {{0, 0, 0}, {50, 0, 0}}, {1}, 0, 0, 0);
  arc->SetOCFlag(4);
  ASSERT_EQ(arc->GetVirtualPoints().Count(), 17);
  EXPECT_EQ(Draw(*arc).edge_on_triangles, 15 * 2 * 2);
}

TEST_F(LWPolylineRenderTest, AWallStripRisesInStacksToTheThickness) {
  TLWPolyline_* p = Add(kSquare, 0, 6, 0, 3);
  const PolylinePrimitives drawn = Feedback([&] {
    p->RenderThicknessStrip({0, 0, 0}, {50, 0, 0}, false);
  });
  // Eight vertices: six triangles; texture t is the height of each corner.
  EXPECT_EQ(drawn.triangles(), 6);
  EXPECT_EQ(std::set<float>(drawn.texture_t.begin(), drawn.texture_t.end()),
            (std::set<float>{0, 2, 4, 6}));
}

TEST_F(LWPolylineRenderTest, AFilledPlateCoversItsPixels) {
  TLWPolyline_* p = Add(kSquare, 1, 0, 1);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glColor3f(1, 1, 1);
  TRenderContextInfo rci;
  p->BuildList(rci, {});
  glFinish();
  auto red = [&](int x, int y) { return pixels_[(y * kPolylineSize + x) * 4]; };
  // The square covers 0 .. 50 of -100 .. 100: pixels 32 .. 48.
  EXPECT_EQ(red(40, 40), 255);
  EXPECT_EQ(red(20, 40), 0);
  EXPECT_EQ(red(40, 55), 0);
}

}  // namespace
}  // namespace cad
