/*
 * Supplies the window's pictures, either taken from the stored icon table or painted at run time.
 * Header badges are looked up by tag and exact size and drawn when no entry fits; action icons are
 * looked up by the action's object name. The title picture is painted straight onto the caller's
 * painter.
 */
#include "app/ui/session/app_pictures.h"

#include <QAction>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "app/ui/icon_drawing/brand_colours.h"
#include "app/ui/icon_drawing/header_pictures.h"
#include "app/ui/session/icon_table.h"

namespace app {
namespace {

// A push-button-like area of the title picture.
void PaintArea(QPainter& P, const QRectF& Area, const QString& Text) {
  // Border, corners and text all follow the area's height: 33 high gives a 1.65 pen, a 6.6 radius
  // and a 13 pixel font. The font size is held at 1 or more because Qt rejects a pixel size of
  // zero.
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
  if (Name == "AppHeader") return StoredImage(TIconSet::Picture, kHeaderPictureIndex);
  if (Name == "AppAd") return StoredImage(TIconSet::Picture, kAdvertPictureIndex);
  // An unknown name gives a null image.
  return {};
}

QImage AdvertSmallPicture() {
  return StoredImage(TIconSet::Picture, kAdvertSmallIndex);
}

void PaintAppFront(QPainter& Painter, const QRectF& Target) {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Moved before scaling, so the offset stays in the caller's units. Width and height scale
  // separately: a target of 1992 × 568 stretches the picture to double width.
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
  for (const TStoredIcon& icon : StoredIcons()) {
    if (icon.Set == TIconSet::HeaderBadge && icon.Index == Tag && icon.Width == Size.width() &&
        icon.Height == Size.height())
      return StoredPicture(icon);
  }
  // A size the band does not use.
  return DrawHeaderBadge(Tag, Size);
}

QIcon ActionIcon(const QString& ActionName) {
  for (const TStoredIcon& icon : StoredIcons()) {
    if (icon.Set == TIconSet::Action && ActionName == QLatin1String(icon.Name))
      return QIcon(StoredPicture(icon));
  }
  return {};
}

// Call it after the actions are added to the widget and have their object names; an action without
// a stored icon keeps the one it has.
void AssignActionIcons(QWidget& Widget) {
  for (QAction* action : Widget.actions()) {
    const QIcon icon = ActionIcon(action->objectName());
    if (!icon.isNull()) action->setIcon(icon);
  }
}

}  // namespace app
