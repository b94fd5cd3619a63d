/*
 * Paints small pictures with QPainter calls, in two sizes. Draw opens a transparent 16 × 16
 * picture and hands its painter to a callback; the icon lists, the striped flags and the extension
 * chevron go through it. Action icons are 24 × 24 instead: DrawActionIcon looks a name up in a
 * table of paint functions and runs the one found, and DrawnActionIconNames lists the keys of the
 * same table, so each name it gives has a picture. The two lists are addressed by position, so an
 * index must stay where it is, and unused positions stay null pictures.
 */
#include "app/ui/icon_drawing/drawn_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

#include "app/ui/icon_drawing/brand_colours.h"

namespace app {
namespace {

// Side of the pictures made by Draw. The coordinates in its callbacks are written for this size
// and do not scale with it.
constexpr int kSize = 16;

// The callback gets an antialiasing painter over a fully transparent ground; whatever it leaves
// unpainted stays see-through.
QPixmap Draw(const std::function<void(QPainter&)>& Paint) {
  QPixmap picture(kSize, kSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  Paint(painter);
  return picture;
}

QPen Pen(const QColor& Colour, qreal Width) {
  return QPen(Colour, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Sets its own pen and leaves it set, so a caller that draws a frame in another pen does so before
// the tick.
void Tick(QPainter& P, const QColor& Colour) {
  P.setPen(Pen(Colour, 2.5));
  P.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
}

// Horizontal (or vertical) stripes of equal size.
QPixmap Stripes(std::initializer_list<QColor> Colours, bool Vertical) {
  // The stripes share a field of 14 × 10 that starts at (1, 3). Three horizontal ones are 10 / 3
  // high and start at y 3, 6.33 and 9.67; the divisors are floating point, so no rounding gap
  // opens between them. The same colour twice in a row makes a stripe of double height.
  return Draw([&](QPainter& P) {
    const int n = static_cast<int>(Colours.size());
    int i = 0;
    for (const QColor& colour : Colours) {
      const QRectF band = Vertical ? QRectF(1 + i * 14.0 / n, 3, 14.0 / n, 10)
                                   : QRectF(1, 3 + i * 10.0 / n, 14, 10.0 / n);
      P.fillRect(band, colour);
      ++i;
    }
    P.setPen(QColor(90, 90, 90));
    // The frame runs on half pixels: its one-pixel line centred on x 0.5 covers 0 to 1, just
    // outside the stripes that begin at x 1.
    P.drawRect(QRectF(0.5, 2.5, 15, 11));
  });
}

// A magnifying glass at the lower right with a sign in its lens.
void Magnifier(QPainter& P, const QPen& Line, const QString& Sign) {
  // Laid out for the 24 × 24 action icons: the handle ends at (22, 22), outside a 16 × 16 picture.
  // Pen and brush stay changed afterwards, so callers paint their own parts first and the filled
  // lens covers what lies under it.
  P.setPen(Line);
  P.setBrush(QColor(220, 235, 250));
  P.drawEllipse(QRectF(8, 8, 10, 10));
  P.setPen(QPen(kBrand, 2.5, Qt::SolidLine, Qt::RoundCap));
  P.drawLine(QPointF(17, 17), QPointF(22, 22));
  // An empty sign leaves the lens blank. Any other sign gets the horizontal bar, which alone is
  // the minus; "+" adds the upright and "*" a square around the bar, filled in the lens colour
  // because that brush is still set.
  if (Sign.isEmpty()) return;
  P.setPen(QPen(kBrand, 1.5));
  P.drawLine(QPointF(10.5, 13), QPointF(15.5, 13));
  if (Sign == "+") P.drawLine(QPointF(13, 10.5), QPointF(13, 15.5));
  if (Sign == "*") P.drawRect(QRectF(10.5, 10.5, 5, 5));
}

using Paint = std::function<void(QPainter&)>;

// The table is built on the first call and kept for the rest of the run. Each painter captures the
// pen by value: the local pen is gone once this function returns, while the painters live on in
// the static map.
const std::map<QString, Paint>& ActionPainters() {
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
         // y takes 12 and 18, x takes 6 and 11 (16 is past the limit), which gives two rows of two
         // keys.
         for (int y = 12; y <= 18; y += 6) {
           for (int x = 6; x <= 15; x += 5) p.drawRect(QRectF(x, y, 3, 3));
         }
       }},
      {"actPrintPreview",
       [line](QPainter& p) {
         p.setPen(line);
         p.setBrush(Qt::white);
         p.drawRect(QRectF(3, 2, 13, 17));
         // Without a brush the ring stays open and the sheet's edge shows through it; the white of
         // the sheet would otherwise fill it.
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
         // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
         // The arc starts at 30° and runs 300° to 330°, so a gap of 60° stays open at the right,
         // next to the arrow head.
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
         // The dashed pen serves the frame only; Magnifier sets its own pen and then covers the
         // frame's lower right corner with the lens.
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
         // Starts at 60° and runs 280° to 340°, which leaves 80° open at the upper right for the
         // arrow head.
         p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
         p.drawPolyline(QPolygonF({{16, 2}, {17, 6}, {13, 7}}));
       }},
  };
  return icons;
}

}  // namespace

// The list starts as Count null pictures and single positions are then filled, so a position
// without a drawing here stays null.
QList<QPixmap> DrawMainIcons(int32_t Count) {
  QList<QPixmap> icons(Count, QPixmap());
  const auto set = [&](int32_t Index, QPixmap Picture) {
    // An index at or past Count is dropped, so a shorter list is allowed. The picture has been
    // drawn by then all the same, as it is an argument of the call.
    if (Index < Count) icons[Index] = std::move(Picture);
  };
  set(10, Draw([](QPainter& P) { Tick(P, QColor(0, 140, 0)); }));
  set(11, Draw([](QPainter& P) {
        P.setPen(Pen(QColor(60, 60, 60), 1));
        P.drawRect(QRectF(1.5, 1.5, 13, 13));
        // Drawn after the box, with strokes wide enough to stand out against its thin outline.
        Tick(P, QColor(0, 80, 231));
      }));
  set(12, Draw([](QPainter& P) {
        P.setPen(Pen(QColor(220, 0, 0), 2.5));
        P.drawLine(QPointF(4, 4), QPointF(12, 12));
        P.drawLine(QPointF(12, 4), QPointF(4, 12));
      }));
  set(13, Draw([](QPainter& P) {
        P.setPen(Pen(QColor(200, 0, 0), 2));
        P.drawEllipse(QRectF(2, 2, 12, 12));
        P.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
      }));
  set(14, Draw([](QPainter& P) {
        P.setPen(Pen(QColor(60, 60, 60), 1));
        P.setBrush(Qt::white);
        P.drawRect(QRectF(1.5, 2.5, 13, 12));
        // The red strip fits inside the outline: the one-pixel line on x 1.5 and 14.5 covers 1 to
        // 2 and 14 to 15, and the strip fills 2 to 14.
        P.fillRect(QRectF(2, 3, 12, 3), QColor(220, 0, 0));
        for (int y : {8, 11})
          for (int x : {4, 7, 10}) P.fillRect(QRectF(x, y, 2, 2), QColor(60, 60, 60));
      }));
  set(15, Draw([](QPainter& P) {
        P.setPen(Pen(QColor(60, 60, 60), 1.5));
        P.drawLine(QPointF(2, 8), QPointF(14, 8));
        P.drawPolyline(QPolygonF({QPointF(5, 5), QPointF(2, 8), QPointF(5, 11)}));
        P.drawPolyline(QPolygonF({QPointF(11, 5), QPointF(14, 8), QPointF(11, 11)}));
      }));
  set(17, Draw([](QPainter& P) {
        P.setPen(Pen(QColor(120, 60, 20), 1.2));
        P.setBrush(QColor(240, 220, 180));
        P.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(8, 2), QPointF(14, 8)}));
        P.drawRect(QRectF(4, 8, 8, 6));
      }));
  set(18, Draw([](QPainter& P) {
        P.setPen(Pen(QColor(60, 60, 60), 1.2));
        P.setBrush(Qt::white);
        P.drawRect(QRectF(1.5, 3.5, 13, 9));
        // An open polyline is not filled, so the white brush still set does not matter here.
        P.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
      }));
  set(19, Draw([](QPainter& P) {
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(0, 80, 231));
        P.drawEllipse(QRectF(5, 1.5, 6, 6));
        P.drawRoundedRect(QRectF(3, 8.5, 10, 6.5), 3, 3);
      }));
  set(21, Draw([](QPainter& P) {
        P.setPen(Pen(QColor(60, 60, 60), 1));
        P.setBrush(Qt::white);
        P.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(10, 1.5), QPointF(12.5, 4),
                                 QPointF(12.5, 14.5), QPointF(3.5, 14.5)}));
        for (int y : {6, 8, 10, 12}) P.drawLine(QPointF(5.5, y), QPointF(10.5, y));
      }));
  set(28, Draw([](QPainter& P) {
        P.setPen(Pen(QColor(60, 60, 60), 1));
        P.setBrush(QColor(220, 220, 220));
        P.drawRect(QRectF(1.5, 6.5, 13, 7));
        P.setBrush(Qt::white);
        P.drawRect(QRectF(4.5, 1.5, 7, 5));
        P.fillRect(QRectF(10, 9, 3, 2), QColor(0, 140, 0));
      }));
  set(30, Draw([](QPainter& P) {
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(40, 40, 40));
        QPainterPath handset;
        handset.addRoundedRect(QRectF(2, 3, 12, 4), 2, 2);
        handset.addRect(QRectF(5, 6, 6, 7));
        // The two shapes overlap between y 6 and 7. A path fills by the odd-even rule unless told
        // otherwise, which would leave that overlap empty; simplified() merges both into one
        // outline first.
        P.drawPath(handset.simplified());
      }));
  set(39, Draw([](QPainter& P) {
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(0, 51, 153));
        P.drawEllipse(QRectF(1, 1, 14, 14));
        P.setPen(Pen(QColor(255, 204, 0), 1.6));
        P.drawPolyline(QPolygonF(
            {QPointF(10.5, 4.5), QPointF(6, 4.5), QPointF(6, 11.5), QPointF(10.5, 11.5)}));
        P.drawLine(QPointF(6, 8), QPointF(9.5, 8));
      }));
  return icons;
}

