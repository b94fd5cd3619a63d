#include "app/session/anchor_main_flow.h"

#include <memory>

#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "app/calc/calc_payload.h"
#include "app/edit_checks/layout_rules.h"
#include "app/session/anchor_main_session.h"
#include "app/session/current_duebel_status.h"
#include "app/session/input_checks.h"
#include "app/trees/customer_tree_handler.h"
#include "language/text_ids.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/format_settings.h"

namespace app {

namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// Keeps a flag set while it lives.
class FlagScope {
 public:
  explicit FlagScope(bool& Flag) : flag_(Flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TAnchorMainFlow::TAnchorMainFlow(TAnchorMainSession& Session) : FSession(Session) {}

void TAnchorMainFlow::SetProjectShown(bool Shown) {
  FState.CanCalculate = Shown;
  FState.PrintPreviewEnabled = Shown;
  FState.Calculated = false;
  FState.OverviewHidden = true;
  FState.LeaveShortResultPage = false;
  FState.VerdictText.clear();
  FState.VerdictIcon = anchormodel::dsNone;
}

void TAnchorMainFlow::HideOverview() {
  FState.OverviewHidden = true;
}

void TAnchorMainFlow::ParameterChanged() {
  anchormodel::TParameters& project = *FSession.GetParameter();
  RegenerateDuebelpositionen(project);
  // Loads the layout cannot take are zeroed before the checks and the current anchor's
  // calculation judge the loads: torsion alone on a single anchor is no load at all.
  FSession.UpdateLoadComponents();
  FState.CanCalculate = FSession.CheckDuebelSuitability();
  // A report of implausible input would show results that no longer belong to it.
  if (!FState.CanCalculate) FState.PrintPreviewEnabled = false;
  // The overview of the last Calculate is hidden before the current anchor is refreshed: while
  // shown, the refresh selects the anchor's row there, and that row puts the input it was
  // calculated with back into the project, over the value just typed.
  FState.OverviewHidden = true;
  UpdateChangedDuebel();
  if (DrawingPanel* drawing = FSession.GetGrafikanzeige()) {
    drawing->UpdateGrafik(project.GetLastChangedItem());
  }
  if (FOnParameterChanged) FOnParameterChanged();
}

void TAnchorMainFlow::FiltersChanged() {
  FSession.NoteUnsavedEdit();
  FState.OverviewHidden = true;
}

bool TAnchorMainFlow::UpdateChangedDuebel() {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr || FUpdatingDuebel) return false;
  const FlagScope updating(FUpdatingDuebel);
  project->SetCurrentArtikel(nullptr);
  FState.Article = nullptr;
  FState.PrintPreviewEnabled = false;
  FState.LeaveShortResultPage = false;
  FState.VerdictText.clear();
  FState.VerdictIcon = anchormodel::dsNone;

  project->SetMaxAbstandSchraubePlatte();
  RegenerateDuebelpositionen(*project);

  TUniversalObject* duebel = project->GetCurDuebel();
  const bool calculated =
      duebel != nullptr && duebel->GetStatus_X() && CalcAndCheckCurrentDuebel() == 0;
  // Every calculation replaced the project list: read the project only through the container.
  TCustomerTreeHandler& handler = *FSession.GetTreeHandler();
  TMainTrees& trees = *FSession.GetTrees();
  if (ShortResultPageCurrent()) {
    if (calculated) {
      handler.BuildShortResultTree(&trees.ShortResult);
    } else {
      FState.LeaveShortResultPage = true;
    }
  }
  FState.PrintPreviewEnabled = calculated;
  FState.Calculated = calculated;

  if (calculated) {
    const std::unique_ptr<TUniversalList> articles =
        FSession.GetExNav()->GetDatenbank()->GetArtikelByDuebel(duebel);
    if (articles != nullptr && articles->GetCount() > 0) {
      project->SetCurrentArtikel(articles->Get(0));
      FState.Article = project->GetCurrentArtikel();  // the project's copy: the list goes
    }
  }

  if (!FState.OverviewHidden) {
    ResultOverviewTree& overview = trees.Overview;
    if (ResultOverviewNode* node = handler.GetResultNodeForDuebel(duebel)) {
      overview.SetFocusedNode(node);
      overview.SetSelected(node, true);
      handler.vstResultOverviewFocusChanged(&overview, node, 0);
    }
  }

  if (calculated) {
    const double utilisation = project->GetErgebnis()->GetMaxAuslastung();
    FState.VerdictIcon = StatusbarImageStateFor(utilisation);
    FState.VerdictText = UtilisationStatusText(utilisation, TAnchorMainSession::Text,
                                               platform::ProcessFormatSettings());
  } else if (duebel == nullptr || !duebel->GetStatus_X()) {
    FState.VerdictText.clear();
    FState.VerdictIcon = anchormodel::dsNone;
  } else {
    // The reason the calculation noted, else the anchor tree's; the red icon with either.
    if (FState.VerdictText.empty()) {
      FState.VerdictText = handler.GetErrorTextForDuebel(&trees.Duebel, duebel);
    }
    FState.VerdictIcon = anchormodel::dsNotOk;
  }
  if (FOnDuebelChanged) FOnDuebelChanged();
  return true;
}

int32_t TAnchorMainFlow::CalcAndCheckCurrentDuebel() {
  anchormodel::TParameters& project = *FSession.GetParameter();
  TUniversalObject* duebel = project.GetCurDuebel();
  prepare_parameter_set(project, duebel);
  TCustomerTreeHandler& handler = *FSession.GetTreeHandler();
  DuebelTree& rows = FSession.GetTrees()->Duebel;
  int32_t result = -1;
  if (handler.IsDuebelOk(&rows, duebel)) {
    result = CalcCurrentDuebel();
    if (ShortResultPageCurrent()) handler.BuildShortResultTree(&FSession.GetTrees()->ShortResult);
  }
  // A library may answer without failing and still refuse the set with an error of its own:
  // then there is no utilisation to show either.
  const anchormodel::TErgebnis& ergebnis = *project.GetErgebnis();
  if (result == 0 && ergebnis.GetFehlernummer() == 0) return 0;

  DuebelTreeNode* node = handler.GetNodeForDuebel(&rows, duebel);
  if (node == nullptr) return -1;
  if (node->Data.IsOk) {
    node->Data.ErrorText =
        FSession.GetExNav()->getErrorText(ergebnis.GetFehlertext(), ergebnis.GetFehlernummer()) +
        " " + TAnchorMainSession::Text(text_id::kReviseSystem);
  } else {
    FState.VerdictText = node->Data.ErrorText;
  }
  return -1;
}

int32_t TAnchorMainFlow::CalcCurrentDuebel() {
  const TCurrentDuebelResult answer =
      calc_current_duebel(*FSession.GetParameter(), FSession.GetCalcLibraries());
  FState.ShortResultShown = answer.ShowShortResult;
  return answer.Result;
}

bool TAnchorMainFlow::CheckDuebelSuitability() {
  FState.CanCalculate = FSession.CheckDuebelSuitability();
  return FState.CanCalculate;
}

int32_t TAnchorMainFlow::StartDuebelBerechnung(const TCalcItemDone& OnItemDone) {
  const int32_t result = FSession.StartDuebelBerechnung(OnItemDone);
  if (result == kCalcImplausibleInput) {
    // No verdict: the status bar says why, as for an anchor that cannot be calculated.
    FState.VerdictText = FirstPlausibilityMessage(*FSession.GetPlausibilityList());
    FState.VerdictIcon = anchormodel::dsNotOk;
    return result;
  }
  FState.OverviewHidden = false;
  return result;
}

bool TAnchorMainFlow::ShowErgebnis(const TUniversalObject& Row) {
  FState.Calculated = Row.GetStatus_Archiv();
  return FState.Calculated;
}

void TAnchorMainFlow::RecalculateInNewLanguage(bool OverviewShown,
                                               const std::function<void()>& RunBatch) {
  // The anchors keep their ticks: the overview calculated again below must not give anchors the
  // user left out a verdict. The rebuilt anchor tree shows the current anchor's row again: the
  // tree's selection is what tells the user which anchor is current.
  FSession.BuildTrees(/*KeepTicks=*/true);
  if (TMainTrees* trees = FSession.GetTrees())
    FSession.GetTreeHandler()->SelectDuebel(&trees->Duebel,
                                            FSession.GetParameter()->GetCurDuebel());
  // The overview was made in the old language: marking the project changed hides it, and a
  // shown overview is calculated again in the new one.
  FSession.GetParameter()->SetChanged(true);
  if (OverviewShown && RunBatch) RunBatch();
  UpdateChangedDuebel();
}

}  // namespace app
