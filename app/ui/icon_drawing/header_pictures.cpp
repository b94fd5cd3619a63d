/*
 * Paints the header band, its badges and two advertising pictures from shapes and text. PaintRod
 * is the shared part: the band and the larger advertising picture both place the same sign through
 * it, at different sizes. The badges are not painted into the band but come one by one from
 * DrawHeaderBadge, which takes the text from kHeaderBadgeFaces and the size from its caller.
 */
#include "app/ui/icon_drawing/header_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QString>
#include <algorithm>

#include "app/ui/icon_drawing/brand_colours.h"

namespace app {

void PaintRod(QPainter& P, QPointF Origin, qreal Size, const QColor& Colour) {
  // Shift, scale, pen and brush are put back by restore(), so callers go on in their own
  // coordinates.
  P.save();
  P.translate(Origin);
  // The sign is drawn in a box of 100 × 100 units; a Size of 56 makes each unit 0.56 pixels.
  P.scale(Size / 100, Size / 100);
  P.setPen(Qt::NoPen);
  P.setBrush(QColor(180, 180, 180));
  P.drawRect(QRectF(0, 55, 100, 45));  // concrete
  P.setBrush(Colour);
  P.drawRect(QRectF(44, 10, 12, 75));  // rod
  P.setPen(QPen(Qt::white, 2));
  // Eight slanted strokes from y 20 to y 76; the last ends at 80, still within the rod, which
  // reaches 85.
  for (int y = 20; y < 80; y += 8) P.drawLine(QPointF(44, y), QPointF(56, y + 4));
  P.restore();
}

QImage DrawHeaderPicture() {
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
  // Starts 18 pixels below the name, which is 14 high, so the lines do not touch.
  p.drawText(area.adjusted(0, 18, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
             "bonded anchors\nsample data");
  return image;
}

// The advertising picture: a mortar cartridge beside a rod set in concrete.
QImage DrawAdvertPicture() {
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

QImage DrawAdvertSmallPicture() {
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

QPixmap DrawHeaderBadge(int Tag, QSize Size) {
  QPixmap badge(Size);
  badge.fill(Qt::transparent);
  // Must come before the table is indexed by Tag; an empty size would also leave the painter
  // nothing to paint on.
  if (Tag < 0 || Tag >= static_cast<int>(kHeaderBadgeFaces.size()) || Size.isEmpty()) return badge;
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
  // The short fire classes get a third of the height, the longer numbers a sixth: 49 / 3 gives 16
  // pixels, 90 / 6 gives 15. Never below 6.
  font.setPixelSize(std::max(6, Size.height() / (fire ? 3 : 6)));
  p.setFont(font);
  p.drawText(seal, Qt::AlignCenter | Qt::TextWordWrap,
             QString::fromLatin1(kHeaderBadgeFaces[Tag].Hint).replace('-', "-\n"));
  return badge;
}

}  // namespace app
