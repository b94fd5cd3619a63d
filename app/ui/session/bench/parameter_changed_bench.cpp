// Speed of one round of the main window's change handler on the sample project, offscreen: the
// plausibility and pre-selection of every anchor, the current anchor calculated alone (through
// the calculation libraries the window keeps loaded), the load components and the drawing;
// beside it the current anchor's calculation alone.

#include <QApplication>
#include <QStringList>
#include <cstdlib>
#include <string>

#include "anchormodel/project_container.h"
#include "app/calc/calc_payload.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/session/anchor_main_form.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/bench/bench_goals.h"
#include "platform/tests/test_support.h"
#include "program_base/message_dialog.h"

namespace {

// The window on the sample project with its first applicable anchor current. Made once and
// left to the end of the program: Qt's objects must not outlive the application. Its settings
// folder is removed at the end.
app::TFormCustomerAnchorMain& SampleWindow() {
  static const platform_test::TempFolder home_folder;
  static app::TFormCustomerAnchorMain* window = [] {
    const std::string home = home_folder.str();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("BRIMLOW_SHARED_DIR", BRIMLOW_SAMPLE_SHARED_DIR, 1);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("BRIMLOW_REGISTRY_FILE", (home + "/registry.json").c_str(), 1);
    program_base::SetMessageDlgProc(
        [](const program_base::TMsgDlgRequest&) { return int32_t{objectlist::mrOk}; });
    static int argc = 1;
    static char name[] = "parameter_changed_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    auto* w = new app::TFormCustomerAnchorMain(nullptr, QStringList{BRIMLOW_SAMPLE_PROJECT});
    app::DuebelTree& rows = w->Session().GetTrees()->Duebel;
    for (app::DuebelTreeNode* node : rows.Rows()) {
      if (node->Data.IsOk && rows.IsVisible(node)) {
        w->Session().GetTreeHandler()->SelectDuebel(&rows, node->Data.Duebel);
        break;
      }
    }
    return w;
  }();
  return *window;
}

void BM_ParameterChanged(benchmark::State& state) {
  app::TFormCustomerAnchorMain& window = SampleWindow();
  for (auto _ : state) window.Parameter()->SetChanged(true);
  if (!window.Flow().State().PrintPreviewEnabled)
    state.SkipWithError("the anchor was not calculated");
}
BENCHMARK(BM_ParameterChanged)->Unit(benchmark::kMillisecond);

void BM_CalcCurrentDuebel(benchmark::State& state) {
  anchormodel::TParameters& project = *SampleWindow().Parameter();
  app::TCalcLibraries* libraries = SampleWindow().Session().GetCalcLibraries();
  for (auto _ : state) {
    benchmark::DoNotOptimize(app::calc_current_duebel(project, libraries).Result);
  }
}
BENCHMARK(BM_CalcCurrentDuebel)->Unit(benchmark::kMillisecond);

}  // namespace

BRIMLOW_BENCH_MAIN(bench_goals::Goal{
    "one change round of the main window / the current anchor's calculation alone",
    "BM_ParameterChanged", "BM_CalcCurrentDuebel", true, 2.0})