QList<QPixmap> DrawToolbarIcons() {
  // Positions 0 to 8 stay null here; the flags take 9 to 13. The language button picks its picture
  // by this index.
  QList<QPixmap> icons(14, QPixmap());
  icons[9] = Draw([](QPainter& P) {
    P.fillRect(QRectF(1, 3, 14, 10), QColor(1, 33, 105));
    // The white cross comes first and the narrower red one on top of it: 3 against 1.5 wide leaves
    // a white edge of 0.75 on either side.
    P.setPen(Pen(Qt::white, 3));
    P.drawLine(QPointF(8, 3), QPointF(8, 13));
    P.drawLine(QPointF(1, 8), QPointF(15, 8));
    P.setPen(Pen(QColor(200, 16, 46), 1.5));
    P.drawLine(QPointF(8, 3), QPointF(8, 13));
    P.drawLine(QPointF(1, 8), QPointF(15, 8));
  });
  icons[10] = Stripes({QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)}, false);
  // Four equal stripes with the two middle ones alike read as three in the ratio 1 : 2 : 1.
  icons[11] = Stripes(
      {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)}, false);
  icons[12] = Stripes({QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true);
  icons[13] = Stripes({Qt::white, QColor(0, 57, 166), QColor(213, 43, 30)}, false);
  return icons;
}

