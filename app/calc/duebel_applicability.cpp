/*
 * Chooses the pre-selection check by the anchor's type id and turns its outcome into a verdict
 * with one readable reason. The verdict runs the check on an error list of its own, and only a
 * rejection goes on to look up the text of the first message in that list.
 */
#include "app/calc/duebel_applicability.h"

#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"

namespace app {

namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// The text of the first entry the check wrote: the first message of the anchor's entry in the
// error object.
std::string first_reason(anchormodel::TExNav& PreSelection, const TUniversalList& Errors) {
  // Each level of the error tree can be missing or empty, so it is tested before it is entered. An
  // anchor of no known method leaves no entry and ends here with an empty text.
  if (Errors.GetCount() == 0) return {};
  const TUniversalList* entries = Errors.Get(0)->GetChildList();
  if (entries == nullptr || entries->GetCount() == 0) return {};
  const TUniversalObject& entry = *entries->Get(0);
  const objectlist::TPropertyList_Short* messages = entry.GetShortProps();
  if (messages == nullptr || messages->GetCount() == 0) return {};
  // The message is a short property of the entry: its id selects the text, and its value is the
  // parameter handed over with that id.
  const int32_t message_id = messages->Get(0)->GetID();
  std::string parameter;
  entry.GetShortPropValue_Text(message_id, parameter);
  return PreSelection.getErrorText(parameter, message_id);
}

}  // namespace

bool passes_pre_selection(anchormodel::TParameters& Project, anchormodel::TExNav& PreSelection,
                          TUniversalObject& Duebel, TUniversalList& Errors) {
  switch (Duebel.GetTypID()) {
    case anchormodel::kTypIdDuebel:
    case anchormodel::kTypIdCustomDuebel:
      return PreSelection.Ist_Duebel_OK_CC(Project.GetDuebelList(), *Project.GetGeometrie(),
                                           *Project.GetMaterial(), *Project.GetBelastung(), &Duebel,
                                           &Errors);
    case anchormodel::kTypIdDuebelTR029:
      return PreSelection.Ist_Duebel_OK_TR029(Project.GetDuebelList(), *Project.GetGeometrie(),
                                              *Project.GetMaterial(), *Project.GetBelastung(),
                                              &Duebel, &Errors);
    // Rejects without writing to Errors, so the caller gets a refusal that carries no reason.
    default:
      return false;
  }
}

DuebelApplicability check_duebel_applicability(anchormodel::TParameters& Project,
                                               anchormodel::TExNav& PreSelection,
                                               TUniversalObject& Duebel) {
  TUniversalList errors;
  if (passes_pre_selection(Project, PreSelection, Duebel, errors)) return {true, {}};
  return {false, first_reason(PreSelection, errors)};
}

}  // namespace app
