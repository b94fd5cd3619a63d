// The box of a laid-out formatted text.

#include "cad/text/formatted_text_bounds.h"

#include <algorithm>
#include <cmath>

#include "cad/text/formatted_text_parser.h"

namespace cad {

namespace {

constexpr double kCellHeight = 50;

// Sizes in text units relative to the baseline: height reaches up from it, and descent is zero or
// negative.
struct LineSize {
  double width = 0;
  double height = 0;
  double descent = 0;
};

LineSize measure_line(const TGLTextItemList& line, GlyphMetricsSource& metrics) {
  LineSize size;
  for (int32_t i = 0; i < line.Count(); ++i) {
    const TGLTextItem& item = *line.GetItem(i);
    const TGLTextDescription& d = item.GetTextDescription();
    // A run of height 0 (\H0;) has no size: no scale from the cell height to it.
    if (d.GetTextHeight() == 0) continue;
    // Metrics are based on a cell of kCellHeight, and dividing by k brings them to the run's
    // height. For height 2.5, k is 20 and a glyph top at 35 becomes 1.75.
    const double k = kCellHeight / d.GetTextHeight();
    double item_height = 0, item_width = 0;
    for (const char16_t c : GlyphCodes(item.GetText())) {
      TGlyphMetricsFloat m;
      // A character without metrics adds neither width nor height.
      if (!metrics.CellMetrics(d.GetFontname(), d.GetTextStyle(), c, m)) continue;
      item_height = std::max(item_height, m.gmfptGlyphOrigin.y / k);
      item_width += m.gmfCellIncX / k;
      // Origin minus box height is the glyph's lower edge: 20 - 30 = -10, or -0.5 with k = 20.
      size.descent = std::min(size.descent, (m.gmfptGlyphOrigin.y - m.gmfBlackBoxY) / k);
    }
    size.width += item_width;
    size.height = std::max(size.height, item_height);
  }
  return size;
}

}  // namespace

void GetMTextBoundingBox(TAffineVector& MaxCorner, TAffineVector& MinCorner,
                         const qvztext::TGLTextAdjust* Adjust, TFontManager* FontManager,
                         const std::string& Text, double /*LineSpaceValue*/, int32_t /*SpaceType*/,
                         int32_t /*SpaceStyle*/, double XScale, double Angle, double StartHeight,
                         GlyphMetricsSource& Metrics) {
  if (Adjust == nullptr) return;
  TGLTextLines lines(FontManager);
  TGLTextACTextParser(FontManager).Parse(Text, StartHeight, &lines);
  if (lines.Count() == 0) return;
  double W = 0, H0 = 0, D = 0;
  for (int32_t i = 0; i < lines.Count(); ++i) {
    const LineSize size = measure_line(*lines.GetItem(i), Metrics);
    W = std::max(W, size.width);
    if (i == 0) H0 = size.height;
    if (i == lines.Count() - 1) D = size.descent;
  }
  // Baselines lie 5/3 of the first line's height apart, and subtracting the negative descent adds
  // it. Three lines with H0 = 3 and D = -0.5 give 3 + 10 + 0.5 = 13.5.
  const double H = H0 + (lines.Count() - 1) * 5.0 / 3.0 * H0 - D;

  double tx = 0, ty = 0;
  if (Adjust->GetVert() == vaCenter) ty = -H / 2;
  if (Adjust->GetVert() == vaTop) ty = -H;
  if (Adjust->GetHorz() == haRight) tx = -W;
  if (Adjust->GetHorz() == haCenter) tx = -W / 2;
  const double c = std::cos(Angle), s = std::sin(Angle);
  const std::pair<double, double> corners[] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
  for (const auto& [x0, y0] : corners) {
    // Stretching comes before the rotation, so XScale acts along the text's own direction. A
    // positive Angle turns clockwise with y up: at a quarter turn (1, 0) goes to (0, -1).
    const double x = (x0 + tx) * XScale, y = y0 + ty;
    const TAffineVector p{static_cast<float>(x * c + y * s), static_cast<float>(-x * s + y * c),
                          0.0f};
    for (size_t k = 0; k < 3; ++k) {
      // The corners only grow from the values passed in, so the caller must set their starting
      // values.
      MaxCorner[k] = std::max(MaxCorner[k], p[k]);
      MinCorner[k] = std::min(MinCorner[k], p[k]);
    }
  }
}

}  // namespace cad
