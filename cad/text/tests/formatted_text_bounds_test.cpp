// The box of a laid-out formatted text, with fake glyph metrics.

#include "cad/text/formatted_text_bounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cad {
namespace {

// Every glyph is 25 wide in a font of cell height 50; "." has no ascent or descent, "g" drops
// 10 below the baseline, the others rise 50.
class FakeMetrics : public GlyphMetricsSource {
 public:
  bool CellMetrics(const std::string&, TFontStyles, char16_t Code, TGlyphMetricsFloat& m) override {
    m.gmfCellIncX = 25;
    m.gmfptGlyphOrigin.y = Code == u'.' ? 0 : Code == u'g' ? 30 : 50;
    m.gmfBlackBoxY = Code == u'.' ? 0 : Code == u'g' ? 40 : 50;
    return true;
  }
};

struct Box {
  TAffineVector max{-1e9f, -1e9f, -1e9f};
  TAffineVector min{1e9f, 1e9f, 1e9f};
};

Box box(const std::string& text, TGLTextHorzAdjust h, TGLTextVertAdjust v, double x_scale = 1,
        double angle = 0, double start = 10) {
  FakeMetrics metrics;
  qvztext::TGLTextAdjust adjust;
  adjust.SetHorz(h);
  adjust.SetVert(v);
  Box b;
  GetMTextBoundingBox(b.max, b.min, &adjust, nullptr, text, 1, 0, 0, x_scale, angle, start,
                      metrics);
  return b;
}

TEST(FormattedTextBoundsTest, SizesAndAlignment) {
  const struct {
    const char* text;
    TGLTextHorzAdjust h;
    TGLTextVertAdjust v;
    double x_scale, angle;
    float min_x, min_y, max_x, max_y;
  } cases[] = {
      // Two glyphs of height 10: width 2 x 5, no ascent and descent: height 0.
      {"..", haLeft, vaBaseLine, 1, 0, 0, 0, 10, 0},
      {"AB", haLeft, vaBaseLine, 1, 0, 0, 0, 10, 10},
      // Two lines: 10 + 5/3 x 10.
      {"AB\\PA", haLeft, vaBaseLine, 1, 0, 0, 0, 10, 26.6667f},
      // The last line's descent adds: g drops 2 at height 10.
      {"A\\Pg", haLeft, vaBaseLine, 1, 0, 0, 0, 5, 28.6667f},
      {"AB", haCenter, vaCenter, 1, 0, -5, -5, 5, 5},
      {"AB", haRight, vaTop, 1, 0, -10, -10, 0, 0},
      {"AB", haLeft, vaBaseLine, 2, 0, 0, 0, 20, 10},
      // A quarter turn clockwise: x goes down.
      {"AB", haLeft, vaBaseLine, 1, M_PI / 2, 0, -10, 10, 0},
      {"{\\H0;AB}", haLeft, vaBaseLine, 1, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const Box b = box(c.text, c.h, c.v, c.x_scale, c.angle);
    EXPECT_NEAR(b.min[0], c.min_x, 1e-3) << c.text;
    EXPECT_NEAR(b.min[1], c.min_y, 1e-3) << c.text;
    EXPECT_NEAR(b.max[0], c.max_x, 1e-3) << c.text;
    EXPECT_NEAR(b.max[1], c.max_y, 1e-3) << c.text;
  }
}

TEST(FormattedTextBoundsTest, NothingWithoutAnAlignment) {
  Box b;
  FakeMetrics metrics;
  GetMTextBoundingBox(b.max, b.min, nullptr, nullptr, "AB", 1, 0, 0, 1, 0, 10, metrics);
  EXPECT_EQ(b.max[0], -1e9f);
}

}  // namespace
}  // namespace cad
