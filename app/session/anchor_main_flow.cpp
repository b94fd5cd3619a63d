#include "app/session/anchor_main_flow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "anchormodel/article.h"
#include "anchormodel/input_value_ids.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "app/calc/calc_payload.h"
#include "app/edit_checks/layout_rules.h"
#include "app/session/anchor_main_session.h"
#include "app/session/current_duebel_status.h"
#include "app/session/input_checks.h"
#include "app/session/project_information.h"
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

// Holds a counter above 0 while it lives.
class CountScope {
 public:
  explicit CountScope(int32_t& Count) : count_(Count) { ++count_; }
  ~CountScope() { --count_; }
  CountScope(const CountScope&) = delete;
  CountScope& operator=(const CountScope&) = delete;

 private:
  int32_t& count_;
};

// A two-state step of the view set while it lives and turned back after, however the scope
// ends.
class ViewStepScope {
 public:
  ViewStepScope(TAnchorMainView& View, void (TAnchorMainView::*Step)(bool), bool During)
      : view_(View), step_(Step), during_(During) {
    (view_.*step_)(during_);
  }
  ~ViewStepScope() { (view_.*step_)(!during_); }
  ViewStepScope(const ViewStepScope&) = delete;
  ViewStepScope& operator=(const ViewStepScope&) = delete;

 private:
  TAnchorMainView& view_;
  void (TAnchorMainView::*step_)(bool);
  bool during_;
};

// The project's setting of each material filter.
struct TMaterialSetting {
  TMaterialFilter Material;
  void (anchormodel::TProjektParameter::*Store)(bool);
};
constexpr TMaterialSetting kMaterialSettings[] = {
    {TMaterialFilter::Verzinkt, &anchormodel::TProjektParameter::SetShowDuebelVerzinkt},
    {TMaterialFilter::A4, &anchormodel::TProjektParameter::SetShowDuebelA4},
    {TMaterialFilter::HCR, &anchormodel::TProjektParameter::SetShowDuebelHCR},
    {TMaterialFilter::BSt, &anchormodel::TProjektParameter::SetShowDuebelBSt},
};

}  // namespace

TAnchorMainFlow::TAnchorMainFlow(TAnchorMainSession& Session, TAnchorMainView& View)
    : FSession(Session), FView(View) {}

TAnchorMainFlow::~TAnchorMainFlow() {
  StopFollowingProject();
}

bool TAnchorMainFlow::QuerySaveChanges() {
  FView.LeaveEditors();
  const bool go_on =
      FSession.AskToSaveChanges([this](const std::string& Title, const std::string& FileName) {
        return FView.AskFileToSave(Title, FileName);
      });
  // Saved under the question: nothing is left to save until the next project is shown.
  if (go_on && FSession.HasProject() && !FSession.HasUnsavedChanges()) FView.ShowSaved();
  return go_on;
}

void TAnchorMainFlow::NewProject() {
  if (!FSession.HasProject()) return;
  // A value still being typed belongs to the old project and counts for the question.
  FView.LeaveEditors();
  if (!FSession.MakeNewProject([this] { return QuerySaveChanges(); })) return;
  FView.RepaintNow();
  ShowProject(/*Loaded=*/false);
}

void TAnchorMainFlow::OpenProject() {
  if (!FSession.HasProject()) return;
  FView.LeaveEditors();  // a value still being typed belongs to the old project
  if (!FSession.QuerySaveIfChanged([this] { return QuerySaveChanges(); })) return;
  const std::optional<std::string> file =
      FView.AskFileToOpen(TAnchorMainSession::Text(text_id::kOpen));
  if (!file || file->empty()) return;
  FView.RepaintNow();
  OpenProjectFile(*file);
}

void TAnchorMainFlow::OpenProjectFile(const std::string& FileName) {
  switch (FSession.ReadProjectFile(FileName)) {
    case TAnchorMainSession::TOpenResult::Opened:
      ShowProject(/*Loaded=*/true);
      break;
    case TAnchorMainSession::TOpenResult::LoadFailed:
      // The failed load has replaced the project by a default one: a save question now would
      // offer to write that over the last project's file. The question came before the load.
      CloseProject(/*AskFirst=*/false);
      break;
    case TAnchorMainSession::TOpenResult::NotOpened:
      break;
  }
}

