// The result overview of the tree handler: one row per result item with the anchor's data, its
// utilisation and verdict, the reasons of rejected anchors as child rows, sorting, focusing a
// row and opening its short result.

#include <limits>
#include <string>

#include "anchormodel/datenformat.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_material.h"
#include "anchormodel/product_record.h"
#include "anchormodel/project_container.h"
#include "anchormodel/result_view.h"
#include "app/calc/calc_payload.h"
#include "app/trees/customer_tree_handler.h"
#include "language/text_ids.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/text_compare.h"
#include "program_base/language_manager.h"

namespace app {

namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// Text short properties of the row object: the column texts.
constexpr int32_t kTextName = 0;
constexpr int32_t kTextName2 = 1;
constexpr int32_t kTextDurchmesser = 2;
constexpr int32_t kTextBohrloch = 3;
constexpr int32_t kTextMaterial = 4;
constexpr int32_t kTextAuslastung = 5;
constexpr int32_t kTextVerdict = 6;
constexpr int32_t kTextRegion = 7;

// Without a language manager the text is empty.
std::string text(int32_t Id) {
  program_base::TGetResources* manager = program_base::LanguageManager();
  return manager != nullptr ? manager->GetGetRes()(Id) : std::string();
}

std::string trimmed(const std::string& Text) {
  const auto first = Text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // "  M8 " has its first other character at 2 and its last at 3, so 3 - 2 + 1 = 2 characters
  // remain: "M8". The check above guarantees that the second search finds something. Only blanks
  // are cut, not tabs.
  return Text.substr(first, Text.find_last_not_of(' ') - first + 1);
}

// "12 mm", "12.5 mm": at most four significant digits.
std::string millimetres(double Value) {
  return platform::FloatToStrF(Value, platform::ffGeneral, 4, 0,
                               platform::ProcessFormatSettings()) +
         " mm";
}

std::string material_text(const TUniversalObject* Duebel) {
  program_base::TGetResources* manager = program_base::LanguageManager();
  if (manager == nullptr) return {};
  return anchormodel::material_class_text(anchormodel::GetDuebelMaterialKlasse(Duebel),
                                          manager->GetGetRes());
}

TUniversalObject* child_of_type(TUniversalObject& Item, int32_t TypID) {
  TUniversalList* children = Item.GetChildList();
  return children != nullptr ? children->SearchObjectByTypID(TypID, true) : nullptr;
}

// The copy of the anchor record under the item's anchor node: its first child, or the node
// itself when it has none.
TUniversalObject* anchor_copy(TUniversalObject& Item) {
  // The result is nullptr only when the item has no anchor node; callers must expect that.
  TUniversalObject* node = child_of_type(Item, kAnchorNodeTypID);
  if (node == nullptr) return nullptr;
  TUniversalList* children = node->GetChildList();
  return children != nullptr && children->GetCount() > 0 ? children->Get(0) : node;
}

std::string row_text(const TUniversalObject& Row, int32_t Column) {
  // Starts empty, and the call's result is not checked.
  std::string value;
  Row.GetShortPropValue_Text(Column, value);
  return value;
}

double row_number(const TUniversalObject& Row, int32_t PropID) {
  double value = 0.0;
  Row.GetShortPropValue_Double(PropID, value);
  return value;
}

std::unique_ptr<TUniversalObject> new_row_object(TUniversalObject& Item) {
  auto row = std::make_unique<TUniversalObject>(0, 0, 0, 0, 0, "", nullptr);
  // The item is referenced, not owned, and may leave the result list before the row goes. That is
  // why every row also keeps the item's serial, see live_result_item.
  row->SetData(&Item);
  // Both bits start false and only fill_result_columns sets them. Rows of rejected anchors and of
  // failed calculations therefore count as not admissible without further work.
  row->SetStatus_X(false);
  row->SetStatus_Archiv(false);
  return row;
}

// Texts 0 to 4 and the sort keys 102 to 104: the anchor itself.
void fill_anchor_columns(TUniversalObject& Row, const TUniversalObject& Duebel) {
  Row.SetShortPropValue_Text(trimmed(anchormodel::GetDuebelBezeichnung(&Duebel)), kTextName);
  Row.SetShortPropValue_Text(anchormodel::GetDuebelBezeichnung2(&Duebel), kTextName2);
  const double durchmesser = anchormodel::GetDuebelDurchmesser(&Duebel);
  Row.SetShortPropValue_Text(millimetres(durchmesser), kTextDurchmesser);
  // The number is kept beside the text because sorting by text would put "10 mm" before "8 mm".
  Row.SetShortPropValue_Double(durchmesser, kPropSortDurchmesser);
  const double bohrloch = anchormodel::GetDuebelBohrlochdurchmesser(&Duebel);
  // A diameter of 0 or less is shown as an empty cell, but its key is stored unchanged: 0 sorts as
  // the smallest value, a negative one goes last through sort_key.
  Row.SetShortPropValue_Text(bohrloch > 0 ? millimetres(bohrloch) : std::string(), kTextBohrloch);
  Row.SetShortPropValue_Double(bohrloch, kPropSortBohrloch);
  Row.SetShortPropValue_Text(material_text(&Duebel), kTextMaterial);
  Row.SetShortPropValue_Double(anchormodel::GetDuebelMaterialSortierung(&Duebel),
                               kPropSortMaterial);
}

// Texts 5 and 6 and the verdict bits from the project's result view.
void fill_result_columns(TUniversalObject& Row, anchormodel::TParameters& Project,
                         anchormodel::TExNav& PreSelection) {
  // Reads whichever item the project currently shows, so the caller must have switched the project
  // to this row's item first.
  const anchormodel::TErgebnis& ergebnis = *Project.GetErgebnis();
  // A failed calculation shows "-" and the error message. The key -1 sends the row to the end of a
  // sort by utilisation, and both status bits stay false.
  if (ergebnis.GetFehlernummer() != 0) {
    Row.SetShortPropValue_Text("-", kTextAuslastung);
    Row.SetShortPropValue_Double(-1, kPropSortAuslastung);
    Row.SetShortPropValue_Text(
        PreSelection.getErrorText(ergebnis.GetFehlertext(), ergebnis.GetFehlernummer()) + " " +
            text(text_id::kReviseSystem),
        kTextVerdict);
    return;
  }
  const double auslastung = ergebnis.GetMaxAuslastung();
  Row.SetShortPropValue_Text(
      platform::Format("%.3f %%", {auslastung}, platform::ProcessFormatSettings()),
      kTextAuslastung);
  Row.SetShortPropValue_Double(auslastung, kPropSortAuslastung);
  // Set for every calculation that ran without error, also when the anchor turns out not
  // admissible; the verdict itself is in Status_X.
  Row.SetStatus_Archiv(true);
  const bool admissible = anchormodel::IsAdmissibleAuslastung(auslastung);
  // Below 0 (or not a number) the anchor is not overloaded but does not suit the system.
  const int32_t verdict =
      admissible ? text_id::kAnchorAdmissible
                 : (anchormodel::ExceedsAuslastungLimit(auslastung) ? text_id::kAnchorOverloaded
                                                                    : text_id::kAnchorNotSuitable);
  Row.SetShortPropValue_Text(text(verdict), kTextVerdict);
  Row.SetStatus_X(admissible);
}

// The message of an error entry: of its text short properties (message id, parameter) the last.
std::string last_reason(anchormodel::TExNav& PreSelection, const TUniversalObject& Entry) {
  std::string reason;
  const objectlist::TPropertyList_Short* messages = Entry.GetShortProps();
  // Each property's ID is the message id and its text the parameter of that message. Every pass
  // overwrites the reason, so of two messages the second is returned. An entry without a property
  // list, or with no text among its properties, gives an empty string.
  for (int32_t i = 0; messages != nullptr && i < messages->GetCount(); ++i) {
    const int32_t message_id = messages->Get(i)->GetID();
    std::string parameter;
    if (Entry.GetShortPropValue_Text(message_id, parameter) == nullptr) continue;
    reason = PreSelection.getErrorText(parameter, message_id);
  }
  return reason;
}

void add_rejected_rows(ResultOverviewTree& Tree, TUniversalObject& Item,
                       TUniversalObject& ErrorNode, const TUniversalObject* Duebel,
                       anchormodel::TExNav& PreSelection) {
  // One top-level row stands for the rejected anchor and gets a child for each error entry. All of
  // them name the same item and serial, so a click on a reason leads to the same result as a click
  // on its parent.
  TResultOverviewNodeData data{new_row_object(Item), Item.GetSerial()};
  // Without an anchor copy the anchor columns stay unset, yet the row is still added to carry the
  // reasons.
  if (Duebel != nullptr) fill_anchor_columns(*data.Row, *Duebel);
  data.Row->SetShortPropValue_Text(" - ", kTextAuslastung);
  data.Row->SetShortPropValue_Double(-1, kPropSortAuslastung);
  data.Row->SetShortPropValue_Text("", kTextVerdict);
  data.Row->SetShortPropValue_Text("", kTextRegion);
  ResultOverviewNode* parent = Tree.AddChild(nullptr, std::move(data));
  TUniversalList* entries = ErrorNode.GetChildList();
  for (int32_t i = 0; entries != nullptr && i < entries->GetCount(); ++i) {
    TResultOverviewNodeData reason{new_row_object(Item), Item.GetSerial()};
    // A reason row fills only the verdict column and stores no sort keys.
    reason.Row->SetShortPropValue_Text(last_reason(PreSelection, *entries->Get(i)), kTextVerdict);
    Tree.AddChild(parent, std::move(reason));
  }
}

int32_t compare_numbers(double a, double b) {
  // A NaN would count as equal to every number and make the order inconsistent; sort_key lets none
  // through.
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Rows without a utilisation (key -1) go last in either direction.
double sort_key(const TUniversalObject& Row, int32_t PropID, TSortDirection Direction) {
  const double value = row_number(Row, PropID);
  // A NaN fails this test too and is treated like a negative key. Ascending, the keys 90, -1, 40
  // become 90, infinity, 40 and sort to 40, 90, infinity. Descending, -1 becomes minus infinity,
  // and the reversed order gives 90, 40, minus infinity. Two such rows compare equal and keep
  // their order.
  if (value >= 0) return value;
  return Direction == sdAscending ? std::numeric_limits<double>::infinity()
                                  : -std::numeric_limits<double>::infinity();
}

void sort_by_header(TCustomerTreeHandler& Handler, ResultOverviewTree& Tree) {
  const int32_t column = Tree.GetSortColumn();
  // SortTree reverses by the direction given here, while the comparison picks its infinity by the
  // tree's own direction. The two must agree, or rows without a value would come first.
  Tree.SortTree(Tree.GetSortDirection(),
                [&](const ResultOverviewNode& a, const ResultOverviewNode& b) {
                  return Handler.vstResultOverviewCompareNodes(&Tree, &a, &b, column);
                });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building and queries.

void TCustomerTreeHandler::BuildResultOverviewTree(ResultOverviewTree* VST) {
  if (VST == nullptr) return;
  VST->Clear();
  VST->SetTag(kResultOverviewTreeTag);
  // Lives until the function returns, so the observers hear of all added rows together and after
  // the sort.
  ResultTreeUpdate update(*VST);
  TUniversalList& results = *FParams->GetErgebnisList();
  for (int32_t i = 0; i < results.GetCount(); ++i) {
    TUniversalObject& item = *results.Get(i);
    TUniversalObject* duebel = anchor_copy(item);
    TUniversalList* parameter_set =
        child_of_type(item, kLoadCaseNodeTypID) != nullptr ? payload_parameter_set(item) : nullptr;
    // An item without a parameter set or anchor copy gets no calculated row, but may still get
    // rejected rows below. Nothing switches the project back: after the loop it stays on the last
    // item that passed this test.
    if (parameter_set != nullptr && duebel != nullptr) {
      // Every view, the result view included, reads this item from here on.
      FParams->NewCalculatedParameterList(parameter_set);
      TResultOverviewNodeData row{new_row_object(item), item.GetSerial()};
      // The row is shown also when its filling fails.
      try {
        fill_anchor_columns(*row.Row, *duebel);
        fill_result_columns(*row.Row, *FParams, *FExNav);
        row.Row->SetShortPropValue_Text("", kTextRegion);
      } catch (...) {
        // The row keeps the columns filled before the failure. The exception then ends the build,
        // so later items get no rows and the sort does not run.
        VST->AddChild(nullptr, std::move(row));
        throw;
      }
      VST->AddChild(nullptr, std::move(row));
    }
    // Not an alternative to the block above: an item with both a calculation and an error node
    // gets two top-level rows.
    if (TUniversalObject* errors = child_of_type(item, kErrorNodeTypID)) {
      add_rejected_rows(*VST, item, *errors, duebel, *FExNav);
    }
  }
  // Puts new rows into the order last chosen in the header, since Clear() leaves the sort column
  // and direction alone.
  sort_by_header(*this, *VST);
}

TUniversalObject* TCustomerTreeHandler::live_result_item(const ResultOverviewNode* Node) const {
  if (Node == nullptr || !Node->Data.Row) return nullptr;
  // Only an address to compare with. The item behind it may be gone, so it is not read until it
  // has been found in the current list.
  const void* item = Node->Data.Row->GetData();
  const TUniversalList& results = *FParams->GetErgebnisList();
  for (int32_t i = 0; item != nullptr && i < results.GetCount(); ++i) {
    TUniversalObject* candidate = results.Get(i);
    // The address alone is not enough, because a new item can be created where a deleted one lay;
    // the serial tells them apart.
    if (candidate == item && candidate->GetSerial() == Node->Data.ItemSerial) return candidate;
  }
  return nullptr;
}

ResultOverviewNode* TCustomerTreeHandler::GetResultNodeForDuebel(const TUniversalObject* Duebel) {
  // Gives nullptr both when no tree is set and when the tree is of another type.
  auto* tree = dynamic_cast<ResultOverviewTree*>(FvstResultOverview);
  if (tree == nullptr || Duebel == nullptr) return nullptr;
  const std::string name = anchormodel::GetDuebelName(Duebel);
  // Matches by name, and the first row in display order wins. Reason rows share their parent's
  // item but come after it, so the parent is the one returned. Rows whose item has left the result
  // list are passed over.
  for (ResultOverviewNode* node : tree->VisibleRows()) {
    TUniversalObject* item = live_result_item(node);
    TUniversalObject* copy = item != nullptr ? anchor_copy(*item) : nullptr;
    if (copy != nullptr && anchormodel::GetDuebelName(copy) == name) return node;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Events.

std::string TCustomerTreeHandler::vstResultOverviewGetText(ResultOverviewTree* /*Sender*/,
                                                           const ResultOverviewNode* Node,
                                                           int32_t Column) {
  if (Node == nullptr || !Node->Data.Row || Column < 0 || Column >= kOverviewColumnCount) return {};
  // The column number doubles as the text property ID, so kTextName to kTextRegion must stay 0 to
  // 7 in column order.
  return row_text(*Node->Data.Row, Column);
}

int32_t TCustomerTreeHandler::vstResultOverviewGetImageIndex(ResultOverviewTree* /*Sender*/,
                                                             const ResultOverviewNode* Node,
                                                             ImageKind Kind, int32_t Column) {
  if (Node == nullptr || !Node->Data.Row) return kNoImage;
  if (Kind != ImageKind::Normal && Kind != ImageKind::Selected) return kNoImage;
  // Only the first cell of a top-level row has an image; reason rows have none.
  if (Column != 0 || Node->Parent != nullptr) return kNoImage;
  return Node->Data.Row->GetStatus_X() ? kImageAdmissible : kImageNotAdmissible;
}

uint32_t TCustomerTreeHandler::vstResultOverviewPaintText(ResultOverviewTree* /*Sender*/,
                                                          const ResultOverviewNode* Node,
                                                          bool Selected) {
  if (Selected) return kSelectedTextColour;
  // Reason rows never get Status_X, so they take the colour of a rejected anchor. A missing row
  // does too.
  const bool admissible = Node != nullptr && Node->Data.Row && Node->Data.Row->GetStatus_X();
  return admissible ? kAdmissibleText : kNotAdmissibleText;
}

uint32_t TCustomerTreeHandler::vstResultOverviewBeforeCellPaint(ResultOverviewTree* /*Sender*/,
                                                                const ResultOverviewNode* /*Node*/,
                                                                int32_t /*Column*/) {
  return kCellBackground;
}

int32_t TCustomerTreeHandler::vstResultOverviewCompareNodes(ResultOverviewTree* Sender,
                                                            const ResultOverviewNode* Node1,
                                                            const ResultOverviewNode* Node2,
                                                            int32_t Column) {
  // Rows without a row object count as equal, which leaves them in their order under the stable
  // sort.
  if (Node1 == nullptr || Node2 == nullptr || !Node1->Data.Row || !Node2->Data.Row) return 0;
  const TUniversalObject& a = *Node1->Data.Row;
  const TUniversalObject& b = *Node2->Data.Row;
  const TSortDirection direction = Sender != nullptr ? Sender->GetSortDirection() : sdAscending;
  const auto by_key = [&](int32_t PropID) {
    // Always answers in ascending sense. SortTree reverses by swapping the two rows, so the
    // direction serves here only to place rows without a value.
    return compare_numbers(sort_key(a, PropID, direction), sort_key(b, PropID, direction));
  };
  switch (Column) {
    case 0:
    case 1:
    case 6:
      // Names and verdicts have no numeric key and are compared as the text shown.
      return platform::AnsiCompareText(row_text(a, Column), row_text(b, Column));
    case 2:
      return by_key(kPropSortDurchmesser);
    case 3:
      return by_key(kPropSortBohrloch);
    case 4:
      return by_key(kPropSortMaterial);
    case 5:
      return by_key(kPropSortAuslastung);
    default:
      // Any other column, 7 among them, sorts by utilisation, then name, then material, then
      // diameter, each deciding only when those before it are equal. Two rows at 45 with the same
      // name are ordered by material. Descending reverses the whole chain.
      if (const int32_t c = by_key(kPropSortAuslastung); c != 0) return c;
      if (const int32_t c =
              platform::AnsiCompareText(row_text(a, kTextName), row_text(b, kTextName));
          c != 0) {
        return c;
      }
      if (const int32_t c = by_key(kPropSortMaterial); c != 0) return c;
      return by_key(kPropSortDurchmesser);
  }
}

void TCustomerTreeHandler::vstResultOverviewHeaderClick(ResultOverviewTree* Sender,
                                                        int32_t Column) {
  if (Sender == nullptr) return;
  // Clicking one column repeatedly gives ascending, descending, ascending; a different column
  // starts ascending.
  const bool toggle =
      Column == Sender->GetSortColumn() && Sender->GetSortDirection() == sdAscending;
  // Direction and column must both be stored before sorting, as sort_by_header reads them from the
  // tree.
  Sender->SetSortDirection(toggle ? sdDescending : sdAscending);
  Sender->SetSortColumn(Column);
  sort_by_header(*this, *Sender);
}

void TCustomerTreeHandler::vstResultOverviewFocusChanged(ResultOverviewTree* /*Sender*/,
                                                         ResultOverviewNode* Node,
                                                         int32_t /*Column*/) {
  TUniversalObject* item = live_result_item(Node);
  // A row whose item has left the list, or whose item is empty, changes neither the project nor
  // the anchor selection.
  if (item == nullptr || item->GetChildList() == nullptr || item->GetChildList()->GetCount() == 0) {
    return;
  }
  TUniversalObject* copy = anchor_copy(*item);
  TUniversalList* anchors = FExNav->GetGlobalDuebelList();
  // The item holds its own copy of the anchor, so the entry of the global list is looked up by the
  // copy's two IDs. It stays nullptr without a copy or without that list.
  TUniversalObject* duebel = copy != nullptr && anchors != nullptr
                                 ? anchors->SearchObjectByID(copy->GetID(), copy->GetID2(), true)
                                 : nullptr;
  if (child_of_type(*item, kLoadCaseNodeTypID) != nullptr) {
    // An item with only rejected anchors has no parameter set to show, and the project keeps the
    // one it has.
    if (TUniversalList* parameter_set = payload_parameter_set(*item)) {
      FParams->NewCalculatedParameterList(parameter_set);
    }
  }
  if (FOnGetVSTDuebel) {
    // The handler hands the tree back through this reference. It stays nullptr if the handler sets
    // nothing, so SelectDuebel can be given nullptr for the tree as well as for the anchor.
    DuebelTree* duebel_tree = nullptr;
    FOnGetVSTDuebel(duebel_tree);
    SelectDuebel(duebel_tree, duebel);
  }
}

void TCustomerTreeHandler::vstResultOverviewMouseDown(ResultOverviewTree* /*Sender*/,
                                                      TMouseButton Button, bool DoubleClick,
                                                      ResultOverviewNode* Node) {
  if (Button != TMouseButton::mbLeft || !DoubleClick) return;
  if (Node == nullptr || !Node->Data.Row || !FOnShowErgebnis) return;
  // Passes the row object, not the result item. The row goes on owning it, so the pointer is valid
  // only until the tree is cleared or rebuilt.
  FOnShowErgebnis(Node->Data.Row.get());
}

}  // namespace app
