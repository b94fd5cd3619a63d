#pragma once
// The main window's small value editor over the drawing: which number an input item is edited
// as, what the editor shows for it (the value, its hint, its unit and its limits) and what it
// writes when it closes. Loads are shown in their rows' units without their sign: the sign
// stays with the load's direction, and the value is written back as a magnitude.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/input_rows/number_edit_rules.h"
#include "platform/format_settings.h"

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

// Writes what the editor holds when it closes on Item, Value as it holds it and Text as it shows
// it, the way the input cells write a typed number (StoreTypedNumber); a load as its magnitude
// (StoreLoadMagnitude), which counts as written even when equal to the stored one. Answers
// whether the project was written; it is then changed, with Item the last changed item.
bool CommitValueEditor(int32_t Item, double Value, const std::string& Text,
                       anchormodel::TParameters& Params, const platform::TFormatSettings& Settings);

}  // namespace app
