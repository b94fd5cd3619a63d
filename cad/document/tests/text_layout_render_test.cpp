// Where texts, attributes and multi-line texts of the document lay out their glyphs: each is
// drawn alone and the box of the pixels it inked is compared with its insertion point and with
// other layouts (relations, not glyph sizes).

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

// Renders one entity at a time into a 384 x 384 off-screen buffer and measures where its ink
// lands. SetUp lays an orthographic projection over the buffer with the origin at its centre, and
// the helpers insert texts at that origin, so an edge near 0 is an edge on the insertion point.
// Draw turns the inked pixels back into drawing units, box_of reduces them to a box, and the tests
// compare boxes with 0 or with each other.
constexpr int32_t kLayoutSize = 384;
// Drawing units from the centre to the edge of the window: four pixels per unit.
constexpr double kExtent = 48;
// 96 units over 384 pixels make 0.25 units a pixel, which puts kExact at 0.375 units.
constexpr double kPixel = 2 * kExtent / kLayoutSize;
// Glyphs of 8 units are about 32 pixels high, and kBearing comes to 1.2 units.
constexpr double kGlyphHeight = 8;
// The ink of a glyph starts a side bearing away from its cell.
constexpr double kBearing = 0.15 * kGlyphHeight;
// An inked pixel's centre lies within a pixel of the edge it stands for.
constexpr double kExact = 1.5 * kPixel;

struct Vertex {
  double x, y;
};

// Starts inside out, so the first vertex sets all four edges. The later members are initialised
// from left, which therefore has to stay declared first. A box that received no vertex has a
// negative width and height.
struct Box {
  double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
  [[nodiscard]] double Width() const { return right - left; }
  [[nodiscard]] double Height() const { return top - bottom; }
  [[nodiscard]] double CentreX() const { return (left + right) / 2; }
  [[nodiscard]] double CentreY() const { return (bottom + top) / 2; }
};

// The filter lets a test split one drawing into its upper and lower line without drawing twice.
Box box_of(const std::vector<Vertex>& vertices, const std::function<bool(const Vertex&)>& keep) {
  Box b;
  for (const Vertex& v : vertices) {
    if (!keep(v)) continue;
    b.left = std::min(b.left, v.x);
    b.right = std::max(b.right, v.x);
    b.bottom = std::min(b.bottom, v.y);
    b.top = std::max(b.top, v.y);
  }
  return b;
}

class TextLayoutRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    document.New(true);
    glViewport(0, 0, kLayoutSize, kLayoutSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The viewport has the size of the buffer and both axes span the same range, so pixels are
    // square in drawing units.
    glOrtho(-kExtent, kExtent, -kExtent, kExtent, -kExtent, kExtent);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }

  TCAD_EntityList& list() { return *document.GetCurrentConstruction()->GetEntities(); }
  TText_* Text(const std::string& text, double x_scale, int32_t flag73) {
    // Everything but the text, the x scale and Flag73 is fixed, so two layouts differ only in what
    // a test varies.
    return list().AddText(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, text, "", kGlyphHeight,
                          x_scale, 0, 0, 0, flag73);
  }
  TMText_* MText(const std::string& text, int32_t attachment, double flag_44 = 1) {
    return list().AddMText(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, text, "", kGlyphHeight,
                           1, 0, 0, flag_44, 0, attachment, 0, 0);
  }

  // The centres of the pixels the entity's drawing inked, in drawing units.
  std::vector<Vertex> Draw(TCAD_Entity& entity) {
    // Mid grey lets both dark and light glyph colours stand out as ink.
    glClearColor(0.5F, 0.5F, 0.5F, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    TRenderContextInfo rci;
    // Only this entity is rendered; others that a test has already added to the same list leave no
    // ink.
    entity.Render(rci, {});
    glFinish();
    std::vector<uint8_t> rgba(static_cast<size_t>(kLayoutSize) * kLayoutSize * 4);
    // OpenGL returns the bottom row first, so y grows upwards here just as it does in drawing
    // units.
    glReadPixels(0, 0, kLayoutSize, kLayoutSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<Vertex> ink;
    for (int32_t y = 0; y < kLayoutSize; ++y) {
      for (int32_t x = 0; x < kLayoutSize; ++x) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * kLayoutSize + x) * 4];
        // 0.5 of 255 may be stored as 127 or 128, so 127 to 129 pass as background. A pixel counts
        // as ink as soon as one channel lies outside that range.
        if (std::abs(p[0] - 128) < 2 && std::abs(p[1] - 128) < 2 && std::abs(p[2] - 128) < 2)
          continue;
        // The half addresses the pixel's centre: column 192 gives 192.5 * 0.25 - 48 = 0.125, just
        // right of the origin.
        ink.push_back({(x + 0.5) * kPixel - kExtent, (y + 0.5) * kPixel - kExtent});
      }
    }
    // A non-fatal check, because the fatal gtest assertions cannot be used in a function that
    // returns a value.
    EXPECT_FALSE(ink.empty()) << "nothing drawn";
    return ink;
  }
  Box DrawBox(TCAD_Entity& entity) {
    return box_of(Draw(entity), [](const Vertex&) { return true; });
  }

  // Declared before the document and so destroyed after it: the context still exists while the
  // document is torn down.
  test_support::OffscreenGLContext gl{kLayoutSize, kLayoutSize};
  TCAD_Document document;
};

