#include "app/ui/session/page_tabs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace app_ui {
namespace {

class FixedTabSizeStyle : public QProxyStyle {
 public:
  explicit FixedTabSizeStyle(QSize Size) : size_(Size) {}

  QSize sizeFromContents(ContentsType Type, const QStyleOption* Option, const QSize& Contents,
                         const QWidget* Widget) const override {
    if (Type == CT_TabBarTab) return size_;
    return QProxyStyle::sizeFromContents(Type, Option, Contents, Widget);
  }

 private:
  QSize size_;
};

}  // namespace

void SetFixedTabSize(QTabWidget& Pages, QSize Size) {
  QTabBar& bar = *Pages.tabBar();
  auto* style = new FixedTabSizeStyle(Size);
  style->setParent(&bar);
  bar.setStyle(style);
}

void SwitchTabSet(QTabWidget& Pages, const std::vector<QWidget*>& Shown, QWidget* Current,
                  bool BarShown) {
  QTabBar& bar = *Pages.tabBar();
  // A hidden bar notes each change and lays itself out once, when it is shown again. The
  // tabs are switched on the bar itself: the tab widget would lay the pages out after each.
  bar.setVisible(false);
  const int current = Pages.indexOf(Current);
  const auto shown = [&](int Index) {
    return std::find(Shown.begin(), Shown.end(), Pages.widget(Index)) != Shown.end();
  };
  if (shown(current)) bar.setTabVisible(current, true);
  Pages.setCurrentIndex(current);
  for (int i = 0; i < Pages.count(); ++i) {
    if (i != current) bar.setTabVisible(i, shown(i));
  }
  // Last, when no other tab shows, so that no other page becomes current instead.
  if (!shown(current)) bar.setTabVisible(current, false);
  bar.setVisible(BarShown);
  // The tab widget places the bar and the pages on a request posted by the bar's showing or
  // hiding; taken now, the page in front has its final size before anyone reads where its
  // controls are.
  QCoreApplication::sendPostedEvents(&Pages, QEvent::LayoutRequest);
}

}  // namespace app_ui