void TAnchorMainFlow::CloseProject(bool AskFirst) {
  FView.LeaveEditors();
  if (!FSession.HasProject()) return;
  if (AskFirst && !FSession.QuerySaveIfChanged([this] { return QuerySaveChanges(); })) return;
  FView.ShowStartPage();
  FSession.ResetToDefaultProject();
  FView.UpdateCaption();
}

void TAnchorMainFlow::SaveProject(bool SaveAs) {
  if (!FSession.HasProject()) return;
  FView.LeaveEditors();
  const auto ask = [this](const std::string& Title, const std::string& FileName) {
    return FView.AskFileToSave(Title, FileName);
  };
  if (FSession.WriteProjectFile(ask, SaveAs) == TAnchorMainSession::TSaveResult::Cancelled) return;
  FView.UpdateCaption();
  FView.ShowFileName();
}

bool TAnchorMainFlow::CloseQuery() {
  if (!FSession.HasProject()) return true;
  FView.LeaveEditors();
  return FSession.MayClose([this] { return QuerySaveChanges(); });
}

void TAnchorMainFlow::ShowProject(bool Loaded) {
  std::optional<CountScope> loading;
  if (Loaded) loading.emplace(FUpdateCount);
  HideOverview();
  FView.PrepareProjectPages();
  FollowProjectChanges();
  ShowProjectTrees();
  FView.ShowProjectData();
  FView.ShowProjectPages();
  // A shown project is checked like a changed one: implausible input cannot be calculated.
  UpdateChangedDuebelAnordnung();
  // Drawn after the layout rules have placed the anchors.
  if (DrawingPanel* drawing = FSession.GetGrafikanzeige()) drawing->Init();
  // Loads the layout cannot take are zeroed before the checks judge the loads.
  ZeroLoadsTheLayoutCannotTake();
  CheckDuebelSuitability();
  FView.ShowState();
  UpdateChangedDuebel();
  FinishShowProject();
}

void TAnchorMainFlow::ShowProjectTrees() {
  TMainTrees* trees = FSession.GetTrees();
  if (trees == nullptr) return;
  TCustomerTreeHandler& handler = *FSession.GetTreeHandler();
  handler.SetvstResultOverview(&trees->Overview);
  handler.SetOnGetVSTDuebel([trees](DuebelTree*& Tree) { Tree = &trees->Duebel; });
  BuildTrees();
  RecordLoadSigns();
  DuebelTree& duebel = trees->Duebel;
  for (DuebelTreeNode* node : duebel.Rows()) {
    if (duebel.IsVisible(node)) {
      handler.SelectDuebel(&duebel, node->Data.Duebel);
      break;
    }
  }
  handler.CheckAllVisibleDuebel(&duebel, true);
}

void TAnchorMainFlow::BuildTrees(bool KeepTicks) {
  TMainTrees* trees = FSession.GetTrees();
  if (trees == nullptr) return;
  TCustomerTreeHandler& handler = *FSession.GetTreeHandler();
  handler.BuildDuebelTree(&trees->Duebel, KeepTicks);
  handler.BuildInputTreeGeometrie(&trees->Geometrie);
  handler.BuildInputTreeBelastung(&trees->Belastung);
}

void TAnchorMainFlow::RecordLoadSigns() {
  anchormodel::TParameters& project = *FSession.GetParameter();
  const anchormodel::TBelastung& loads = *project.GetBelastung();
  anchormodel::TLastenPositions& signs = *project.GetPosLasten();
  using anchormodel::SignOf;
  signs.SetNd(SignOf(loads.GetN()));
  signs.SetVyd(SignOf(loads.GetVy()));
  signs.SetVzd(SignOf(loads.GetVz()));
  signs.SetMxd(SignOf(loads.GetMx()));
  signs.SetMyd(SignOf(loads.GetMy()));
  signs.SetMzd(SignOf(loads.GetMz()));
  signs.SetNg(SignOf(loads.GetNg()));
  signs.SetVyg(SignOf(loads.GetVyg()));
  signs.SetVzg(SignOf(loads.GetVzg()));
  signs.SetMxg(SignOf(loads.GetMxg()));
  signs.SetMyg(SignOf(loads.GetMyg()));
  signs.SetMzg(SignOf(loads.GetMzg()));
  signs.SetNq(SignOf(loads.GetNq()));
  signs.SetVyq(SignOf(loads.GetVyq()));
  signs.SetVzq(SignOf(loads.GetVzq()));
  signs.SetMxq(SignOf(loads.GetMxq()));
  signs.SetMyq(SignOf(loads.GetMyq()));
  signs.SetMzq(SignOf(loads.GetMzq()));
}

