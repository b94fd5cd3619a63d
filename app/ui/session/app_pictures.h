#pragma once
// The main window's own pictures, drawn in code: the header band of the project pages, the
// start page's title picture with its New and Open areas, the ten badges of the header band;
// and the toolbar's action icons, drawn by the build (app/ui/icon_drawing/drawn_icons.h).

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include "app/ui/icon_drawing/header_pictures.h"

class QPainter;
class QWidget;

namespace app {

// "AppHeader" (1005 × 110) and "AppAd" (77 × 89) by their names; an empty image for a name
// the program has no picture of.
QImage AppPicture(const QString& Name);
// The small picture under each advertising picture (kAdvertSmallSize).
QImage AdvertSmallPicture();

// The title picture "AppFront" is drawn straight into its place at any scale: its own size,
// and the painting into Target (the whole picture, scaled to Target's size).
inline constexpr QSize kAppFrontSize{3600, 2447};
void PaintAppFront(QPainter& Painter, const QRectF& Target);
// The ground of the New and Open areas of the title picture.
inline const QColor kAppFrontAreaColour{255, 255, 255};

// Badge Tag (0..9) of the header band at Size: a seal with its approval number or fire class.
QPixmap HeaderBadge(int Tag, QSize Size);

// The toolbar icon of the action with that object name; an empty icon for others.
QIcon ActionIcon(const QString& ActionName);
// Gives every action of Widget that has an icon of its own that icon.
void AssignActionIcons(QWidget& Widget);

}  // namespace app
