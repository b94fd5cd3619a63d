/*
 * Holds the rules of the grid from which an anchor layout or its slotted holes are picked. A
 * column stands for a layout type, row 1 for that type without slotted holes, and the rows below
 * for the bit sets in the table. A picker is built from a request, says where the form stands and
 * which cells it offers, and turns a click into the choice that Result returns. In layout mode a
 * click can change the type, in slotted-hole mode just the bit set.
 */
#include "app/dialogs/langloch_picker.h"

#include <algorithm>
#include <array>

#include "language/text_ids.h"
#include "platform/exception.h"

namespace app {
namespace {

constexpr int32_t kMaxRows = 7;

// The bit sets of rows 2 to 7 of the layout types 2 to 8; 0 marks a row the type lacks.
constexpr std::array<std::array<int32_t, kMaxRows - 1>, 7> kSlottedHoleValues = {{
    {2, 1, 66, 129, 0, 0},           // 2: two anchors side by side
    {128, 64, 129, 66, 0, 0},        // 3: two anchors one above the other
    {4, 1, 6, 3, 0, 0},              // 4: three in a row
    {256, 64, 384, 192, 0, 0},       // 5: three in a column
    {10, 5, 192, 768, 771, 204},     // 6: four anchors
    {3072, 192, 3840, 960, 42, 21},  // 7: two columns of three
    {36, 9, 54, 27, 448, 3584},      // 8: three columns of two
}};

bool IsPickerType(int32_t Typ) {
  return Typ >= 1 && Typ <= kLanglochColumnCount;
}

}  // namespace

// The counts include row 1, so types 2 to 5 have four bit sets and types 6 to 8 have six, matching
// the non-zero entries of the table. Other types throw, so check a type of unknown origin first.
int32_t LanglochRowCount(int32_t Typ) {
  if (Typ == 1 || Typ == 9) return 1;
  if (Typ >= 2 && Typ <= 5) return 5;
  if (Typ >= 6 && Typ <= 8) return 7;
  throw platform::EAssertionFailed("ungültiger Typ");
}

int32_t LanglochButtonValue(const TLanglochCell& Cell) {
  // Must run before LanglochRowCount, which throws for a column such as 0 or 10, and keeps both
  // table indices from going negative. Column 6, row 3 reads entry [4][1], which is 5.
  if (Cell.Column < 2 || Cell.Column > 8 || Cell.Row < 2) return 0;
  if (Cell.Row > LanglochRowCount(Cell.Column)) return 0;
  return kSlottedHoleValues[Cell.Column - 2][Cell.Row - 2];
}

bool LanglochValueOffered(int32_t Typ, int32_t Value) {
  if (Value == 0) return true;
  // Keeps LanglochRowCount from throwing on an unknown type. For type 2, the value 129 is found in
  // row 5; type 4 has no such row and refuses it.
  if (!IsPickerType(Typ)) return false;
  for (int32_t row = 2; row <= LanglochRowCount(Typ); ++row) {
    if (LanglochButtonValue({Typ, row}) == Value) return true;
  }
  return false;
}

std::string LanglochButtonName(const TLanglochCell& Cell) {
  // Column 6, row 3 gives "sb63"; the name is unambiguous as long as both numbers have one digit.
  return "sb" + std::to_string(Cell.Column) + std::to_string(Cell.Row);
}

std::vector<TLanglochCell> LanglochCells() {
  std::vector<TLanglochCell> cells;
  for (int32_t column = 1; column <= kLanglochColumnCount; ++column) {
    for (int32_t row = 1; row <= LanglochRowCount(column); ++row) cells.push_back({column, row});
  }
  return cells;
}

TLanglochPicker::TLanglochPicker(const TLanglochRequest& Request)
    : FTyp(Request.Typ), FStart(Request.Start), FLanglochMode(Request.LanglochMode) {}

TLanglochPlacement TLanglochPicker::Placement(int32_t DesktopWidth, int32_t DesktopHeight) const {
  constexpr int32_t w = kLanglochButtonSize;
  TLanglochPlacement placement;
  if (!FLanglochMode) {
    placement.TopLeft = {std::min(FStart.X, DesktopWidth - kLanglochFormWidth), FStart.Y};
    // The visible part is a strip one button high across all columns, the first row of the grid.
    placement.Region = {
        {0, 0}, {0, w}, {kLanglochColumnCount * w, w}, {kLanglochColumnCount * w, 0}};
    return placement;
  }
  const int32_t t = FTyp;
  const int32_t n = LanglochRowCount(t);
  // The form moves left by the hidden columns, so that the visible one starts at the mouse
  // position. For type 4 that is three buttons, and the region then spans 3w to 4w across and five
  // buttons down.
  placement.TopLeft = {FStart.X - w * (t - 1),
                       std::min(FStart.Y, DesktopHeight - kLanglochFormHeight)};
  placement.Region = {{w * (t - 1), 0}, {w * (t - 1), w * n}, {w * t, w * n}, {w * t, 0}};
  return placement;
}

std::vector<TLanglochCell> TLanglochPicker::OfferedCells() const {
  std::vector<TLanglochCell> cells;
  if (!FLanglochMode) {
    for (int32_t column = 1; column <= kLanglochColumnCount; ++column) cells.push_back({column, 1});
    return cells;
  }
  for (int32_t row = 1; row <= LanglochRowCount(FTyp); ++row) cells.push_back({FTyp, row});
  return cells;
}

int32_t TLanglochPicker::CaptionTextId() const {
  return FLanglochMode ? text_id::kSlottedHoles : text_id::kAnchorGroup;
}

void TLanglochPicker::Click(const TLanglochCell& Cell) {
  // Cleared first, so that a layout click also reports no slotted holes.
  FRes = 0;
  if (FLanglochMode) {
    FRes = LanglochButtonValue(Cell);
  } else if (Cell.Row == 1 && IsPickerType(Cell.Column)) {
    FTyp = static_cast<uint8_t>(Cell.Column);
  }
  // Set for row 1 in slotted-hole mode too, where FRes is 0, so the caller can tell that the holes
  // are to be removed.
  FChosen = true;
}

TLanglochChoice TLanglochPicker::Result() const {
  return {FChosen, FTyp, FRes};
}

}  // namespace app
