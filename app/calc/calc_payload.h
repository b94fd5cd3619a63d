#pragma once
// The calculation payloads: one small object-list tree per anchor that the calculation
// libraries read and write results into, and the two roads that build and calculate them.
//
// The tree under a payload item is laid out as anchormodel/calc_payload_layout.h says. The
// program writes one load case with one parameter set, and only for an applicable anchor; an
// error node only for an anchor that may not be used. Ids come from the next-free-id search
// over the whole list the item lives in.

#include <cstdint>

#include "anchormodel/calc_payload_layout.h"
#include "app/calc/calc_driver.h"
#include "language/text_ids.h"
#include "objectlist/core/unilist_fwd.h"

namespace anchormodel {
class TExNav;
class TParameters;
}  // namespace anchormodel

namespace app {

using anchormodel::kAnchorNodeTypID;
using anchormodel::kErrorNodeTypID;
using anchormodel::kLoadCaseNodeTypID;
// The Boolean product property the anchor tree sets for an anchor that is ticked and shown.
constexpr int32_t kPropCalculate = 152;

// What a parameter set of Duebel is calculated with besides the input: the lever arm and the
// concrete values, written into the project itself before it is copied. Both roads, the batch
// and the current anchor alone, prepare their sets here.
void prepare_parameter_set(anchormodel::TParameters& Project,
                           const objectlist::TUniversalObject* Duebel);

// The batch payloads: resets the project's results, clears the result list and adds one item
// per anchor of the pre-selection's global list whose property 152 is set, named by the
// anchor's position in that list. For an applicable anchor the lever arm and the concrete
// values are written into the project itself before the copy, so afterwards the project holds
// those of the last applicable anchor.
void build_batch_payloads(anchormodel::TParameters& Project, anchormodel::TExNav& PreSelection);

// The batch calculation without its window: the payloads, then the driver over the result list.
// Answers the driver's code. After a failed run every parameter set that did not come back and
// carries no error of its own gets text_id::kCalculationLibraryError as its Fehlernummer, so that
// it shows the failure instead of the 0 % of its cleared results; the same holds for the single
// anchor. Libraries: the caller's loaded libraries (nullptr: loaded for this run alone).
int32_t run_batch_calculation(anchormodel::TParameters& Project, anchormodel::TExNav& PreSelection,
                              const TCalcItemDone& OnItemDone = {},
                              TCalcLibraries* Libraries = nullptr);

// The child list of the parameter set under the item's first load-case node (its first load
// case's first child); nullptr when the item has none.
objectlist::TUniversalList* payload_parameter_set(objectlist::TUniversalObject& Item);

struct TCurrentDuebelResult {
  int32_t Result = 0;            // the driver's code; -1 without a current anchor
  bool ShowShortResult = false;  // the short-result page may show this result
};

// The single-anchor calculation of the project's current anchor, which the caller has found
// applicable. The parameter set that comes back becomes the project list (the sent copy after a
// failed run), so the project's result view holds the anchor's results. An answer without a
// parameter set leaves the project as it was and counts as text_id::kCalculationLibraryError.
// Nothing is calculated without a current anchor.
TCurrentDuebelResult calc_current_duebel(anchormodel::TParameters& Project,
                                         TCalcLibraries* Libraries = nullptr);

}  // namespace app
