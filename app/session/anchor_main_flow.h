#pragma once
// The main window's workflow, without any widget: showing a project, what follows every change
// of it, the current anchor calculated alone, the batch calculation, the language switch's
// recalculation and the print preview's preparation. The flow decides what happens in which
// order and answers one plain state (TAnchorMainState); the window shows that state, forwards
// the user's actions here, and carries out the few widget steps the flow asks of it through
// TAnchorMainView. The objects it works on (project, trees, tree handler, drawing) belong to
// the session, which also keeps the project file.
//
// The project file (New, Open, Save, Close and the save question before them): the flow asks
// the questions in their order and shows the outcome; the session reads and writes the file.
//
// Showing a project (ShowProject): the overview hidden, the window's project pages prepared,
// the flow subscribed to the project's change notice, the trees built, the project pages shown,
// the layout rules applied (a loaded project keeps its stored spacings), the drawing made, the
// loads the layout cannot take zeroed, the anchors judged, the current anchor refreshed and the
// project marked unchanged.
//
// Every change of the project (ParameterChanged, subscribed by ShowProject): anchor positions,
// loads the layout cannot take, the plausibility and the anchors' verdicts, the current anchor,
// the drawing; the result overview no longer shows the project.
//
// The flow keeps its state in step with what the window shows: the window tells it when the
// project pages or the start page show (SetProjectShown) and whether the short-result page is
// the current one (SetShortResultPageCurrent).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "anchormodel/anchor_utils.h"
#include "app/calc/calc_driver.h"
#include "objectlist/core/unilist_fwd.h"

namespace app {

class TAnchorMainSession;

// What the batch calculation answers when the input is not plausible.
inline constexpr int32_t kCalcImplausibleInput = -2;

// The window's steps of the workflow, which the flow asks for in its order.
class TAnchorMainView {
 public:
  virtual ~TAnchorMainView() = default;
  // Showing a project, before it reaches the trees (a view shows the changes its tree
  // reports): the project pages built, and the caption, the status texts, the pictures, the
  // filter controls and the value editor set for the project.
  virtual void PrepareProjectPages() = 0;
  // Showing a project, once its trees are built: the controls that show the project's data.
  virtual void ShowProjectData() = 0;
  // The project pages in place of the start page.
  virtual void ShowProjectPages() = 0;
  // State() on the actions, the pages and the status bar.
  virtual void ShowState() = 0;
  // A value still being typed is committed to the project.
  virtual void LeaveEditors() = 0;
  // The graphic page made the current one.
  virtual void ShowGraphicPage() = 0;
  // The events waiting are handled: the page just made current is laid out and painted.
  virtual void ProcessPendingEvents() = 0;
  // The drawing's panel shown or hidden.
  virtual void SetDrawingPanelShown(bool Shown) = 0;
  // The print preview of the project, modal.
  virtual void ExecPrintPreview() = 0;
  // The keyboard focus taken from every editor, as a click beside them takes it: an open
  // editor commits its value or is refused.
  virtual void TakeFocusFromEditors() = 0;
  // The window painted now, before a project is read or built, which takes a moment.
  virtual void RepaintNow() = 0;
  // The start page in place of the project pages.
  virtual void ShowStartPage() = 0;
  // The caption names the project's file (the product title alone without a project).
  virtual void UpdateCaption() = 0;
  // The status bar names the project's file.
  virtual void ShowFileName() = 0;
  // The project was saved under the save question: Save has nothing to do until the next
  // project shows.
  virtual void ShowSaved() = 0;
  // The file dialogs: a project file to open, one to save in (preset with FileName); none when
  // the user cancels.
  virtual std::optional<std::string> AskFileToOpen(const std::string& Title) = 0;
  virtual std::optional<std::string> AskFileToSave(const std::string& Title,
                                                   const std::string& FileName) = 0;
};

// What the window shows of the project's workflow.
struct TAnchorMainState {
  bool CanCalculate = false;  // the batch calculation may run: the input is plausible
  // The current anchor was calculated without error: the short-result page is offered.
  bool Calculated = false;
  anchormodel::TDuebelStatus VerdictIcon = anchormodel::dsNone;  // the status bar's icon
  std::string VerdictText;  // the status bar's right-hand text: utilisation or reason
  // The short-result page may show its result; shown until a calculation says otherwise.
  bool ShortResultShown = true;
  bool PrintPreviewEnabled = false;
  bool OverviewHidden = true;  // the result overview no longer shows the project
  // The short-result page was current and the current anchor has no result: the window goes
  // to the table-input page. Answered by each UpdateChangedDuebel.
  bool LeaveShortResultPage = false;
  // The project's article of the current anchor, which the report names; nullptr when not
  // calculated.
  objectlist::TUniversalObject* Article = nullptr;
};

class TAnchorMainFlow {
 public:
  explicit TAnchorMainFlow(TAnchorMainSession& Session);
  // Stops following the project's changes.
  ~TAnchorMainFlow();
  TAnchorMainFlow(const TAnchorMainFlow&) = delete;
  TAnchorMainFlow& operator=(const TAnchorMainFlow&) = delete;

