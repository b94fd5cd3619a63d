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
// The result trees (result_tree_nodes.h) read the calculation's result list: building the
// overview, and focusing one of its rows, make the project a copy of an item's parameter set,
// so that every view of the project reads that item.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/duebel_tree.h"
#include "app/result_tree_nodes.h"
#include "app/tree_control.h"
#include "objectlist/unilist_fwd.h"

class QWidget;

namespace anchormodel {
class TExNav;
class TParameters;
struct PixelBitmap;
}  // namespace anchormodel

namespace app {

// The item id LastChangedItem names after a tick in the anchor tree.
constexpr int32_t kDuebelCheckedItem = 10103;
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
  // Rebuilds the rows from the global anchor list, ticking every anchor again.
  void BuildDuebelTree(DuebelTree* VST);
  // Shows the rows that pass every filter, hides the others, and refreshes property 152.
  void UpdateDuebelTreeNodes(DuebelTree* vstDuebel);
  // Ticks or unticks every visible row; hidden rows keep their tick.
  void CheckAllVisibleDuebel(DuebelTree* VSTDuebel, bool AllChecked);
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
  int32_t vstResultOverviewGetImageIndex(ResultOverviewTree* Sender,
                                         const ResultOverviewNode* Node, ImageKind Kind,
                                         int32_t Column);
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
  void vstResultOverviewMouseDown(ResultOverviewTree* Sender, TMouseButton Button,
                                  bool DoubleClick, ResultOverviewNode* Node);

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
                                                       const ShortResultNode* Node,
                                                       int32_t Column);
  // The row's radio button changed.
  void vstShortResultChecked(ShortResultTree* Sender, ShortResultNode* Node);

  // --- Properties. ---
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
  bool passes_filters(const DuebelTreeNode& Node) const;
  // Property 152 := ticked and shown.
  void refresh_calculate_flag(const DuebelTree& Tree, const DuebelTreeNode& Node) const;
  void duebel_changed();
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
};

}  // namespace app
