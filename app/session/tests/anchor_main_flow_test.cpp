// What follows a change and the current anchor's calculation, without the window, over the
// sample installation and its real calculation libraries: the state the window shows after a
// change, the batch calculation and the language switch.

#include "app/session/anchor_main_flow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "anchormodel/anchor_layout.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/project_container.h"
#include "anchormodel/project_parameter_view.h"
#include "app/session/current_duebel_status.h"
#include "app/session/input_checks.h"
#include "app/session/tests/anchor_main_session_fixture.h"
#include "app/session/tests/recording_view.h"
#include "app/tests/second_article.h"
#include "objectlist/core/universal_object.h"
#include "platform/format_settings.h"

namespace app {
namespace {

using test_support::RecordingView;

class AnchorMainFlowTest : public test_support::AnchorMainSessionTest {
 protected:
  AnchorMainFlowTest() {
    MakeSession();
    EXPECT_TRUE(session_->Create());
    flow_ = std::make_unique<TAnchorMainFlow>(*session_, view_);
    view_.session = session_.get();
    view_.flow = flow_.get();
    view_.on_current_duebel = [this] { ++duebel_changes_; };
    view_.on_project_change = [this] { ++parameter_changes_; };
  }
  ~AnchorMainFlowTest() override { flow_.reset(); }
  anchormodel::TParameters& project() { return *session_->GetParameter(); }
  // A new project shown as the window shows one; every change runs the flow's handler.
  void ShowNewProject() {
    ASSERT_TRUE(session_->MakeNewProject());
    flow_->FollowProjectChanges();
    flow_->ShowProjectTrees();
    flow_->SetProjectShown(true);
  }
  // A member thickness and a tension load: the input is plausible.
  void MakePlausible() {
    project().GetGeometrie()->SetDicke(200);
    project().GetBelastung()->SetN(10000);
    anchormodel::ErzeugeDuebelpositionen(*project().GetGeometrie(), *project().GetDuebelList());
    project().SetChanged(true);
  }

