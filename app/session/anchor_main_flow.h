#pragma once
// The main window's workflow, without any widget: showing a project, what follows every change
// of it and every act of the user on the window (a filter, the product range, a page, a dialog's
// choice, the language), the current anchor calculated alone, the batch calculation and the
// print preview's preparation. The flow decides what is stored, what is refreshed and in which
// order, and answers one plain state (TAnchorMainState). It reaches the window only through the
// TAnchorMainView it was given once: the window shows the state when the flow asks
// (ShowState), carries out the widget steps the flow asks for, and forwards each act of the user
// here after reading its widget. The objects it works on (project, trees, tree handler, drawing)
// belong to the session, which also keeps the project file.
//
// The project file (New, Open, Save, Close and the save question before them): the flow asks
// the questions in their order and shows the outcome; the session reads and writes the file and
// decides whether the question is due (QuerySaveIfChanged).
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
// The window tells the flow when the project pages or the start page show (SetProjectShown);
// the flow asks the view which page is the current one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "anchormodel/anchor_utils.h"
#include "app/calc/calc_driver.h"
#include "app/dialogs/layout_edit.h"
#include "objectlist/core/unilist_fwd.h"
#include "platform/date_time.h"

namespace app {

class TAnchorMainSession;
struct TProjectInfoField;

// What the batch calculation answers when the input is not plausible.
inline constexpr int32_t kCalcImplausibleInput = -2;

// The window's pages as the flow names them.
enum class TMainPage { Start, ProjectInfo, TableInput, GraphicInput, ShortResult, ResultOverview };

// The material filters of the anchor tree.
enum class TMaterialFilter { Verzinkt, A4, HCR, BSt };

// The window's steps of the workflow, which the flow asks for in its order: the only way the
// flow reaches the window.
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
  // The start page in place of the project pages.
  virtual void ShowStartPage() = 0;
  // The page the user sees.
  virtual TMainPage CurrentPage() const = 0;
  // Page made the current one; the result overview takes the keyboard focus at its focused row.
  virtual void ShowPage(TMainPage Page) = 0;
  // State() on the actions, the pages and the status bar.
  virtual void ShowState() = 0;
  // The end of every refresh of the current anchor that ran: the state shown, and whoever
  // follows the window's current anchor told.
  virtual void ShowCurrentDuebel() = 0;
  // The end of every change of the project: the state shown, and whoever follows the window's
  // changes told.
  virtual void ShowProjectChange() = 0;
  // The keyboard focus taken from every editor, as a click beside them takes it: a value still
  // being typed is committed to the project or refused.
  virtual void LeaveEditors() = 0;
  // The events waiting are handled: the page just made current is laid out and painted.
  virtual void ProcessPendingEvents() = 0;
  // The drawing's panel shown or hidden.
  virtual void SetDrawingPanelShown(bool Shown) = 0;
  // The print preview of the project, modal.
  virtual void ExecPrintPreview() = 0;
  // The window painted now, before a project is read or built, which takes a moment.
  virtual void RepaintNow() = 0;
  // While the batch calculation runs (Busy true, then false): the status bar painted before, the
  // hourglass meanwhile, and the overview's list made before its page shows.
  virtual void ShowCalculating(bool Busy) = 0;
  // The caption names the project's file (the product title alone without a project).
  virtual void UpdateCaption() = 0;
  // The status bar names the project's file.
  virtual void ShowFileName() = 0;
  // The project was saved under the save question: Save has nothing to do until the next
  // project shows.
  virtual void ShowSaved() = 0;
  // Every text of the window in the language just chosen, its button's flag included.
  virtual void ShowLanguage(int32_t SprachID) = 0;
  // The nominal-diameter choice over the filter panel, modal; it writes the project's set.
  virtual void AskDiameters() = 0;
  // The diameter filter's button names the project's set of diameters.
  virtual void ShowDiameterFilter() = 0;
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
  // View is the window's side of every step, for the flow's whole life.
  TAnchorMainFlow(TAnchorMainSession& Session, TAnchorMainView& View);
  // Stops following the project's changes.
  ~TAnchorMainFlow();
  TAnchorMainFlow(const TAnchorMainFlow&) = delete;
  TAnchorMainFlow& operator=(const TAnchorMainFlow&) = delete;

