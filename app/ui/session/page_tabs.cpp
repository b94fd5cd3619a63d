#include "app/ui/session/page_tabs.h"

#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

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

}  // namespace app_ui
