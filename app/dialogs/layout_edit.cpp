/*
 * Turns a picker's answer into geometry values and runs the follow-up a layout change needs.
 * StoreLanglochChoice first drops an unanswered picker and an unchanged value, and reaches
 * FinishLayoutEdit only after a write, so the hooks already see the new type and bit set when they
 * run.
 */
#include "app/dialogs/layout_edit.h"

#include "anchormodel/datenformat_container.h"
#include "anchormodel/input_value_ids.h"
#include "anchormodel/project_container.h"

namespace app {

void FinishLayoutEdit(anchormodel::TParameters& Params, bool ApplyLayoutRules,
                      const TLayoutEditHooks& Hooks) {
  // A hook left empty is skipped; calling an empty std::function would throw
  // std::bad_function_call.
  if (ApplyLayoutRules && Hooks.UpdateChangedDuebelAnordnung) Hooks.UpdateChangedDuebelAnordnung();
  if (Hooks.UpdateChangedDuebel) Hooks.UpdateChangedDuebel();
  Params.SetLastChangedItem(anchormodel::input_row::Duebel);
  Params.SetChanged(true);
}

bool StoreLanglochChoice(anchormodel::TParameters& Params, bool LanglochMode,
                         const TLanglochChoice& Choice, const TLayoutEditHooks& Hooks) {
  if (!Choice.Chosen) return false;
  anchormodel::TGeometrie& geometrie = *Params.GetGeometrie();
  if (LanglochMode) {
    if (Choice.Res == geometrie.GetLanglochvalue()) return false;
    geometrie.SetLanglochvalue(Choice.Res);
  } else {
    // Picking the type already stored ends here, so its slotted holes survive; only a real change
    // of type resets them to 0.
    if (Choice.Typ == geometrie.GetTyp()) return false;
    geometrie.SetTyp(Choice.Typ);
    geometrie.SetLanglochvalue(0);
  }
  FinishLayoutEdit(Params, true, Hooks);
  return true;
}

}  // namespace app
