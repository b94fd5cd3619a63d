#pragma once
// The rules of the rectangular anchor layouts (types 1 to 9): the default spacings a layout
// gets on its plate, the largest spacings the edit checks allow, the order in which the edit
// checks adjust the dimensions, and centring the screw pattern on the plate. All lengths are
// whole millimetres; halves drop their remainder.

#include <cstdint>

namespace anchormodel {
class TParameters;
}

namespace app {

// The smallest spacing a layout with spacings gets by default.
inline constexpr int32_t kDefaultSpacing = 100;

// Regenerates the anchor positions from the plate and the layout type.
void RegenerateDuebelpositionen(anchormodel::TParameters& Params);

// The layout rules after a change of the layout or the plate. SetDefaults (false while a
// loaded project is being shown, which keeps its stored spacings) first gives the spacings of
// types 1 to 9 their defaults; then the limits of the spacings the type uses and the edit
// histories are set. For every type the largest screw spacings are recomputed and the anchor
// positions regenerated. Nothing changes the project's changed flag.
void UpdateChangedDuebelAnordnung(anchormodel::TParameters& Params, bool SetDefaults);

// Stores the symmetric-layout switch. When it changes, the screw pattern is centred on the
// plate (whichever way it went), LastChangedItem names the switch and the project is marked
// changed; true then.
bool SetForceSymDuebelanordnung(anchormodel::TParameters& Params, bool Value);

// Switches the loads between design values (true) and characteristic values; LastChangedItem
// names the switch and the project is marked changed.
void SwitchDesignValues(anchormodel::TParameters& Params, bool UseDesignValues);

}  // namespace app
