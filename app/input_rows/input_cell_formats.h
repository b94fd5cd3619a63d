#pragma once
// The number formats of the input trees' value cells, with each row's limits: whole numbers
// held within the row's lowest and highest value, and loads with three decimals and no limits.
// The cell editors hold what the user types within them; the check of a loaded project's stored
// values (stored_value_checks.h) and the editor over the drawing take the same limits from here.

#include <cstdint>

#include "app/input_rows/number_edit_rules.h"

namespace app {

// The decimals a load is shown and typed with.
inline constexpr int32_t kLoadDecimals = 3;

// The format of row RowId's number cell: whole numbers (Integer) within the row's limits where it
// has any, otherwise decimals with kLoadDecimals places and no limits.
TNumberEditFormat InputCellFormat(int32_t RowId, bool Integer);

}  // namespace app
