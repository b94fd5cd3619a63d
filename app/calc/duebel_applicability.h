#pragma once
// Whether an anchor may be used in the project's design situation: the pre-selection's check of
// the anchor's method (European method for the type ids 1002 and 1003, TR 029 for 1015).

#include <string>

#include "objectlist/core/unilist_fwd.h"

namespace anchormodel {
class TExNav;
class TParameters;
}  // namespace anchormodel

namespace app {

// Runs the check of the anchor's method; each failed rule adds an error entry to Errors. An
// anchor of no known method may not be used (and gets no entry).
bool passes_pre_selection(anchormodel::TParameters& Project, anchormodel::TExNav& PreSelection,
                          objectlist::TUniversalObject& Duebel, objectlist::TUniversalList& Errors);

struct DuebelApplicability {
  bool IsOk = false;
  std::string ErrorText;  // the first rejection reason in the current language; empty when ok
};

// The verdict the anchor tree shows for the anchor.
DuebelApplicability check_duebel_applicability(anchormodel::TParameters& Project,
                                               anchormodel::TExNav& PreSelection,
                                               objectlist::TUniversalObject& Duebel);

}  // namespace app