  const TAnchorMainState& State() const { return FState; }

  // --- The project file (the session reads and writes it; the flow decides when). ---
  // The save question, after the value still being typed counts: true when the caller may go
  // on. Asked through the session's QuerySaveIfChanged only, which knows whether it is due.
  bool QuerySaveChanges();
  // New: after the save question, a new untitled project shown.
  void NewProject();
  // Open: the save question before the file dialog (a refused question shows no dialog), then
  // the chosen file opened.
  void OpenProject();
  // Opens FileName without asking (the command line's project): shown when it loads; a file
  // that loaded once and then failed leaves the start page (its default project must not be
  // offered for saving over the last project's file); one that did not load leaves all as it
  // was.
  void OpenProjectFile(const std::string& FileName);
  // Close: back to the start page with a default project, after the save question when
  // AskFirst.
  void CloseProject(bool AskFirst);
  // Save (SaveAs false) or Save as; the caption and the status bar name the file after it.
  void SaveProject(bool SaveAs);
  // Whether the window may close: without a project always; else after the save question.
  bool CloseQuery();

  // Shows the project the session holds (see above). Loaded: a project just read from its
  // file, whose stored spacings the layout rules keep.
  void ShowProject(bool Loaded);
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
  // result, the overview or a verdict when it first shows. The view shows that state.
  void SetProjectShown(bool Shown);
  // The overview of the last Calculate no longer shows the project: another project is about
  // to be shown (New, Open), or a dialog stored a new layout, slotted holes or anchor options.
  // Called before the current anchor is refreshed: a shown overview would select the anchor's
  // row, whose calculated input would then take the place of the project's values.
  void HideOverview();
  // A dialog stored a new layout, slotted holes or anchor options: the overview hidden, then
  // the current anchor refreshed.
  void LayoutDialogStored();
  // What the layout, slotted-hole and anchor-option dialogs run after storing their choice:
  // the layout rules, then LayoutDialogStored.
  TLayoutEditHooks LayoutHooks();

  // --- The user's acts on the window, each after the window has read its widget. ---
  // A material filter switched: stored, counted as a filter change, the anchor tree filtered.
  void MaterialFilterChosen(TMaterialFilter Material, bool Shown);
  // The approval filter turned over (the stored setting decides, not the control's own
  // toggle): counted, the tree filtered and the current anchor refreshed. Answers the setting.
  bool ApprovalFilterToggled();
  // The nominal diameters chosen in the view's dialog: however it ends, its button names the
  // set, a change of the diameters shown counts as a filter change, and the tree is filtered.
  void ChooseDiameters();
  // A drill method chosen (kHammerDrilled, kDiamondDrilled): nothing for the stored one; else
  // stored, counted, the tree filtered.
  void DrillMethodChosen(int32_t Drilling);
  // A product range chosen: a change counts as a filter change; the program's and the project's
  // range take it, and the short result is built anew.
  void RegionChosen(int32_t Region);
  // Every shown anchor ticked (Ticked) or none; the current anchor refreshed when the ticks did
  // not change (a change of them refreshes it on its own).
  void SelectAllDuebel(bool Ticked);
  // An input row was selected: the anchors follow the input (cracked concrete and others).
  void InputRowSelected();
  // The connection-profile dialog stored its choice: the project changed in the profile.
  void ConnectionProfileStored();
  // The layout or slotted-hole picker closed, whatever was chosen: the loads tree follows the
  // project.
  void LayoutPickerClosed();
  // The graphic page's switches: design or characteristic values, the symmetric layout.
  void DesignValuesChosen(bool UseDesignValues);
  void SymmetricLayoutChosen(bool Symmetric);
  // A text field of the project-information page was left with Text; counts for the save
  // question when it changed the stored text.
  void ProjectInfoTextEntered(const TProjectInfoField& Field, const std::string& Text);
  // A day picked on the project-information page (Day without a time of day).
  void ProjectDateChosen(platform::TDateTime Day);
  // Another page became the current one: the table input shows the project's values anew; the
  // short result refreshes the current anchor.
  void PageChanged(TMainPage Page);
  // The short result chose Artikel (nullptr: none) as the project's current article.
  void ArticleChosen(objectlist::TUniversalObject* Artikel);
  // Calculate: the value being typed counts, the batch runs with the view's busy steps around
  // it, the state shows, and the overview page becomes the current one unless the input was
  // not plausible.
  void CalculateProject();
  // A language chosen from the menu: nothing without a project or for the language in use;
  // else ChangeLanguage.
  void LanguageChosen(int32_t SprachID);
  // Switches the language (false, with nothing changed, when it is not available): the
  // window's texts, the no-profile name and the caption in the new language; on the project
  // pages RecalculateInNewLanguage, a shown overview with it.
  bool ChangeLanguage(int32_t SprachID);
  // The window's start: its texts in the language the settings name, the project unchanged.
  void StartInStoredLanguage();

