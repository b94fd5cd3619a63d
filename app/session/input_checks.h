#pragma once
// The checks every change of the project passes: whether the input is plausible (with marks on
// the rows of the input trees), whether each anchor may be used, and which load components the
// anchor layout can take. They raise no messages of their own: what fails is recorded on the
// rows of the trees and in the plausibility list, and the window disables its calculation.

#include <cstdint>
#include <functional>
#include <string>

#include "app/input_rows/input_rows.h"
#include "objectlist/core/unilist_fwd.h"

namespace anchormodel {
class TExNav;
class TParameters;
}  // namespace anchormodel

namespace app {

class DuebelTree;
class InputTree;

// The name of the plausibility list's objects; their type id is the marked row id and their
// text property 0 the message.
inline constexpr char kPlausibilityObjectName[] = "error";

// Rebuilds the plausibility list and the Valid/Message marks of both input trees (either may be
// nullptr) from the project; true when nothing is implausible. Stored values that no editor
// could have written (stored_value_checks.h) are marked first.
bool CheckPlausibility(const anchormodel::TParameters& Params,
                       objectlist::TUniversalList& PlausibilityList, InputTree* Geometrie,
                       InputTree* Belastung, const TTextOfId& TextOf);

// The message of the plausibility list's first object; "" for an empty list.
std::string FirstPlausibilityMessage(const objectlist::TUniversalList& PlausibilityList);

// Sets IsOk and ErrorText of every row of the anchor tree. With plausible input every anchor
// of a known method runs the pre-selection and shows its first reason when rejected (an anchor
// of another method keeps its IsOk); otherwise every anchor is rejected with
// ImplausibleReason.
void CheckDuebelSuitability(anchormodel::TParameters& Params, anchormodel::TExNav& PreSelection,
                            DuebelTree& Tree, bool Plausible, const std::string& ImplausibleReason);

// Which loads the anchor layout can take (plate_drawing/load_taking_rules.h).
struct TLoadsTaken {
  bool ShearY = true;   // a shear load along y acts on the centre of the anchors taking it
  bool ShearZ = true;   // the same along z
  bool Torsion = true;  // a torsion moment Mx
};
TLoadsTaken LoadsTakenBy(const anchormodel::TParameters& Params);

// Zeroes the loads the layout cannot take (shear in y or z off the group's centre, torsion,
// and the plate's moments without a plate) and shows only the load rows that remain; Belastung
// may be nullptr.
void UpdateLoadComponents(anchormodel::TParameters& Params, const TLoadsTaken& Taken,
                          InputTree* Belastung);

}  // namespace app
