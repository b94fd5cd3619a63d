// The main window's tabs: one fixed size, whatever their captions; the set of shown tabs
// switched at once.

#include "app/ui/session/page_tabs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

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

// Only the named tabs show, the named page comes to the front without another one coming
// there on the way, and it has its final place and size at once, before any event is handled.
TEST_F(PageTabsTest, ATabSetSwitchesInOneStepToThePageInFront) {
  SetFixedTabSize(*pages_, QSize(150, 22));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pages_.get()));
  QTabWidget& pages = *pages_;
  const auto page = [&](int Index) { return pages.widget(Index); };
  std::vector<int> fronts;
  QObject::connect(&pages, &QTabWidget::currentChanged,
                   [&](int Index) { fronts.push_back(Index); });
  struct Case {
    std::vector<QWidget*> shown;
    int current;
    bool bar;
    std::vector<int> tabs;
  };
  const Case cases[] = {
      {{}, 0, false, {}},
      {{page(1), page(2), page(3)}, 1, true, {1, 2, 3}},
      {{page(1), page(2), page(3), page(5)}, 5, true, {1, 2, 3, 5}},
      {{page(2)}, 2, true, {2}},
      {{}, 0, false, {}},
  };
  int previous = 0;
  for (const Case& c : cases) {
    fronts.clear();
    SwitchTabSet(pages, c.shown, page(c.current), c.bar);
    EXPECT_EQ(pages.currentIndex(), c.current);
    EXPECT_EQ(fronts, c.current == previous ? std::vector<int>{} : std::vector<int>{c.current});
    std::vector<int> tabs;
    for (int i = 0; i < pages.count(); ++i) {
      if (pages.isTabVisible(i)) tabs.push_back(i);
    }
    EXPECT_EQ(tabs, c.tabs) << c.current;
    EXPECT_EQ(pages.tabBar()->isVisible(), c.bar);
    QWidget& front = *page(c.current);
    EXPECT_TRUE(front.isVisible());
    const QRect placed(front.mapTo(&pages, QPoint(0, 0)), front.size());
    QApplication::processEvents();
    EXPECT_EQ(placed, QRect(front.mapTo(&pages, QPoint(0, 0)), front.size())) << c.current;
    if (c.bar) {
      EXPECT_GE(placed.top(), pages.tabBar()->geometry().bottom()) << c.current;
    }
    previous = c.current;
  }
}

}  // namespace
}  // namespace app_ui
