#pragma once
// TCustomerTreeHandler: the behaviour of the main window's trees. The window owns the trees,
// forwards every tree event to the handler method of the same purpose and calls the handler's
// build and query operations. The handler owns no tree and no project data: it reads and writes
// the project through the project container and reads the anchors of the pre-selection.
//
// The anchor tree (tag 3) has one row per anchor of the pre-selection's global list. The tick
// box is the anchor's Status_X; its Boolean product property 152 always equals "ticked and
// shown", and the batch calculation takes exactly the anchors where it is set.
//
// The input trees (geometry, tag 1; loads, tag 2) show the project's input, one row per value
// or option; every operation on them writes at once into the project and marks it changed.
//
// The result trees (result_tree_nodes.h) read the calculation's result list: building the
// overview, and focusing one of its rows, make the project a copy of an item's parameter set,
// so that every view of the project reads that item.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/dialogs/input_condition_dialogs.h"
#include "app/trees/customer_edit_link.h"
#include "app/trees/duebel_tree.h"
#include "app/trees/input_tree.h"
#include "app/trees/input_tree_paint.h"
#include "app/trees/result_tree_nodes.h"
#include "app/trees/tree_control.h"
#include "objectlist/core/unilist_fwd.h"
#include "platform/format_settings.h"

class QWidget;

namespace anchormodel {
class TExNav;
class TParameters;
struct PixelBitmap;
}  // namespace anchormodel

namespace app {

class TCustomerEditLink;

// Images of the main window's icon list that the anchor tree shows.
constexpr int32_t kImageDuebelNotOk = 13;
constexpr int32_t kImageApproval = 39;
// The colour of a selected row's text, 0xRRGGBB.
constexpr uint32_t kSelectedTextColour = 0xFFFFFF;

class TCustomerTreeHandler {
 public:
  // Sender: whoever raised the event; nullptr where the handler raises it for no row.
  using TNotifyEvent = std::function<void(const void* Sender)>;
  using TShortResultChangeEvent =
      std::function<void(const void* Sender, objectlist::TUniversalObject* Artikel)>;
  using TLanglochEvent = std::function<void(bool langlochMode)>;
  using TShowErgebnisEvent = std::function<void(objectlist::TUniversalObject* ergebnisTreeObj)>;
  using TNodeSelectedEvent = std::function<void(int32_t typID, bool isGeometrie, bool isBelastung)>;
  using TGetDuebelTreeEvent = std::function<void(DuebelTree*& VSTDuebel)>;

  // Keeps the three references (none owned); every event unassigned.
  TCustomerTreeHandler(anchormodel::TParameters& Parameters, anchormodel::TExNav& ExNav,
                       QWidget* ParentForm);
  ~TCustomerTreeHandler();
  TCustomerTreeHandler(const TCustomerTreeHandler&) = delete;
  TCustomerTreeHandler& operator=(const TCustomerTreeHandler&) = delete;

  // --- Anchor tree operations. Each does nothing (or answers false, nullptr, "") for a nil
  // tree, and skips a row without an anchor. ---
  // Rebuilds the rows from the global anchor list, ticking every anchor again; with
  // KeepTicks (a rebuild for the texts of another language) each anchor keeps its tick.
  void BuildDuebelTree(DuebelTree* VST, bool KeepTicks = false);
  // Shows the rows that pass every filter, hides the others, and refreshes property 152.
  void UpdateDuebelTreeNodes(DuebelTree* vstDuebel);
  // Ticks or unticks every visible row; hidden rows keep their tick.
  void CheckAllVisibleDuebel(DuebelTree* VSTDuebel, bool AllChecked);
  // The same asked for by the user: when a tick changed, it counts as a change of the ticks as
  // one tick by hand does (the results of the ticks before go, an unticked current anchor
  // stops being current). Answers whether a tick changed.
  bool CheckAllVisibleDuebelByUser(DuebelTree* VSTDuebel, bool AllChecked);
  // Shows or hides the rows of the user's own anchors (without the other filters).
  void ShowCustomDuebel(DuebelTree* VSTDuebel, bool Show);
  // Whether some row, shown or hidden, of the anchor is applicable.
  bool IsDuebelOk(DuebelTree* VSTDuebel, const objectlist::TUniversalObject* Duebel);
  // The anchor's first visible row in display order.
  DuebelTreeNode* GetNodeForDuebel(DuebelTree* VSTDuebel,
                                   const objectlist::TUniversalObject* Duebel);
  // Focuses and selects the anchor's visible row, makes it current and scrolls it into view.
  void SelectDuebel(DuebelTree* VSTDuebel, const objectlist::TUniversalObject* Duebel);
  // Why the anchor's visible row is not applicable; "" without such a row.
  std::string GetErrorTextForDuebel(DuebelTree* VSTDuebel,
                                    const objectlist::TUniversalObject* Duebel);
  // Makes every row of any tree read its state anew.
  void ReinitTree(TreeControl* VST);

