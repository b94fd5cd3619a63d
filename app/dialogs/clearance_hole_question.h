#pragma once
// The clearance-hole question: do the holes of the fixture keep the clearance-hole diameters
// of the standard table? Yes marks them as kept; No marks them as not kept and, since holes
// filled with mortar would count as kept, also clears that mark; Cancel changes nothing.

#include <array>
#include <cstdint>
#include <string>

#include "program_base/language_manager.h"

namespace anchormodel {
class TCustomGeometrie;
}

namespace app {

struct ClearanceHoleDiameters {
  int32_t Anchor;  // mm
  int32_t Hole;    // mm
};
// The standard table: the largest clearance hole for each anchor diameter.
inline constexpr std::array<ClearanceHoleDiameters, 12> kClearanceHoleTable = {{{6, 7},
                                                                                {8, 9},
                                                                                {10, 12},
                                                                                {12, 14},
                                                                                {14, 16},
                                                                                {16, 18},
                                                                                {18, 20},
                                                                                {20, 22},
                                                                                {22, 24},
                                                                                {24, 26},
                                                                                {27, 30},
                                                                                {30, 33}}};

// The grid's row height for the screen's pixels per inch: 20 pixels at 96, rounded up.
int32_t ClearanceHoleRowHeight(int32_t PixelsPerInch);

// Stores the answer, given as modal result (objectlist::mrYes, mrNo; anything else counts as
// cancelled). True when the project was written.
bool ApplyClearanceHoleAnswer(int32_t ModalResult, anchormodel::TCustomGeometrie& Geometrie);

struct ClearanceHoleTexts {
  std::string Caption;
  std::string Group;
  std::string Explanation;
  std::string AnchorRow;  // "ø Dübel [mm]"
  std::string HoleRow;    // "ø Loch [mm]"
  std::string Yes;
  std::string No;
  std::string Cancel;
};
ClearanceHoleTexts ClearanceHoleTextsOf(const program_base::TGetRes& GetRes);

}  // namespace app