void TAnchorMainFlow::FollowProjectChanges() {
  if (anchormodel::TParameters* project = FSession.GetParameter()) {
    project->SetOnDataChanged([this](anchormodel::TParameters*) { ParameterChanged(); });
  }
}

void TAnchorMainFlow::StopFollowingProject() {
  if (anchormodel::TParameters* project = FSession.GetParameter()) {
    project->SetOnDataChanged(nullptr);
  }
}

void TAnchorMainFlow::FinishShowProject() {
  if (!FSession.HasProject()) return;
  NameAbsentProfile();
  FSession.MarkUnchanged();
}

void TAnchorMainFlow::NameAbsentProfile() {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return;
  // The profile's own family, not the project's (which is none while the plate is off): a
  // profile kept with the plate switched off keeps its name for when the plate comes back.
  anchormodel::TCustomAnschlussProfil& profile = *project->GetAnschlussProfil();
  if (profile.GetTypAnschlussprofil() == 0) {
    profile.SetTypname(TAnchorMainSession::Text(text_id::kNoProfile));
  }
}

void TAnchorMainFlow::UpdateChangedDuebelAnordnung() {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return;
  app::UpdateChangedDuebelAnordnung(*project, /*SetDefaults=*/FUpdateCount == 0);
}

void TAnchorMainFlow::ZeroLoadsTheLayoutCannotTake() {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return;
  TMainTrees* trees = FSession.GetTrees();
  UpdateLoadComponents(*project, LoadsTakenBy(*project),
                       trees != nullptr ? &trees->Belastung : nullptr);
}

void TAnchorMainFlow::LayoutDialogStored() {
  HideOverview();
  UpdateChangedDuebel();
}

TLayoutEditHooks TAnchorMainFlow::LayoutHooks() {
  TLayoutEditHooks hooks;
  hooks.UpdateChangedDuebelAnordnung = [this] { UpdateChangedDuebelAnordnung(); };
  // The dialogs refresh the current anchor after storing their choice.
  hooks.UpdateChangedDuebel = [this] { LayoutDialogStored(); };
  return hooks;
}

void TAnchorMainFlow::SetProjectShown(bool Shown) {
  FProjectShown = Shown;
  FState.CanCalculate = Shown;
  FState.PrintPreviewEnabled = Shown;
  FState.Calculated = false;
  FState.OverviewHidden = true;
  FState.LeaveShortResultPage = false;
  FState.VerdictText.clear();
  FState.VerdictIcon = anchormodel::dsNone;
  // The start page has no current anchor: no verdict of the last one stays.
  FView.ShowState();
}

void TAnchorMainFlow::HideOverview() {
  FState.OverviewHidden = true;
}

void TAnchorMainFlow::ParameterChanged() {
  anchormodel::TParameters& project = *FSession.GetParameter();
  RegenerateDuebelpositionen(project);
  // Loads the layout cannot take are zeroed before the checks and the current anchor's
  // calculation judge the loads: torsion alone on a single anchor is no load at all.
  ZeroLoadsTheLayoutCannotTake();
  CheckDuebelSuitability();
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
  FView.ShowProjectChange();
}

void TAnchorMainFlow::FiltersChanged() {
  FSession.NoteUnsavedEdit();
  FState.OverviewHidden = true;
  FView.ShowState();
}

void TAnchorMainFlow::FilterDuebelTree() {
  FSession.GetTreeHandler()->UpdateDuebelTreeNodes(&FSession.GetTrees()->Duebel);
}

