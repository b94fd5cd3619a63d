// The current anchor the user's way, offscreen, over the sample installation and the sample
// project: a click on an anchor calculates it alone, the status bar shows its utilisation or
// its reason, the short-result page shows its articles, forces, checks, picture, verdict and
// documents (opened through a recorded opener), and the overview opens a short result on a
// double click. Also the status bar's drawing, an installation without Kalkora.so, and the
// trees' views made when their pages can first be reached.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "anchormodel/calc_payload_layout.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "app/session/current_duebel_status.h"
#include "app/session/customer_style.h"
#include "app/session/main_window_texts.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/session/status_panel.h"
#include "app/ui/session/tests/anchor_main_form_sample_fixture.h"
#include "app/ui/style/customer_style_widgets.h"
#include "app/ui/trees/duebel_tree_model.h"
#include "app/ui/trees/duebel_tree_view.h"
#include "app/ui/trees/input_cell_editing_delegate.h"
#include "app/ui/trees/input_tree_model.h"
#include "app/ui/trees/input_tree_view.h"
#include "app/ui/trees/result_tree_overview_model.h"
#include "app/ui/trees/result_tree_overview_view.h"
#include "app/ui/trees/result_tree_short_view.h"
#include "language/text_ids.h"
#include "platform/known_folders.h"
#include "platform/stream.h"
#include "platform/tests/test_support.h"
#include "tools/product_db_gen/product_database_replica.h"

