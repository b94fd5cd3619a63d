#pragma once
// The main window's small value editor over the drawing: which number an input item is edited
// as, and what the editor shows for it (the value, its hint, its unit and its limits). Loads
// are shown in kN and kN m without their sign: the sign stays with the load's direction and
// the edit checks apply it again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/input_rows/number_edit_rules.h"

namespace anchormodel {
class TParameters;
class TCustomMaxValues;
}  // namespace anchormodel

namespace app {

// 3 a whole number, 5 a decimal number, 1 no format.
int32_t GetValEditKind(int32_t Item);

struct ValueEditorSetup {
  double Value = 0;
  std::string Hint;
  std::string Suffix;
  TNumberEditFormat Format;
};

// What the editor holds for Item; nothing for an item the drawing does not edit. Texts gives
// the language library's texts by id.
std::optional<ValueEditorSetup> ValueEditorFor(int32_t Item, const anchormodel::TParameters& Params,
                                               const anchormodel::TCustomMaxValues& Max,
                                               const std::function<std::string(int32_t)>& Texts);

}  // namespace app