void TAnchorMainFlow::MaterialFilterChosen(TMaterialFilter Material, bool Shown) {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return;
  anchormodel::TProjektParameter& options = *project->GetProjektParameter();
  for (const auto& [material, store] : kMaterialSettings) {
    if (material == Material) (options.*store)(Shown);
  }
  FiltersChanged();
  FilterDuebelTree();
}

bool TAnchorMainFlow::ApprovalFilterToggled() {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return false;
  anchormodel::TProjektParameter& options = *project->GetProjektParameter();
  options.SetHideDuebelOhneETA(!options.GetHideDuebelOhneETA());
  FiltersChanged();
  FilterDuebelTree();
  UpdateChangedDuebel();
  return options.GetHideDuebelOhneETA();
}

std::vector<double> TAnchorMainFlow::ShownDiameters() const {
  // 0 alone when the set holds it, for it shows every diameter whatever else the set holds.
  std::vector<double> diameters = FSession.GetParameter()->GetSelectedDurchmesser();
  if (std::find(diameters.begin(), diameters.end(), 0.0) != diameters.end()) return {0.0};
  return diameters;
}

void TAnchorMainFlow::ChooseDiameters() {
  if (!FSession.HasProject()) return;
  // The button and the tree follow the set however the dialog ended.
  struct Refresh {
    TAnchorMainFlow& flow;
    std::vector<double> before;
    explicit Refresh(TAnchorMainFlow& Flow) : flow(Flow), before(Flow.ShownDiameters()) {}
    ~Refresh() {
      flow.FView.ShowDiameterFilter();
      if (flow.ShownDiameters() != before) flow.FiltersChanged();
      flow.FilterDuebelTree();
    }
    Refresh(const Refresh&) = delete;
    Refresh& operator=(const Refresh&) = delete;
  } refresh(*this);
  FView.AskDiameters();
}

void TAnchorMainFlow::DrillMethodChosen(int32_t Drilling) {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return;
  anchormodel::TProjektParameter& options = *project->GetProjektParameter();
  if (Drilling == options.GetFuerBohrart()) return;
  options.SetFuerBohrart(Drilling);
  FiltersChanged();
  FilterDuebelTree();
}

void TAnchorMainFlow::RegionChosen(int32_t Region) {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return;
  if (Region != project->GetProjektParameter()->GetCurRegion()) FiltersChanged();
  // The program starts in the range last chosen; the project keeps its own.
  project->SetCurrentRegion(Region);
  project->GetProjektParameter()->SetCurRegion(Region);
  FSession.GetTreeHandler()->BuildShortResultTree(&FSession.GetTrees()->ShortResult);
}

void TAnchorMainFlow::SelectAllDuebel(bool Ticked) {
  if (!FSession.HasProject()) return;
  // A change of the ticks refreshes the current anchor on its own.
  if (!FSession.GetTreeHandler()->CheckAllVisibleDuebelByUser(&FSession.GetTrees()->Duebel,
                                                              Ticked)) {
    UpdateChangedDuebel();
  }
}

void TAnchorMainFlow::InputRowSelected() {
  if (!FSession.HasProject()) return;
  FilterDuebelTree();
}

void TAnchorMainFlow::ConnectionProfileStored() {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return;
  project->SetLastChangedItem(anchormodel::input_row::Anschlussprofil);
  project->SetChanged(true);
}

void TAnchorMainFlow::LayoutPickerClosed() {
  if (TMainTrees* trees = FSession.GetTrees()) {
    FSession.GetTreeHandler()->ReinitTree(&trees->Belastung);
  }
}

void TAnchorMainFlow::DesignValuesChosen(bool UseDesignValues) {
  if (anchormodel::TParameters* project = FSession.GetParameter()) {
    SwitchDesignValues(*project, UseDesignValues);
  }
}

void TAnchorMainFlow::SymmetricLayoutChosen(bool Symmetric) {
  if (anchormodel::TParameters* project = FSession.GetParameter()) {
    SetForceSymDuebelanordnung(*project, Symmetric);
  }
}

