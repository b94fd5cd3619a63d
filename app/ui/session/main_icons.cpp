#include "app/ui/session/main_icons.h"

#include <QImage>
#include <algorithm>

#include "app/ui/session/icon_table.h"

namespace app {
namespace {

// The length of Set's list as drawn: up to its last picture.
int32_t StoredCount(TIconSet Set) {
  int32_t count = 0;
  for (const TStoredIcon& icon : StoredIcons())
    if (icon.Set == Set) count = std::max(count, icon.Index + 1);
  return count;
}

// The first Count pictures of Set by their index.
anchormodel::ImageList StoredList(TIconSet Set, int32_t Count) {
  anchormodel::ImageList icons(Count, QPixmap());
  for (const TStoredIcon& icon : StoredIcons()) {
    if (icon.Set == Set && icon.Index < Count) icons[icon.Index] = StoredPicture(icon);
  }
  return icons;
}

}  // namespace

QPixmap StoredPicture(const TStoredIcon& Icon) {
  // Read-only over the table's bytes; the pixmap takes a copy.
  const QImage image(Icon.Pixels, Icon.Width, Icon.Height, Icon.BytesPerLine,
                     static_cast<QImage::Format>(Icon.Format));
  return QPixmap::fromImage(image);
}

anchormodel::ImageList MainIcons(int32_t Count) {
  return StoredList(TIconSet::Main, Count);
}

anchormodel::ImageList ToolbarIcons() {
  return StoredList(TIconSet::Toolbar, StoredCount(TIconSet::Toolbar));
}

QPixmap ToolbarExtensionIcon(Qt::Orientation Orientation) {
  const int32_t index = Orientation == Qt::Vertical ? 1 : 0;
  for (const TStoredIcon& icon : StoredIcons())
    if (icon.Set == TIconSet::ToolbarExtension && icon.Index == index) return StoredPicture(icon);
  return {};
}

}  // namespace app
