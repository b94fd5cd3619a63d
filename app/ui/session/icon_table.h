#pragma once
// The pictures of app/ui/icon_drawing/drawn_icons.h as the build rendered them
// (tools/icon_table_gen): each picture's pixels as its image held them, shown without drawing.

#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <span>

namespace app {

// ToolbarExtension: index 0 for a horizontal bar, 1 for a vertical one. Picture: the pictures of
// app/ui/icon_drawing/header_pictures.h by the indices below; HeaderBadge: a badge by its tag.
enum class TIconSet : uint8_t { Main, Toolbar, Action, ToolbarExtension, Picture, HeaderBadge };
inline constexpr int32_t kHeaderPictureIndex = 0;
inline constexpr int32_t kAdvertPictureIndex = 1;
inline constexpr int32_t kAdvertSmallIndex = 2;

struct TStoredIcon {
  TIconSet Set;
  int32_t Index;     // in the Main and Toolbar lists
  const char* Name;  // of the action, for Action
  int32_t Width;
  int32_t Height;
  int32_t Format;  // QImage::Format
  int32_t BytesPerLine;
  const unsigned char* Pixels;
};

// Defined in the generated source.
std::span<const TStoredIcon> StoredIcons();

QPixmap StoredPicture(const TStoredIcon& Icon);
// The picture of that set and index, read-only over the table's bytes (a change copies them);
// a null image when the table has none.
QImage StoredImage(TIconSet Set, int32_t Index);

}  // namespace app