void TAnchorMainFlow::ProjectInfoTextEntered(const TProjectInfoField& Field,
                                             const std::string& Text) {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return;
  if (StoreProjectInfoText(*project->GetProjektParameter(), Field, Text)) {
    FSession.NoteUnsavedEdit();
  }
}

void TAnchorMainFlow::ProjectDateChosen(platform::TDateTime Day) {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return;
  const platform::TDateTime now = platform::Now();
  const platform::TDateTime time_of_day = now - std::floor(now);
  StoreAufstellerDatum(*project->GetProjektParameter(), Day + time_of_day, now);
  FSession.NoteUnsavedEdit();
}

void TAnchorMainFlow::PageChanged(TMainPage Page) {
  TMainTrees* trees = FSession.GetTrees();
  if (!FSession.HasProject() || trees == nullptr) return;
  if (Page == TMainPage::TableInput) {
    TCustomerTreeHandler& handler = *FSession.GetTreeHandler();
    handler.ReinitTree(&trees->Geometrie);
    handler.ReinitTree(&trees->Belastung);
  } else if (Page == TMainPage::ShortResult) {
    UpdateChangedDuebel();
  }
}

void TAnchorMainFlow::ArticleChosen(TUniversalObject* Artikel) {
  if (anchormodel::TParameters* project = FSession.GetParameter()) {
    project->SetCurrentArtikel(Artikel);
  }
}

void TAnchorMainFlow::CalculateProject() {
  if (!FSession.HasProject()) return;
  FView.LeaveEditors();
  // The view's busy steps end however the calculation ends.
  const ViewStepScope busy(FView, &TAnchorMainView::ShowCalculating, true);
  const int32_t result = StartDuebelBerechnung();
  FView.ShowState();
  if (result == kCalcImplausibleInput) return;
  FView.ShowPage(TMainPage::ResultOverview);
}

void TAnchorMainFlow::StartInStoredLanguage() {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return;
  ChangeLanguage(project->GetCurrentLanguage());
  project->SetChanged(false);
}

void TAnchorMainFlow::LanguageChosen(int32_t SprachID) {
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project != nullptr && SprachID != project->GetCurrentLanguage()) ChangeLanguage(SprachID);
}