  const TAnchorMainState& State() const { return FState; }

  // --- The project file (the session reads and writes it; the flow decides when). ---
  // The save question for a changed project, after the value still being typed counts: true
  // when the caller may go on.
  bool QuerySaveChanges(TAnchorMainView& View);
  // New: after the save question, a new untitled project shown.
  void NewProject(TAnchorMainView& View);
  // Open: the save question before the file dialog (a refused question shows no dialog), then
  // the chosen file opened.
  void OpenProject(TAnchorMainView& View);
  // Opens FileName without asking (the command line's project): shown when it loads; a file
  // that loaded once and then failed leaves the start page (its default project must not be
  // offered for saving over the last project's file); one that did not load leaves all as it
  // was.
  void OpenProjectFile(TAnchorMainView& View, const std::string& FileName);
  // Close: back to the start page with a default project, after the save question when
  // AskFirst.
  void CloseProject(TAnchorMainView& View, bool AskFirst);
  // Save (SaveAs false) or Save as; the caption and the status bar name the file after it.
  void SaveProject(TAnchorMainView& View, bool SaveAs);
  // Whether the window may close: without a project always; else after the save question.
  bool CloseQuery(TAnchorMainView& View);

  // Shows the project the session holds (see above). Loaded: a project just read from its
  // file, whose stored spacings the layout rules keep.
  void ShowProject(TAnchorMainView& View, bool Loaded);
  // The steps of ShowProject that need no window, also for a test that shows a project its own
  // way: the tree handler bound to the trees, the anchor tree and both input trees rebuilt, the
  // load signs taken from the loads, the first shown anchor selected and every shown anchor
  // ticked.
  void ShowProjectTrees();
  // The project's change notice runs ParameterChanged from now on; StopFollowingProject ends
  // that (before the window's views go).
  void FollowProjectChanges();
  void StopFollowingProject();
  // The last step of showing a project: the no-profile type name, the project unchanged.
  void FinishShowProject();
  // A profile of no family is named by the language's no-profile text (at the show and after
  // a language switch).
  void NameAbsentProfile();

  // The project actions follow the pages shown; neither page set shows a current anchor's
  // result, the overview or a verdict when it first shows.
  void SetProjectShown(bool Shown);
  // The overview of the last Calculate no longer shows the project: another project is about
  // to be shown (New, Open), or a dialog stored a new layout, slotted holes or anchor options.
  // Called before the current anchor is refreshed: a shown overview would select the anchor's
  // row, whose calculated input would then take the place of the project's values.
  void HideOverview();
  // A dialog stored a new layout, slotted holes or anchor options: the overview hidden, then
  // the current anchor refreshed.
  void LayoutDialogStored();
  // Asks the window whether the short-result page is the current one.
  void SetShortResultPageCurrent(std::function<bool()> IsCurrent) {
    FShortResultPageCurrent = std::move(IsCurrent);
  }
  // Called at the end of every UpdateChangedDuebel that ran and of every ParameterChanged:
  // the window shows the state then.
  void SetOnDuebelChanged(std::function<void()> Handler) { FOnDuebelChanged = std::move(Handler); }
  void SetOnParameterChanged(std::function<void()> Handler) {
    FOnParameterChanged = std::move(Handler);
  }

