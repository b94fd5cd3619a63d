#pragma once
// The main window's layout rules without widgets: where the start page draws its title
// picture and puts the New and Open panels, when the window is too large for the work area,
// and what the header band's badges say and open.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <span>
#include <string>
#include <vector>

namespace app {

// The start page for a title panel of Panel's size: the picture keeps its proportions and is
// centred; the New and Open panels lie on its two areas (their margins within the panel).
struct TIntroLayout {
  double Scale = 0;
  QRect Picture;  // where the picture is drawn, within the panel less its 2-pixel border
  QMargins NewProject;
  QMargins OpenProject;
};
TIntroLayout LayOutIntro(QSize Panel, QSize Picture);

// An advertising panel of Panel's width: the picture control across the top, its picture
// scaled to it keeping its proportions and centred; the small picture below, centred
// horizontally on the picture control.
struct TAdvertLayout {
  QRect Image;    // the picture control
  QRect Picture;  // where the picture is drawn within the panel
  QRect Small;
};
inline constexpr int kAdvertImageHeight = 120;
TAdvertLayout LayOutAdvert(int PanelWidth, QSize Picture, QSize Small);

// Window and work area are both in device-independent pixels: no further scaling by the
// screen's pixels per inch.
bool ExceedsWorkArea(QSize Window, QSize WorkArea);
// A window's frame (title bar and borders included) made to fit the work area: no larger than
// it, then moved inside it as little as needed. A frame that fits is answered unchanged.
QRect FrameFittedToWorkArea(QRect Frame, QRect WorkArea);

// One badge of the header band: its hint and the approval documents it opens (file names in
// the product documents folder).
struct THeaderBadge {
  const char* Hint;
  std::vector<std::string> Documents;
};
// The ten badges by tag 0..9, their hints those of kHeaderBadgeFaces.
std::span<const THeaderBadge> HeaderBadges();

}  // namespace app
