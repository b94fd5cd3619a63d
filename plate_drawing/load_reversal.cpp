/*
 * Reverses a load when its arrow is picked. The arrow's number selects a row of accessors, through
 * which the stored sign and the entered value are both negated in the project. The drawing itself
 * is not touched: the arrow turns when the marks are next computed.
 */
#include "plate_drawing/load_reversal.h"

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"

namespace plate_drawing {
namespace {

using Loads = anchormodel::TCustomBelastung;
using Signs = anchormodel::TCustomLastenPositions;

// The rows must follow the arrow numbers in kRows of the load marks. Design rows negate the
// entered value, such as GetN, and leave the permanent and variable parts alone.
struct ReversalRow {
  int32_t (Signs::*GetSign)() const;
  void (Signs::*SetSign)(int32_t);
  double (Loads::*GetValue)() const;
  void (Loads::*SetValue)(double);
};

// In arrow order, from kFirstLoadArrow.
const ReversalRow kReversals[kLastLoadArrow - kFirstLoadArrow + 1] = {
    {&Signs::GetNd, &Signs::SetNd, &Loads::GetN, &Loads::SetN},
    {&Signs::GetVyd, &Signs::SetVyd, &Loads::GetVy, &Loads::SetVy},
    {&Signs::GetVzd, &Signs::SetVzd, &Loads::GetVz, &Loads::SetVz},
    {&Signs::GetMxd, &Signs::SetMxd, &Loads::GetMx, &Loads::SetMx},
    {&Signs::GetMyd, &Signs::SetMyd, &Loads::GetMy, &Loads::SetMy},
    {&Signs::GetMzd, &Signs::SetMzd, &Loads::GetMz, &Loads::SetMz},
    {&Signs::GetNg, &Signs::SetNg, &Loads::GetNg, &Loads::SetNg},
    {&Signs::GetVyg, &Signs::SetVyg, &Loads::GetVyg, &Loads::SetVyg},
    {&Signs::GetVzg, &Signs::SetVzg, &Loads::GetVzg, &Loads::SetVzg},
    {&Signs::GetMxg, &Signs::SetMxg, &Loads::GetMxg, &Loads::SetMxg},
    {&Signs::GetMyg, &Signs::SetMyg, &Loads::GetMyg, &Loads::SetMyg},
    {&Signs::GetMzg, &Signs::SetMzg, &Loads::GetMzg, &Loads::SetMzg},
    {&Signs::GetNq, &Signs::SetNq, &Loads::GetNq, &Loads::SetNq},
    {&Signs::GetVyq, &Signs::SetVyq, &Loads::GetVyq, &Loads::SetVyq},
    {&Signs::GetVzq, &Signs::SetVzq, &Loads::GetVzq, &Loads::SetVzq},
    {&Signs::GetMxq, &Signs::SetMxq, &Loads::GetMxq, &Loads::SetMxq},
    {&Signs::GetMyq, &Signs::SetMyq, &Loads::GetMyq, &Loads::SetMyq},
    {&Signs::GetMzq, &Signs::SetMzq, &Loads::GetMzq, &Loads::SetMzq},
};

}  // namespace

bool ReverseLoad(anchormodel::TParameters& Params, int32_t ArrowSortOrder) {
  // A number outside the table changes nothing.
  if (ArrowSortOrder < kFirstLoadArrow || ArrowSortOrder > kLastLoadArrow) return false;
  const ReversalRow& row = kReversals[ArrowSortOrder - kFirstLoadArrow];
  // Sign and value change together, since the marks take the direction from one and may take the
  // place from the other. With a value of zero the sign still flips, so the arrow of an empty load
  // can be turned.
  Signs& signs = *Params.GetPosLasten();
  Loads& loads = *Params.GetBelastung();
  (signs.*row.SetSign)(-(signs.*row.GetSign)());
  (loads.*row.SetValue)(-(loads.*row.GetValue)());
  return true;
}

// Gives the arrow number that belongs to a label, or 0 if it is no load label. Arrow numbers run
// on without gaps while label numbers skip some, hence the different steps: 10070 gives 10095, and
// 10072 gives 10096.
int32_t ArrowOfLoadLabel(int32_t LabelSortOrder) {
  if (LabelSortOrder >= 10034 && LabelSortOrder <= 10039) return LabelSortOrder + 50;
  if (LabelSortOrder >= 10065 && LabelSortOrder <= 10070) return LabelSortOrder + 25;
  if (LabelSortOrder >= 10072 && LabelSortOrder <= 10077) return LabelSortOrder + 24;
  return 0;
}

}  // namespace plate_drawing