QStringList DrawnActionIconNames() {
  QStringList names;
  // A map walks its keys in sorted order, so the names come out sorted and not in the order they
  // are written in the table.
  for (const auto& [name, paint] : ActionPainters()) names << name;
  return names;
}

QPixmap DrawActionIcon(const QString& ActionName) {
  const auto found = ActionPainters().find(ActionName);
  if (found == ActionPainters().end()) return {};
  // Not made by Draw, whose pictures are 16 wide: the table's painters use coordinates up to 22.
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  found->second(painter);
  painter.end();
  return picture;
}

QPixmap DrawToolbarExtensionIcon(Qt::Orientation Orientation) {
  return Draw([Orientation](QPainter& P) {
    // Drawn pointing right; a vertical bar's turns a quarter clockwise to point down.
    if (Orientation == Qt::Vertical) {
      // The turn alone would carry the drawing left of the picture, so the origin first moves to
      // the right edge. A point (x, y) then lands on (16 - y, x): the first tip goes from (7.5, 8)
      // to (8, 7.5), the second from (12.5, 8) to (8, 12.5), below it.
      P.translate(kSize, 0);
      P.rotate(90);
    }
    P.setPen(Pen(QColor(53, 54, 55), 1.5));
    // Two chevrons, each 4 wide, spanning x 3.5 to 7.5 and 8.5 to 12.5.
    for (const qreal x : {3.5, 8.5})
      P.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12)}));
  });
}

}  // namespace app
