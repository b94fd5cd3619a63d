// Multi-line texts added to the document's current construction and drawn in the view's frame:
// where their ink lies.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/view_host_double.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"

namespace cad {
namespace {

constexpr int32_t kMtextWidth = 256, kMtextHeight = 192;

// The box starts inside out, left at 256 and right at -1, so the first dark pixel sets all four
// sides through min and max, and an untouched box is recognised by its negative right side. The
// sides are inclusive: left 10 and right 12 give a width of 3 and a centre of 11.
struct InkBox {
  int32_t left = kMtextWidth, right = -1, bottom = kMtextHeight, top = -1;
  [[nodiscard]] bool Empty() const { return right < 0; }
  [[nodiscard]] double CentreX() const { return (left + right) / 2.0; }
  [[nodiscard]] double CentreY() const { return (bottom + top) / 2.0; }
  [[nodiscard]] int32_t Height() const { return top - bottom + 1; }
  [[nodiscard]] int32_t Width() const { return right - left + 1; }
};

class MTextRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // If the set-up ends here, view is still null, and TearDown runs all the same.
    if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
    auto owned = std::make_unique<TCAD_View>();
    view = owned.get();
    view->SetHost(&host);
    document.Initialize(std::move(owned));
    document.New(true);
    // Anything dark in the frame counts as ink, so buttons and scroll bars are switched off and
    // the background is made white.
    view->SetVisibleZoomButtons(0);
    view->SetScrollsVisible(false);
    view->Resize(kMtextWidth, kMtextHeight);
    view->SetClientAreaColor(0xFFFFFF);
  }
  void TearDown() override {
    // The host is detached before the members are destroyed.
    if (view != nullptr) view->SetHost(nullptr);
  }

  TMText_* add(const std::string& text, double height, int32_t attachment) {
    TCAD_EntityList& list = *document.GetCurrentConstruction()->GetEntities();
    return list.AddMText(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, text, "", height, 1, 0,
                         0, 1, 0, attachment, 0, 0);
  }

  // The box of the dark pixels, in GL rows (bottom up).
  InkBox ink() {
    std::vector<uint8_t> rgba(static_cast<size_t>(kMtextWidth) * kMtextHeight * 4);
    // Waits until the drawing commands are done before the pixels are read.
    glFinish();
    glReadPixels(0, 0, kMtextWidth, kMtextHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    InkBox box;
    for (int32_t y = 0; y < kMtextHeight; ++y) {
      for (int32_t x = 0; x < kMtextWidth; ++x) {
        // Four bytes per pixel, row by row: x = 2, y = 1 starts at (256 + 2) * 4 = 1032.
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * kMtextWidth + x) * 4];
        // A pixel is ink only if all three channels are below 128, so pale edge pixels and strong
        // colours are left out.
        if (p[0] >= 128 || p[1] >= 128 || p[2] >= 128) continue;
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.bottom = std::min(box.bottom, y);
        box.top = std::max(box.top, y);
      }
    }
    return box;
  }

  // Members are destroyed in reverse order, so the GL context and the host outlive the document.
  test_support::OffscreenGLContext gl{kMtextWidth, kMtextHeight};
  test_support::RecordingViewHost host;
  TCAD_Document document;
  TCAD_View* view = nullptr;
};

TEST_F(MTextRenderTest, AttachmentFiveCentresTheInkOnTheInsertionPoint) {
  ASSERT_NE(add("12,5 kN", 10, 5), nullptr);
  view->RenderFrame();
  const InkBox box = ink();
  ASSERT_FALSE(box.Empty());
  const platform::TPoint origin = view->CAD_to_Screen(ZeroPoint3D, nullptr);
  EXPECT_NEAR(box.CentreX(), origin.X, 2.0);
  // Screen y counts down from the top and GL rows count up from the bottom: with 192 rows, screen
  // y 96 is row 191 - 96 = 95.
  EXPECT_NEAR(box.CentreY(), kMtextHeight - 1 - origin.Y, 2.0);
  EXPECT_GT(box.Width(), 2 * box.Height());
}

TEST_F(MTextRenderTest, ADoubledTextHeightDrawsATallerInkBox) {
  TMText_* text = add("12,5 kN", 5, 5);
  view->RenderFrame();
  const InkBox small = ink();
  text->SetTextHeight(10);
  view->RenderFrame();
  const InkBox big = ink();
  ASSERT_FALSE(small.Empty());
  // A few pixels of rounding on a small ink box: taller, not exactly twice.
  EXPECT_GT(big.Height(), 1.5 * small.Height());
  EXPECT_LT(big.Height(), 3 * small.Height());
  // The width spans far more pixels than the height, so rounding matters less and the ratio can be
  // held closer to 2.
  EXPECT_NEAR(static_cast<double>(big.Width()) / small.Width(), 2.0, 0.3);
}

// A label's glyphs are outlined once, not every frame; a changed text outlines only its new
// characters and draws them, one typed back again outlines nothing.
TEST_F(MTextRenderTest, FramesKeepTheGlyphsAndAChangedTextMakesOnlyItsNewOnes) {
  TMText_* text = add("12,5 kN", 10, 5);
  TFontManager& fonts = document.GetFontManager();
  view->RenderFrame();
  const InkBox first = ink();
  ASSERT_FALSE(first.Empty());
  // The base is the measure for newly made glyph lists: as long as it stays the same, no frame has
  // made one.
  const uint32_t made = fonts.GetCurrentBase();
  const PFontEntry entry = text->DecodedText().GetItem(0)->GetItem(0)->GetTextFontEntry();
  ASSERT_NE(entry, nullptr);

  view->RenderFrame();
  EXPECT_EQ(fonts.GetCurrentBase(), made) << "a second frame made glyph lists";
  EXPECT_EQ(text->DecodedText().GetItem(0)->GetItem(0)->GetTextFontEntry(), entry);
  const InkBox again = ink();
  EXPECT_EQ(again.Width(), first.Width());
  EXPECT_EQ(again.Height(), first.Height());

  text->SetTextStr("Q 12,5 kN");
  view->RenderFrame();
  const InkBox changed = ink();
  EXPECT_GT(changed.Width(), first.Width() + 4) << "the new character is not drawn";
  const uint32_t with_q = fonts.GetCurrentBase();
  EXPECT_NE(with_q, made);
  // The decoded line is split into pieces, and the first now holds just the new character and its
  // blank.
  EXPECT_EQ(text->DecodedText().GetItem(0)->GetItem(0)->GetText(), "Q ");

  text->SetTextStr("12,5 kN");
  view->RenderFrame();
  // Compared with the base after the Q, not with the first one, because the glyph of the Q stays
  // although the text no longer uses it.
  EXPECT_EQ(fonts.GetCurrentBase(), with_q) << "glyphs of the font were outlined again";
  EXPECT_EQ(ink().Width(), first.Width());
}

}  // namespace
}  // namespace cad
