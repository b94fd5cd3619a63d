// A formatted text parsed and prepared through the document's font manager, drawn in the
// view's frame and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/view_host_double.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"
#include "cad/text/formatted_text_parser.h"

namespace cad {
namespace {

constexpr int32_t kTextWidth = 256, kTextHeight = 128;

// Lays the runs of one line out along x from (x, y), each scaled to its height, as the
// multi-line text does; answers where each run starts and ends.
std::vector<std::pair<double, double>> draw_line(const TGLTextItemList& line, double x, double y) {
  std::vector<std::pair<double, double>> spans;
  for (int32_t i = 0; i < line.Count(); ++i) {
    const TGLTextItem& item = *line.GetItem(i);
    const double h = item.GetTextDescription().GetTextHeight();
    glPushMatrix();
    glTranslated(x, y, 0);
    glScaled(h, h, 1);
    item.BuildList();
    glPopMatrix();
    double advance = 0;
    for (const char16_t c : GlyphCodes(item.GetText()))
      advance += item.GetTextFontEntry()->glyphMetricsDict->Find(c)->GlyphMetricsFloat.gmfCellIncX;
    spans.emplace_back(x, x + advance * h);
    x += advance * h;
  }
  return spans;
}

class FormattedTextRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    auto owned = std::make_unique<TCAD_View>();
    view = owned.get();
    view->SetHost(&host);
    document.Initialize(std::move(owned));
    document.New(true);
    view->SetVisibleZoomButtons(0);
    view->SetScrollsVisible(false);
    view->Resize(kTextWidth, kTextHeight);
    view->SetClientAreaColor(0xFFFFFF);
    lines = std::make_unique<TGLTextLines>(&document.GetFontManager());
    TGLTextACTextParser(&document.GetFontManager()).Parse("{\\H2x;big} small", 10, lines.get());
    document.SetOnAfterRender([this](TRenderContextInfo&, bool, bool) {
      lines->PrepareAll();
      glColor3f(0, 0, 0);
      spans = draw_line(*lines->GetItem(0), -30, 0);
    });
  }
  void TearDown() override {
    lines.reset();
    if (view != nullptr) view->SetHost(nullptr);
  }

  // Dark rows above the baseline within the window columns of a CAD x range.
  int32_t ink_rows_above_baseline(const std::pair<double, double>& span) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kTextWidth) * kTextHeight * 4);
    glFinish();
    glReadPixels(0, 0, kTextWidth, kTextHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const platform::TPoint left = view->CAD_to_Screen({span.first, 0, 0}, nullptr);
    const platform::TPoint right = view->CAD_to_Screen({span.second, 0, 0}, nullptr);
    const int32_t baseline = view->GetViewerHeight() - 1 - left.Y;
    int32_t rows = 0;
    for (int32_t y = baseline + 1; y < kTextHeight; ++y) {
      for (int32_t x = std::max(0, left.X); x <= std::min(kTextWidth - 1, right.X); ++x) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * kTextWidth + x) * 4];
        if (p[0] < 128 && p[1] < 128 && p[2] < 128) {
          ++rows;
          break;
        }
      }
    }
    return rows;
  }

  test_support::OffscreenGLContext gl{kTextWidth, kTextHeight};
  test_support::RecordingViewHost host;
  TCAD_Document document;
  TCAD_View* view = nullptr;
  std::unique_ptr<TGLTextLines> lines;
  std::vector<std::pair<double, double>> spans;
};

TEST_F(FormattedTextRenderTest, TheBigRunIsAboutTwiceAsTallAsTheSmallOne) {
  view->RenderFrame();
  ASSERT_EQ(spans.size(), 3U);  // "big", " ", "small"
  const int32_t big = ink_rows_above_baseline(spans[0]);
  const int32_t blank = ink_rows_above_baseline(spans[1]);
  const int32_t small = ink_rows_above_baseline(spans[2]);
  EXPECT_GT(small, 3);
  EXPECT_EQ(blank, 0);
  EXPECT_NEAR(static_cast<double>(big) / small, 2.0, 0.35) << big << " / " << small;
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FormattedTextRenderTest, LaterFramesKeepTheEntriesAndTheDocumentListsThem) {
  view->RenderFrame();
  PFontEntry first = lines->GetItem(0)->GetItem(0)->GetTextFontEntry();
  view->RenderFrame();
  EXPECT_EQ(lines->GetItem(0)->GetItem(0)->GetTextFontEntry(), first);
  // The document keeps it across frames: a new text of that face finds its glyphs made.
  EXPECT_EQ(document.GetFontManager().FindFont("Arial", {}, 0, 0, -1, -1), first);
  const int32_t small = ink_rows_above_baseline(spans[2]);
  EXPECT_GT(small, 3);
}

}  // namespace
}  // namespace cad
