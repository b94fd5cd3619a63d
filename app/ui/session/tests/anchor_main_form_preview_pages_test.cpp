// The print preview's previous-page button, clicked in the preview the window opens on the
// sample project: it goes back a page and the page number follows.

#include <gtest/gtest.h>

#include <QAction>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <vector>

#include "app/ui/session/tests/anchor_main_form_sample_fixture.h"
#include "report/ui/print_preview_form.h"

namespace app {
namespace {

class MainPreviewPagesTest : public test_support::SampleWindowTest {};

TEST_F(MainPreviewPagesTest, ThePreviousPageButtonGoesBackOnePageAtATime) {
  TFormCustomerAnchorMain& w = StartWithSample();
  ASSERT_TRUE(Control<QAction>(w, "actPrintPreview")->isEnabled());
  int32_t pages = 0;
  std::vector<int32_t> shown;  // the page and the page number after each click
  EXPECT_TRUE(InPrintPreview(w, [&](report::TFormPrintPreview& preview) {
    pages = preview.PageCount();
    QWidget* previous = preview.tBarMainPP->widgetForAction(preview.actPriorPage);
    QTest::mouseClick(preview.tBarMainPP->widgetForAction(preview.actLastPage), Qt::LeftButton);
    shown.push_back(preview.CurrentPage());
    for (int click = 0; click < 2 && previous != nullptr; ++click) {
      QTest::mouseClick(previous, Qt::LeftButton);
      shown.push_back(preview.CurrentPage());
      shown.push_back(preview.edCurrentPage->value());
    }
    preview.actClosePreview->trigger();
  }));
  ASSERT_GE(pages, 3);
  EXPECT_EQ(shown, (std::vector<int32_t>{pages, pages - 1, pages - 1, pages - 2, pages - 2}));
}

}  // namespace
}  // namespace app