bool TAnchorMainFlow::ChangeLanguage(int32_t SprachID) {
  if (!FSession.ChangeLanguage(SprachID)) return false;
  FView.ShowLanguage(SprachID);
  NameAbsentProfile();
  FView.UpdateCaption();
  if (!FProjectShown) return true;
  RecalculateInNewLanguage(FView.CurrentPage() == TMainPage::ResultOverview);
  return true;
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
  if (FView.CurrentPage() == TMainPage::ShortResult) {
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
    // The first article long enough to clamp the plate and the layer under it, else the first.
    const anchormodel::TProposedArticle proposed = anchormodel::ProposeArticle(
        articles.get(), anchormodel::ClampThickness(*project->GetGeometrie()));
    if (proposed.Index >= 0) {
      project->SetCurrentArtikel(articles->Get(proposed.Index));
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
  FView.ShowCurrentDuebel();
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
    if (FView.CurrentPage() == TMainPage::ShortResult)
      handler.BuildShortResultTree(&FSession.GetTrees()->ShortResult);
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
  anchormodel::TParameters* project = FSession.GetParameter();
  if (project == nullptr) return FState.CanCalculate = false;
  TMainTrees* trees = FSession.GetTrees();
  objectlist::TUniversalList& messages = *FSession.GetPlausibilityList();
  const bool plausible =
      CheckPlausibility(*project, messages, trees != nullptr ? &trees->Geometrie : nullptr,
                        trees != nullptr ? &trees->Belastung : nullptr, &TAnchorMainSession::Text);
  if (trees != nullptr) {
    app::CheckDuebelSuitability(*project, *FSession.GetExNav(), trees->Duebel, plausible,
                                FirstPlausibilityMessage(messages));
  }
  FState.CanCalculate = plausible;
  return plausible;
}

int32_t TAnchorMainFlow::StartDuebelBerechnung(const TCalcItemDone& OnItemDone) {
  anchormodel::TParameters* project = FSession.GetParameter();
  TMainTrees* trees = FSession.GetTrees();
  if (project == nullptr || trees == nullptr) return text_id::kCalculationLibraryError;
  TCustomerTreeHandler& handler = *FSession.GetTreeHandler();
  ResultOverviewTree& overview = trees->Overview;
  handler.SetvstResultOverview(&overview);
  objectlist::TUniversalList& messages = *FSession.GetPlausibilityList();
  if (!CheckPlausibility(*project, messages, &trees->Geometrie, &trees->Belastung,
                         &TAnchorMainSession::Text)) {
    // No result of earlier input may stand for this one.
    project->ClearErgebnis();
    project->GetErgebnisList()->Clear();
    handler.BuildResultOverviewTree(&overview);
    // No verdict: the status bar says why, as for an anchor that cannot be calculated.
    FState.VerdictText = FirstPlausibilityMessage(messages);
    FState.VerdictIcon = anchormodel::dsNotOk;
    return kCalcImplausibleInput;
  }
  const int32_t result = run_batch_calculation(*project, *FSession.GetExNav(), OnItemDone,
                                               FSession.GetCalcLibraries());
  handler.BuildResultOverviewTree(&overview);
  ResultOverviewNode* node = handler.GetResultNodeForDuebel(project->GetCurDuebel());
  if (node == nullptr) {
    const std::vector<ResultOverviewNode*> rows = overview.VisibleRows();
    if (!rows.empty()) node = rows.front();
  }
  if (node != nullptr) {
    overview.SetFocusedNode(node);
    overview.SetSelected(node, true);
    // Focusing a row makes the project a copy of that row's parameter set.
    handler.vstResultOverviewFocusChanged(&overview, node, 0);
  }
  FState.OverviewHidden = false;
  return result;
}

bool TAnchorMainFlow::ShowErgebnis(const TUniversalObject& Row) {
  if (!FSession.HasProject()) return false;
  FState.Calculated = Row.GetStatus_Archiv();
  FView.ShowState();
  if (!FState.Calculated) return false;
  FView.ShowPage(TMainPage::ShortResult);
  FSession.GetTreeHandler()->BuildShortResultTree(&FSession.GetTrees()->ShortResult);
  return true;
}

void TAnchorMainFlow::RecalculateInNewLanguage(bool OverviewShown) {
  // The anchors keep their ticks: the overview calculated again below must not give anchors the
  // user left out a verdict. The rebuilt anchor tree shows the current anchor's row again: the
  // tree's selection is what tells the user which anchor is current.
  BuildTrees(/*KeepTicks=*/true);
  if (TMainTrees* trees = FSession.GetTrees())
    FSession.GetTreeHandler()->SelectDuebel(&trees->Duebel,
                                            FSession.GetParameter()->GetCurDuebel());
  // The overview was made in the old language: marking the project changed hides it, and a
  // shown overview is calculated again in the new one.
  FSession.GetParameter()->SetChanged(true);
  if (OverviewShown) CalculateProject();
  UpdateChangedDuebel();
}

void TAnchorMainFlow::ShowPrintPreview() {
  if (!FSession.HasProject()) return;
  // When the checks refuse the value still being typed, there is no report of it: the results
  // shown belong to the value before.
  FView.LeaveEditors();
  if (!FState.PrintPreviewEnabled) return;
  FView.ShowPage(TMainPage::GraphicInput);
  FView.ProcessPendingEvents();
  const auto print_options = [this] {
    const anchormodel::TProjektParameter& p = *FSession.GetParameter()->GetProjektParameter();
    return std::make_tuple(p.GetPrintProjektdaten(), p.GetStartPage(), p.GetPrintDateType(),
                           p.GetAufstellerDatum());
  };
  const auto before = print_options();
  {
    // The panel comes back however the preview ends.
    const ViewStepScope hidden(FView, &TAnchorMainView::SetDrawingPanelShown, false);
    FView.ExecPrintPreview();
  }
  if (FSession.HasProject() && print_options() != before) FSession.NoteUnsavedEdit();
}

}  // namespace app
