#pragma once
// The pictures of app/ui/icon_drawing/drawn_icons.h as the build rendered them
// (tools/icon_table_gen): each picture's pixels as its image held them, shown without drawing.

#include <QPixmap>
#include <cstdint>
#include <span>

namespace app {

// ToolbarExtension: index 0 for a horizontal bar, 1 for a vertical one.
enum class TIconSet : uint8_t { Main, Toolbar, Action, ToolbarExtension };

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

}  // namespace app