  // --- Events of the anchor tree. ---
  // The row's tick box changed.
  void vstDuebelChecked(DuebelTree* Sender, DuebelTreeNode* Node);
  // Negative when Node1 goes first in ascending order.
  int32_t vstDuebelCompareNodes(DuebelTree* Sender, const DuebelTreeNode* Node1,
                                const DuebelTreeNode* Node2, int32_t Column);
  void vstDuebelFocusChanged(DuebelTree* Sender, DuebelTreeNode* Node, int32_t Column);
  std::string vstDuebelGetHint(DuebelTree* Sender, const DuebelTreeNode* Node, int32_t Column);
  // An index of the main window's icon list, or kNoImage.
  int32_t vstDuebelGetImageIndex(DuebelTree* Sender, const DuebelTreeNode* Node, ImageKind Kind,
                                 int32_t Column);
  std::string vstDuebelGetText(DuebelTree* Sender, const DuebelTreeNode* Node, int32_t Column);
  void vstDuebelHeaderClick(DuebelTree* Sender, int32_t Column);
  // The mouse moved over Node (nullptr: over no row).
  void vstDuebelMouseMove(DuebelTree* Sender, const DuebelTreeNode* Node);
  // The colour the row's text is drawn in; none for the tree's own font colour.
  std::optional<uint32_t> vstDuebelPaintText(DuebelTree* Sender, const DuebelTreeNode* Node,
                                             bool Selected);

  // --- Input tree operations. Each does nothing (or answers nullptr) for a nil tree. ---
  // Rebuild the tree's rows, initialised from the project and all expanded, and bind the
  // tree's row events to this handler (which therefore outlives the tree).
  void BuildInputTreeGeometrie(InputTree* VST);
  void BuildInputTreeBelastung(InputTree* VST);
  // The first row, shown or hidden, in tree order with that row id.
  InputTreeNode* GetNodeByKategorie(InputTree* VST, int32_t Kategorie);
  // The next (previous) shown row after (before) Node that is operated in column 0 or has an
  // editable value; from the first (last) shown row when Node is nullptr.
  InputTreeNode* GetNextEditableNode(InputTree* VST, InputTreeNode* Node);
  InputTreeNode* GetPrevEditableNode(InputTree* VST, InputTreeNode* Node);
  // Ends any edit, focuses Node without focus events, then Column, takes the keyboard focus
  // and starts editing the cell.
  void FocusNode(InputTree* VST, InputTreeNode* Node, int32_t Column);
  // The other input tree (there are two: the previous one is the next one); any other tree is
  // answered unchanged.
  InputTree* GetNextTree(InputTree* Tree) const;
  InputTree* GetPrevTree(InputTree* Tree) const { return GetNextTree(Tree); }
  // A key in an input tree while no cell is edited: Return and Down focus the next editable
  // row (after the last one, the other tree's first), Up the previous one (before the first,
  // the other tree's last), in its value column when it has an editable value, else in its
  // check column, and start editing there. True when the key was used.
  bool vstDataGeometrieKeyDown(InputTree* Sender, TEditKey Key, bool Modifiers);
  // The input trees last built, while they live; nullptr otherwise.
  InputTree* GetInputTreeGeometrie() const { return FGeometrieTree.Tree; }
  InputTree* GetInputTreeBelastung() const { return FBelastungTree.Tree; }

