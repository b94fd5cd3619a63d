#pragma once
// The values a project holds, checked by the rules of the editors that write them: a value
// outside the limits of the input cell that shows it (or of the dialog that writes it), a value
// that is not a finite number, a partial factor of the loads that is not above zero, and values
// the editors never let stand together (clamping without a layer, plate parts that do not make
// up the plate). No editor writes such a value, but a project file can hold one. The project is
// shown as it is stored, nothing is changed, and the plausibility check marks the rows
// (app/session/input_checks.h), so that no anchor is calculated with it.

#include <cstdint>
#include <string>
#include <vector>

#include "app/input_rows/input_rows.h"
#include "app/input_rows/number_edit_rules.h"

namespace anchormodel {
class TParameters;
}

namespace app {

enum class StoredValueFaultKind : uint8_t {
  OutsideLimits,
  NotANumber,
  PartialFactorNotPositive,
  NotOffered,        // a choice the dialog that writes it does not offer
  LayoutNotOnPlate,  // spacings and edge distances that do not make up the plate in its layout
};

struct StoredValueFault {
  int32_t RowId = 0;  // the input row that shows the value or, for a partial factor, its loads
  StoredValueFaultKind Kind = StoredValueFaultKind::NotANumber;
  double Value = 0;
  TNumberEditFormat Format;  // the cell's format with its limits (OutsideLimits)
  const char* Symbol = "";   // the value's symbol where its row stands for more than one
  int32_t SymbolTextId = 0;  // or the language text that names it, where it has no symbol
};

// Every fault of the project's values: the whole-number cells, the loads, the partial factors.
// The plate's values count only with a plate: the project reads them as 0 without one.
std::vector<StoredValueFault> FindStoredValueFaults(const anchormodel::TParameters& Params);

// The fault's message: the caption of its row, then what is wrong, in the language of TextOf.
std::string StoredValueFaultMessage(const StoredValueFault& Fault, const TTextOfId& TextOf);

}  // namespace app
