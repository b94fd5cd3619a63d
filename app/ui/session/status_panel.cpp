#include "app/ui/session/status_panel.h"

#include <QImage>
#include <QPainter>

#include "platform/ui/guarded_call.h"

namespace app_ui {

namespace {

constexpr int kLeftTextIndent = 5;
constexpr int kRightTextGap = 48;
constexpr int kIconFromRight = 36;
constexpr int kBottomInset = 2;

// The picture with its white pixels transparent.
QImage WithoutWhite(const QPixmap& Picture) {
  QImage image = Picture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
    }
  }
  return image;
}

}  // namespace

StatusPanel::StatusPanel(QWidget* Parent) : QWidget(Parent) {
  setObjectName("StatusPanel");
  setFixedWidth(kWidth);
}

void StatusPanel::paintEvent(QPaintEvent* /*Event*/) {
  if (!draw_) return;
  platform::ui::RunGuarded([this] {
    QPainter painter(this);
    draw_(painter, rect());
  });
}

void DrawStatusPanel(QPainter& Painter, const QRect& Rect, const QString& Left,
                     const QString& Right, const QPixmap& Icon) {
  const QRect area = Rect.adjusted(0, 0, 0, -kBottomInset);
  Painter.save();
  Painter.setFont(QFont(Painter.font().family(), Painter.font().pointSize(), QFont::Normal));
  Painter.drawText(area.adjusted(kLeftTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Left);
  Painter.drawText(area.adjusted(0, 0, -kRightTextGap, 0), Qt::AlignRight | Qt::AlignVCenter,
                   Right);
  if (!Icon.isNull()) {
    const int top = area.top() + (area.height() - Icon.height()) / 2;
    Painter.drawImage(area.right() + 1 - kIconFromRight, top, WithoutWhite(Icon));
  }
  Painter.restore();
}

}  // namespace app_ui
