#pragma once
// The start page's title panel: the title picture painted straight into the window at the
// panel's size, on its ground, whenever the panel paints. A picture of the panel's size kept
// beside the window's own pixels would cost the program's start a second page-sized buffer to
// fill and copy before the first paint.

#include <QLabel>

namespace app {

class TTitlePicture : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* Event) override;
};

}  // namespace app
