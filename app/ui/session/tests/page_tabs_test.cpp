// The main window's tabs: one fixed size, whatever their captions.

#include "app/ui/session/page_tabs.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <memory>

#include "anchormodel/ui/tests/application_fixture.h"

namespace app_ui {
namespace {

class PageTabsTest : public anchormodel_test::ApplicationTest {
 protected:
  // Six pages with captions of different lengths, in a shown window.
  void SetUp() override {
    ApplicationTest::SetUp();
    pages_ = std::make_unique<QTabWidget>();
    for (int i = 0; i < 6; ++i) {
      auto* page = new QWidget;
      page->setObjectName(QString("p%1").arg(i));
      pages_->addTab(page, QString(i * 3 + 1, 'x'));
    }
    pages_->resize(1200, 300);
    pages_->show();
  }
  void TearDown() override {
    pages_.reset();
    ApplicationTest::TearDown();
  }
  std::unique_ptr<QTabWidget> pages_;
};

TEST_F(PageTabsTest, EveryTabHasTheFixedSizeWhateverItsCaption) {
  SetFixedTabSize(*pages_, QSize(150, 22));
  for (int i = 0; i < pages_->count(); ++i) {
    EXPECT_EQ(pages_->tabBar()->tabRect(i).size(), QSize(150, 22)) << i;
  }
}

}  // namespace
}  // namespace app_ui
