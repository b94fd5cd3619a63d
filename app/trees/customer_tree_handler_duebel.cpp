// The anchor tree of the tree handler: building, filters, ticks, queries, sorting and what
// each cell shows.

#include <string>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/input_value_ids.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/product_material.h"
#include "anchormodel/product_record.h"
#include "anchormodel/project_container.h"
#include "app/calc/calc_payload.h"
#include "app/trees/customer_tree_handler.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/format.h"
#include "platform/text_compare.h"
#include "program_base/language_manager.h"

namespace app {

namespace {

using objectlist::TUniversalObject;

// Only blanks are stripped, so tabs stay. Text that is empty or all blanks gives an empty string,
// and past that check a last non-blank surely exists. For "  AB " the first hit is 2 and the last
// is 3, so the length is 3 - 2 + 1 = 2 and "AB" comes back.
std::string trimmed(const std::string& Text) {
  const auto first = Text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return Text.substr(first, Text.find_last_not_of(' ') - first + 1);
}

// Without a language manager the text is empty and the tree can still be built. The row stores the
// text it was built with, and nothing here looks it up again later.
std::string material_text(int32_t Klasse) {
  program_base::TGetResources* manager = program_base::LanguageManager();
  if (manager == nullptr) return {};
  return anchormodel::material_class_text(Klasse, manager->GetGetRes());
}

// Takes a snapshot of what the cells and the sort need. The filters do not use it: passes_filters
// asks the anchor object again each time. IsOk and ErrorText keep their defaults here.
TDuebelNodeData node_data(TUniversalObject* Duebel) {
  TDuebelNodeData data;
  data.Duebel = Duebel;
  data.Name = trimmed(anchormodel::GetDuebelBezeichnung(Duebel));
  data.Name2 = anchormodel::GetDuebelBezeichnung2(Duebel);
  data.Durchmesser = anchormodel::GetDuebelDurchmesser(Duebel);
  const int32_t klasse = anchormodel::GetDuebelMaterialKlasse(Duebel);
  data.MaterialText = material_text(klasse);
  // The material column sorts by this rank and not by the shown text, so the order does not depend
  // on the language.
  data.MaterialRank = anchormodel::material_class_rank(klasse);
  // The same blank rule as in passes_filters, so the approval image and the approval filter agree
  // on which anchors have one.
  data.HasApproval = !trimmed(anchormodel::GetDuebelZulassung(Duebel)).empty();
  return data;
}

bool is_galvanised(const TUniversalObject* d) {
  using namespace anchormodel;
  return IsDuebelVerzinkt(d) || IsDuebelVerzinkt46(d) || IsDuebelVerzinkt48(d) ||
         IsDuebelVerzinkt58(d) || IsDuebelVerzinkt68(d) || IsDuebelVerzinkt88(d) ||
         IsDuebelVerzinkt109(d);
}

// The strength classes 50, 70 and 80 alone do not tell A4 from HCR. Without the exclusion, an HCR
// anchor with one of these classes would also show when only A4 is switched on.
bool is_stainless_a4(const TUniversalObject* d) {
  using namespace anchormodel;
  return (IsDuebelFestigkeit50(d) || IsDuebelFestigkeit70(d) || IsDuebelFestigkeit80(d)) &&
         !IsDuebelHCR(d);
}

// One matching group is enough, and a group counts only while its option is on. With all four
// options off no anchor passes, and the tree shows no rows.
bool passes_material(const anchormodel::TProjektParameter& Options, const TUniversalObject* d) {
  return (Options.GetShowDuebelVerzinkt() && is_galvanised(d)) ||
         (Options.GetShowDuebelA4() && is_stainless_a4(d)) ||
         (Options.GetShowDuebelHCR() && anchormodel::IsDuebelHCR(d)) ||
         (Options.GetShowDuebelBSt() && anchormodel::IsDuebelBSt500(d));
}

// Compares instead of subtracting, because a difference such as 0.5 would become 0 when turned
// into the integer result.
int32_t compare_numbers(double a, double b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Each later key decides only when the earlier ones are equal. Two rows with the same name and
// rank and diameters 10 and 12 give -1, so the 10 comes first.
int32_t compare_by_name_rank_diameter(const TDuebelNodeData& a, const TDuebelNodeData& b) {
  if (const int32_t c = platform::AnsiCompareText(a.Name, b.Name); c != 0) return c;
  if (const int32_t c = compare_numbers(a.MaterialRank, b.MaterialRank); c != 0) return c;
  return compare_numbers(a.Durchmesser, b.Durchmesser);
}

// The comparison always answers for ascending order; the direction goes to SortTree separately.
// Building and header clicks both end here, so a rebuilt tree keeps the column and direction the
// user chose.
void sort_by_header(TCustomerTreeHandler& Handler, DuebelTree& Tree) {
  const int32_t column = Tree.GetSortColumn();
  Tree.SortTree(Tree.GetSortDirection(), [&](const DuebelTreeNode& a, const DuebelTreeNode& b) {
    return Handler.vstDuebelCompareNodes(&Tree, &a, &b, column);
  });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building and filters.

void TCustomerTreeHandler::BuildDuebelTree(DuebelTree* VST, bool KeepTicks) {
  if (VST == nullptr) return;
  VST->Clear();
  VST->SetTag(kDuebelTreeTag);
  // Held to the end of the method, so filling, filtering and sorting fall into one update of the
  // tree.
  DuebelTreeUpdate update(*VST);
  objectlist::TUniversalList* anchors = FExNav->GetGlobalDuebelList();
  // A missing list is treated like an empty one: the loop does not run, and filtering and sorting
  // then work on a tree without rows.
  for (int32_t i = 0; anchors != nullptr && i < anchors->GetCount(); ++i) {
    TUniversalObject* duebel = anchors->Get(i);
    if (duebel == nullptr) continue;
    // The tick lives in the anchor object and the row's box is set from it below, so the reset has
    // to come before AddChild. With KeepTicks the anchors bring along the ticks they already have.
    if (!KeepTicks) duebel->SetStatus_X(true);
    VST->AddChild(node_data(duebel), duebel->GetStatus_X() ? csCheckedNormal : csUncheckedNormal);
  }
  // Needs all rows in place: it decides which of them show, and sets the calculate property of
  // every anchor from tick and visibility.
  UpdateDuebelTreeNodes(VST);
  sort_by_header(*this, *VST);
}

// All conditions must hold together. The node must carry an anchor, since it is read without a
// check; UpdateDuebelTreeNodes skips rows without one before it calls this.
bool TCustomerTreeHandler::passes_filters(const DuebelTreeNode& Node) const {
  const TUniversalObject* d = Node.Data.Duebel;
  const anchormodel::TProjektParameter& options = *FParams->GetProjektParameter();
  // Suitability for cracked concrete is asked for only while the project's concrete is cracked. In
  // uncracked concrete every anchor meets this condition.
  const bool cracked_ok =
      !FParams->GetMaterial()->GetGerissen() || anchormodel::IsDuebelFuerGerissenenBeton(d);
  const double diameter = anchormodel::GetDuebelDurchmesser(d);
  // Diameter 0 stands for all of them: while it is enabled, no single diameter is looked at.
  const bool diameter_ok =
      FParams->IsDurchmesserEnabled(0) || FParams->IsDurchmesserEnabled(diameter);
  // Any blank approval text counts as none, not only the single blank the data uses for it.
  const bool approval_ok =
      !options.GetHideDuebelOhneETA() || !trimmed(anchormodel::GetDuebelZulassung(d)).empty();
  const int32_t typ_id = d->GetTypID();
  // With custom anchors switched off only the two listed type ids pass, so an anchor of any other
  // type is hidden as well.
  const bool file_ok = FParams->GetShowCustomDuebel() || typ_id == anchormodel::kTypIdDuebel ||
                       typ_id == anchormodel::kTypIdDuebelTR029;
  // There is no setting that matches all drilling methods: the anchor's method must equal the
  // project's.
  const bool drilling_ok = options.GetFuerBohrart() == anchormodel::GetDuebelBohrart(d);
  return cracked_ok && passes_material(options, d) && diameter_ok && approval_ok && file_ok &&
         drilling_ok;
}

// An anchor is calculated only if it is ticked and its row is visible. A ticked anchor that a
// filter hides keeps its tick but drops out of the calculation, and comes back when the filter
// lets it through. Call this after every change of tick or visibility, and after the new state has
// been stored, because it reads both.
void TCustomerTreeHandler::refresh_calculate_flag(const DuebelTree& Tree,
                                                  const DuebelTreeNode& Node) const {
  TUniversalObject& duebel = *Node.Data.Duebel;
  duebel.SetShortPropValue_Boolean(duebel.GetStatus_X() && Tree.IsVisible(&Node), kPropCalculate);
}

// Runs every filter again for every row, then brings the calculate property into line. Ticks are
// not touched. If the current anchor gets hidden, the project is left without a current one and
// the listener is told.
void TCustomerTreeHandler::UpdateDuebelTreeNodes(DuebelTree* vstDuebel) {
  if (vstDuebel == nullptr) return;
  DuebelTreeUpdate update(*vstDuebel);
  for (DuebelTreeNode* node : vstDuebel->Rows()) {
    if (node->Data.Duebel == nullptr) continue;
    const bool shown = passes_filters(*node);
    vstDuebel->SetVisible(node, shown);
    if (!shown && node->Data.Duebel == FParams->GetCurDuebel()) {
      // Nor does the row stay selected: shown again, it would look current without being so.
      vstDuebel->SetSelected(node, false);
      if (vstDuebel->GetFocusedNode() == node) vstDuebel->SetFocusedNode(nullptr);
      // Cleared before the listener is called, so that it finds no current anchor instead of the
      // hidden one.
      FParams->SetCurDuebel(nullptr);
      duebel_changed();
    }
    refresh_calculate_flag(*vstDuebel, *node);
  }
}

// Hidden rows keep their ticks, so ticking all under a narrow filter does not add anchors the user
// cannot see.
void TCustomerTreeHandler::CheckAllVisibleDuebel(DuebelTree* VSTDuebel, bool AllChecked) {
  if (VSTDuebel == nullptr) return;
  DuebelTreeUpdate update(*VSTDuebel);
  for (DuebelTreeNode* node : VSTDuebel->Rows()) {
    if (node->Data.Duebel == nullptr || !VSTDuebel->IsVisible(node)) continue;
    VSTDuebel->SetCheckState(node, AllChecked ? csCheckedNormal : csUncheckedNormal);
    node->Data.Duebel->SetStatus_X(AllChecked);
  }
  // Setting the status does not change the calculate property, so the rows have to be gone through
  // once more. This also applies the filters as they stand now.
  UpdateDuebelTreeNodes(VSTDuebel);
}

// The user's version of CheckAllVisibleDuebel: it also marks the project changed, but only if at
// least one visible anchor really gets another tick. The result tells the caller whether that was
// so.
bool TCustomerTreeHandler::CheckAllVisibleDuebelByUser(DuebelTree* VSTDuebel, bool AllChecked) {
  if (VSTDuebel == nullptr) return false;
  bool changed = false;
  for (DuebelTreeNode* node : VSTDuebel->Rows()) {
    if (node->Data.Duebel == nullptr || !VSTDuebel->IsVisible(node)) continue;
    // Must be found out before the ticks are set, because afterwards every visible anchor agrees
    // with AllChecked.
    changed = changed || node->Data.Duebel->GetStatus_X() != AllChecked;
  }
  CheckAllVisibleDuebel(VSTDuebel, AllChecked);
  if (!changed) return false;
  const TUniversalObject* current = FParams->GetCurDuebel();
  // The current anchor must be a ticked one, the same rule that vstDuebelChecked keeps for a
  // single row.
  if (current != nullptr && !current->GetStatus_X()) FParams->SetCurDuebel(nullptr);
  FParams->SetLastChangedItem(anchormodel::changed_item::DuebelChecked);
  FParams->SetChanged(true);
  return true;
}

void TCustomerTreeHandler::ShowCustomDuebel(DuebelTree* VSTDuebel, bool Show) {
  if (VSTDuebel == nullptr) return;
  DuebelTreeUpdate update(*VSTDuebel);
  for (DuebelTreeNode* node : VSTDuebel->Rows()) {
    if (node->Data.Duebel == nullptr) continue;
    if (node->Data.Duebel->GetTypID() == anchormodel::kTypIdCustomDuebel) {
      VSTDuebel->SetVisible(node, Show);
    }
  }
  // The calculate property depends on visibility, which the loop above may have changed.
  for (DuebelTreeNode* node : VSTDuebel->Rows()) {
    if (node->Data.Duebel != nullptr) refresh_calculate_flag(*VSTDuebel, *node);
  }
}

// ---------------------------------------------------------------------------------------------
// Queries.

bool TCustomerTreeHandler::IsDuebelOk(DuebelTree* VSTDuebel, const TUniversalObject* Duebel) {
  // Hidden rows count here too, unlike in GetNodeForDuebel. A null argument or an anchor without a
  // row gives false.
  if (VSTDuebel == nullptr || Duebel == nullptr) return false;
  for (const DuebelTreeNode* node : VSTDuebel->Rows()) {
    if (node->Data.Duebel == Duebel && node->Data.IsOk) return true;
  }
  return false;
}

// Finds visible rows only. SelectDuebel therefore leaves the focus alone for a filtered anchor,
// and GetErrorTextForDuebel has no text for it.
DuebelTreeNode* TCustomerTreeHandler::GetNodeForDuebel(DuebelTree* VSTDuebel,
                                                       const TUniversalObject* Duebel) {
  if (VSTDuebel == nullptr || Duebel == nullptr) return nullptr;
  for (DuebelTreeNode* node : VSTDuebel->Rows()) {
    if (VSTDuebel->IsVisible(node) && node->Data.Duebel == Duebel) return node;
  }
  return nullptr;
}

void TCustomerTreeHandler::SelectDuebel(DuebelTree* VSTDuebel, const TUniversalObject* Duebel) {
  DuebelTreeNode* node = GetNodeForDuebel(VSTDuebel, Duebel);
  if (node == nullptr) return;
  VSTDuebel->SetFocusedNode(node);
  VSTDuebel->SetSelected(node, true);
  // Called directly so that the anchor becomes current in any case. If it already is, the handler
  // returns early and the listener is not told twice.
  vstDuebelFocusChanged(VSTDuebel, node, 0);
  VSTDuebel->ScrollIntoView(node);
}

// An empty result can mean that the row has no error text, that the anchor is hidden or that it is
// not in the tree.
std::string TCustomerTreeHandler::GetErrorTextForDuebel(DuebelTree* VSTDuebel,
                                                        const TUniversalObject* Duebel) {
  const DuebelTreeNode* node = GetNodeForDuebel(VSTDuebel, Duebel);
  return node != nullptr ? node->Data.ErrorText : std::string();
}

// ---------------------------------------------------------------------------------------------
// Events.

void TCustomerTreeHandler::duebel_changed() {
  if (FOnDuebelChanged) FOnDuebelChanged(nullptr);
}

// The new tick goes to the anchor first, because the calculate property is worked out from it.
// Taking the tick from the current anchor also leaves the project without a current one.
void TCustomerTreeHandler::vstDuebelChecked(DuebelTree* Sender, DuebelTreeNode* Node) {
  if (Sender == nullptr || Node == nullptr || Node->Data.Duebel == nullptr) return;
  TUniversalObject* duebel = Node->Data.Duebel;
  const bool ticked = Sender->GetCheckState(Node) == csCheckedNormal;
  duebel->SetStatus_X(ticked);
  refresh_calculate_flag(*Sender, *Node);
  if (!ticked && duebel == FParams->GetCurDuebel()) FParams->SetCurDuebel(nullptr);
  FParams->SetLastChangedItem(anchormodel::changed_item::DuebelChecked);
  FParams->SetChanged(true);
  duebel_changed();
}

int32_t TCustomerTreeHandler::vstDuebelCompareNodes(DuebelTree* /*Sender*/,
                                                    const DuebelTreeNode* Node1,
                                                    const DuebelTreeNode* Node2, int32_t Column) {
  if (Node1 == nullptr || Node2 == nullptr) return 0;
  const TDuebelNodeData& a = Node1->Data;
  const TDuebelNodeData& b = Node2->Data;
  switch (Column) {
    case 0:
      return platform::AnsiCompareText(a.Name, b.Name);
    case 1:
      return platform::AnsiCompareText(a.Name2, b.Name2);
    case 2:
      return compare_numbers(a.Durchmesser, b.Durchmesser);
    case 3:
      return compare_numbers(a.MaterialRank, b.MaterialRank);
    // Columns without a key of their own, such as the approval column 4, use the combined order of
    // name, material rank and diameter.
    default:
      return compare_by_name_rank_diameter(a, b);
  }
}

void TCustomerTreeHandler::vstDuebelFocusChanged(DuebelTree* /*Sender*/, DuebelTreeNode* Node,
                                                 int32_t /*Column*/) {
  if (Node == nullptr || Node->Data.Duebel == nullptr) return;
  // Moving within the row of the current anchor is no change, so the listener stays quiet.
  if (Node->Data.Duebel == FParams->GetCurDuebel()) return;
  FParams->SetCurDuebel(Node->Data.Duebel);
  duebel_changed();
}

std::string TCustomerTreeHandler::vstDuebelGetHint(DuebelTree* Sender, const DuebelTreeNode* Node,
                                                   int32_t Column) {
  if (Node == nullptr || Node->Data.Duebel == nullptr) return {};
  // A row that failed shows its error in every column, in place of the cell's own text.
  if (!Node->Data.IsOk) return Node->Data.ErrorText;
  return vstDuebelGetText(Sender, Node, Column);
}

int32_t TCustomerTreeHandler::vstDuebelGetImageIndex(DuebelTree* /*Sender*/,
                                                     const DuebelTreeNode* Node, ImageKind Kind,
                                                     int32_t Column) {
  if (Node == nullptr || Node->Data.Duebel == nullptr) return kNoImage;
  // Other image kinds get nothing, so that an image is not handed out a second time for the same
  // cell.
  if (Kind != ImageKind::Normal && Kind != ImageKind::Selected) return kNoImage;
  if (Column == 0 && !Node->Data.IsOk) return kImageDuebelNotOk;
  // Column 4 has no text in vstDuebelGetText; this image is all it shows.
  if (Column == 4 && Node->Data.HasApproval) return kImageApproval;
  return kNoImage;
}

std::string TCustomerTreeHandler::vstDuebelGetText(DuebelTree* /*Sender*/,
                                                   const DuebelTreeNode* Node, int32_t Column) {
  if (Node == nullptr || Node->Data.Duebel == nullptr) return {};
  const TDuebelNodeData& data = Node->Data;
  switch (Column) {
    case 0:
      return data.Name;
    case 1:
      return data.Name2;
    case 2: {
      // Reinforcing bars are named by their bar diameter, threaded rods by their thread.
      const bool rebar = data.MaterialText.find("BSt") != std::string::npos;
      // Without decimals: a diameter of 12.0 reads "Ø12" for a bar and "M12" for a rod.
      return platform::Format(rebar ? "Ø%.0f" : "M%.0f", {data.Durchmesser});
    }
    case 3:
      return data.MaterialText;
    default:
      return {};
  }
}

void TCustomerTreeHandler::vstDuebelHeaderClick(DuebelTree* Sender, int32_t Column) {
  if (Sender == nullptr) return;
  // Worked out before the tree's settings are overwritten below. A first click on a column sorts
  // ascending, a second descending, a third ascending again; another column starts ascending.
  const bool toggle =
      Column == Sender->GetSortColumn() && Sender->GetSortDirection() == sdAscending;
  Sender->SetSortDirection(toggle ? sdDescending : sdAscending);
  Sender->SetSortColumn(Column);
  sort_by_header(*this, *Sender);
}

void TCustomerTreeHandler::vstDuebelMouseMove(DuebelTree* Sender, const DuebelTreeNode* Node) {
  if (Sender == nullptr || Node == nullptr || Node->Data.Duebel == nullptr) return;
  // Switches the mode with the row's state, matching vstDuebelGetHint: the cell's text for a good
  // row, the error text for a failed one.
  Sender->SetHintMode(Node->Data.IsOk ? hmTooltip : hmHint);
}

std::optional<uint32_t> TCustomerTreeHandler::vstDuebelPaintText(DuebelTree* /*Sender*/,
                                                                 const DuebelTreeNode* /*Node*/,
                                                                 bool Selected) {
  // An empty result means that the cell asks for no colour of its own.
  if (Selected) return kSelectedTextColour;
  return std::nullopt;
}

}  // namespace app
