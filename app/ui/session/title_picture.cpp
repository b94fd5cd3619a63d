#include "app/ui/session/title_picture.h"

#include <QColor>
#include <QPainter>

#include "app/ui/session/app_pictures.h"
#include "app/ui/session/window_layout.h"

namespace app {
namespace {

// The start page's ground around the title picture: 16315632 as blue-green-red.
const QColor kIntroGround(240, 244, 248);

}  // namespace

void TTitlePicture::paintEvent(QPaintEvent* Event) {
  QLabel::paintEvent(Event);
  const TIntroLayout layout = LayOutIntro(size(), kAppFrontSize);
  if (layout.Picture.isEmpty()) return;
  QPainter painter(this);
  // The panel's 2-pixel border on the right and at the bottom keeps the panel's own colour.
  painter.fillRect(rect().adjusted(0, 0, -2, -2), kIntroGround);
  PaintAppFront(painter, layout.Picture);
}

}  // namespace app