namespace app {
namespace {

// The first two are text ids that Text() turns into the wording on show, so the tests compare what
// the user reads without repeating it here. The third selects the row of the load tree that
// TypeLoad types into.
constexpr int32_t kTextLibraryError = 60015;
constexpr int32_t kTextAdmissible = 50032;
constexpr int32_t kItemNd = 10034;

using MainCurrentDuebelTest = test_support::SampleWindowTest;
using test_support::Text;

// Two windows run one after the other. The first holds a new project and only shows that print
// preview starts disabled, so that finding it enabled after the click on the sample's anchor means
// something.
TEST_F(MainCurrentDuebelTest, AClickedAnchorIsCalculatedAloneAndItsShortResultShown) {
  TFormCustomerAnchorMain& w = OpenShown();
  Control<QAction>(w, "actNewProject")->trigger();
  EXPECT_FALSE(Control<QAction>(w, "actPrintPreview")->isEnabled());
  // This destroys the first window, so w dangles from here on and the rest of the test goes
  // through window_.
  window_.reset();

  StartWithSample();
  DuebelTreeNode* applicable = Anchor(true);
  ASSERT_NE(applicable, nullptr);
  ClickAnchor(applicable);
  ASSERT_EQ(project().GetCurDuebel(), applicable->Data.Duebel);
  // Alone: the batch's result list stays empty; the project holds the anchor's own result.
  EXPECT_EQ(project().GetErgebnisList()->GetCount(), 0);
  // The range is in percent. The lower bound excludes 0, so a result that was left empty does not
  // pass for a calculated one.
  const double utilisation = project().GetErgebnis()->GetMaxAuslastung();
  EXPECT_GT(utilisation, 0);
  EXPECT_LE(utilisation, 100);
  // The expected text comes from the same formatter and the process's own format settings, so the
  // check does not depend on the decimal separator in force.
  EXPECT_EQ(ShownVerdictText(*window_),
            UtilisationStatusText(utilisation, Text, platform::ProcessFormatSettings()));
  EXPECT_EQ(ShownVerdictIcon(*window_), anchormodel::dsOk);
  EXPECT_TRUE(TabShown(Control<QWidget>(*window_, "tsShortResult")));
  EXPECT_TRUE(Control<QAction>(*window_, "actPrintPreview")->isEnabled());
  // The current article must exist before the page is examined, because the tree's first group
  // shows it as the ticked row.
  ASSERT_NE(project().GetCurrentArtikel(), nullptr);

  ShowPage(Control<QWidget>(*window_, "tsShortResult"));
  const ShortResultTree& tree = window_->Session().GetTrees()->ShortResult;
  const auto& groups = tree.ChildrenOf(nullptr);
  ASSERT_EQ(groups.size(), 3u);
  ASSERT_EQ(groups[0]->Children.size(), 1u);  // the sample's anchors have one article each
  // With a single article there is nothing to choose between, so that one row has to be the ticked
  // one.
  EXPECT_EQ(groups[0]->Children[0]->CheckState, csCheckedNormal);
  // The heading row, then a row per anchor of the layout.
  EXPECT_EQ(static_cast<int32_t>(groups[1]->Children.size()),
            project().GetDuebelList()->GetCount() + 1);
  EXPECT_EQ(groups[2]->Children.size(), 8u);
  EXPECT_FALSE(Control<QLabel>(*window_, "imgKurzergebnisDuebel")->pixmap().isNull());
  EXPECT_EQ(Verdict(), Text(text_id::kAnchorSuitable));
  EXPECT_EQ(VerdictColour(), kSuitableColour);
  EXPECT_EQ(Control<QFrame>(*window_, "pnlShortResultDuebelEignung")->height(), 28);

  ASSERT_TRUE(Control<QToolButton>(*window_, "ToolButtonDocuments")->isEnabled());
  const QList<QAction*> documents = Control<QMenu>(*window_, "PopupMenuPDF")->actions();
  // The list must hold exactly one entry before front() is triggered. Triggering it goes to the
  // recorded opener, which stores the path in opened_ and starts no viewer.
  ASSERT_EQ(documents.size(), 1);
  documents.front()->trigger();
  ASSERT_EQ(opened_.size(), 1u);
  const std::filesystem::path pdf(opened_.front());
  // The comparison is by path text, so the expected folder is made canonical first. A symbolic
  // link on the way to the documents folder would otherwise make two names of one folder differ.
  EXPECT_EQ(pdf.parent_path(), std::filesystem::canonical(platform::ProductDocumentsDir()));
  EXPECT_EQ(pdf.filename().string(), documents.front()->text().toStdString());
  EXPECT_TRUE(messages_.empty());
}

// Two ways of having no short result are told apart here: a rejected anchor shows its reason with
// the red icon, whereas an unticked one leaves the status bar with neither text nor icon.
TEST_F(MainCurrentDuebelTest, ARejectedOrUntickedAnchorOffersNoShortResult) {
  StartWithSample();
  DuebelTreeNode* rejected = Anchor(false);
  ASSERT_NE(rejected, nullptr);
  ClickAnchor(rejected);
  ASSERT_EQ(project().GetCurDuebel(), rejected->Data.Duebel);
  EXPECT_FALSE(rejected->Data.ErrorText.empty());
  // The status bar must repeat the very text kept in the anchor's tree node, so a reason changed
  // in one place has to reach the other.
  EXPECT_EQ(ShownVerdictText(*window_), rejected->Data.ErrorText);
  EXPECT_EQ(ShownVerdictIcon(*window_), anchormodel::dsNotOk);
  EXPECT_FALSE(TabShown(Control<QWidget>(*window_, "tsShortResult")));
  EXPECT_FALSE(Control<QAction>(*window_, "actPrintPreview")->isEnabled());

  DuebelTreeNode* applicable = Anchor(true);
  ASSERT_NE(applicable, nullptr);
  ClickAnchor(applicable);
  // The short-result page has to be in front before the box is cleared. Otherwise the later check
  // that the table input page is current could hold without the window having moved away from a
  // page that is about to disappear.
  ShowPage(Control<QWidget>(*window_, "tsShortResult"));
  // The tick box in the anchor tree's model, as a click on it sets it.
  app_ui::DuebelTreeModel& model =
      *Control<app_ui::DuebelTreeView>(*window_, "vstDuebel")->duebelModel();
  model.setData(model.indexOf(applicable), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(applicable->CheckState, csUncheckedNormal);
  EXPECT_EQ(Control<QTabWidget>(*window_, "PageControlMain")->currentWidget(),
            Control<QWidget>(*window_, "tsTableInput"));
  // An empty text with dsNone means that no anchor is being judged, which differs from dsNotOk,
  // where an anchor was judged and failed.
  EXPECT_EQ(ShownVerdictText(*window_), "");
  EXPECT_EQ(ShownVerdictIcon(*window_), anchormodel::dsNone);
  EXPECT_FALSE(TabShown(Control<QWidget>(*window_, "tsShortResult")));
}

// A utilisation above 100 is still a completed calculation, so the short-result page stays
// reachable and only its verdict changes. A set that the library refuses closes the page instead.
TEST_F(MainCurrentDuebelTest, AnOverloadedAnchorShowsTheRedIconAndTheRedLabel) {
  StartWithSample();
  ClickAnchor(Anchor(true));
  // The value goes in as a user types it, in the unit of the row. The model holds a thousandth of
  // that unit, so the typed 300 has to arrive as 300 * 1000 = 300000.
  TypeLoad(kItemNd, "300");
  EXPECT_DOUBLE_EQ(project().GetBelastung()->GetN(), 300000);
  EXPECT_GT(project().GetErgebnis()->GetMaxAuslastung(), 100);
  EXPECT_EQ(ShownVerdictIcon(*window_), anchormodel::dsNotOk);
  ShowPage(Control<QWidget>(*window_, "tsShortResult"));
  EXPECT_EQ(Verdict(), Text(text_id::kAnchorNotSuitable));
  EXPECT_EQ(VerdictColour(), kNotSuitableColour);
}

TEST_F(MainCurrentDuebelTest, ASetTheForcesLibraryRefusesShowsItsReasonNotAUtilisation) {
  StartWithSample();
  ClickAnchor(Anchor(true));
  // Starting from an admissible anchor makes sure that the failure below comes from the changed
  // input and not from the anchor that was clicked.
  ASSERT_EQ(ShownVerdictIcon(*window_), anchormodel::dsOk);
  // A single anchor without a plate under compression: the forces library refuses the set and
  // answers 0.
  project().GetGeometrie()->SetTyp(1);
  // The setters write straight into the project. The recalculation is set off only by SetChanged
  // below, after all three values are in place, so no half-changed layout gets judged.
  project().GetGeometrie()->SetAnkerplatteVorhanden(false);
  project().GetBelastung()->SetN(-30000);
  project().SetChanged(true);
  // This has to stop the test on failure, because the error number is the text id looked up next.
  // The message adds the status text, the utilisation and whether Calculate is enabled, to show
  // whether the input was stopped before the library was asked.
  ASSERT_NE(project().GetErgebnis()->GetFehlernummer(), 0)
      << ShownVerdictText(*window_) << " " << project().GetErgebnis()->GetMaxAuslastung() << " "
      << Control<QAction>(*window_, "actCalcProject")->isEnabled();
  const std::string reason = Text(project().GetErgebnis()->GetFehlernummer());
  // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
  // text starts with the reason. The request to revise the system may stand anywhere in the text.
  EXPECT_EQ(ShownVerdictText(*window_).rfind(reason, 0), 0u) << ShownVerdictText(*window_);
  EXPECT_NE(ShownVerdictText(*window_).find(Text(text_id::kReviseSystem)), std::string::npos);
  EXPECT_EQ(ShownVerdictIcon(*window_), anchormodel::dsNotOk);
  EXPECT_FALSE(TabShown(Control<QWidget>(*window_, "tsShortResult")));
  EXPECT_FALSE(Control<QAction>(*window_, "actPrintPreview")->isEnabled());
}

// The overview is filled by a Calculate over the anchors, and the double click then has to make
// the row's anchor current and open its page. A row without a calculated utilisation must leave
// the window where it is.
TEST_F(MainCurrentDuebelTest, ADoubleClickOnAnAdmissibleOverviewRowOpensItsShortResult) {
  StartWithSample();
  Control<QAction>(*window_, "actCalcProject")->trigger();
  ASSERT_EQ(Control<QTabWidget>(*window_, "PageControlMain")->currentWidget(),
            Control<QWidget>(*window_, "tsResultOverview"));
  QAbstractItemModel& overview =
      *Control<app_ui::ResultOverviewView>(*window_, "vstResultOverview")->overviewModel();
  int admissible = -1;
  int rejected = -1;
  // The loop keeps the first row of each kind. Column 6 holds the verdict and column 5 the
  // utilisation. A row counts as rejected only if column 5 does not end in " %", so an anchor that
  // was calculated but overloaded is not taken for one.
  for (int r = 0; r < overview.rowCount(); ++r) {
    const QString verdict = overview.index(r, 6).data().toString();
    if (admissible < 0 && verdict == QString::fromStdString(Text(kTextAdmissible))) admissible = r;
    if (rejected < 0 && !overview.index(r, 5).data().toString().endsWith(" %")) rejected = r;
  }
  ASSERT_GE(admissible, 0);
  ASSERT_GE(rejected, 0);

  // The rejected row goes first, while the short-result tab is still hidden. After the admissible
  // row has opened that tab, its absence could no longer be checked.
  DoubleClickOverviewRow(rejected);
  EXPECT_EQ(Control<QTabWidget>(*window_, "PageControlMain")->currentWidget(),
            Control<QWidget>(*window_, "tsResultOverview"));
  EXPECT_FALSE(TabShown(Control<QWidget>(*window_, "tsShortResult")));

  DoubleClickOverviewRow(admissible);
  EXPECT_EQ(Control<QTabWidget>(*window_, "PageControlMain")->currentWidget(),
            Control<QWidget>(*window_, "tsShortResult"));
  EXPECT_EQ(window_->Session().GetTrees()->ShortResult.ChildrenOf(nullptr).size(), 3u);
  EXPECT_EQ(Verdict(), Text(text_id::kAnchorSuitable));
  EXPECT_EQ(ShownVerdictIcon(*window_), anchormodel::dsOk);
  EXPECT_TRUE(messages_.empty());
}

// The overview's rows hold the project as it was calculated; the project's own information
// typed after the Calculate stays when another anchor becomes current (its row then puts the
// rest of its input in place), and goes into the saved file.
TEST_F(MainCurrentDuebelTest, ProjectInformationTypedAfterCalculateStaysWhenAnotherAnchorIsChosen) {
  TFormCustomerAnchorMain& w = StartWithSample();
  Control<QAction>(w, "actCalcProject")->trigger();
  ASSERT_TRUE(TabShown(Control<QWidget>(w, "tsResultOverview")));
  ShowPage(Control<QWidget>(w, "tsProjectInfo"));
  // The edit is looked up inside the left project panel, which limits the search by object name to
  // that panel's children.
  auto* name =
      Control<QFrame>(w, "PanelProjectLeft")->findChild<QLineEdit*>("edBauvorhabenBezeichnung");
  ASSERT_NE(name, nullptr);
  QTest::mouseClick(name, Qt::LeftButton);
  // Selecting the old text makes the typed characters replace it instead of being inserted into
  // it.
  name->selectAll();
  QTest::keyClicks(name, "Hall 7");
  // Tab takes the focus out of the field, as a user does when finished with it. The model is
  // checked only after that, so the test does not require the value to be stored on each
  // keystroke.
  QTest::keyClick(name, Qt::Key_Tab);
  ASSERT_EQ(project().GetProjektParameter()->GetBauvorhabenBezeichnung(), "Hall 7");

  ShowPage(Control<QWidget>(w, "tsTableInput"));
  for (int i = 0; i < 2; ++i) {
    DuebelTreeNode* other = Anchor(true);
    ASSERT_NE(other, nullptr);
    ClickAnchor(other);
    ASSERT_EQ(project().GetCurDuebel(), other->Data.Duebel);
    EXPECT_EQ(project().GetProjektParameter()->GetBauvorhabenBezeichnung(), "Hall 7");
  }
  // Neither the typed name nor the change of anchor may discard the calculated overview. The edit
  // field is then checked as well as the model, because a reloaded page could show an old name
  // over a correct project.
  EXPECT_TRUE(TabShown(Control<QWidget>(w, "tsResultOverview")));
  EXPECT_EQ(name->text().toStdString(), "Hall 7");
}

// The sample installation is copied so that one library can be removed without touching the
// original. The failure must reach both the status bar and the overview, and must not be shown as
// an admissible result.
TEST_F(MainCurrentDuebelTest, WithoutKalkoraEveryAnchorShowsTheLibraryFailure) {
  const std::string shared = folder_.str() + "/shared";
  std::filesystem::copy(BRIMLOW_SAMPLE_SHARED_DIR, shared,
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(shared + "/dll/Kalkora.so");
  // The variable has to be set before the window is created, and the scoped object keeps it in
  // force until the test ends.
  const platform_test::ScopedEnv own_shared("BRIMLOW_SHARED_DIR", shared);
  StartWithSample();
  ClickAnchor(Anchor(true));
  const std::string failure = Text(kTextLibraryError);
  // An empty text would be found at position 0 of any string, so the find checks below would pass
  // without showing anything.
  ASSERT_FALSE(failure.empty());
  EXPECT_NE(ShownVerdictText(*window_).find(failure), std::string::npos)
      << ShownVerdictText(*window_);
  EXPECT_EQ(ShownVerdictIcon(*window_), anchormodel::dsNotOk);
  EXPECT_FALSE(TabShown(Control<QWidget>(*window_, "tsShortResult")));

  Control<QAction>(*window_, "actCalcProject")->trigger();
  QAbstractItemModel& overview =
      *Control<app_ui::ResultOverviewView>(*window_, "vstResultOverview")->overviewModel();
  // Rows with " - " in the utilisation column were rejected before a calculation and keep their
  // own reason, so only the others are expected to name the library failure. The count at the end
  // keeps the loop from passing with no such row.
  int calculated = 0;
  for (int r = 0; r < overview.rowCount(); ++r) {
    const std::string verdict = overview.index(r, 6).data().toString().toStdString();
    EXPECT_NE(verdict, Text(kTextAdmissible)) << r;
    if (overview.index(r, 5).data().toString() != " - ") {
      ++calculated;
      EXPECT_NE(verdict.find(failure), std::string::npos) << verdict;
    }
  }
  EXPECT_GT(calculated, 1);
}

// A maker's range fills the anchor tree beyond its height, and its columns are a little wider
// than the tree beside the drawing: when the anchor list moves to the drawing's page, the
// current anchor's row is scrolled to and the approval icons in front stay in sight.
TEST_F(MainCurrentDuebelTest, WithAFullAnchorTreeTheApprovalIconsAreInSight) {
  const std::string shared = folder_.str() + "/shared";
  product_db_gen::MakeReplicatedSharedFolder(BRIMLOW_SAMPLE_SHARED_DIR, shared, 60);
  const platform_test::ScopedEnv own_shared("BRIMLOW_SHARED_DIR", shared);
  StartWithSample();
  ShowPage(Control<QWidget>(*window_, "tsGraphicInput"));
  // Showing the page leaves layout and scrolling work in the event queue. The positions below are
  // read only after that work has been done.
  QApplication::processEvents();
  app_ui::DuebelTreeView& view = *Control<app_ui::DuebelTreeView>(*window_, "vstDuebel");
  // Both scroll ranges must be above 0. If the tree fitted into its view, nothing could be
  // scrolled out of sight and the checks below would hold for any behaviour.
  ASSERT_GT(view.verticalScrollBar()->maximum(), 0);
  ASSERT_GT(view.horizontalScrollBar()->maximum(), 0);
  // A viewport position of 0 puts the left edge of section 4 exactly at the left edge of the view.
  // Scrolling further right would make the value negative.
  EXPECT_EQ(view.header()->sectionViewportPosition(4), 0);
  const QModelIndex current = view.currentIndex();
  ASSERT_TRUE(current.isValid());
  // visualRect gives a rectangle outside the viewport for a row that is scrolled away.
  // Intersecting is enough, so a row cut off at the edge still counts as in sight.
  EXPECT_TRUE(view.viewport()->rect().intersects(view.visualRect(current)));
}

// The calculation libraries replaced by a stand-in that answers every anchor with the set it
// was sent for the clicked anchor, its utilisation set by the test: the status bar's icon, the
// short result's label and the overview's rows give one verdict on it.
TEST_F(MainCurrentDuebelTest, StatusBarLabelAndOverviewGiveOneVerdictOnAUtilisation) {
  const std::filesystem::path folder = folder_.path();
  const std::filesystem::path shared = folder / "shared";
  std::filesystem::copy(BRIMLOW_SAMPLE_SHARED_DIR, shared,
                        std::filesystem::copy_options::recursive);
  for (const char* library : {"Kalvento.so", "Kalkora.so"}) {
    std::filesystem::copy_file(APP_TEST_SCRIPTED_CALC, shared / "dll" / library,
                               std::filesystem::copy_options::overwrite_existing);
  }
  const platform_test::ScopedEnv own_shared("BRIMLOW_SHARED_DIR", shared.string());
  const platform_test::ScopedEnv received("APP_TEST_CALC_RECEIVED", folder.string());
  const platform_test::ScopedEnv answer("APP_TEST_CALC_ANSWER", (folder / "answer.bin").string());

  // What the stand-in was last sent: the clicked anchor's item, left as it was.
  StartWithSample();
  // The answer switches are not set yet, so this click serves only to leave the request in a file.
  // The window is closed before that file is read.
  ClickAnchor(Anchor(true));
  window_.reset();
  std::filesystem::path last;
  // Either library may have been called, or both. The newer of the two files belongs to the last
  // call, which is the one for the clicked anchor.
  for (const char* library : {"Kalvento.so", "Kalkora.so"}) {
    const std::filesystem::path file = folder / (std::string(library) + "-0.bin");
    if (std::filesystem::exists(file) &&
        (last.empty() ||
         std::filesystem::last_write_time(file) > std::filesystem::last_write_time(last))) {
      last = file;
    }
  }
  ASSERT_FALSE(last.empty());
  platform::TMemoryStream sent_bytes;
  sent_bytes.LoadFromFile(last.string());
  objectlist::TUniversalList sent;
  ASSERT_TRUE(sent.LoadFrom_ExternMemoryStream(sent_bytes, "", false));
  objectlist::TUniversalObject* load_cases =
      sent.SearchObjectByTypID(anchormodel::kLoadCaseNodeTypID, true);
  ASSERT_NE(load_cases, nullptr);
  // The path runs from the load case node to its first child, then to that child's first child,
  // whose child list holds the result values.
  objectlist::TUniversalList* set =
      load_cases->GetChildList()->Get(0)->GetChildList()->Get(0)->GetChildList();
  // This object works on a list inside sent, so the values set in the loop below are part of what
  // save_calc_payload writes. For that reason sent has to outlive it.
  anchormodel::TErgebnis ergebnis(set);
  ASSERT_TRUE(ergebnis.LoadErgebnisFromUniList(set));

  const platform_test::ScopedEnv eu("APP_TEST_CALC_Kalvento", "answer");
  const platform_test::ScopedEnv tr("APP_TEST_CALC_Kalkora", "answer");
  // The cases sit around both limits: 0 and 100 still pass, -1 does not. 100.004 would read as
  // 100.00 with two decimals, so a verdict taken from the rounded figure would wrongly pass it.
  // NaN makes every ordered comparison false, so a test for "greater than 100" alone would let it
  // through.
  const struct {
    double auslastung;
    bool admissible;
  } cases[] = {{-1, false},      {0, true},       {100, true},
               {100.004, false}, {100.01, false}, {std::nan(""), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.auslastung);
    ergebnis.SetMaxAuslastung(c.auslastung);
    // With the error number at 0 the verdict can depend only on the utilisation.
    ergebnis.SetFehlernummer(0);
    platform::TMemoryStream bytes;
    ASSERT_TRUE(anchormodel::save_calc_payload(sent, bytes));
    // The file is replaced before the new window makes its first calculation, so no part of that
    // window works with the previous case's answer.
    bytes.SaveToFile((folder / "answer.bin").string());

    StartWithSample();
    ClickAnchor(Anchor(true));
    EXPECT_EQ(ShownVerdictIcon(*window_), c.admissible ? anchormodel::dsOk : anchormodel::dsNotOk);
    ShowPage(Control<QWidget>(*window_, "tsShortResult"));
    EXPECT_EQ(Verdict(),
              Text(c.admissible ? text_id::kAnchorSuitable : text_id::kAnchorNotSuitable));
    EXPECT_EQ(VerdictColour(), c.admissible ? kSuitableColour : kNotSuitableColour);

    Control<QAction>(*window_, "actCalcProject")->trigger();
    QAbstractItemModel& overview =
        *Control<app_ui::ResultOverviewView>(*window_, "vstResultOverview")->overviewModel();
    ASSERT_GT(overview.rowCount(), 0);
    const std::string verdict = overview.index(0, 6).data().toString().toStdString();
    EXPECT_EQ(verdict == Text(kTextAdmissible), c.admissible) << verdict;
    window_.reset();
  }
}

// New or Open after a Calculate shows the new project's values: the overview of the old
// project's anchors, each holding the input it was calculated with, no longer puts that input
// back when the first anchor of the new project becomes current.
TEST_F(MainCurrentDuebelTest, NewOrOpenAfterCalculateShowsTheNewProjectsValues) {
  const platform_test::TempFolder folder;
  // The second project is the sample with one value changed. After Open, the thickness of 180
  // therefore tells it from the old project, while its load of 30000 is the same as the sample's.
  const std::string other = (folder.path() / "other.prx").string();
  {
    anchormodel::TParameters project;
    ASSERT_TRUE(project.LoadProject(BRIMLOW_SAMPLE_PROJECT));
    project.GetGeometrie()->SetDicke(180);
    ASSERT_TRUE(project.SaveProject(other));
  }
  // The values expected after New are read from a project that was just created, so a change of
  // the defaults does not break this test.
  anchormodel::TParameters fresh;
  fresh.NewProject();
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "Open" : "New");
    StartWithSample();
    Control<QAction>(*window_, "actCalcProject")->trigger();
    ASSERT_GT(Control<app_ui::ResultOverviewView>(*window_, "vstResultOverview")
                  ->overviewModel()
                  ->rowCount(),
              0);
    // The old thickness of 230 must be in place first. It differs from the 180 in the other file,
    // so an old input put back by the overview would be noticed.
    ASSERT_EQ(project().GetGeometrie()->GetDicke(), 230);
    window_->SetOpenDialogProc([&](const std::string&) { return other; });
    // This is the reply to the question the window asks before it gives up the current project, so
    // the old one is not saved.
    answers_ = {objectlist::mrNo};
    (open ? Control<QAction>(*window_, "actOpenProject")
          : Control<QAction>(*window_, "actNewProject"))
        ->trigger();
    EXPECT_EQ(project().GetGeometrie()->GetDicke(), open ? 180 : fresh.GetGeometrie()->GetDicke());
    EXPECT_EQ(project().GetBelastung()->GetN(), open ? 30000 : fresh.GetBelastung()->GetN());
    EXPECT_FALSE(TabShown(Control<QWidget>(*window_, "tsResultOverview")));
    window_.reset();
  }
}

TEST_F(MainCurrentDuebelTest, AfterCloseTheStartPageShowsNoVerdictOfTheLastAnchor) {
  StartWithSample();
  ClickAnchor(Anchor(true));
  // There has to be a verdict on show before closing, otherwise the empty status bar below would
  // say nothing about clearing it.
  ASSERT_EQ(ShownVerdictIcon(*window_), anchormodel::dsOk);
  answers_ = {objectlist::mrNo};
  Control<QAction>(*window_, "actCloseProject")->trigger();
  ASSERT_EQ(Control<QTabWidget>(*window_, "PageControlMain")->currentWidget(),
            Control<QWidget>(*window_, "tsIntro"));
  EXPECT_EQ(ShownVerdictIcon(*window_), anchormodel::dsNone);
  EXPECT_EQ(ShownFileName(*window_), "");
  EXPECT_EQ(ShownVerdictText(*window_), "");
}

// A toolbar button's hint is its tool tip: pointing at a button, also after it has run, leaves
// the status bar's file name, utilisation and verdict on show.
TEST_F(MainCurrentDuebelTest, AToolbarHintLeavesTheStatusBarOnShow) {
  StartWithSample();
  ClickAnchor(Anchor(true));
  ASSERT_FALSE(ShownVerdictText(*window_).empty());
  // Qt shows a status tip as a temporary message and hides the ordinary widgets of the status bar
  // meanwhile. Checking both the message and the panel's visibility covers the two effects.
  const auto status_on_show = [&] {
    EXPECT_EQ(window_->statusBar()->currentMessage(), "");
    EXPECT_TRUE(Control<app_ui::StatusPanel>(*window_, "StatusPanel")->isVisible());
  };
  QWidget* calculate = Control<QToolBar>(*window_, "ToolBarMain")
                           ->widgetForAction(Control<QAction>(*window_, "actCalcProject"));
  QWidget* save = Control<QToolBar>(*window_, "ToolBarMain")
                      ->widgetForAction(Control<QAction>(*window_, "actSaveProject"));
  // widgetForAction returns null for an action that is not on the toolbar, so both pointers are
  // checked before use.
  ASSERT_TRUE(calculate != nullptr && save != nullptr);
  EXPECT_FALSE(calculate->toolTip().isEmpty());
  QTest::mouseMove(calculate);
  status_on_show();
  // The pointer rests on the button while it runs, then moves to another one. This covers the
  // moment after the action, when a hint could be set anew.
  QTest::mouseClick(calculate, Qt::LeftButton);
  status_on_show();
  QTest::mouseMove(save);
  status_on_show();
}

TEST(StatusPanelTest, ALongFileNameGivesWayToTheTextOnTheRight) {
  // QApplication keeps references to argc and argv, so they are static and outlive it. The test
  // has no window fixture, yet font metrics need an application object.
  static int argc = 1;
  static char name[] = "app_ui_tests";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  const QFontMetrics metrics(QApplication::font());
  const int width = app_ui::StatusPanel::kWidth;
  // The path has 24 + 60 + 11 = 95 characters, which together with the long reason does not fit
  // the panel, so one of the texts has to be shortened.
  const QString path = "/home/engineer/projects/" + QString(60, 'x') + "/Sample.prx";
  const QString reason =
      "Fehler beim Initialisieren der Berechnungs-DLL Bitte überarbeiten Sie das System!";
  // Left text from 5, right text ending 48 before the edge: room left between them.
  const auto room_between = [&](const app_ui::StatusTexts& Texts) {
    // The result is the left edge of the right text minus the right edge of the left one. A
    // negative value means that the two overlap.
    return (width - 48 - metrics.horizontalAdvance(Texts.Right)) -
           (5 + metrics.horizontalAdvance(Texts.Left));
  };
  const app_ui::StatusTexts both_long = app_ui::FitStatusTexts(metrics, width, path, reason);
  // The reason on the right is kept whole and the path pays for the space. It is shortened in the
  // middle, so its beginning and its extension both survive.
  EXPECT_EQ(both_long.Right, reason);
  EXPECT_GE(room_between(both_long), 0);
  EXPECT_TRUE(both_long.Left.startsWith("/home")) << both_long.Left.toStdString();
  EXPECT_TRUE(both_long.Left.endsWith(".prx")) << both_long.Left.toStdString();

  const app_ui::StatusTexts short_ones =
      app_ui::FitStatusTexts(metrics, width, "/tmp/a.prx", "Auslastung: 70.67%");
  EXPECT_EQ(short_ones.Left, "/tmp/a.prx");
  EXPECT_EQ(short_ones.Right, "Auslastung: 70.67%");

  // A calculation library that does not load is named by its path: the folders give way, the
  // file name stays, and so does the text before the path.
  const QString failure = "Fehler beim Initialisieren der Berechnungs-DLL: ";
  const QString folders = "/opt/brimlow/installations/" + QString(40, 'x') + "/Brimlow Shared/dll/";
  // In the loader's message the colon is at index 10, so mid(12) starts at "cannot open". The
  // library's name is thereby dropped here and appears only once, after the folders, when the full
  // text is put together.
  const QString loader = "Kalkora.so: cannot open shared object file: No such file or directory";
  // As the calculation reports it, and the path alone.
  for (const QString& after : {QString(), ": " + loader.mid(loader.indexOf(':') + 2)}) {
    const QString right = failure + folders + "Kalkora.so" + after;
    SCOPED_TRACE(right.toStdString());
    const app_ui::StatusTexts texts = app_ui::FitStatusTexts(metrics, width, "/tmp/a.prx", right);
    // Even with the left text given up completely, 48 pixels on the right and 5 on the left stay
    // free, so this is the widest the right text may be.
    EXPECT_LE(metrics.horizontalAdvance(texts.Right), width - 48 - 5);
    EXPECT_TRUE(texts.Right.startsWith(failure)) << texts.Right.toStdString();
    // The folders shortened, the file name whole.
    EXPECT_TRUE(texts.Right.contains(QChar(0x2026))) << texts.Right.toStdString();
    // The ellipsis may end before the last slash or swallow it. Both leave the file name whole, so
    // both are accepted.
    EXPECT_TRUE(texts.Right.contains("/Kalkora.so") || texts.Right.contains("\u2026Kalkora.so"))
        << texts.Right.toStdString();
  }
}

TEST(StatusPanelTest, TextsAndIconTakeTheirPlaces) {
  static int argc = 1;
  static char name[] = "app_ui_tests";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  // Pure blue, red and white are used for the background, the icon and its corner. Any pixel of
  // another colour can then be counted as text, including the blended edges of the letters.
  QImage panel(app_ui::StatusPanel::kWidth, 24, QImage::Format_RGB32);
  panel.fill(Qt::blue);
  QPixmap icon(16, 16);
  icon.fill(Qt::red);
  {
    QPainter corner(&icon);
    // The corner covers the icon's pixels 0 to 3 in both directions. The check below samples one
    // pixel inside it: the icon's top is at (24 - 2 - 16) / 2 = 3, so the row read is 4.
    corner.fillRect(0, 0, 4, 4, Qt::white);
  }
  {
    // The inner block ends the painter before the image's pixels are read.
    QPainter painter(&panel);
    painter.setPen(Qt::black);
    app_ui::DrawStatusPanel(painter, panel.rect(), "WWWW", "WWWW", icon);
  }
  // The mask removes the alpha byte, so only the colour is compared. The set is ordered, so its
  // first and last elements are the leftmost and rightmost columns with that colour.
  const auto columns_with = [&](QRgb Colour) {
    std::set<int> columns;
    for (int y = 0; y < panel.height(); ++y) {
      for (int x = 0; x < panel.width(); ++x) {
        if ((panel.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF)) columns.insert(x);
      }
    }
    return columns;
  };
  const std::set<int> red = columns_with(qRgb(255, 0, 0));
  ASSERT_FALSE(red.empty());
  // The first column is still found although the icon's corner is let through, because that column
  // is red from the icon's fifth row down. With a width of 16 the last column is 15 further on.
  EXPECT_EQ(*red.begin(), app_ui::StatusPanel::kWidth - 36);
  EXPECT_EQ(*red.rbegin(), app_ui::StatusPanel::kWidth - 36 + 15);
  // The icon's white corner lets the panel through.
  EXPECT_EQ(panel.pixel(app_ui::StatusPanel::kWidth - 36 + 1, (24 - 2 - 16) / 2 + 1),
            qRgb(0, 0, 255));
  std::set<int> text;
  for (int y = 0; y < panel.height(); ++y) {
    for (int x = 0; x < panel.width(); ++x) {
      const QRgb p = panel.pixel(x, y) & 0xFFFFFF;
      if (p != 0x0000FF && p != 0xFF0000 && p != 0xFFFFFF) text.insert(x);
    }
  }
  ASSERT_FALSE(text.empty());
  // The left text starts at 5, and the letter's own side margin may move its first painted pixel
  // by up to two columns. The right text is given a similar tolerance of three columns before its
  // limit.
  EXPECT_GE(*text.begin(), 5);
  EXPECT_LE(*text.begin(), 7);
  EXPECT_LT(*text.rbegin(), app_ui::StatusPanel::kWidth - 48);
  EXPECT_GE(*text.rbegin(), app_ui::StatusPanel::kWidth - 48 - 3);
}

// The start page makes no tree view it does not show: the anchor tree's (with its filters and
// advertising panel) and the input trees' views come with the project pages, the short
// result's and the overview's with their tabs; each is made once, shows its tree and is
// styled like the window's other trees.
TEST_F(MainCurrentDuebelTest, TheTreeViewsAreMadeWhenTheirPagesCanFirstBeReached) {
  {
    TFormCustomerAnchorMain& w = OpenShown();
    // FindControl is used here because absence is the expected answer. The list holds base class
    // pointers, so views and frames can be checked in one loop.
    for (QWidget* view : std::initializer_list<QWidget*>{
             FindControl<app_ui::DuebelTreeView>(w, "vstDuebel"),
             FindControl<QFrame>(w, "pnlDuebelFilter"), FindControl<QFrame>(w, "PanelWerbungInput"),
             FindControl<app_ui::InputTreeView>(w, "vstInputGeometrie"),
             FindControl<app_ui::InputTreeView>(w, "vstInputBelastung"),
             FindControl<app_ui::ShortResultView>(w, "vstShortResult"),
             FindControl<app_ui::ResultOverviewView>(w, "vstResultOverview")}) {
      EXPECT_EQ(view, nullptr);
    }
    EXPECT_EQ(FindControl<app_ui::InputCellEditingDelegate>(w, "GeometrieEditors"), nullptr);
  }
  TFormCustomerAnchorMain& w = StartWithSample();
  ASSERT_NE(Control<app_ui::DuebelTreeView>(w, "vstDuebel"), nullptr);
  // Counting by object name would reveal a second view made for the same tree, which a lookup
  // returning one control could not show.
  EXPECT_EQ(ControlCount(w, "vstDuebel"), 1);
  EXPECT_TRUE(Control<app_ui::DuebelTreeView>(w, "vstDuebel")->isVisible());
  EXPECT_TRUE(Control<QFrame>(w, "pnlDuebelFilter")->isVisible());
  EXPECT_TRUE(Control<QLabel>(w, "imgWerbungInput")->isVisible());
  EXPECT_GT(Control<app_ui::DuebelTreeView>(w, "vstDuebel")->duebelModel()->rowCount(), 0);
  EXPECT_EQ(Control<QComboBox>(w, "cmbFilterBohrart")->count(), 2);
  ASSERT_NE(Control<app_ui::InputTreeView>(w, "vstInputGeometrie"), nullptr);
  ASSERT_NE(Control<app_ui::InputTreeView>(w, "vstInputBelastung"), nullptr);
  EXPECT_TRUE(Control<app_ui::InputTreeView>(w, "vstInputGeometrie")->isVisible());
  EXPECT_GT(Control<app_ui::InputTreeView>(w, "vstInputGeometrie")->inputModel()->rowCount(), 0);
  // The delegate found by name must be the very one that serves column 1. A separate delegate with
  // that name would exist without editing anything.
  EXPECT_EQ(Control<app_ui::InputTreeView>(w, "vstInputGeometrie")->itemDelegateForColumn(1),
            Control<app_ui::InputCellEditingDelegate>(w, "GeometrieEditors"));
  // Loading the sample may or may not leave an anchor with a result, so the check ties the view to
  // its tab instead of fixing either state.
  EXPECT_EQ(FindControl<app_ui::ShortResultView>(w, "vstShortResult") != nullptr,
            TabShown(Control<QWidget>(w, "tsShortResult")));
  EXPECT_EQ(FindControl<app_ui::ResultOverviewView>(w, "vstResultOverview"), nullptr);

  ClickAnchor(Anchor(true));
  ASSERT_TRUE(TabShown(Control<QWidget>(w, "tsShortResult")));
  app_ui::ShortResultView* short_result = Control<app_ui::ShortResultView>(w, "vstShortResult");
  ASSERT_NE(short_result, nullptr);
  EXPECT_EQ(ControlCount(w, "vstShortResult"), 1);
  // The view is made as soon as its tab is shown, but it becomes visible only when its page is the
  // current one.
  ShowPage(Control<QWidget>(w, "tsShortResult"));
  EXPECT_TRUE(short_result->isVisible());
  EXPECT_EQ(short_result->model()->rowCount(), 3);

  Control<QAction>(w, "actCalcProject")->trigger();
  app_ui::ResultOverviewView* overview =
      Control<app_ui::ResultOverviewView>(w, "vstResultOverview");
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(ControlCount(w, "vstResultOverview"), 1);
  EXPECT_TRUE(overview->isVisible());
  EXPECT_GT(overview->overviewModel()->rowCount(), 0);
  EXPECT_EQ(overview->overviewModel()->headerData(6, Qt::Horizontal).toString().toStdString(),
            ColumnCaption(ResultOverviewColumnTexts()[6], Text));
  // A second Calculate must fill the existing view. The pointer is compared because a replaced
  // view would leave the one fetched above dangling, and it is used again below.
  Control<QAction>(w, "actCalcProject")->trigger();
  EXPECT_EQ(Control<app_ui::ResultOverviewView>(w, "vstResultOverview"), overview);

  const TStyleColor selection = kTreeLook.selection_color;
  for (QTreeView* view : std::initializer_list<QTreeView*>{
           Control<app_ui::DuebelTreeView>(w, "vstDuebel"),
           Control<app_ui::InputTreeView>(w, "vstInputGeometrie"),
           Control<app_ui::InputTreeView>(w, "vstInputBelastung"), short_result, overview}) {
    const std::string name = view->objectName().toStdString();
    // The anchor tree carries a style tag of its own, while the other four views share one. The
    // selection colour checked next is the same for all five.
    EXPECT_EQ(StyleTag(view), view == Control<app_ui::DuebelTreeView>(w, "vstDuebel") ? 7 : 3)
        << name;
    EXPECT_EQ(view->palette().color(QPalette::Highlight),
              QColor(selection.r, selection.g, selection.b))
        << name;
  }
  EXPECT_EQ(overview->header()->height(), kTreeLook.header_height);
}

}  // namespace
}  // namespace app