  // --- Events of both input trees. A row without node data is ignored. ---
  // Takes the row's tick, value cell, height and visibility from the project.
  void vstInputInitNode(InputTree* Sender, InputTreeNode* Node);
  std::string vstInputGetText(InputTree* Sender, const InputTreeNode* Node, int32_t Column);
  // The user operated column 0; the tree has already changed the check state.
  void vstInputChecked(InputTree* Sender, InputTreeNode* Node);
  // Whether the cell may be edited: column 1 of a row with an editable value cell.
  bool vstInputEditing(InputTree* Sender, const InputTreeNode* Node, int32_t Column);
  // The in-place editor of a cell: a new edit link for every edit.
  std::unique_ptr<TCustomerEditLink> vstInputCreateEditor(InputTree* Sender, InputTreeNode* Node,
                                                          int32_t Column);
  void vstInputFocusChanged(InputTree* Sender, InputTreeNode* Node, int32_t Column);
  // Tells the window which row gets the focus; never refuses.
  bool vstInputGeometrieFocusChanging(InputTree* Sender, InputTreeNode* OldNode,
                                      InputTreeNode* NewNode, int32_t OldColumn, int32_t NewColumn);
  // The mouse moved over the cell (Node nullptr: over no row).
  void vstInputMouseMove(InputTree* Sender, const InputTreeNode* Node, int32_t Column);
  TInputCellBackground vstInputBeforeCellPaint(InputTree* Sender, const InputTreeNode* Node,
                                               int32_t Column);
  TInputTextStyle vstInputPaintText(InputTree* Sender, const InputTreeNode* Node, int32_t Column);
  TInputCellDecoration vstInputAfterCellPaint(InputTree* Sender, const InputTreeNode* Node,
                                              int32_t Column);
  // The plausibility message of an implausible row, else the cell's text.
  std::string vstInputGetHint(InputTree* Sender, const InputTreeNode* Node, int32_t Column);
  // kImageInputNotValid in column 0 of an implausible row, else kNoImage.
  int32_t vstInputGetImageIndex(InputTree* Sender, const InputTreeNode* Node, ImageKind Kind,
                                int32_t Column);
  // Whether the row's value cell can be edited now: it has a value kind and, with a check box,
  // is ticked.
  static bool HasEditableValueCell(const InputTree& Tree, const InputTreeNode& Node);

  // --- Result trees. ---
  // Rebuilds the overview from the project's result list; afterwards the project is a copy of
  // the parameter set of the last calculated item.
  void BuildResultOverviewTree(ResultOverviewTree* VST);
  // The first overview row, in display order among the rows shown, whose anchor has Duebel's
  // display name; nullptr without overview tree, anchor or such a row.
  ResultOverviewNode* GetResultNodeForDuebel(const objectlist::TUniversalObject* Duebel);
  // Rebuilds the short result of the project's current anchor from the current project.
  void BuildShortResultTree(ShortResultTree* VST);

  // --- Events of the result overview. ---
  std::string vstResultOverviewGetText(ResultOverviewTree* Sender, const ResultOverviewNode* Node,
                                       int32_t Column);
  int32_t vstResultOverviewGetImageIndex(ResultOverviewTree* Sender, const ResultOverviewNode* Node,
                                         ImageKind Kind, int32_t Column);
  uint32_t vstResultOverviewPaintText(ResultOverviewTree* Sender, const ResultOverviewNode* Node,
                                      bool Selected);
  // The colour a cell is filled with before it is drawn.
  uint32_t vstResultOverviewBeforeCellPaint(ResultOverviewTree* Sender,
                                            const ResultOverviewNode* Node, int32_t Column);
  // Negative when Node1 goes first in the tree's sort direction's own order.
  int32_t vstResultOverviewCompareNodes(ResultOverviewTree* Sender, const ResultOverviewNode* Node1,
                                        const ResultOverviewNode* Node2, int32_t Column);
  void vstResultOverviewHeaderClick(ResultOverviewTree* Sender, int32_t Column);
  void vstResultOverviewFocusChanged(ResultOverviewTree* Sender, ResultOverviewNode* Node,
                                     int32_t Column);
  void vstResultOverviewMouseDown(ResultOverviewTree* Sender, TMouseButton Button, bool DoubleClick,
                                  ResultOverviewNode* Node);

  // --- Events of the short result. ---
  std::string vstShortResultGetText(ShortResultTree* Sender, const ShortResultNode* Node,
                                    int32_t Column);
  int32_t vstShortResultGetImageIndex(ShortResultTree* Sender, const ShortResultNode* Node,
                                      ImageKind Kind, int32_t Column);
  TRowTextStyle vstShortResultPaintText(ShortResultTree* Sender, const ShortResultNode* Node);
  uint32_t vstShortResultBeforeCellPaint(ShortResultTree* Sender, const ShortResultNode* Node,
                                         int32_t Column);
  // The colour of the line drawn along the bottom of the cell; none for no line.
  std::optional<uint32_t> vstShortResultAfterCellPaint(ShortResultTree* Sender,
                                                       const ShortResultNode* Node, int32_t Column);
  // The row's radio button changed.
  void vstShortResultChecked(ShortResultTree* Sender, ShortResultNode* Node);

