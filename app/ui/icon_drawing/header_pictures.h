#pragma once
// The project pages' own pictures as drawn in code: the header band with its ten badges and
// the advertising pictures. The build renders them once into the pixel table of
// app/ui/session/icon_table.h, which the window shows: their fonts and antialiased shapes cost
// an opened project a tenth of its start. This drawing stays their one source.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <array>

class QPainter;

namespace app {

// One badge of the header band by its tag: its approval number or fire class, and its size.
struct THeaderBadgeFace {
  const char* Hint;
  int Width;
  int Height;
};
// Tags 0..9: seven European technical approvals, one evaluation report and the fire test
// classes F120 and F240 (sealed in red). Sample numbers of our sample product line.
inline constexpr std::array<THeaderBadgeFace, 10> kHeaderBadgeFaces = {{
    {"ETA-26/0101", 99, 90},
    {"ETA-26/0102", 99, 90},
    {"ETA-26/0103", 99, 90},
    {"ETA-26/0104", 99, 90},
    {"ETA-26/0105", 99, 90},
    {"ETA-26/0106", 99, 90},
    {"ETA-26/0107", 99, 90},
    {"ER-2601", 67, 62},
    {"F120", 51, 49},
    {"F240", 51, 49},
}};

// Where "AppHeader" writes its caption: under the sign, left of the badges the header band
// places over the picture from x 119 on, so that none of them covers it.
inline constexpr QRect kHeaderCaptionArea{2, 62, 114, 46};
// The small picture under each advertising picture, of its own size.
inline constexpr QSize kAdvertSmallSize{64, 16};

// A rod set in a bore hole, the sample product line's sign, in a box of Size × Size at Origin.
void PaintRod(QPainter& P, QPointF Origin, qreal Size, const QColor& Colour);

// "AppHeader" (1005 × 110), "AppAd" (77 × 89) and the small picture under it.
QImage DrawHeaderPicture();
QImage DrawAdvertPicture();
QImage DrawAdvertSmallPicture();
// Badge Tag (0..9) at Size: a seal with its approval number or fire class; a transparent
// picture for another tag.
QPixmap DrawHeaderBadge(int Tag, QSize Size);

}  // namespace app