  // The project's change handler: keeps the anchor positions, the plausibility marks, the
  // anchors' verdicts, the load components, the current anchor and the drawing in step with
  // the project, and hides the result overview, which no longer shows the project.
  void ParameterChanged();
  // The layout rules; a loaded project being shown keeps its stored spacings, every other
  // layout gets the default spacings.
  void UpdateChangedDuebelAnordnung();
  // A filter of the anchor tree or the product range changed. The project saves them, so the
  // change counts for the save question; the overview of the last Calculate is hidden, for it
  // lists anchors a filter may now hide. Called before the anchor tree follows the change,
  // which may refresh the current anchor and with it select the anchor's overview row.
  void FiltersChanged();
  // The current anchor alone: calculated when it is ticked and applicable; the short-result
  // page and the report are offered, and the first of its articles becomes the project's
  // article, only then. The verdict is its utilisation or the reason. False when it did not
  // run: no project, or the flow is already refreshing the current anchor (focusing its
  // overview row selects it again).
  bool UpdateChangedDuebel();
  // 0 when the current anchor was calculated without error, else -1 with the reason noted.
  int32_t CalcAndCheckCurrentDuebel();
  // The driver's code for the current anchor alone.
  int32_t CalcCurrentDuebel();
  // The plausibility of the input, marked on the input trees, then the verdict on every anchor
  // of the anchor tree; the batch calculation may run when plausible. Answers the plausibility.
  bool CheckDuebelSuitability();
  // The batch calculation of every ticked anchor: payloads of the ticked anchors, the driver
  // over them, the result overview rebuilt, and its row of the current anchor (else its first
  // row) focused and selected; the overview shows. Answers the driver's code. Input that is not
  // plausible gets no verdict: nothing is calculated, the results and the overview are emptied,
  // the first plausibility message is the verdict, with the red icon, and the answer is
  // kCalcImplausibleInput.
  int32_t StartDuebelBerechnung(const TCalcItemDone& OnItemDone = {});
  // A double click on an overview row: the short-result page is offered when the row was
  // calculated without error; answers that.
  bool ShowErgebnis(const objectlist::TUniversalObject& Row);
  // After a language switch on the project pages: the trees are rebuilt in the new language,
  // the project counts as changed (which hides the overview made in the old one), a shown
  // overview is calculated again through RunBatch, and the current anchor is refreshed.
  void RecalculateInNewLanguage(bool OverviewShown, const std::function<void()>& RunBatch);
  // The print preview: a value still being typed counts, and without a report of the input
  // (not calculated, or refused by the checks) nothing shows. The graphic page is made current
  // and painted, for the report's drawing is made from it, and the drawing's panel is hidden
  // while the preview shows. The preview's print options are saved with the project, so a
  // change of them counts for the save question.
  void ShowPrintPreview(TAnchorMainView& View);

 private:
  // The anchor tree and both input trees rebuilt; they take their texts when built. The anchors
  // are ticked again, unless KeepTicks (a rebuild for another language, which must not give
  // anchors the user left out a verdict).
  void BuildTrees(bool KeepTicks = false);
  // The signs of the loads into the load-position record.
  void RecordLoadSigns();
  // Zeroes and hides the load components the layout cannot take.
  void ZeroLoadsTheLayoutCannotTake();
  bool ShortResultPageCurrent() const {
    return FShortResultPageCurrent && FShortResultPageCurrent();
  }

  TAnchorMainSession& FSession;
  TAnchorMainState FState;
  std::function<bool()> FShortResultPageCurrent;
  std::function<void()> FOnDuebelChanged;
  std::function<void()> FOnParameterChanged;
  bool FUpdatingDuebel = false;
  // Above 0 while a loaded project is shown: the layout rules keep its stored spacings.
  int32_t FUpdateCount = 0;
};

}  // namespace app
