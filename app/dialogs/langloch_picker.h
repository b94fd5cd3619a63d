#pragma once
// The rules of the layout and slotted-hole picker: a pop-up of picture buttons in nine
// columns, one per rectangular layout type. Column k (left edge 35 (k - 1)) holds the pictures
// of layout type k, row 1 (top edge 0) the layout without slotted holes and the rows below one
// arrangement of slotted holes each. In layout mode only row 1 shows; in slotted-hole mode
// only the column of the current layout type. A click chooses and closes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen_point.h"

namespace app {

inline constexpr int32_t kLanglochButtonSize = 35;
inline constexpr int32_t kLanglochColumnCount = 9;
inline constexpr int32_t kLanglochFormWidth = kLanglochColumnCount * kLanglochButtonSize;  // 315
inline constexpr int32_t kLanglochFormHeight = 7 * kLanglochButtonSize;                    // 245
inline constexpr int32_t kLanglochStyleTag = 3;

// One picture button: the layout type (column, 1 to 9) and the row (1 = no slotted holes).
struct TLanglochCell {
  int32_t Column = 1;
  int32_t Row = 1;
  friend bool operator==(const TLanglochCell&, const TLanglochCell&) = default;
};

// The number of pictures in the column of a layout type: 1 for types 1 and 9, 5 for 2 to 5,
// 7 for 6 to 8. EAssertionFailed "ungültiger Typ" for any other type.
int32_t LanglochRowCount(int32_t Typ);
// The slotted-hole bit set of a picture (bits k - 1 and k + 5 belong to anchor k); 0 for row 1
// and for a cell the picker does not have.
int32_t LanglochButtonValue(const TLanglochCell& Cell);
// Whether the picker writes Value for layout type Typ: 0 (no slotted holes) for every type, else
// the bit set of one of the pictures in the type's column.
bool LanglochValueOffered(int32_t Typ, int32_t Value);
// "sb" with the column and row digits ("sb25").
std::string LanglochButtonName(const TLanglochCell& Cell);
// Every picture button of the picker, column by column, 43 in all.
std::vector<TLanglochCell> LanglochCells();

// What the opener hands the picker.
struct TLanglochRequest {
  uint8_t Typ = 0;            // the current layout type
  platform::TPoint Start;     // the mouse's screen position
  bool LanglochMode = false;  // true: slotted holes; false: layout
};

// What the picker answers after it closed.
struct TLanglochChoice {
  bool Chosen = false;  // a picture was clicked; closing without a click chooses nothing
  uint8_t Typ = 0;      // layout mode: the chosen type, else the request's
  int32_t Res = 0;      // slotted-hole mode: the chosen bit set, else 0
};

// Where the pop-up goes on the desktop and which part of its 315 x 245 client area shows (a
// polygon in client coordinates; the rest of the window is cut away).
struct TLanglochPlacement {
  platform::TPoint TopLeft;
  std::vector<platform::TPoint> Region;
};

class TLanglochPicker {
 public:
  explicit TLanglochPicker(const TLanglochRequest& Request = {});

  // In layout mode the strip of nine layout pictures at the mouse, moved left so that it ends
  // at the desktop's right edge when the mouse is nearer; in slotted-hole mode the column of
  // the current type with its left edge at the mouse, moved up so that the form ends at the
  // desktop's bottom. EAssertionFailed for slotted holes of a type outside 1 to 9.
  TLanglochPlacement Placement(int32_t DesktopWidth, int32_t DesktopHeight) const;
  // The buttons inside the shown part, top to bottom, left to right.
  std::vector<TLanglochCell> OfferedCells() const;
  int32_t CaptionTextId() const;

  // A click on a picture button; the caller closes the pop-up.
  void Click(const TLanglochCell& Cell);
  TLanglochChoice Result() const;

  uint8_t FTyp = 0;
  platform::TPoint FStart;
  bool FLanglochMode = false;
  int32_t FRes = 0;

 private:
  bool FChosen = false;
};

}  // namespace app
