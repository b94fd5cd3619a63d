#include "app/ui/session/app_pictures.h"

#include <QAction>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <span>

#include "app/ui/session/window_layout.h"

namespace app {
namespace {

const QColor kBrand(0, 70, 140);
const QColor kBrandLight(90, 150, 210);
const QColor kAccent(230, 120, 20);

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
  PaintRod(p, QPointF(12, 10), 90, kAccent);
  p.setPen(Qt::white);
  p.setFont(QFont("Liberation Sans", 11, QFont::Bold));
  p.drawText(QRectF(0, 92, 1005, 18), Qt::AlignCenter, "Brimlow - bonded anchors, sample data");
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

// A magnifying glass at the lower right with a sign in its lens.
void Magnifier(QPainter& P, const QPen& Line, const QString& Sign) {
  P.setPen(Line);
  P.setBrush(QColor(220, 235, 250));
  P.drawEllipse(QRectF(8, 8, 10, 10));
  P.setPen(QPen(kBrand, 2.5, Qt::SolidLine, Qt::RoundCap));
  P.drawLine(QPointF(17, 17), QPointF(22, 22));
  if (Sign.isEmpty()) return;
  P.setPen(QPen(kBrand, 1.5));
  P.drawLine(QPointF(10.5, 13), QPointF(15.5, 13));
  if (Sign == "+") P.drawLine(QPointF(13, 10.5), QPointF(13, 15.5));
  if (Sign == "*") P.drawRect(QRectF(10.5, 10.5, 5, 5));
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
  using Paint = std::function<void(QPainter&)>;
  const QPen line(kBrand, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  static const std::map<QString, Paint> icons = {
      {"actNewProject",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(Qt::white);
         p.drawPolygon(QPolygonF({{5, 2}, {15, 2}, {19, 6}, {19, 22}, {5, 22}}));
         p.drawLine(QPointF(12, 9), QPointF(12, 17));
         p.drawLine(QPointF(8, 13), QPointF(16, 13));
       }},
      {"actOpenProject",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(QColor(250, 210, 110));
         p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 20}, {2, 20}}));
       }},
      {"actSaveProject",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(kBrandLight);
         p.drawRect(QRectF(3, 3, 18, 18));
         p.setBrush(Qt::white);
         p.drawRect(QRectF(7, 3, 10, 6));
       }},
      {"actSaveProjectAs",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(kBrandLight);
         p.drawRect(QRectF(3, 3, 15, 15));
         p.setPen(QPen(kAccent, 2));
         p.drawLine(QPointF(13, 21), QPointF(21, 13));
       }},
      {"actCloseProject",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(Qt::white);
         p.drawRect(QRectF(4, 2, 15, 20));
         p.setPen(QPen(QColor(190, 40, 30), 2));
         p.drawLine(QPointF(8, 8), QPointF(15, 16));
         p.drawLine(QPointF(15, 8), QPointF(8, 16));
       }},
      {"actCalcProject",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(QColor(230, 230, 230));
         p.drawRect(QRectF(4, 2, 16, 20));
         p.setBrush(QColor(140, 200, 140));
         p.drawRect(QRectF(6, 4, 12, 5));
         for (int y = 12; y <= 18; y += 6) {
           for (int x = 6; x <= 15; x += 5) p.drawRect(QRectF(x, y, 3, 3));
         }
       }},
      {"actPrintPreview",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(Qt::white);
         p.drawRect(QRectF(3, 2, 13, 17));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QRectF(10, 10, 8, 8));
         p.drawLine(QPointF(17, 17), QPointF(22, 22));
       }},
      {"actShowAboutDialog",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(kBrandLight);
         p.drawEllipse(QRectF(3, 3, 18, 18));
         p.setPen(QPen(Qt::white, 2.2));
         p.drawLine(QPointF(12, 10), QPointF(12, 17));
         p.drawPoint(QPointF(12, 7));
       }},
      {"actGoToWebsite",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(QColor(200, 230, 250));
         p.drawEllipse(QRectF(3, 3, 18, 18));
         p.drawLine(QPointF(3, 12), QPointF(21, 12));
         p.drawEllipse(QRectF(8, 3, 8, 18));
       }},
      {"actInternetUpdate",
       [line](QPainter& p) {
         p.setPen(QPen(QColor(0, 140, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 300 * 16);
         p.drawLine(QPointF(19, 4), QPointF(19, 9));
         p.drawLine(QPointF(19, 9), QPointF(14, 9));
       }},
      {"actExitProgram",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(QColor(230, 230, 230));
         p.drawRect(QRectF(4, 2, 11, 20));
         p.setPen(QPen(QColor(190, 40, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(11, 12), QPointF(22, 12));
         p.drawLine(QPointF(18, 8), QPointF(22, 12));
         p.drawLine(QPointF(18, 16), QPointF(22, 12));
       }},
      {"actZoomIn", [line](QPainter& p) { Magnifier(p, line, "+"); }},
      {"actZoomOut", [line](QPainter& p) { Magnifier(p, line, "-"); }},
      {"actZoomAlles", [line](QPainter& p) { Magnifier(p, line, "*"); }},
      {"actZoomFenster",
       [line](QPainter& p) {
         p.setPen(QPen(kBrand, 1.2, Qt::DashLine));
         p.drawRect(QRectF(2, 2, 14, 11));
         Magnifier(p, line, "");
       }},
      {"actZoomAnkerplatte",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(QColor(200, 200, 200));
         p.drawRect(QRectF(3, 3, 13, 13));
         p.setBrush(kAccent);
         for (const QPointF corner :
              {QPointF(6, 6), QPointF(13, 6), QPointF(6, 13), QPointF(13, 13)})
           p.drawEllipse(corner, 1.5, 1.5);
         Magnifier(p, line, "");
       }},
      {"actZoomOriginal",
       [line](QPainter& p) {
         p.setPen(line);
         p.drawLine(QPointF(4, 20), QPointF(20, 20));
         p.drawLine(QPointF(4, 20), QPointF(4, 4));
         p.drawLine(QPointF(4, 20), QPointF(14, 10));
       }},
      {"actZoomPan",
       [line](QPainter& p) {
         p.setPen(line);
         for (const auto& [a, b] : {std::pair{QPointF(12, 2), QPointF(12, 22)},
                                    std::pair{QPointF(2, 12), QPointF(22, 12)}})
           p.drawLine(a, b);
         p.drawPolyline(QPolygonF({{9, 5}, {12, 2}, {15, 5}}));
         p.drawPolyline(QPolygonF({{9, 19}, {12, 22}, {15, 19}}));
         p.drawPolyline(QPolygonF({{5, 9}, {2, 12}, {5, 15}}));
         p.drawPolyline(QPolygonF({{19, 9}, {22, 12}, {19, 15}}));
       }},
      {"actZoomRotate",
       [line](QPainter& p) {
         p.setPen(line);
         p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
         p.drawPolyline(QPolygonF({{16, 2}, {17, 6}, {13, 7}}));
       }},
  };
  const auto found = icons.find(ActionName);
  if (found == icons.end()) return {};
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  found->second(painter);
  painter.end();
  return QIcon(picture);
}

void AssignActionIcons(QWidget& Widget) {
  for (QAction* action : Widget.actions()) {
    const QIcon icon = ActionIcon(action->objectName());
    if (!icon.isNull()) action->setIcon(icon);
  }
}

}  // namespace app
