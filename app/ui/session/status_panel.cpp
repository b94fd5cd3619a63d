#include "app/ui/session/status_panel.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/ui/guarded_call.h"

namespace app_ui {

namespace {

constexpr int kLeftTextIndent = 5;
constexpr int kRightTextGap = 48;
constexpr int kIconFromRight = 36;
constexpr int kBottomInset = 2;
// The least room between the file name and the text on the right.
constexpr int kTextsGap = 12;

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

// Right within Room: a path in it (from its first "/" to the next ":" or the end) loses its
// folders, shortened in their middle, before its file name, which tells the user what to
// restore (a calculation library that does not load); what is still too long is cut at its end.
QString FitRightText(const QFontMetrics& Metrics, int Room, const QString& Right) {
  if (Metrics.horizontalAdvance(Right) <= Room) return Right;
  QString fitted = Right;
  if (const qsizetype path_start = Right.indexOf('/'); path_start >= 0) {
    qsizetype path_end = Right.indexOf(':', path_start);
    if (path_end < 0) path_end = Right.size();
    const qsizetype name_start = Right.lastIndexOf('/', path_end - 1) + 1;
    const QString before = Right.left(path_start);
    const QString rest = Right.mid(name_start);
    const int folders_room =
        Room - Metrics.horizontalAdvance(before) - Metrics.horizontalAdvance(rest);
    QString folders = Metrics.elidedText(Right.mid(path_start, name_start - path_start),
                                         Qt::ElideMiddle, std::max(0, folders_room));
    if (folders.isEmpty()) folders = QChar(0x2026);
    fitted = before + folders + rest;
  }
  return Metrics.elidedText(fitted, Qt::ElideRight, std::max(0, Room));
}

}  // namespace

StatusPanel::StatusPanel(QWidget* Parent) : QWidget(Parent) {
  setObjectName("StatusPanel");
  setFixedWidth(kWidth);
}

void StatusPanel::setLeftText(const QString& Text) {
  left_ = Text;
  update();
}

void StatusPanel::setRightText(const QString& Text) {
  right_ = Text;
  update();
}

void StatusPanel::setIcon(const QPixmap& Icon) {
  icon_ = Icon;
  update();
}

void StatusPanel::paintEvent(QPaintEvent* /*Event*/) {
  platform::ui::RunGuarded([this] {
    QPainter painter(this);
    DrawStatusPanel(painter, rect(), left_, right_, icon_);
  });
}

StatusTexts FitStatusTexts(const QFontMetrics& Metrics, int Width, const QString& Left,
                           const QString& Right) {
  // The text on the right (the verdict or what keeps it) keeps its room; a long file name
  // gives way, shortened in its middle, so that the two never run into each other.
  const int right_end = Width - kRightTextGap;
  StatusTexts texts;
  texts.Right = FitRightText(Metrics, right_end - kLeftTextIndent, Right);
  const int right_width = Right.isEmpty() ? 0 : Metrics.horizontalAdvance(texts.Right) + kTextsGap;
  texts.Left = Metrics.elidedText(Left, Qt::ElideMiddle,
                                  std::max(0, right_end - right_width - kLeftTextIndent));
  return texts;
}

void DrawStatusPanel(QPainter& Painter, const QRect& Rect, const QString& Left,
                     const QString& Right, const QPixmap& Icon) {
  const QRect area = Rect.adjusted(0, 0, 0, -kBottomInset);
  Painter.save();
  Painter.setFont(QFont(Painter.font().family(), Painter.font().pointSize(), QFont::Normal));
  const StatusTexts texts = FitStatusTexts(Painter.fontMetrics(), area.width(), Left, Right);
  Painter.drawText(area.adjusted(kLeftTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   texts.Left);
  Painter.drawText(area.adjusted(0, 0, -kRightTextGap, 0), Qt::AlignRight | Qt::AlignVCenter,
                   texts.Right);
  if (!Icon.isNull()) {
    const int top = area.top() + (area.height() - Icon.height()) / 2;
    Painter.drawImage(area.right() + 1 - kIconFromRight, top, WithoutWhite(Icon));
  }
  Painter.restore();
}

}  // namespace app_ui
