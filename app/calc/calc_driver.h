#pragma once
// The calculation driver: hands every payload item of a list to the calculation libraries and
// takes back what they answer, in place.
//
// First pass: Kalmendo.so, when its file exists, for every item. Second pass, only when the
// first left the result at 0: Kalvento.so for items of type id 1002 and 1003, Kalkora.so for
// 1015; both must load, also when only one of them is needed. Items of any other type id are
// left as they are. The libraries come from the shared folder's dll/ folder: those of the
// caller's TCalcLibraries (calc_libraries.h), which stay loaded from one run to the next, or
// without one, loaded for the run and freed at its end on every path.
//
// Each item's child list crosses calc in the payload's stream form
// (anchormodel/calc_payload_layout.h). An item is replaced only by a complete answer: when a
// library fails or answers bytes that are not an object list, the item keeps what was sent and the
// run ends with text_id::kCalculationLibraryError. Items done before keep their answers; the items
// after it keep their payloads.

#include <cstdint>
#include <functional>
#include <vector>

#include "language/text_ids.h"
#include "objectlist/core/unilist_fwd.h"

namespace app {

// Called after every item of either pass; the main window's progress notification. Anything
// it raises ends the run with text_id::kCalculationLibraryError.
using TCalcItemDone = std::function<void()>;

// Which items of the list, by position, came back from the second pass (an item of no method
// counts as come back once the pass has gone past it).
using TCalcAnswered = std::vector<bool>;

class TCalcLibraries;

// Runs both passes over List (nullptr counts as an empty list). Answers 0,
// text_id::kCalculationLibraryError (a calculation library could not be found, loaded or
// bound, or a pass failed on the way: an exception, a library that failed or answered
// garbage), or the first nonzero code Kalmendo's calc returned (the second pass is then
// skipped). Never throws. Answered, when given, is filled for every item of the list.
int32_t BerechneMitDLLs(objectlist::TUniversalList* List, const TCalcItemDone& OnItemDone = {},
                        TCalcAnswered* Answered = nullptr,
                        TCalcLibraries* Libraries = nullptr) noexcept;

}  // namespace app
