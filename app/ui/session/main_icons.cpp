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

// Read-only over the table's bytes.
QImage ImageOf(const TStoredIcon& Icon) {
  return QImage(Icon.Pixels, Icon.Width, Icon.Height, Icon.BytesPerLine,
                static_cast<QImage::Format>(Icon.Format));
}

}  // namespace

QPixmap StoredPicture(const TStoredIcon& Icon) {
  // The pixmap takes a copy.
  return QPixmap::fromImage(ImageOf(Icon));
}

QImage StoredImage(TIconSet Set, int32_t Index) {
  for (const TStoredIcon& icon : StoredIcons()) {
    if (icon.Set == Set && icon.Index == Index) return ImageOf(icon);
  }
  return {};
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