  // --- Properties. ---
  // The number format of the input trees' values.
  const platform::TFormatSettings& GetFormatSettings() const { return FFormatSettings; }
  void SetFormatSettings(const platform::TFormatSettings& Value) { FFormatSettings = Value; }
  const TInputConditionDialogs& GetConditionDialogs() const { return FConditionDialogs; }
  void SetConditionDialogs(TInputConditionDialogs Value) { FConditionDialogs = std::move(Value); }
  anchormodel::TParameters* GetParams() const { return FParams; }
  TreeControl* GetvstResultOverview() const { return FvstResultOverview; }
  void SetvstResultOverview(TreeControl* Value) { FvstResultOverview = Value; }
  const TNotifyEvent& GetOnDuebelChanged() const { return FOnDuebelChanged; }
  void SetOnDuebelChanged(TNotifyEvent Value) { FOnDuebelChanged = std::move(Value); }
  const TShortResultChangeEvent& GetOnShortResultChanged() const { return FOnShortResultChanged; }
  void SetOnShortResultChanged(TShortResultChangeEvent Value) {
    FOnShortResultChanged = std::move(Value);
  }
  const TNotifyEvent& GetOnGetAnschlussProfil() const { return FOnGetAnschlussProfil; }
  void SetOnGetAnschlussProfil(TNotifyEvent Value) { FOnGetAnschlussProfil = std::move(Value); }
  const TLanglochEvent& GetOnGetDuebelAnordnung() const { return FOnGetDuebelAnordnung; }
  void SetOnGetDuebelAnordnung(TLanglochEvent Value) { FOnGetDuebelAnordnung = std::move(Value); }
  const TShowErgebnisEvent& GetOnShowErgebnis() const { return FOnShowErgebnis; }
  void SetOnShowErgebnis(TShowErgebnisEvent Value) { FOnShowErgebnis = std::move(Value); }
  const TNodeSelectedEvent& GetOnInputNodeSelected() const { return FOnInputNodeSelected; }
  void SetOnInputNodeSelected(TNodeSelectedEvent Value) { FOnInputNodeSelected = std::move(Value); }
  const TGetDuebelTreeEvent& GetOnGetVSTDuebel() const { return FOnGetVSTDuebel; }
  void SetOnGetVSTDuebel(TGetDuebelTreeEvent Value) { FOnGetVSTDuebel = std::move(Value); }

 private:
  // An input tree the handler built, forgotten when the tree goes.
  struct BuiltInputTree : InputTreeObserver {
    InputTree* Tree = nullptr;
    BuiltInputTree() = default;
    ~BuiltInputTree() override { watch(nullptr); }
    BuiltInputTree(const BuiltInputTree&) = delete;
    BuiltInputTree& operator=(const BuiltInputTree&) = delete;
    void watch(InputTree* Value);
    void tree_destroyed() override { Tree = nullptr; }
  };

  bool passes_filters(const DuebelTreeNode& Node) const;
  // Property 152 := ticked and shown.
  void refresh_calculate_flag(const DuebelTree& Tree, const DuebelTreeNode& Node) const;
  void duebel_changed();
  void build_input_tree(InputTree* VST, int32_t Tag, bool Geometrie);
  // False when the row asked a dialog that the user cancelled: nothing was written.
  bool apply_input_check(InputTree& Sender, InputTreeNode& Node, bool Ticked);
  // The result item an overview row was built from, while it is still in the result list.
  objectlist::TUniversalObject* live_result_item(const ResultOverviewNode* Node) const;

  anchormodel::TParameters* FParams;
  QWidget* FParentForm;  // owner of the input trees' dialogs
  std::unique_ptr<anchormodel::PixelBitmap> FBmpDuebelAnordnung;
  std::unique_ptr<anchormodel::PixelBitmap> FBmpLangloecher;
  anchormodel::TExNav* FExNav;
  TNotifyEvent FOnDuebelChanged;
  TShortResultChangeEvent FOnShortResultChanged;
  TNotifyEvent FOnGetAnschlussProfil;
  TLanglochEvent FOnGetDuebelAnordnung;
  TreeControl* FvstResultOverview = nullptr;
  TShowErgebnisEvent FOnShowErgebnis;
  TNodeSelectedEvent FOnInputNodeSelected;
  TGetDuebelTreeEvent FOnGetVSTDuebel;
  platform::TFormatSettings FFormatSettings = platform::ProcessFormatSettings();
  TInputConditionDialogs FConditionDialogs;
  BuiltInputTree FGeometrieTree;
  BuiltInputTree FBelastungTree;
};

}  // namespace app
