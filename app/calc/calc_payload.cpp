#include "app/calc/calc_payload.h"

#include <string>

#include "anchormodel/bond_strength.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "app/calc/calc_libraries.h"
#include "app/calc/duebel_applicability.h"
#include "language/text_ids.h"
#include "objectlist/core/free_id_search.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/exception.h"

namespace app {

namespace {

using anchormodel::TExNav;
using anchormodel::TParameters;
using objectlist::TFreeIDSearch;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// The names of one payload's nodes. The batch names carry the anchor's position in the global
// list; the single-anchor payload has names of its own.
struct PayloadNames {
  std::string Item;
  std::string AnchorNode;
  std::string LoadCaseNode;
  std::string LoadCase;
  std::string ParameterSet;
};

PayloadNames batch_names(int32_t Position) {
  const std::string n = std::to_string(Position);
  return {"ErgebnisObj " + n, "DuebelObject " + n, "Lastfaelle ", "Lastfall " + n, "Params 0"};
}

const PayloadNames kSingleNames{"", "Duebelobject", "Lastfaelle", "Lastfall 1", "Item1"};
const std::string kErrorNodeName = "Fehlerobject ";

// The object-list layer answers nullptr for a node it could not add (after reporting it).
TUniversalObject* added(TUniversalObject* Node, const std::string& Name) {
  if (Node == nullptr) throw platform::Exception("\"" + Name + "\" could not be added");
  return Node;
}

// A new node in Parent's child list with the next free id of the whole list, which Ids follows:
// every object that joins the list is noted there as it joins.
TUniversalObject* add_node(TUniversalObject& Parent, TFreeIDSearch& Ids, int32_t TypID,
                           const std::string& Name) {
  int32_t id = 0;
  uint8_t page = 0;
  Ids.Next(id, page);
  TUniversalObject* node = added(Parent.PrepareChildList()->NewItem(id, page, TypID, Name), Name);
  Ids.Note(*node);
  return node;
}

void add_anchor_node(TUniversalObject& Item, TFreeIDSearch& Ids, const PayloadNames& Names,
                     TUniversalObject& Duebel) {
  TUniversalObject* node = add_node(Item, Ids, kAnchorNodeTypID, Names.AnchorNode);
  Ids.Note(*added(node->PrepareChildList()->CopyItem(&Duebel, true, true, 0), Duebel.GetName()));
}

// The load-case node, its load case and the parameter set; answers the parameter set's list,
// still empty.
TUniversalList& add_load_case(TUniversalObject& Item, TFreeIDSearch& Ids,
                              const PayloadNames& Names) {
  TUniversalObject* node = add_node(Item, Ids, kLoadCaseNodeTypID, Names.LoadCaseNode);
  TUniversalObject* load_case = add_node(*node, Ids, 0, Names.LoadCase);
  return *add_node(*load_case, Ids, 0, Names.ParameterSet)->PrepareChildList();
}

void copy_project(TParameters& Project, TUniversalList& ParameterSet, TFreeIDSearch& Ids) {
  ParameterSet.Assign(Project.GetParameterList(), false, true, 0, false);
  // An error in the project's result is the answer of an earlier calculation, not input: sent
  // along, it would have the set skipped and the old error answered again, whatever changed.
  anchormodel::TErgebnis result(&ParameterSet);
  if (result.LoadErgebnisFromUniList(&ParameterSet)) {
    result.SetFehlertext("");
    result.SetFehlernummer(0);
  }
  Ids.NoteList(ParameterSet);
}

bool is_ticked(const TUniversalObject& Duebel) {
  bool ticked = false;
  Duebel.GetShortPropValue_Boolean(kPropCalculate, ticked);
  return ticked;
}

// The reasons the pre-selection wrote: the children of the error list's first object.
void add_error_node(TUniversalObject& Item, TFreeIDSearch& Ids, TUniversalList& Errors) {
  TUniversalObject* node = add_node(Item, Ids, kErrorNodeTypID, kErrorNodeName);
  TUniversalList& copies = *node->PrepareChildList();
  if (Errors.GetCount() == 0) return;
  TUniversalList* entries = Errors.Get(0)->GetChildList();
  for (int32_t i = 0; entries != nullptr && i < entries->GetCount(); ++i) {
    Ids.Note(*added(copies.CopyItem(entries->Get(i), true, true, 0), entries->Get(i)->GetName()));
  }
}

void add_batch_item(TParameters& Project, TExNav& PreSelection, TUniversalObject& Duebel,
                    int32_t Position, TUniversalList& Errors, TFreeIDSearch& Ids) {
  TUniversalList& results = *Project.GetErgebnisList();
  const PayloadNames names = batch_names(Position);
  TUniversalObject& item =
      *added(results.NewItem(Duebel.GetID(), 0, Duebel.GetTypID(), names.Item), names.Item);
  Ids.Note(item);
  add_anchor_node(item, Ids, names, Duebel);

  Errors.Clear();
  if (passes_pre_selection(Project, PreSelection, Duebel, Errors)) {
    TUniversalList& parameter_set = add_load_case(item, Ids, names);
    prepare_parameter_set(Project, &Duebel);
    copy_project(Project, parameter_set, Ids);
  } else {
    add_error_node(item, Ids, Errors);
  }
}

// A set the driver's failure left as it was sent still holds the results the project cleared,
// which read as a utilisation of 0 %: it gets the library failure as its error, unless it
// carries an error of its own already. A library that could not be bound is named in the error's
// parameter, which the message's text is followed by (the next run sends no error along).
void mark_sets_not_calculated(TUniversalList& Items, const TCalcAnswered& Answered,
                              const std::string& LibraryFailure) {
  for (int32_t i = 0; i < Items.GetCount(); ++i) {
    if (static_cast<size_t>(i) < Answered.size() && Answered[static_cast<size_t>(i)]) continue;
    TUniversalList* set = payload_parameter_set(*Items.Get(i));
    if (set == nullptr) continue;
    anchormodel::TErgebnis result(set);
    if (result.LoadErgebnisFromUniList(set) && result.GetFehlernummer() == 0) {
      result.SetFehlernummer(text_id::kCalculationLibraryError);
      if (!LibraryFailure.empty()) result.SetFehlertext(": " + LibraryFailure);
    }
  }
}

// The driver over Items; after a failure the sets that did not come back are marked.
int32_t calculate(TUniversalList& Items, const TCalcItemDone& OnItemDone,
                  TCalcLibraries* Libraries) {
  TCalcAnswered answered;
  const int32_t result = BerechneMitDLLs(&Items, OnItemDone, &answered, Libraries);
  if (result != 0) {
    mark_sets_not_calculated(Items, answered,
                             Libraries != nullptr ? Libraries->LastFailure() : std::string());
  }
  return result;
}

}  // namespace

void prepare_parameter_set(TParameters& Project, const TUniversalObject* Duebel) {
  // The lever arm lives in the geometry, the concrete values in the material: neither write
  // reads what the other one writes.
  anchormodel::SetzeHebelarm(*Project.GetGeometrie());
  anchormodel::SetzeBetonkennwerte(*Project.GetMaterial(), Duebel);
}

TUniversalList* payload_parameter_set(TUniversalObject& Item) {
  TUniversalList* children = Item.GetChildList();
  TUniversalObject* node =
      children != nullptr ? children->SearchObjectByTypID(kLoadCaseNodeTypID, true) : nullptr;
  TUniversalList* load_cases = node != nullptr ? node->GetChildList() : nullptr;
  if (load_cases == nullptr || load_cases->GetCount() == 0) return nullptr;
  TUniversalList* sets = load_cases->Get(0)->GetChildList();
  if (sets == nullptr || sets->GetCount() == 0) return nullptr;
  return sets->Get(0)->GetChildList();
}

void build_batch_payloads(TParameters& Project, TExNav& PreSelection) {
  Project.ClearErgebnis();
  Project.GetErgebnisList()->Clear();
  TUniversalList errors;
  TFreeIDSearch ids(*Project.GetErgebnisList());
  TUniversalList* anchors = PreSelection.GetGlobalDuebelList();
  for (int32_t i = 0; anchors != nullptr && i < anchors->GetCount(); ++i) {
    TUniversalObject& duebel = *anchors->Get(i);
    if (is_ticked(duebel)) add_batch_item(Project, PreSelection, duebel, i, errors, ids);
  }
}

int32_t run_batch_calculation(TParameters& Project, TExNav& PreSelection,
                              const TCalcItemDone& OnItemDone, TCalcLibraries* Libraries) {
  build_batch_payloads(Project, PreSelection);
  return calculate(*Project.GetErgebnisList(), OnItemDone, Libraries);
}

TCurrentDuebelResult calc_current_duebel(TParameters& Project, TCalcLibraries* Libraries) {
  TUniversalObject* duebel = Project.GetCurDuebel();
  if (duebel == nullptr) return {-1, false};

  TUniversalList payload;
  TUniversalObject& item =
      *added(payload.NewItem(&payload, duebel->GetTypID(), kSingleNames.Item), "payload");
  TFreeIDSearch ids(payload);
  add_anchor_node(item, ids, kSingleNames, *duebel);
  // The results of the last calculation are not sent, as for the batch: a check with nothing
  // to check (no shear on any anchor) keeps what it is sent, and an old pry-out utilisation
  // entered the interaction.
  Project.ClearErgebnis();
  copy_project(Project, add_load_case(item, ids, kSingleNames), ids);

  TCurrentDuebelResult answer;
  answer.Result = calculate(payload, {}, Libraries);
  TUniversalList* parameter_set = payload_parameter_set(item);
  if (parameter_set == nullptr) return {text_id::kCalculationLibraryError, false};
  Project.NewCalculatedParameterList(parameter_set);
  answer.ShowShortResult = answer.Result == 0 && Project.GetErgebnis()->GetFehlernummer() == 0;
  return answer;
}

}  // namespace app
