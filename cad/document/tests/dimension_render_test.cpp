// An aligned dimension added to the document's current construction and drawn through the
// whole document into an off-screen OpenGL context: the lines and arrowheads that reach
// OpenGL, read back through its feedback mode.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/entities/dimensions/dimension.h"
#include "cad/entities/entity_list.h"
#include "cad/geometry/angle_utils.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

using test_support::OffscreenGLContext;

// One window pixel per drawing unit, the drawing's origin 10 pixels in from the lower left.
constexpr int32_t kDimensionWidth = 220, kDimensionHeight = 40;
constexpr double kMargin = 10;

// What one drawing sent to OpenGL, sorted by kind; points and bitmaps are skipped.
struct Feedback {
  std::vector<std::pair<TPoint3D, TPoint3D>> lines;
  std::vector<std::vector<TPoint3D>> polygons;
};

class DimensionRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    gl.Clear();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The range -10 to 210 by -10 to 30 covers 220 x 40 pixels, so a drawing point x, y lands on
    // the window at x + 10, y + 10.
    glOrtho(-kMargin, kDimensionWidth - kMargin, -kMargin, kDimensionHeight - kMargin, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    document.New(true);
  }

  // Everything the document draws, in drawing units.
  Feedback Record() {
    std::vector<GLfloat> buffer(1 << 20);
    // OpenGL wants the buffer before it enters feedback mode. Switching back to GL_RENDER returns
    // the number of values written, or a negative number on overflow, in which case the loop below
    // does not run.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    TRenderContextInfo rci;
    document.Render(rci, true, true);
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GT(size, 0) << "feedback buffer overflow or nothing drawn";
    Feedback f;
    // GL_3D writes x, y and z for each vertex. The index is taken by reference and moves on by
    // three; the margin comes off again and z is dropped.
    auto vertex = [&](GLint& i) {
      const TPoint3D p{buffer[i] - kMargin, buffer[i + 1] - kMargin, 0};
      i += 3;
      return p;
    };
    for (GLint i = 0; i < size;) {
      const auto token = static_cast<GLint>(buffer[i++]);
      if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
        // Read into a variable first, because the order in which two calls in one argument list
        // run is not fixed and the ends could swap.
        const TPoint3D a = vertex(i);
        f.lines.emplace_back(a, vertex(i));
      } else if (token == GL_POLYGON_TOKEN) {
        // A polygon carries its corner count before the corners.
        const auto n = static_cast<GLint>(buffer[i++]);
        std::vector<TPoint3D> polygon;
        for (GLint k = 0; k < n; ++k) polygon.push_back(vertex(i));
        f.polygons.push_back(polygon);
      } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN ||
                 token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
        vertex(i);
      } else if (token == GL_PASS_THROUGH_TOKEN) {
        ++i;
      } else {
        // The length of an unknown token is unknown too, so the reading cannot go on from here.
        ADD_FAILURE() << "unexpected feedback token " << token;
        break;
      }
    }
    return f;
  }

  // Feedback values are floats, hence a wider tolerance than the 1e-9 used on the entities
  // themselves.
  static bool near(const TPoint3D& p, const TPoint3D& q) { return IsSamePoint3D(p, q, 0.01); }
  static bool has_line(const Feedback& f, const TPoint3D& a, const TPoint3D& b) {
    for (const auto& [p, q] : f.lines) {
      if ((near(p, a) && near(q, b)) || (near(p, b) && near(q, a))) return true;
    }
    return false;
  }
  // A filled polygon with a corner at the tip and every corner within one arrow size of it.
  static bool has_arrowhead(const Feedback& f, const TPoint3D& tip) {
    // The 2.6 is a little more than the 2.5 by which the dimension line is shortened at each
    // arrowhead.
    for (const auto& polygon : f.polygons) {
      bool at_tip = false;
      bool small = true;
      for (const TPoint3D& p : polygon) {
        at_tip = at_tip || near(p, tip);
        small = small && p.Distance(tip) <= 2.6;
      }
      if (at_tip && small) return true;
    }
    return false;
  }

  // Declared before the document, so the context is still there when the document is destroyed.
  OffscreenGLContext gl{kDimensionWidth, kDimensionHeight};
  TCAD_Document document;
};

TEST_F(DimensionRenderTest, AlignedDimensionDrawsItsLinesAndArrowheads) {
  TCAD_EntityList& list = *document.GetCurrentConstruction()->GetEntities();
  TDimensionAligned_* d = list.AddDimensionAligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  ASSERT_NE(d, nullptr);
  const Feedback f = Record();
  EXPECT_TRUE(has_arrowhead(f, {0, 10, 0}));
  EXPECT_TRUE(has_arrowhead(f, {100, 10, 0}));
  // The line stops 2.5 short of each end to leave room for the arrowheads. The extension lines
  // start 0.625 away from the measured points and run 1.25 past the line, to 10 + 1.25 = 11.25.
  EXPECT_TRUE(has_line(f, {2.5, 10, 0}, {97.5, 10, 0}));
  EXPECT_TRUE(has_line(f, {0, 0.625, 0}, {0, 11.25, 0}));
  EXPECT_TRUE(has_line(f, {100, 0.625, 0}, {100, 11.25, 0}));

  // A moved point shows on the next drawing.
  d->SetLineDefPoint({100, 20, 0});
  const Feedback moved = Record();
  EXPECT_FALSE(has_line(moved, {2.5, 10, 0}, {97.5, 10, 0}));
  EXPECT_TRUE(has_line(moved, {2.5, 20, 0}, {97.5, 20, 0}));
  // Only the far end follows the move, to 20 + 1.25; the start still hangs on the measured point.
  EXPECT_TRUE(has_line(moved, {100, 0.625, 0}, {100, 21.25, 0}));
}

TEST_F(DimensionRenderTest, ByBlockColourBecomesBlack) {
  document.SetCurrentColIndex(0);
  TCAD_EntityList& list = *document.GetCurrentConstruction()->GetEntities();
  TDimensionAligned_* d = list.AddDimensionAligned({100, 10, 0}, {0, 0, 0}, {100, 0, 0});
  ASSERT_EQ(d->GetColIndex(), 0);
  Record();
  // Drawing changes the stored index of the entity itself, from 0 to 7. The second drawing must
  // find 7 and leave it.
  EXPECT_EQ(d->GetColIndex(), 7);
  Record();
  EXPECT_EQ(d->GetColIndex(), 7);
}

}  // namespace
}  // namespace cad