  RecordingView view_;
  std::unique_ptr<TAnchorMainFlow> flow_;
  int duebel_changes_ = 0;
  int parameter_changes_ = 0;
};

TEST_F(AnchorMainFlowTest, AChangeOfPlausibleInputCalculatesTheCurrentAnchorAlone) {
  ShowNewProject();
  MakePlausible();
  EXPECT_EQ(parameter_changes_, 1);
  EXPECT_EQ(duebel_changes_, 1);
  const TAnchorMainState& state = flow_->State();
  ASSERT_NE(project().GetCurDuebel(), nullptr);
  EXPECT_TRUE(state.CanCalculate);
  ASSERT_TRUE(state.Calculated);
  EXPECT_TRUE(state.PrintPreviewEnabled);
  EXPECT_TRUE(state.ShortResultShown);
  EXPECT_TRUE(state.OverviewHidden);
  EXPECT_FALSE(state.LeaveShortResultPage);
  // Alone: the batch's result list stays empty; the project holds the anchor's own result.
  EXPECT_EQ(project().GetErgebnisList()->GetCount(), 0);
  const double utilisation = project().GetErgebnis()->GetMaxAuslastung();
  EXPECT_EQ(state.VerdictIcon, StatusbarImageStateFor(utilisation));
  EXPECT_EQ(state.VerdictText, UtilisationStatusText(utilisation, TAnchorMainSession::Text,
                                                     platform::ProcessFormatSettings()));
  ASSERT_NE(state.Article, nullptr);
  EXPECT_EQ(state.Article, project().GetCurrentArtikel());
}

// The current article clamps the plate and the layer under it: the first of the anchor's
// articles whose tfix reaches them, else the first (which the report then marks as too short).
TEST_F(AnchorMainFlowTest, TheCurrentArticleIsTheFirstLongEnoughToClamp) {
  ShowNewProject();
  MakePlausible();
  objectlist::TUniversalObject* duebel = project().GetCurDuebel();
  ASSERT_NE(duebel, nullptr);
  // A second article of 30 mm after the anchor's own, made 10 mm short.
  app_test::AddSecondArticle(*session_->GetExNav()->GetDatenbank(), *duebel, 10, 30);
  const struct {
    double h;
    int32_t Layer, Tfix;
  } cases[] = {{8, 0, 10}, {10, 0, 10}, {15, 0, 30}, {8, 5, 30}, {25, 10, 10}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.h << " + " << k.Layer);
    project().GetGeometrie()->Seth(k.h);
    project().GetGeometrie()->SetDicke_NichttragendeSchicht(k.Layer);
    project().SetChanged(true);
    ASSERT_TRUE(flow_->State().Calculated);
    ASSERT_NE(project().GetCurrentArtikel(), nullptr);
    anchormodel::TArtikel current;
    current.Initialize(project().GetCurrentArtikel());
    EXPECT_EQ(current.GetTfix(), k.Tfix);
  }
}

TEST_F(AnchorMainFlowTest, ImplausibleInputIsNeitherCalculatedNorReported) {
  ShowNewProject();
  MakePlausible();
  ASSERT_TRUE(flow_->State().PrintPreviewEnabled);
  // No member thickness.
  project().GetGeometrie()->SetDicke(0);
  view_.page = TMainPage::ShortResult;
  project().SetChanged(true);
  const TAnchorMainState& state = flow_->State();
  EXPECT_FALSE(state.CanCalculate);
  EXPECT_FALSE(state.PrintPreviewEnabled);
  EXPECT_FALSE(state.Calculated);
  EXPECT_EQ(state.Article, nullptr);
  EXPECT_EQ(state.VerdictIcon, anchormodel::dsNotOk);
  EXPECT_FALSE(state.VerdictText.empty());
  // The short-result page shows no result of this input: the window leaves it.
  EXPECT_TRUE(state.LeaveShortResultPage);

  // The batch gets no verdict either: the first plausibility message says why.
  EXPECT_EQ(flow_->StartDuebelBerechnung(), kCalcImplausibleInput);
  EXPECT_EQ(state.VerdictText, FirstPlausibilityMessage(*session_->GetPlausibilityList()));
  EXPECT_EQ(state.VerdictIcon, anchormodel::dsNotOk);
  EXPECT_TRUE(state.OverviewHidden);
}

TEST_F(AnchorMainFlowTest, TheBatchShowsTheOverviewUntilTheNextChange) {
  ShowNewProject();
  MakePlausible();
  EXPECT_EQ(flow_->StartDuebelBerechnung(), 0);
  EXPECT_FALSE(flow_->State().OverviewHidden);
  // Refreshing the current anchor focuses its overview row, which selects it again: the flow
  // does not run again inside itself.
  int nested = 0;
  view_.on_current_duebel = [&] { nested += flow_->UpdateChangedDuebel() ? 1 : 0; };
  EXPECT_TRUE(flow_->UpdateChangedDuebel());
  EXPECT_EQ(nested, 0);
  EXPECT_FALSE(flow_->State().OverviewHidden);
  EXPECT_EQ(session_->GetTreeHandler()->GetResultNodeForDuebel(project().GetCurDuebel()),
            session_->GetTrees()->Overview.GetFocusedNode());

  project().GetBelastung()->SetN(12000);
  project().SetChanged(true);
  EXPECT_TRUE(flow_->State().OverviewHidden);
}

TEST_F(AnchorMainFlowTest, AnAnchorNotTickedHasNoVerdictAndTheStartPageNone) {
  ShowNewProject();
  MakePlausible();
  objectlist::TUniversalObject& current = *project().GetCurDuebel();
  current.SetStatus_X(false);
  EXPECT_TRUE(flow_->UpdateChangedDuebel());
  EXPECT_FALSE(flow_->State().Calculated);
  EXPECT_FALSE(flow_->State().PrintPreviewEnabled);
  EXPECT_EQ(flow_->State().VerdictIcon, anchormodel::dsNone);
  EXPECT_EQ(flow_->State().VerdictText, "");
  current.SetStatus_X(true);
  EXPECT_TRUE(flow_->UpdateChangedDuebel());
  EXPECT_TRUE(flow_->State().Calculated);

  flow_->SetProjectShown(false);
  const TAnchorMainState& state = flow_->State();
  EXPECT_FALSE(state.CanCalculate || state.Calculated || state.PrintPreviewEnabled);
  EXPECT_TRUE(state.OverviewHidden);
  EXPECT_EQ(state.VerdictIcon, anchormodel::dsNone);
  EXPECT_EQ(state.VerdictText, "");
}

TEST_F(AnchorMainFlowTest, TheLanguageSwitchCalculatesAShownOverviewAgain) {
  ShowNewProject();
  MakePlausible();
  for (const bool overview_shown : {false, true}) {
    ASSERT_EQ(flow_->StartDuebelBerechnung(), 0);
    int batches = 0;
    parameter_changes_ = 0;
    duebel_changes_ = 0;
    view_.on_calculating = [&] {
      ++batches;
      // The change that came first has hidden the overview made in the old language.
      EXPECT_TRUE(flow_->State().OverviewHidden);
    };
    flow_->RecalculateInNewLanguage(overview_shown);
    EXPECT_EQ(batches, overview_shown ? 1 : 0);
    EXPECT_EQ(parameter_changes_, 1);
    EXPECT_EQ(duebel_changes_, 2);  // the change's refresh and the closing one
    EXPECT_EQ(flow_->State().OverviewHidden, !overview_shown);
    EXPECT_TRUE(flow_->State().Calculated);
  }
}

TEST_F(AnchorMainFlowTest, AShownProjectIsCheckedBeforeItsStateShowsAndFollowedAfter) {
  ASSERT_TRUE(session_->MakeNewProject());
  MakePlausible();  // nobody follows the project yet
  EXPECT_EQ(parameter_changes_, 0);
  RecordingView& view = view_;
  flow_->ShowProject(/*Loaded=*/false);
  EXPECT_EQ(view.pages_shown, 1);
  // The state shown is that of the checked input, not the start page's.
  EXPECT_EQ(view.checked_when_state_shown, true);
  EXPECT_TRUE(flow_->State().CanCalculate);
  EXPECT_TRUE(flow_->State().Calculated);
  EXPECT_FALSE(session_->HasUnsavedChanges());
  EXPECT_EQ(duebel_changes_, 1);

  // From now on every change runs the flow's handler.
  project().GetBelastung()->SetN(12000);
  project().SetChanged(true);
  EXPECT_EQ(parameter_changes_, 1);
  flow_->StopFollowingProject();
  project().SetChanged(true);
  EXPECT_EQ(parameter_changes_, 1);
}

TEST_F(AnchorMainFlowTest, OpenAsksAboutTheValueBeingTypedAndCloseShowsTheStartPage) {
  ShowNewProject();
  session_->MarkUnchanged();
  const std::string before = project().GetFileName();
  RecordingView& view = view_;
  // The value being typed belongs to the project it was typed into: its change is asked about
  // before the dialog opens.
  view.typed = [this] {
    project().GetGeometrie()->SetDicke(240);
    project().SetChanged(true);
  };
  answers_ = {objectlist::mrNo};
  flow_->OpenProject();  // the dialog cancelled: nothing more
  EXPECT_EQ(questions_.size(), 1u);
  EXPECT_EQ(view.open_dialogs, 1);
  EXPECT_EQ(view.pages_shown, 0);
  EXPECT_EQ(project().GetFileName(), before);
  EXPECT_EQ(project().GetGeometrie()->GetDicke(), 240);

  session_->MarkUnchanged();
  questions_.clear();
  view.file_to_open = WriteProject("bridge.prx");
  flow_->OpenProject();
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(view.pages_shown, 1);
  EXPECT_EQ(project().GetFileName(), *view.file_to_open);

  flow_->CloseProject(/*AskFirst=*/true);  // unchanged: no question
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(view.pages_shown, 0);  // the start page
  EXPECT_NE(project().GetFileName(), *view.file_to_open);
  EXPECT_EQ(view.file_in_caption, project().GetFileName());  // the caption names the new one
}

TEST_F(AnchorMainFlowTest, ThePrintPreviewShowsOnlyAReportOfTheInputAndCountsItsOptions) {
  ShowNewProject();
  MakePlausible();
  ASSERT_TRUE(flow_->State().PrintPreviewEnabled);
  session_->MarkUnchanged();
  RecordingView& view = view_;
  flow_->ShowPrintPreview();
  EXPECT_EQ(view.previews, 1);
  // The report's drawing is made from the graphic page, its panel hidden meanwhile and back
  // after.
  EXPECT_EQ(view.graphic_page_in_preview, true);
  EXPECT_EQ(view.panel_shown_in_preview, false);
  EXPECT_TRUE(view.panel_shown);
  EXPECT_FALSE(session_->HasUnsavedChanges());

  // The preview's print options are saved with the project.
  view.in_preview = [this] { project().GetProjektParameter()->SetStartPage(7); };
  flow_->ShowPrintPreview();
  EXPECT_TRUE(session_->HasUnsavedChanges());

  // No report of input the checks refuse, also when it is the value still being typed.
  view.typed = [this] {
    project().GetGeometrie()->SetDicke(0);
    project().SetChanged(true);
  };
  flow_->ShowPrintPreview();
  EXPECT_EQ(view.previews, 2);
  EXPECT_FALSE(flow_->State().PrintPreviewEnabled);
}

// A filter act counts for the save question and hides the overview only when it changes what
// the anchor tree may show.
TEST_F(AnchorMainFlowTest, AFilterActCountsOnlyWhenItChangesTheFilter) {
  ShowNewProject();
  MakePlausible();
  const auto options = [this]() -> anchormodel::TProjektParameter& {
    return *project().GetProjektParameter();
  };
  const int32_t drilling = options().GetFuerBohrart();
  const int32_t other_drilling = drilling == anchormodel::kHammerDrilled
                                     ? anchormodel::kDiamondDrilled
                                     : anchormodel::kHammerDrilled;
  const int32_t region = options().GetCurRegion();
  const std::vector<double> all = {0.0};
  ASSERT_EQ(project().GetSelectedDurchmesser(), all);
  const struct {
    const char* act;
    std::function<void()> run;
    bool counts;
  } cases[] = {
      {"the drill method in use", [&] { flow_->DrillMethodChosen(drilling); }, false},
      {"another drill method", [&] { flow_->DrillMethodChosen(other_drilling); }, true},
      {"the range in use", [&] { flow_->RegionChosen(region); }, false},
      {"another range", [&] { flow_->RegionChosen(region + 1); }, true},
      {"a material",
       [&] { flow_->MaterialFilterChosen(TMaterialFilter::BSt, !options().GetShowDuebelBSt()); },
       true},
      {"a diameter beside all",
       [&] {
         view_.diameters_chosen = [&] { project().AddDurchmesser(12); };
         flow_->ChooseDiameters();
       },
       false},
      {"one diameter alone",
       [&] {
         view_.diameters_chosen = [&] { project().DeleteDurchmesser(0); };
         flow_->ChooseDiameters();
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.act);
    ASSERT_EQ(flow_->StartDuebelBerechnung(), 0);
    session_->MarkUnchanged();
    ASSERT_FALSE(flow_->State().OverviewHidden);
    c.run();
    EXPECT_EQ(session_->HasUnsavedChanges(), c.counts);
    EXPECT_EQ(flow_->State().OverviewHidden, c.counts);
  }
  EXPECT_EQ(options().GetFuerBohrart(), other_drilling);
  EXPECT_EQ(options().GetCurRegion(), region + 1);
  EXPECT_EQ(project().GetCurrentRegion(), region + 1);
}

// Calculate shows the overview page only for input it could calculate; a page change refreshes
// the current anchor only for the short result.
TEST_F(AnchorMainFlowTest, CalculateAndThePagesFollowTheFlowsDecisions) {
  ShowNewProject();
  MakePlausible();
  for (const bool plausible : {true, false}) {
    SCOPED_TRACE(plausible);
    project().GetGeometrie()->SetDicke(plausible ? 200 : 0);
    project().SetChanged(true);
    view_.page = TMainPage::TableInput;
    int batches = 0;
    view_.on_calculating = [&] { ++batches; };
    flow_->CalculateProject();
    EXPECT_EQ(batches, 1);
    EXPECT_EQ(view_.page, plausible ? TMainPage::ResultOverview : TMainPage::TableInput);
    EXPECT_EQ(flow_->State().OverviewHidden, !plausible);
  }
  const TMainPage pages[] = {TMainPage::ProjectInfo, TMainPage::TableInput, TMainPage::GraphicInput,
                             TMainPage::ShortResult, TMainPage::ResultOverview};
  for (const TMainPage page : pages) {
    duebel_changes_ = 0;
    view_.page = page;
    flow_->PageChanged(page);
    EXPECT_EQ(duebel_changes_, page == TMainPage::ShortResult ? 1 : 0) << static_cast<int>(page);
  }
}

}  // namespace
}  // namespace app
