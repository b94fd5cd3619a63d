#pragma once
// What follows a change of the project and the current anchor's calculation, without any
// widget: the anchor positions, the plausibility marks and the anchors' verdicts, the load
// components, the current anchor calculated alone, the batch calculation and the language
// switch's recalculation. The flow answers one plain state; the main window shows it.
//
// The flow keeps its state in step with what the window shows: the window tells it when the
// project pages or the start page show (SetProjectShown) and whether the short-result page is
// the current one (SetShortResultPageCurrent).

#include <cstdint>
#include <functional>
#include <string>

#include "anchormodel/anchor_utils.h"
#include "app/calc/calc_driver.h"
#include "objectlist/core/unilist_fwd.h"

namespace app {

class TAnchorMainSession;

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

  const TAnchorMainState& State() const { return FState; }

  // The project actions follow the pages shown; neither page set shows a current anchor's
  // result, the overview or a verdict when it first shows.
  void SetProjectShown(bool Shown);
  // The overview of the last Calculate no longer shows the project: another project is about
  // to be shown (New, Open), or a dialog stored a new layout, slotted holes or anchor options.
  // Called before the current anchor is refreshed: a shown overview would select the anchor's
  // row, whose calculated input would then take the place of the project's values.
  void HideOverview();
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

  // The container's change handler: keeps the anchor positions, the plausibility marks, the
  // anchors' verdicts, the load components, the current anchor and the drawing in step with
  // the project, and hides the result overview, which no longer shows the project.
  void ParameterChanged();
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
  // The plausibility and the anchors' verdicts; the batch calculation may run when plausible.
  bool CheckDuebelSuitability();
  // The batch calculation of every ticked anchor (TAnchorMainSession::StartDuebelBerechnung):
  // the overview shows it; input that is not plausible gets the first plausibility message as
  // the verdict, with the red icon, and no overview.
  int32_t StartDuebelBerechnung(const TCalcItemDone& OnItemDone = {});
  // A double click on an overview row: the short-result page is offered when the row was
  // calculated without error; answers that.
  bool ShowErgebnis(const objectlist::TUniversalObject& Row);
  // After a language switch on the project pages: the trees are rebuilt in the new language,
  // the project counts as changed (which hides the overview made in the old one), a shown
  // overview is calculated again through RunBatch, and the current anchor is refreshed.
  void RecalculateInNewLanguage(bool OverviewShown, const std::function<void()>& RunBatch);

 private:
  bool ShortResultPageCurrent() const {
    return FShortResultPageCurrent && FShortResultPageCurrent();
  }

  TAnchorMainSession& FSession;
  TAnchorMainState FState;
  std::function<bool()> FShortResultPageCurrent;
  std::function<void()> FOnDuebelChanged;
  std::function<void()> FOnParameterChanged;
  bool FUpdatingDuebel = false;
};

}  // namespace app
