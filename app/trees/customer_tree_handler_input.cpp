// The input trees of the tree handler: building, row lookup and keyboard order, the state each
// row takes from the project, cell texts, what operating a row does, focus and editing, and
// how the cells look.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "anchormodel/ap_utils.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "app/input_rows/input_rows.h"
#include "app/trees/customer_edit_link.h"
#include "app/trees/customer_tree_handler.h"

namespace app {

namespace {

namespace row = input_row;

// Tick-only rows take the keyboard focus in the caption column; rows with an editable value take
// it in the value column.
constexpr int32_t kCaptionColumn = 0;
constexpr int32_t kValueColumn = 1;
constexpr int32_t kUnitColumn = 2;

// The order matters when a kind holds several flags: radio button goes before check box, and check
// box before button.
TCheckType check_type_of(TInputRowKind Kind) {
  if (Kind.Contains(irkRadio)) return ctRadioButton;
  if (Kind.Contains(irkCheck)) return ctCheckBox;
  if (Kind.Contains(irkButton)) return ctButton;
  return ctNone;
}

// Each row gets its own copy, because EditableValue of the edge rows changes with their ticks
// while the table stays as it is. The validity and message of the row keep their defaults.
TInputNodeData node_data(const InputRowSpec& Spec) {
  TInputNodeData data;
  data.Kind = Spec.Kind;
  data.Checked = Spec.Checked;
  data.RowId = Spec.RowId;
  data.EditableCheck = Spec.EditableCheck;
  data.EditableValue = Spec.EditableValue;
  data.UnitText = Spec.UnitText;
  data.IsGeometrie = Spec.IsGeometrie;
  data.IsBelastung = Spec.IsBelastung;
  return data;
}

// These rows show a picture in the value cell. Focusing that cell opens the anchor layout through
// FOnGetDuebelAnordnung instead of an editor.
bool is_picture_row(int32_t RowId) {
  return RowId == row::Langloecher || RowId == row::DuebelAnordnung;
}

void set_all_edges(anchormodel::TGeometrie& G, bool Value) {
  G.SetisRandLinks(Value);
  G.SetisRandRechts(Value);
  G.SetisRandUnten(Value);
  G.SetisRandOben(Value);
}

// Pass only the four edge ids: whatever is not left, right or bottom is written to the top edge.
// The edge function below reads by the same rule.
void set_edge(anchormodel::TGeometrie& G, int32_t RowId, bool Value) {
  switch (RowId) {
    case row::RandLinks:
      G.SetisRandLinks(Value);
      break;
    case row::RandRechts:
      G.SetisRandRechts(Value);
      break;
    case row::RandUnten:
      G.SetisRandUnten(Value);
      break;
    default:
      G.SetisRandOben(Value);
      break;
  }
}

bool edge(const anchormodel::TGeometrie& G, int32_t RowId) {
  switch (RowId) {
    case row::RandLinks:
      return G.GetisRandLinks();
    case row::RandRechts:
      return G.GetisRandRechts();
    case row::RandUnten:
      return G.GetisRandUnten();
    default:
      return G.GetisRandOben();
  }
}

// Runs Reinit when the scope ends, also when a dialog raised: the rows must show the project
// whatever became of the dialog.
template <typename Reinit>
class ReinitAtEnd {
 public:
  explicit ReinitAtEnd(Reinit R) : reinit_(std::move(R)) {}
  // Destructors are noexcept by default, so an exception leaving reinit_ would end the program.
  // The callable must deal with its own errors.
  ~ReinitAtEnd() { reinit_(); }
  // A copy would run the reinit a second time at its own end.
  ReinitAtEnd(const ReinitAtEnd&) = delete;
  ReinitAtEnd& operator=(const ReinitAtEnd&) = delete;