TEST_F(TextLayoutRenderTest, VerticalAlignmentOfTextsAndAttributes) {
  enum Edge { kTop, kBottom };
  struct Row {
    const char* name;
    TText_* text;
    Edge edge;
  };
  // The last two arguments are Flag73 1 and Flag74 3. They ask for different edges, so the row
  // fails if the attribute is aligned by the wrong one.
  TAttrib_* attribute = list().AddAttrib(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, "Hg",
                                         "TAG", "", kGlyphHeight, 0, 0, 0, 0, 0, 1, 3);
  const Row rows[] = {
      {"Flag73 3 hangs below the insertion point", Text("Hg", 0, 3), kTop},
      {"Flag73 1 stands on it", Text("Hg", 0, 1), kBottom},
      {"an attribute is aligned by its Flag74 3, not Flag73 1", attribute, kTop},
  };
  for (const Row& r : rows) {
    const Box b = DrawBox(*r.text);
    EXPECT_NEAR(r.edge == kTop ? b.top : b.bottom, 0, kExact) << r.name;
    // The height may lie between 4 and 12 units; this catches a drawing that meets the edge by
    // chance but is far too small or too large.
    EXPECT_NEAR(b.Height(), kGlyphHeight, 0.5 * kGlyphHeight) << r.name;
  }
  // Flag73 0 keeps the baseline on the insertion point: the descender hangs below it.
  const Box baseline = DrawBox(*Text("Hg", 0, 0));
  // The ink must reach more than 0.375 units below the insertion point and more than 4 above it.
  EXPECT_LT(baseline.bottom, -kExact);
  EXPECT_GT(baseline.top, kGlyphHeight / 2);
}

TEST_F(TextLayoutRenderTest, XScaleTwoStretchesAlongXAfterTheTurn) {
  // The glyphs are turned first, then stretched along the x axis: a turned text grows across.
  for (const double angle : {0.0, 90.0}) {
    // An x scale of 0 serves as the unstretched reference, so it has to lay out like a factor of
    // 1.
    TText_* plain_text = Text("Hg", 0, 0);
    TText_* wide_text = Text("Hg", 2, 0);
    plain_text->SetAngle(angle);
    wide_text->SetAngle(angle);
    const Box plain = DrawBox(*plain_text);
    const Box wide = DrawBox(*wide_text);
    // Doubling the plain width also doubles its measuring error, hence the wider tolerance.
    EXPECT_NEAR(wide.Width(), 2 * plain.Width(), 2 * kExact) << angle;
    EXPECT_NEAR(wide.Height(), plain.Height(), kExact) << angle;
  }
}

TEST_F(TextLayoutRenderTest, AttachmentPointsPlaceTheMultiLineText) {
  const Box top_left = DrawBox(*MText("Hg", 1));
  const Box outside = DrawBox(*MText("Hg", 0));
  const Box centre = DrawBox(*MText("Hg", 5));
  const Box bottom_left = DrawBox(*MText("Hg", 7));
  EXPECT_NEAR(top_left.top, 0, kExact);
  // Horizontal edges get the wider tolerance because the ink starts a bearing inside the cell; the
  // top edge is held to pixel accuracy.
  EXPECT_NEAR(top_left.left, 0, kBearing);
  // A value outside 1 .. 9 lays out as 1 does.
  EXPECT_NEAR(outside.top, top_left.top, kExact);
  EXPECT_NEAR(outside.left, top_left.left, kExact);
  EXPECT_NEAR(centre.CentreY(), 0, kExact);
  EXPECT_NEAR(centre.CentreX(), 0, kBearing);
  EXPECT_NEAR(bottom_left.bottom, 0, kExact);
  EXPECT_NEAR(bottom_left.left, 0, kBearing);
}

TEST_F(TextLayoutRenderTest, AShorterCentredLineShiftsByHalfTheDifference) {
  for (const int32_t attachment : {1, 2}) {
    // The escaped backslash puts \P into the text, which breaks the line: four letters above, two
    // below.
    const std::vector<Vertex> vertices = Draw(*MText("WWWW\\PWW", attachment));
    const Box all = box_of(vertices, [](const Vertex&) { return true; });
    // Both lines hold capitals of equal height, so the middle of the whole box falls into the gap
    // between them.
    const double middle = all.CentreY();
    const Box first = box_of(vertices, [&](const Vertex& v) { return v.y > middle; });
    const Box second = box_of(vertices, [&](const Vertex& v) { return v.y < middle; });
    EXPECT_NEAR(second.Width(), first.Width() / 2, kBearing) << attachment;
    if (attachment == 2) {
      // Attachment 2 centres each line, so the midpoints agree; attachment 1 aligns them on the
      // left, so the left edges agree.
      EXPECT_NEAR(second.CentreX(), first.CentreX(), kExact);
    } else {
      EXPECT_NEAR(second.left, first.left, kExact);
    }
  }
}

TEST_F(TextLayoutRenderTest, Flag44TwoDoublesThePitchButNotTheHeight) {
  double pitch[2] = {};
  double height[2] = {};
  for (const int factor : {1, 2}) {
    TMText_* text = MText("H\\PH", 1, factor);
    const std::vector<Vertex> vertices = Draw(*text);
    const double middle = box_of(vertices, [](const Vertex&) { return true; }).CentreY();
    const Box first = box_of(vertices, [&](const Vertex& v) { return v.y > middle; });
    const Box second = box_of(vertices, [&](const Vertex& v) { return v.y < middle; });
    // Both lines are the same letter, so the distance from top to top is the line pitch.
    pitch[factor - 1] = first.top - second.top;
    height[factor - 1] = text->TextAttributes().BlackBox.Height;
  }
  EXPECT_GT(pitch[0], kGlyphHeight);
  EXPECT_NEAR(pitch[1], 2 * pitch[0], 2 * kExact);
  // The reported text height must not depend on the factor at all, so it is compared without a
  // pixel tolerance.
  EXPECT_DOUBLE_EQ(height[1], height[0]);
}

}  // namespace
}  // namespace cad