  // The project's change handler: keeps the anchor positions, the plausibility marks, the
  // anchors' verdicts, the load components, the current anchor and the drawing in step with
  // the project, and hides the result overview, which no longer shows the project.
  void ParameterChanged();
  // The layout rules; a loaded project being shown keeps its stored spacings, every other
  // layout gets the default spacings.
  void UpdateChangedDuebelAnordnung();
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
  // A double click on an overview row: the short-result page is offered, made current and
  // built when the row was calculated without error; answers that.
  bool ShowErgebnis(const objectlist::TUniversalObject& Row);
  // After a language switch on the project pages: the trees are rebuilt in the new language,
  // the project counts as changed (which hides the overview made in the old one), a shown
  // overview is calculated again (CalculateProject), and the current anchor is refreshed.
  void RecalculateInNewLanguage(bool OverviewShown);
  // The print preview: a value still being typed counts, and without a report of the input
  // (not calculated, or refused by the checks) nothing shows. The graphic page is made current
  // and painted, for the report's drawing is made from it, and the drawing's panel is hidden
  // while the preview shows. The preview's print options are saved with the project, so a
  // change of them counts for the save question.
  void ShowPrintPreview();

 private:
  // The anchor tree and both input trees rebuilt; they take their texts when built. The anchors
  // are ticked again, unless KeepTicks (a rebuild for another language, which must not give
  // anchors the user left out a verdict).
  void BuildTrees(bool KeepTicks = false);
  // The signs of the loads into the load-position record.
  void RecordLoadSigns();
  // Zeroes and hides the load components the layout cannot take.
  void ZeroLoadsTheLayoutCannotTake();
  // A filter of the anchor tree or the product range changed. The project saves them, so the
  // change counts for the save question; the overview of the last Calculate is hidden, for it
  // lists anchors a filter may now hide; the view shows that. Called before the anchor tree
  // follows the change, which may refresh the current anchor and with it select the anchor's
  // overview row.
  void FiltersChanged();
  // The anchor tree shows the anchors the filters and the input let through.
  void FilterDuebelTree();
  // The diameters the anchor tree shows by.
  std::vector<double> ShownDiameters() const;

  TAnchorMainSession& FSession;
  TAnchorMainView& FView;
  TAnchorMainState FState;
  bool FProjectShown = false;
  bool FUpdatingDuebel = false;
  // Above 0 while a loaded project is shown: the layout rules keep its stored spacings.
  int32_t FUpdateCount = 0;
};

}  // namespace app
