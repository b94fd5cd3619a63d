#pragma once
// What a choice of layout type or slotted holes writes into the project, and what follows
// such a change. The main window plugs its own refreshes in through the hooks.

#include <cstdint>
#include <functional>

#include "app/dialogs/langloch_picker.h"

namespace anchormodel {
class TParameters;
}

namespace app {

struct TLayoutEditHooks {
  // The layout rules of the main window (default spacings and limits of the layout type).
  std::function<void()> UpdateChangedDuebelAnordnung;
  // Refreshes the current anchor.
  std::function<void()> UpdateChangedDuebel;
};

// After the layout was written: the layout rules when ApplyLayoutRules, then the current
// anchor, LastChangedItem the anchor row (input_row::Duebel) and the project marked changed (which
// raises OnDataChanged).
void FinishLayoutEdit(anchormodel::TParameters& Params, bool ApplyLayoutRules,
                      const TLayoutEditHooks& Hooks);

// Writes what the picker chose into the geometry: in slotted-hole mode a bit set that differs
// from Langlochvalue; in layout mode a type that differs from Typ, with Langlochvalue 0 (the
// slotted holes of one layout mean nothing in another). Then FinishLayoutEdit with the layout
// rules. A picker closed without a choice writes nothing. True when something was written.
bool StoreLanglochChoice(anchormodel::TParameters& Params, bool LanglochMode,
                         const TLanglochChoice& Choice, const TLayoutEditHooks& Hooks);

}  // namespace app
