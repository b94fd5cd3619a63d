#pragma once
// The state of the anchor options dialog: working copies of the layout type and the slotted
// holes, which the layout picker changes, and the two options of the TR 029 method (standard
// or alternative embedment depth, dry or flooded bore hole). Nothing reaches the project
// before OK.

#include <cstdint>
#include <string>

#include "app/dialogs/langloch_picker.h"
#include "app/dialogs/layout_edit.h"
#include "app/input_rows/number_edit_rules.h"
#include "platform/format_settings.h"

namespace anchormodel {
class TCustomGeometrie;
class TParameters;
}  // namespace anchormodel

namespace app {

class TDuebelOptionsState {
 public:
  // Copies the layout and the options of the geometry.
  static TDuebelOptionsState Load(const anchormodel::TCustomGeometrie& Geometrie);

  // What the picker is asked for, opened at the mouse position Start.
  TLanglochRequest LayoutRequest(platform::TPoint Start) const;
  TLanglochRequest LanglochRequest(platform::TPoint Start) const;
  // A layout the picker returned: a different type becomes the working type and clears the
  // working slotted holes. True when both pictures must be drawn again.
  bool TakeLayout(const TLanglochChoice& Choice);
  // Slotted holes the picker returned: a different bit set becomes the working one. True
  // when the slotted-hole picture must be drawn again.
  bool TakeLanglochValue(const TLanglochChoice& Choice);

  // The alternative embedment depth is one the input tree's hef cell holds (its limits). The
  // standard depth leaves it unchecked: the calculation does not read it then.
  bool HefAccepted() const;
  // The rules of the alternative depth's entry: those of the hef cell.
  static NumberEditRules HefEditRules(const platform::TFormatSettings& Settings);
  // The depth an entry stands for, read as the hef cell reads it (a point or a comma alike, a
  // fraction rounded) but not held within its limits, so that HefAccepted can refuse it; an
  // entry without a number stands for 0.
  static int32_t CustomHefOf(const std::string& Text, const platform::TFormatSettings& Settings);

  // OK: Defaulthef, FloodedBoreHole, CustomHef and Langlochvalue from the state; a changed
  // layout type is written and takes the layout rules; then FinishLayoutEdit.
  void Store(anchormodel::TParameters& Params, const TLayoutEditHooks& Hooks) const;

  int32_t FLanglochValue = 0;
  int32_t FGeometrieTyp = 0;
  bool DefaultHef = true;
  bool FloodedBoreHole = false;
  int32_t CustomHef = 100;
};

}  // namespace app