 private:
  Reinit reinit_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building and queries.

void TCustomerTreeHandler::BuildInputTreeGeometrie(InputTree* VST) {
  build_input_tree(VST, kGeometrieTreeTag, true);
}

void TCustomerTreeHandler::BuildInputTreeBelastung(InputTree* VST) {
  build_input_tree(VST, kBelastungTreeTag, false);
}

void TCustomerTreeHandler::build_input_tree(InputTree* VST, int32_t Tag, bool Geometrie) {
  if (VST == nullptr) return;
  // Known to the in-place editors, which move on from one input tree to the other.
  (Geometrie ? FGeometrieTree : FBelastungTree).watch(VST);
  // Old rows go before the new ones come, so building the same tree again does not double them.
  VST->Clear();
  VST->SetTag(Tag);
  // The handlers have to be in place before ReinitNodes below, which fills the rows through this
  // one. They capture this handler, so the tree must not raise events once the handler is gone.
  VST->SetOnInitNode([this](InputTree* t, InputTreeNode* n) { vstInputInitNode(t, n); });
  VST->SetOnChecked([this](InputTree* t, InputTreeNode* n) { vstInputChecked(t, n); });
  VST->SetOnEditing(
      [this](InputTree* t, InputTreeNode* n, int32_t c) { return vstInputEditing(t, n, c); });
  VST->SetOnFocusChanging(
      [this](InputTree* t, InputTreeNode* o, InputTreeNode* n, int32_t oc, int32_t nc) {
        // Both trees share this function despite its name: it passes on the row's own flags, which
        // say whether the row belongs to geometry or loads.
        return vstInputGeometrieFocusChanging(t, o, n, oc, nc);
      });
  VST->SetOnFocusChanged(
      [this](InputTree* t, InputTreeNode* n, int32_t c) { vstInputFocusChanged(t, n, c); });

  InputTreeUpdate update(*VST);
  std::vector<InputTreeNode*> parents;  // the last row added on each level
  for (const InputRowSpec& spec : Geometrie ? GeometrieInputRows() : BelastungInputRows()) {
    // Cuts the path back to the ancestors of the new row. For levels 0, 1, 1 the sizes are 0, 1
    // and 1, so the first row has no parent and both others hang under it; the second drops out
    // before the third is added. A row may be at most one level deeper than the one before it,
    // otherwise the gap fills with null and the row loses its parent.
    parents.resize(static_cast<size_t>(spec.Level));
    InputTreeNode* parent = parents.empty() ? nullptr : parents.back();
    InputTreeNode* node = VST->AddChild(parent, node_data(spec));
    VST->SetCheckType(node, check_type_of(spec.Kind));
    // Only a starting value: vstInputInitNode sets the tick again from the project.
    VST->SetCheckState(node, spec.Checked ? csCheckedNormal : csUncheckedNormal);
    parents.push_back(node);
  }
  // Waits until all rows exist and carry their check types, then lets each take its state from the
  // project.
  VST->ReinitNodes();
  VST->FullExpand();
}

void TCustomerTreeHandler::BuiltInputTree::watch(InputTree* Value) {
  // Building the same tree again must not register the observer twice.
  if (Tree == Value) return;
  // The old tree must stop reporting to this object before the pointer to it is replaced. Null is
  // allowed and means that no tree is watched.
  if (Tree != nullptr) Tree->RemoveObserver(this);
  Tree = Value;
  if (Tree != nullptr) Tree->AddObserver(this);
}

// Returns the first row with this id, hidden rows included, or null if the tree has none.
InputTreeNode* TCustomerTreeHandler::GetNodeByKategorie(InputTree* VST, int32_t Kategorie) {
  if (VST == nullptr) return nullptr;
  for (InputTreeNode* node : VST->Rows()) {
    if (node->Data && node->Data->RowId == Kategorie) return node;
  }
  return nullptr;
}

namespace {

// The keyboard stops at rows that can be ticked as well as at rows that can be typed into. An edge
// row without its tick therefore stays reachable if its tick is editable, although its value is
// not.
bool is_editable_row(const InputTree& Tree, const InputTreeNode* Node) {
  return Tree.IsFullyVisible(Node) && Node->Data &&
         (Node->Data->EditableCheck || Node->Data->EditableValue);
}

}  // namespace

// Searches strictly after Node, or from the first row if Node is null. There is no wrapping here;
// the key handler moves on to the other tree when this returns null.
InputTreeNode* TCustomerTreeHandler::GetNextEditableNode(InputTree* VST, InputTreeNode* Node) {
  if (VST == nullptr) return nullptr;
  const auto& rows = VST->Rows();
  size_t i = 0;
  if (Node != nullptr) {
    const auto it = std::find(rows.begin(), rows.end(), Node);
    // A node that is not in this tree gives no result, rather than a search from the top.
    if (it == rows.end()) return nullptr;
    i = static_cast<size_t>(it - rows.begin()) + 1;
  }
  for (; i < rows.size(); ++i) {
    if (is_editable_row(*VST, rows[i])) return rows[i];
  }
  return nullptr;
}

// The mirror of GetNextEditableNode: null starts at the last row, and a node found at index 3
// starts the search at index 2.
InputTreeNode* TCustomerTreeHandler::GetPrevEditableNode(InputTree* VST, InputTreeNode* Node) {
  if (VST == nullptr) return nullptr;
  const auto& rows = VST->Rows();
  size_t end = rows.size();  // one past the first row to look at
  if (Node != nullptr) {
    const auto it = std::find(rows.begin(), rows.end(), Node);
    if (it == rows.end()) return nullptr;
    end = static_cast<size_t>(it - rows.begin());
  }
  // The index is unsigned, so the loop counts one past the row it looks at. From the first row end
  // is 0 and the loop does not run, where counting down to -1 would wrap around.
  for (size_t i = end; i > 0; --i) {
    if (is_editable_row(*VST, rows[i - 1])) return rows[i - 1];
  }
  return nullptr;
}

// If the other tree is not there, the same tree comes back, and the caller starts over at its
// first row.
InputTree* TCustomerTreeHandler::GetNextTree(InputTree* Tree) const {
  InputTree* geometrie = GetInputTreeGeometrie();
  InputTree* belastung = GetInputTreeBelastung();
  if (Tree == geometrie && belastung != nullptr) return belastung;
  if (Tree == belastung && geometrie != nullptr) return geometrie;
  return Tree;
}

// Returns true only if the focus has moved; on false the key remains with the caller. Return moves
// like Down.
bool TCustomerTreeHandler::vstDataGeometrieKeyDown(InputTree* Sender, TEditKey Key,
                                                   bool Modifiers) {
  if (Sender == nullptr || Modifiers) return false;
  if (Key != TEditKey::Return && Key != TEditKey::Down && Key != TEditKey::Up) return false;
  InputTree* tree = Sender;
  InputTreeNode* target = nullptr;
  if (Key == TEditKey::Up) {
    target = GetPrevEditableNode(tree, tree->GetFocusedNode());
    // No editable row is left above, so the search goes on from the last row of the previous tree.
    if (target == nullptr) {
      tree = GetPrevTree(tree);
      target = GetPrevEditableNode(tree, nullptr);
    }
  } else {
    target = GetNextEditableNode(tree, tree->GetFocusedNode());
    // No editable row is left below. Null as the node makes the search start at the top of the
    // tree that GetNextTree names.
    if (target == nullptr) {
      tree = GetNextTree(tree);
      target = GetNextEditableNode(tree, nullptr);
    }
  }
  if (target == nullptr || !target->Data) return false;
  FocusNode(tree, target, target->Data->EditableValue ? kValueColumn : kCaptionColumn);
  return true;
}

void TCustomerTreeHandler::FocusNode(InputTree* VST, InputTreeNode* Node, int32_t Column) {
  if (VST == nullptr) return;
  // The running edit ends while the usual focus handlers are still installed and the old row still
  // has the focus.
  VST->EndEditNode();
  {
    // The program moves the focus here: the window must not hear of it as the user's choice.
    InputTree::FocusChangingEvent changing = VST->GetOnFocusChanging();
    InputTree::FocusChangedEvent changed = VST->GetOnFocusChanged();
    VST->SetOnFocusChanging(nullptr);
    VST->SetOnFocusChanged(nullptr);
    // Puts both handlers back when the block ends, also if setting the focus throws. Otherwise the
    // tree would stay deaf to the user's later focus changes.
    struct Restore {
      InputTree& tree;
      InputTree::FocusChangingEvent& changing;
      InputTree::FocusChangedEvent& changed;
      ~Restore() {
        tree.SetOnFocusChanging(std::move(changing));
        tree.SetOnFocusChanged(std::move(changed));
      }
    } restore{*VST, changing, changed};
    VST->SetFocusedNode(Node);
  }
  VST->SetFocusedColumn(Column);
  VST->SetInputFocus();
  // With the handlers off, vstInputFocusChanged did not start the edit, so it is started here.
  VST->EditNode(Node, Column);
}

// ---------------------------------------------------------------------------------------------
// Row state and texts.

bool TCustomerTreeHandler::HasEditableValueCell(const InputTree& Tree, const InputTreeNode& Node) {
  // A row that has a tick box offers its value only while the box is not unticked; a row without
  // one offers it at all times. Editing, the value box and the text colour all ask this function,
  // so they agree.
  if (!Node.Data || !Node.Data->Kind.HasValueKind()) return false;
  return !Node.Data->Kind.Contains(irkCheck) || Tree.GetCheckState(&Node) != csUncheckedNormal;
}

// Carries state from the project to the row and never back. It can run at any time to undo what a
// click or a cancelled dialog left in the row. A row without a case of its own keeps its
// visibility but loses its tick, so a new row with a tick needs a case here.
void TCustomerTreeHandler::vstInputInitNode(InputTree* Sender, InputTreeNode* Node) {
  if (Sender == nullptr || Node == nullptr || !Node->Data) return;
  const anchormodel::TGeometrie& G = *FParams->GetGeometrie();
  const anchormodel::TMaterial& M = *FParams->GetMaterial();
  const anchormodel::TBelastung& L = *FParams->GetBelastung();
  TInputNodeData& data = *Node->Data;
  bool ticked = false;
  bool visible = Sender->IsVisible(Node);
  // Whether a spacing applies depends on the layout type. Asking the shared rule keeps the visible
  // rows in step with the values that are valid for that type.
  const auto spacing_shown = [&](anchormodel::TEingabetyp Input) {
    return anchormodel::TAPUtils::IsEditValueValid(Input, G.GetTyp());
  };
  switch (data.RowId) {
    case row::Gerissen:
      ticked = M.GetGerissen();
      break;
    case row::Ungerissen:
      ticked = !M.GetGerissen();
      break;
    case row::RandLinks:
    case row::RandRechts:
    case row::RandUnten:
    case row::RandOben:
      ticked = edge(G, data.RowId);
      // An edge can only have a distance while it is ticked, so the value opens and closes with
      // it.
      data.EditableValue = ticked;
      break;
    case row::AlleRaender:
      // Three ticked edges are not enough. This is why a click on one edge has to refresh the
      // other rows as well.
      ticked = G.GetisRandLinks() && G.GetisRandRechts() && G.GetisRandUnten() && G.GetisRandOben();
      break;
    case row::Langloecher:
    case row::DuebelAnordnung:
      Sender->SetNodeHeight(Node, kInputPictureRowHeight);
      break;
    case row::DurchgangslochOk:
      ticked = G.GetDurchgangslochOk();
      visible = G.GetAnkerplatteVorhanden();
      break;
    case row::Achsabstaende:
      visible = G.GetTyp() != 1;
      break;
    case row::Flaechenbewehrung:
      ticked = M.GetDicht();
      break;
    case row::Rissbreitenbegrenzung:
      ticked = M.GetBewehrungRBO3vorh();
      break;
    case row::PlatteBreite:
    case row::PlatteLaenge:
    case row::PlatteDicke:
    case row::Anschlussprofil:
      visible = G.GetAnkerplatteVorhanden();
      break;
    case row::Bemessungslasten:
      // The opposite of the condition for AeussereLasten below, so just one of these two rows is
      // visible at a time.
      visible = L.GetBemessungswerte();
      break;
    case row::OhneRandbewehrung:
      ticked = M.GetRandbewehrung() == 1;
      break;
    case row::MitRandbewehrung:
      // The stored values 2 and 3 both tick this button and 1 ticks the other. With any further
      // value neither is ticked.
      ticked = M.GetRandbewehrung() == 2 || M.GetRandbewehrung() == 3;
      break;
    case row::AbstandSy1:
      visible = spacing_shown(anchormodel::tb1);
      break;
    case row::AbstandSy2:
      visible = spacing_shown(anchormodel::tb4);
      break;
    case row::AbstandSz1:
      visible = spacing_shown(anchormodel::td1);
      break;
    case row::AbstandSz2:
      visible = spacing_shown(anchormodel::td4);
      break;
    case row::Bemessungswerte:
      ticked = L.GetBemessungswerte();
      break;
    case row::AeussereLasten:
      visible = !L.GetBemessungswerte();
      break;
    case row::Duebelbiegung:
      ticked = G.GetbiegungNotwendig();
      visible = G.GetAnkerplatteVorhanden();
      break;
    case row::Defaulthef:
      ticked = G.GetDefaulthef();
      break;
    case row::AlternativeHef:
      ticked = !G.GetDefaulthef();
      break;
    case row::FloodedBoreHole:
      ticked = G.GetFloodedBoreHole();
      break;
    case row::LochMitMoertelGefuellt:
      ticked = G.GetLochMitMoertelGefuellt();
      visible = G.GetAnkerplatteVorhanden();
      break;
    case row::AnkerplatteVorhanden:
      ticked = G.GetAnkerplatteVorhanden();
      visible = G.GetTyp() == 1;
      break;
    case row::Feuerwiderstand:
      // Only a project file sets a fire duration; it changes every check, so the loads show it.
      visible = L.GetFeuer() != 0;
      break;
    default:
      break;
  }
  // Must come before the check below, because HasEditableValueCell reads the tick from the tree.
  Sender->SetCheckState(Node, ticked ? csCheckedNormal : csUncheckedNormal);
  Sender->SetVisible(Node, visible);
  // A cell that can no longer be edited gives up its edit.
  if (Sender->GetEditNode() == Node && !HasEditableValueCell(*Sender, *Node)) {
    Sender->EndEditNode();
  }
}

std::string TCustomerTreeHandler::vstInputGetText(InputTree* Sender, const InputTreeNode* Node,
                                                  int32_t Column) {
  if (Sender == nullptr || Node == nullptr || !Node->Data) return {};
  const TInputNodeData& data = *Node->Data;
  const int32_t id = data.RowId;
  const bool ticked = Sender->GetCheckState(Node) == csCheckedNormal;
  if (Column == 0) return InputRowCaption(id);
  // An unticked edge shows no distance, so its unit gives way to a blank.
  if (Column == kUnitColumn) return row::IsEdgeRow(id) && !ticked ? " " : data.UnitText;
  if (Column != kValueColumn) return {};

  switch (id) {
    case row::Baustoffguete:
      return FParams->GetMaterial()->GetBaustoffguete();
    case row::Langloecher:
    case row::DuebelAnordnung:
      // The text stays blank because vstInputAfterCellPaint supplies the picture for this cell.
      return " ";
    case row::ProfilTyp:
      return FParams->GetAnschlussProfil()->GetTypname();
    case row::Feuerwiderstand:
      // A stored duration of 90 reads "R90".
      return "R" + std::to_string(FParams->GetBelastung()->GetFeuer());
    default:
      break;
  }
  const InputRowSpec* spec = FindInputRowSpec(id);
  // Rows without a number of their own, such as headings, have neither accessor and leave the cell
  // empty.
  if (spec == nullptr || (spec->Whole == nullptr && spec->Load == nullptr)) return {};
  // An edge without its tick shows no distance.
  if (row::IsEdgeRow(id) && !ticked) return {};
  return ShownRowText(*spec, *FParams, FFormatSettings);
}

// ---------------------------------------------------------------------------------------------
// Operating a row.

void TCustomerTreeHandler::vstInputChecked(InputTree* Sender, InputTreeNode* Node) {
  if (Sender == nullptr || Node == nullptr || !Node->Data) return;
  const TInputNodeData data = *Node->Data;  // a copy: a rebuild may not free it under us
  // Set before the click is applied, because the AlleRaender case replaces it with an id of its
  // own.
  FParams->SetLastChangedItem(data.RowId);
  const bool written =
      apply_input_check(*Sender, *Node, Sender->GetCheckState(Node) == csCheckedNormal);
  if (FOnInputNodeSelected) FOnInputNodeSelected(data.RowId, data.IsGeometrie, data.IsBelastung);
  // A cancelled dialog changed nothing: marking the project changed would ask to save it and
  // drop the results of the last Calculate.
  if (written) FParams->SetChanged(true);
}

// Writes the click to the project and returns whether the caller should mark the project changed.
// Plain rows count as written; rows with a dialog take its answer. Cases that touch other rows
// refresh the whole tree, the rest at most their own row or group.
bool TCustomerTreeHandler::apply_input_check(InputTree& Sender, InputTreeNode& Node, bool Ticked) {
  anchormodel::TGeometrie& G = *FParams->GetGeometrie();
  anchormodel::TMaterial& M = *FParams->GetMaterial();
  const auto reinit_row = [&] { Sender.ReinitNode(&Node, false); };
  bool written = true;
  const auto ask = [&](const TConditionDialog& Dialog) {
    // A dialog that is not set counts as cancelled, so nothing is marked as changed.
    written = Dialog && Dialog(FParentForm, *FParams);
  };
  const int32_t id = Node.Data->RowId;
  switch (id) {
    case row::Gerissen:
      M.SetGerissen(Ticked);
      break;
    case row::Ungerissen:
      M.SetGerissen(!Ticked);
      break;
    case row::RandLinks:
    case row::RandRechts:
    case row::RandUnten:
    case row::RandOben:
      set_edge(G, id, Ticked);
      Node.Data->EditableValue = Ticked;
      // The whole tree and not just this row, because the tick of AlleRaender depends on all four
      // edges.
      ReinitTree(&Sender);
      break;
    case row::DurchgangslochOk: {
      // The tick follows the answer, not the click.
      Sender.SetCheckState(&Node, Ticked ? csUncheckedNormal : csCheckedNormal);
      // Declared before the question, so it runs after the answer has been written and the rows
      // read the new state.
      ReinitAtEnd reinit([&] { ReinitTree(&Sender); });
      ask(FConditionDialogs.DurchgangslochOk);
      break;
    }
    case row::Flaechenbewehrung: {
      // The click has already moved the tick. If the dialog is cancelled, this sets it back to
      // what the project holds.
      ReinitAtEnd reinit(reinit_row);
      ask(FConditionDialogs.Flaechenbewehrung);
      break;
    }
    case row::Rissbreitenbegrenzung: {
      ReinitAtEnd reinit(reinit_row);
      ask(FConditionDialogs.Rissbreitenbegrenzung);
      break;
    }
    case row::ProfilTyp:
      // The window marks the project changed when its dialog wrote the profile.
      written = false;
      if (FOnGetAnschlussProfil) FOnGetAnschlussProfil(nullptr);
      break;
    case row::OhneRandbewehrung:
      // Only the button that gets ticked writes. Losing the tick must not overwrite the value
      // chosen with the other button.
      if (Ticked) M.SetRandbewehrung(1);
      break;
    case row::MitRandbewehrung: {
      // Both radio buttons follow the answer.
      ReinitAtEnd reinit(
          [&] { Sender.ReinitNode(GetNodeByKategorie(&Sender, row::Randbewehrung), true); });
      ask(FConditionDialogs.Randbewehrung);
      break;
    }
    case row::Bemessungswerte:
      FParams->SwitchBemessungswerte(Ticked);
      // Shows one of the two load groups and hides the other at once, by the same rule as
      // vstInputInitNode.
      Sender.SetVisible(GetNodeByKategorie(&Sender, row::Bemessungslasten), Ticked);
      Sender.SetVisible(GetNodeByKategorie(&Sender, row::AeussereLasten), !Ticked);
      break;
    case row::Duebelbiegung: {
      ReinitAtEnd reinit(reinit_row);
      ask(FConditionDialogs.Duebelbiegung);
      break;
    }
    case row::Defaulthef:
      G.SetDefaulthef(true);
      break;
    case row::AlternativeHef:
      G.SetDefaulthef(false);
      break;
    case row::FloodedBoreHole:
      G.SetFloodedBoreHole(Ticked);
      break;
    case row::AlleRaender:
      set_all_edges(G, Ticked);
      ReinitTree(&Sender);
      // The edges as a whole changed, not the row that changed them.
      FParams->SetLastChangedItem(row::Randabstaende);
      break;
    case row::LochMitMoertelGefuellt:
      G.SetLochMitMoertelGefuellt(Ticked);
      // A filled hole makes the clearance hole acceptable too. Taking the filling away does not
      // withdraw that. The refresh below is needed because the tick of DurchgangslochOk sits in
      // another row.
      if (Ticked) G.SetDurchgangslochOk(true);
      ReinitTree(&Sender);
      break;
    case row::AnkerplatteVorhanden:
      G.SetAnkerplatteVorhanden(Ticked);
      // The anchors move back to the plate's centre lines; whole-number halves as stored.
      G.Setb2(G.Getb() / 2);
      // Reads back the value just stored, so the order of these lines counts: with b at 300, b2
      // becomes 150 and b3 takes the same 150. The d values work alike.
      G.Setb3(G.Getb2());
      G.Setd2(G.Getd() / 2);
      G.Setd3(G.Getd2());
      FParams->SetMaxAbstandSchraubePlatte();
      G.Setey(0);
      G.Setez(0);
      // Several rows, the plate's sizes and the profile among them, are visible only with a plate,
      // so one row would not do.
      ReinitTree(&Sender);
      break;
    default:
      break;
  }
  return written;
}

// ---------------------------------------------------------------------------------------------
// Focus and editing.

bool TCustomerTreeHandler::vstInputEditing(InputTree* Sender, const InputTreeNode* Node,
                                           int32_t Column) {
  if (Sender == nullptr || Node == nullptr || !Node->Data) return false;
  // The caption and unit cells are never edited, even in a row whose value is.
  return Column == kValueColumn && HasEditableValueCell(*Sender, *Node);
}

std::unique_ptr<TCustomerEditLink> TCustomerTreeHandler::vstInputCreateEditor(
    InputTree* /*Sender*/, InputTreeNode* /*Node*/, int32_t /*Column*/) {
  // Every edit gets a new link, which belongs to the caller.
  return std::make_unique<TCustomerEditLink>(*this);
}

void TCustomerTreeHandler::vstInputFocusChanged(InputTree* Sender, InputTreeNode* Node,
                                                int32_t Column) {
  if (Sender == nullptr || Node == nullptr || !Node->Data) return;
  if (Column == kValueColumn && is_picture_row(Node->Data->RowId)) {
    const bool langloch = Node->Data->RowId == row::Langloecher;
    if (FOnGetDuebelAnordnung) FOnGetDuebelAnordnung(langloch);
    // Giving up the focus lets the next click on the same picture count as a focus change, so that
    // it opens the layout again.
    Sender->SetFocusedNode(nullptr);
    ReinitTree(Sender);
    return;
  }
  // Selecting a row starts its edit straight away, without a second click. The tree's present
  // focus is used, not the arguments.
  Sender->EditNode(Sender->GetFocusedNode(), Sender->GetFocusedColumn());
}

bool TCustomerTreeHandler::vstInputGeometrieFocusChanging(InputTree* /*Sender*/,
                                                          InputTreeNode* /*OldNode*/,
                                                          InputTreeNode* NewNode,
                                                          int32_t /*OldColumn*/,
                                                          int32_t /*NewColumn*/) {
  // Only announces the row about to be focused and never refuses the move. Losing the focus
  // altogether is not reported.
  if (NewNode != nullptr && NewNode->Data && FOnInputNodeSelected) {
    FOnInputNodeSelected(NewNode->Data->RowId, NewNode->Data->IsGeometrie,
                         NewNode->Data->IsBelastung);
  }
  return true;
}

void TCustomerTreeHandler::vstInputMouseMove(InputTree* Sender, const InputTreeNode* Node,
                                             int32_t Column) {
  if (Sender == nullptr) return;
  if (Node == nullptr) {
    // The hand from a picture cell must not linger once the mouse has left the rows.
    Sender->SetCursor(crDefault);
    return;
  }
  if (!Node->Data) return;
  const bool picture = Column == kValueColumn && is_picture_row(Node->Data->RowId);
  Sender->SetCursor(picture ? crHandPoint : crDefault);
  // Goes with vstInputGetHint: an invalid row offers its message, a valid one the text of the
  // cell.
  Sender->SetHintMode(Node->Data->Valid ? hmTooltip : hmHint);
}

// ---------------------------------------------------------------------------------------------
// Look.

TInputCellBackground TCustomerTreeHandler::vstInputBeforeCellPaint(InputTree* Sender,
                                                                   const InputTreeNode* Node,
                                                                   int32_t Column) {
  TInputCellBackground background;
  if (Sender == nullptr || Node == nullptr || !Node->Data) return background;
  // The box marks the cells that vstInputEditing would open; both use the same condition.
  background.ValueBox = Column == kValueColumn && HasEditableValueCell(*Sender, *Node);
  return background;
}

TInputTextStyle TCustomerTreeHandler::vstInputPaintText(InputTree* Sender,
                                                        const InputTreeNode* Node, int32_t Column) {
  TInputTextStyle style;
  if (Sender == nullptr || Node == nullptr || !Node->Data) return style;
  // Rows on the top level are the group headings.
  if (Sender->GetNodeLevel(Node) == 0) {
    style.Bold = true;
    style.PointSize = kInputGroupFontSize;
    style.Colour = kInputGroupTextColour;
  }
  if (Column == kValueColumn && HasEditableValueCell(*Sender, *Node)) {
    // Comes after the heading style on purpose: a top-level row with an editable value stays bold
    // and large but takes the value colour.
    style.Colour = kInputValueTextColour;
    style.FontName = "Verdana";
  }
  return style;
}

TInputCellDecoration TCustomerTreeHandler::vstInputAfterCellPaint(InputTree* Sender,
                                                                  const InputTreeNode* Node,
                                                                  int32_t Column) {
  TInputCellDecoration decoration;
  if (Sender == nullptr || Node == nullptr || !Node->Data) return decoration;
  const anchormodel::TGeometrie& G = *FParams->GetGeometrie();
  if (Column == kValueColumn && Node->Data->RowId == row::Langloecher) {
    decoration.Picture = TInputCellPicture::Langloecher;
    // The picture follows the layout type. The slotted holes also need to know which variant is
    // set, which the plain anchor layout does not.
    decoration.LayoutType = G.GetTyp();
    decoration.Langlochvalue = G.GetLanglochvalue();
  } else if (Column == kValueColumn && Node->Data->RowId == row::DuebelAnordnung) {
    decoration.Picture = TInputCellPicture::DuebelAnordnung;
    decoration.LayoutType = G.GetTyp();
  }
  // Set for every column of a heading, so the line runs across the whole row.
  decoration.BottomLine = Sender->GetNodeLevel(Node) == 0;
  return decoration;
}

std::string TCustomerTreeHandler::vstInputGetHint(InputTree* Sender, const InputTreeNode* Node,
                                                  int32_t Column) {
  if (Node == nullptr || !Node->Data) return {};
  // What is wrong with the row matters more than repeating its text, so the message shows in each
  // column.
  if (!Node->Data->Valid) return Node->Data->Message;
  return vstInputGetText(Sender, Node, Column);
}

int32_t TCustomerTreeHandler::vstInputGetImageIndex(InputTree* /*Sender*/,
                                                    const InputTreeNode* Node, ImageKind Kind,
                                                    int32_t Column) {
  if (Node == nullptr || !Node->Data) return kNoImage;
  if (Kind != ImageKind::Normal && Kind != ImageKind::Selected) return kNoImage;
  // The mark for an invalid row appears once, beside its caption, even if the fault lies in the
  // value.
  return Column == 0 && !Node->Data->Valid ? kImageInputNotValid : kNoImage;
}

}  // namespace app
