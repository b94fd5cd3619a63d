/*
 * Works out positions and sizes from plain sizes and rectangles, and lists the header badges. The
 * layout functions keep no state and can be called in any order, so a caller can simply ask again
 * whenever its panel changes size. The badge list is the exception: a table built on the first
 * call and handed out as a view.
 */
#include "app/ui/session/window_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/ui/icon_drawing/header_pictures.h"

namespace app {
namespace {

// The title picture's areas are given on a grid of 996 × 568 over the whole picture.
constexpr double kGridWidth = 996;
constexpr double kGridHeight = 568;
// Between an advertising picture and its small picture.
constexpr int kAdvertGap = 4;

int Trunc(double Value) {
  return static_cast<int>(std::trunc(Value));
}

}  // namespace

TIntroLayout LayOutIntro(QSize Panel, QSize Picture) {
  TIntroLayout layout;
  const int w = Panel.width() - 2;
  const int h = Panel.height() - 2;
  // An empty panel or picture gives the default layout, whose Picture is empty; TTitlePicture
  // tests for that before painting. It also keeps the divisions below from dividing by zero.
  if (w <= 0 || h <= 0 || Picture.isEmpty()) return layout;
  // The smaller ratio fits both ways: a 1000 × 500 picture in a 1002 × 602 panel gets scale 1, x0
  // 0 and y0 50.
  const double s =
      std::min(static_cast<double>(w) / Picture.width(), static_cast<double>(h) / Picture.height());
  const int x0 = Trunc((w - Picture.width() * s) / 2);
  const int y0 = Trunc((h - Picture.height() * s) / 2);
  layout.Scale = s;
  layout.Picture = QRect(x0, y0, Trunc(s * Picture.width()), Trunc(s * Picture.height()));
  const double W = s * Picture.width();
  const double H = s * Picture.height();
  const int left = Trunc(x0 + W * 32 / kGridWidth);
  // A margin from the right edge, not a coordinate: 996 - 32 - 835 leaves an area 129 grid units
  // wide. Adding x0 works here too because the picture is centred.
  const int right = Trunc(x0 + W * 835 / kGridWidth);
  layout.NewProject =
      QMargins(left, Trunc(y0 + H * 186 / kGridHeight), right, Trunc(y0 + H * 349 / kGridHeight));
  layout.OpenProject =
      QMargins(left, Trunc(y0 + H * 245 / kGridHeight), right, Trunc(y0 + H * 290 / kGridHeight));
  return layout;
}

TAdvertLayout LayOutAdvert(int PanelWidth, QSize Picture, QSize Small) {
  TAdvertLayout layout;
  layout.Image = QRect(0, 0, std::max(0, PanelWidth), kAdvertImageHeight);
  if (!Picture.isEmpty()) {
    // Small pictures are enlarged too: 400 × 200 in a 300-wide panel becomes 240 × 120, 30 pixels
    // from the left.
    const QSize fitted = Picture.scaled(layout.Image.size(), Qt::KeepAspectRatio);
    layout.Picture = QRect(layout.Image.left() + (layout.Image.width() - fitted.width()) / 2,
                           layout.Image.top() + (layout.Image.height() - fitted.height()) / 2,
                           fitted.width(), fitted.height());
  }
  // QRect's bottom() is the last row inside, 119 here, so the small picture starts at 124.
  layout.Small = QRect(layout.Image.left() + (layout.Image.width() - Small.width()) / 2,
                       layout.Image.bottom() + 1 + kAdvertGap, Small.width(), Small.height());
  return layout;
}

bool ExceedsWorkArea(QSize Window, QSize WorkArea) {
  return Window.width() > WorkArea.width() || Window.height() > WorkArea.height();
}

QRect FrameFittedToWorkArea(QRect Frame, QRect WorkArea) {
  // Shrinking comes first: std::clamp needs its upper bound not below the lower one.
  QRect fitted(Frame.topLeft(), Frame.size().boundedTo(WorkArea.size()));
  fitted.moveLeft(std::clamp(fitted.left(), WorkArea.left(),
                             WorkArea.left() + WorkArea.width() - fitted.width()));
  fitted.moveTop(std::clamp(fitted.top(), WorkArea.top(),
                            WorkArea.top() + WorkArea.height() - fitted.height()));
  return fitted;
}

std::span<const THeaderBadge> HeaderBadges() {
  const auto& faces = kHeaderBadgeFaces;
  // Hints are paired with documents by position, so a change of order in kHeaderBadgeFaces must be
  // made here too.
  static const std::array<THeaderBadge, 10> badges = {{
      {faces[0].Hint, {"SAMPLE-EU_datasheet.pdf"}},
      {faces[1].Hint, {"SAMPLE-EU_datasheet.pdf"}},
      {faces[2].Hint, {"SAMPLE-EU_datasheet.pdf"}},
      {faces[3].Hint, {"SAMPLE-EU_datasheet.pdf"}},
      {faces[4].Hint, {"SAMPLE-EU_datasheet.pdf"}},
      {faces[5].Hint, {"SAMPLE-EU_datasheet.pdf"}},
      {faces[6].Hint, {"SAMPLE-EU_datasheet.pdf"}},
      {faces[7].Hint, {"SAMPLE-TR_datasheet.pdf"}},
      {faces[8].Hint, {"SAMPLE-F120_fire_report.pdf", "SAMPLE-F120_fire_annex.pdf"}},
      {faces[9].Hint, {"SAMPLE-F240_fire_report.pdf"}},
  }};
  return badges;
}

}  // namespace app
