#include "app/ui/session/app_pictures.h"

#include <QAction>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>
#include <algorithm>
#include <span>

#include "app/ui/icon_drawing/brand_colours.h"
#include "app/ui/session/icon_table.h"
#include "app/ui/session/window_layout.h"

namespace app {
namespace {

// A rod set in a bore hole, the sample product line's sign, in a box of Size × Size at Origin.
void PaintRod(QPainter& P, QPointF Origin, qreal Size, const QColor& Colour) {
  P.save();
  P.translate(Origin);
  P.scale(Size / 100, Size / 100);
  P.setPen(Qt::NoPen);
  P.setBrush(QColor(180, 180, 180));
  P.drawRect(QRectF(0, 55, 100, 45));  // concrete
  P.setBrush(Colour);
  P.drawRect(QRectF(44, 10, 12, 75));  // rod
  P.setPen(QPen(Qt::white, 2));
  for (int y = 20; y < 80; y += 8) P.drawLine(QPointF(44, y), QPointF(56, y + 4));
  P.restore();
}

QImage Header() {
  QImage image(1005, 110, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 1005, 0);
  ground.setColorAt(0, kBrand);
  ground.setColorAt(1, kBrandLight);
  p.fillRect(image.rect(), ground);
  PaintRod(p, QPointF(31, 4), 56, kAccent);
  p.setPen(Qt::white);
  QFont name("Liberation Sans");
  name.setBold(true);
  name.setPixelSize(14);
  p.setFont(name);
  const QRect area = kHeaderCaptionArea;
  p.drawText(area, Qt::AlignHCenter | Qt::AlignTop, "Brimlow");
  QFont line("Liberation Sans");
  line.setPixelSize(11);
  p.setFont(line);
  p.drawText(area.adjusted(0, 18, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
             "bonded anchors\nsample data");
  return image;
}

// The advertising picture: a mortar cartridge beside a rod set in concrete.
QImage Advert() {
  QImage image(77, 89, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kBrand);
  p.drawRoundedRect(QRectF(6, 8, 22, 62), 4, 4);  // cartridge
  p.setBrush(kAccent);
  p.drawRect(QRectF(12, 0, 10, 8));  // its nozzle
  PaintRod(p, QPointF(30, 22), 46, kAccent);
  p.setPen(kBrand);
  QFont font("Liberation Sans");
  font.setBold(true);
  font.setPixelSize(11);
  p.setFont(font);
  p.drawText(QRectF(0, 72, 77, 17), Qt::AlignCenter, "SAMPLE");
  return image;
}

// A push-button-like area of the title picture.
void PaintArea(QPainter& P, const QRectF& Area, const QString& Text) {
  P.setPen(QPen(kBrand, Area.height() / 20));
  P.setBrush(kAppFrontAreaColour);
  P.drawRoundedRect(Area, Area.height() / 5, Area.height() / 5);
  P.setPen(kBrand);
  QFont font("Liberation Sans");
  font.setPixelSize(std::max(1, static_cast<int>(Area.height() / 2.5)));
  P.setFont(font);
  P.drawText(Area.adjusted(Area.width() / 10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, Text);
}

}  // namespace

QImage AppPicture(const QString& Name) {
  if (Name == "AppHeader") return Header();
  if (Name == "AppAd") return Advert();
  return {};
}

QImage AdvertSmallPicture() {
  QImage image(kAdvertSmallSize, QImage::Format_RGB32);
  image.fill(kBrand);
  QPainter p(&image);
  p.setPen(Qt::white);
  QFont font("Liberation Sans");
  font.setBold(true);
  font.setPixelSize(10);
  p.setFont(font);
  p.drawText(image.rect(), Qt::AlignCenter, "Brimlow");
  return image;
}

void PaintAppFront(QPainter& Painter, const QRectF& Target) {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.setRenderHint(QPainter::SmoothPixmapTransform);
  Painter.translate(Target.topLeft());
  // Drawn on the 996 × 568 grid the New and Open areas are given on.
  Painter.scale(Target.width() / 996, Target.height() / 568);
  QLinearGradient ground(0, 0, 0, 568);
  ground.setColorAt(0, kBrand);
  ground.setColorAt(1, kBrandLight);
  Painter.fillRect(QRectF(0, 0, 996, 568), ground);
  PaintRod(Painter, QPointF(520, 120), 380, kAccent);
  Painter.setPen(Qt::white);
  QFont title("Liberation Sans");
  title.setPixelSize(44);
  title.setBold(true);
  Painter.setFont(title);
  Painter.drawText(QRectF(32, 60, 600, 60), Qt::AlignLeft | Qt::AlignVCenter, "Brimlow Seltra");
  PaintArea(Painter, QRectF(32, 186, 129, 33), "New");
  PaintArea(Painter, QRectF(32, 245, 129, 33), "Open");
  Painter.restore();
}

QPixmap HeaderBadge(int Tag, QSize Size) {
  QPixmap badge(Size);
  badge.fill(Qt::transparent);
  const std::span<const THeaderBadge> badges = HeaderBadges();
  if (Tag < 0 || Tag >= static_cast<int>(badges.size()) || Size.isEmpty()) return badge;
  QPainter p(&badge);
  p.setRenderHint(QPainter::Antialiasing);
  const bool fire = Tag >= 8;
  const QRectF seal = QRectF(QPointF(0, 0), Size).adjusted(2, 2, -2, -2);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(fire ? QColor(190, 40, 30) : QColor(20, 60, 130));
  p.drawEllipse(seal);
  p.setPen(Qt::white);
  QFont font("Liberation Sans");
  font.setBold(true);
  font.setPixelSize(std::max(6, Size.height() / (fire ? 3 : 6)));
  p.setFont(font);
  p.drawText(seal, Qt::AlignCenter | Qt::TextWordWrap,
             QString::fromLatin1(badges[Tag].Hint).replace('-', "-\n"));
  return badge;
}

QIcon ActionIcon(const QString& ActionName) {
  for (const TStoredIcon& icon : StoredIcons()) {
    if (icon.Set == TIconSet::Action && ActionName == QLatin1String(icon.Name))
      return QIcon(StoredPicture(icon));
  }
  return {};
}

void AssignActionIcons(QWidget& Widget) {
  for (QAction* action : Widget.actions()) {
    const QIcon icon = ActionIcon(action->objectName());
    if (!icon.isNull()) action->setIcon(icon);
  }
}

}  // namespace app
