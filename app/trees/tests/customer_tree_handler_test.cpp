// The anchor tree's behaviour without a display: building, filters and property 152, ticks,
// focus, sorting, cell texts and images, and the applicability of the sample anchors.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "app/calc/duebel_applicability.h"
#include "app/trees/tests/duebel_tree_fixture.h"

namespace app::test_support {
namespace {

using anchormodel::TParameters;
using objectlist::TUniversalObject;

// --- The sample installation with a default project. ---

class SampleDuebelTreeTest : public DuebelTreeFixture {
 protected:
  // What the main window's applicability check writes into every row.
  void check_applicability() {
    // Rows() includes rows that a filter has hidden, so those get a verdict too. Building leaves
    // IsOk false and ErrorText empty, so a test has to run this after BuildDuebelTree and before
    // it reads a verdict.
    for (DuebelTreeNode* n : tree_.Rows()) {
      const DuebelApplicability verdict =
          check_duebel_applicability(*project_, *nav_, *n->Data.Duebel);
      tree_.SetApplicability(n, verdict.IsOk, verdict.ErrorText);
    }
  }
};

// Tick and visibility are separate states. Building ticks the hidden anchors as well, and only the
// calculate flag combines the two, so in a freshly built tree the flag has to match visibility row
// by row.
TEST_F(SampleDuebelTreeTest, BuildShowsEveryAnchorTickedWithItsTexts) {
  handler_->BuildDuebelTree(&tree_);
  EXPECT_EQ(tree_.GetTag(), 3);
  // A filtered anchor keeps its row and is merely invisible, so the row count has to match the
  // whole anchor list, not the shown part.
  ASSERT_EQ(tree_.GetTotalCount(), anchors().GetCount());

  // The own anchor waits for ShowCustomDuebel, the TR 029 M24 is for another drilling method.
  const std::vector<std::string> hidden = {"SAMPLE-OWN M12", "SAMPLE-TR M24 8.8"};
  for (const DuebelTreeNode* n : tree_.Rows()) {
    const TUniversalObject* duebel = n->Data.Duebel;
    SCOPED_TRACE(duebel->GetName());
    EXPECT_TRUE(duebel->GetStatus_X());
    EXPECT_EQ(n->CheckState, csCheckedNormal);
    const bool shown = std::find(hidden.begin(), hidden.end(), duebel->GetName()) == hidden.end();
    EXPECT_EQ(tree_.IsVisible(n), shown);
    EXPECT_EQ(calculate_flag(duebel), shown);
    EXPECT_FALSE(n->Data.IsOk);
    EXPECT_EQ(n->Data.ErrorText, "");
  }

  struct Row {
    const char* anchor;
    std::vector<std::string> texts;  // columns 0 to 4
    bool has_approval;
  };
  // The anchor is looked up by its full name, while column 0 shows the name without the material.
  // Column 4 has no text because it carries an icon. The M14 row has no approval and is still
  // visible, since the default project does not hide such anchors.
  const Row rows[] = {
      {"SAMPLE-EU M12 5.8", {"SAMPLE-EU M12", "5.8 (sample)", "M12", "verzinkt 5.8", ""}, true},
      {"SAMPLE-EU M12 A4-70", {"SAMPLE-EU M12", "A4-70 (sample)", "M12", "A4-70", ""}, true},
      {"SAMPLE-EU M12 HCR", {"SAMPLE-EU M12", "HCR (sample)", "M12", "HC-70", ""}, true},
      {"SAMPLE-EU M14 5.8", {"SAMPLE-EU M14", "5.8 (sample)", "M14", "verzinkt 5.8", ""}, false},
      {"SAMPLE-TR M8 8.8", {"SAMPLE-TR M8", "8.8 (sample)", "M8", "verzinkt 8.8", ""}, true},
      {"SAMPLE-OWN M12", {"SAMPLE-OWN M12", "5.8 (sample)", "M12", "verzinkt 5.8", ""}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.anchor);
    // node() also finds hidden rows, which the SAMPLE-OWN entry relies on. The assertion below
    // ends the test before a missing row could be dereferenced.
    const DuebelTreeNode* n = node(row.anchor);
    ASSERT_NE(n, nullptr);
    for (int32_t column = 0; column < 5; ++column) {
      EXPECT_EQ(handler_->vstDuebelGetText(&tree_, n, column), row.texts[column]) << column;
    }
    EXPECT_EQ(n->Data.HasApproval, row.has_approval);
  }
}

TEST_F(SampleDuebelTreeTest, BuildSortsByNameThenMaterialRankThenDiameter) {
  handler_->BuildDuebelTree(&tree_);
  // Names compare as text, so M10 comes before M8. The three M12 anchors share the name in column
  // 0 and are separated by material rank: 5.8 has 3, A4-70 has 7 and HCR has 10. The two hidden
  // anchors are absent because shown_names() lists visible rows only.
  const std::vector<std::string> expected = {
      "SAMPLE-EU M10 5.8", "SAMPLE-EU M10 8.8", "SAMPLE-EU M12 5.8", "SAMPLE-EU M12 A4-70",
      "SAMPLE-EU M12 HCR", "SAMPLE-EU M14 5.8", "SAMPLE-EU M16 5.8", "SAMPLE-EU M16 A4-70",
      "SAMPLE-EU M20 5.8", "SAMPLE-EU M24 5.8", "SAMPLE-EU M8 5.8",  "SAMPLE-TR M10 8.8",
      "SAMPLE-TR M12 8.8", "SAMPLE-TR M16 8.8", "SAMPLE-TR M20 8.8", "SAMPLE-TR M8 8.8"};
  EXPECT_EQ(shown_names(), expected);
}

TEST_F(SampleDuebelTreeTest, ApplicabilityAndReasonFollowTheProject) {
  handler_->BuildDuebelTree(&tree_);
  TUniversalObject* m12 = anchor("SAMPLE-EU M12 5.8");
  TUniversalObject* m20 = anchor("SAMPLE-EU M20 5.8");
  TUniversalObject* tr_m8 = anchor("SAMPLE-TR M8 8.8");

  // The default member is too thin for every sample anchor.
  check_applicability();
  for (const DuebelTreeNode* n : tree_.Rows()) EXPECT_FALSE(n->Data.IsOk) << n->Data.Name;
  EXPECT_FALSE(handler_->IsDuebelOk(&tree_, m12));
  // The reason names the thickness the anchor needs, so it differs per anchor: 140 mm for this M12
  // and 102 mm for the TR M8.
  EXPECT_EQ(handler_->GetErrorTextForDuebel(&tree_, m12), "ungültige Bauteildicke; h < 140 mm");
  EXPECT_EQ(handler_->GetErrorTextForDuebel(&tree_, tr_m8), "ungültige Bauteildicke; h < 102 mm");

  // A 200 mm member takes the smaller anchors of both methods.
  project_->GetGeometrie()->SetDicke(200);
  // Verdicts are stored in the rows, so they are worked out again for the new thickness. 200 mm
  // lies between the limits: 140 and 102 are met, while the M20 needs 218 and stays rejected.
  check_applicability();
  EXPECT_TRUE(handler_->IsDuebelOk(&tree_, m12));
  EXPECT_EQ(handler_->GetErrorTextForDuebel(&tree_, m12), "");
  EXPECT_TRUE(handler_->IsDuebelOk(&tree_, tr_m8));
  EXPECT_FALSE(handler_->IsDuebelOk(&tree_, m20));
  EXPECT_EQ(handler_->GetErrorTextForDuebel(&tree_, m20), "ungültige Bauteildicke; h < 218 mm");

  // The reason is the hint of every cell of a rejected row; an applicable row hints its text.
  const DuebelTreeNode* rejected = node("SAMPLE-EU M20 5.8");
  const DuebelTreeNode* accepted = node("SAMPLE-EU M12 5.8");
  EXPECT_EQ(handler_->vstDuebelGetHint(&tree_, rejected, 3), "ungültige Bauteildicke; h < 218 mm");
  EXPECT_EQ(handler_->vstDuebelGetHint(&tree_, accepted, 3), "verzinkt 5.8");
}

// --- Anchors of our own. ---

class DuebelTreeHandlerTest : public DuebelTreeFixture {
 protected:
  // Returns a reference into the project under test, so a setter called on it changes the project
  // directly. The tests then call UpdateDuebelTreeNodes or build the tree to bring the change to
  // the rows.
  anchormodel::TProjektParameter& options() { return *project_->GetProjektParameter(); }
};

// One filter at a time: a project setting and whether an anchor passes it.
struct FilterCase {
  const char* what;
  // A std::function is needed here because some cases capture the no_options helper, which a plain
  // function pointer could not hold.
  std::function<void(TParameters&)> setup;
  // Fields left out keep the AnchorSpec defaults. A case therefore names only the property its
  // filter looks at, and {"a"} is an anchor that passes the default project.
  AnchorSpec anchor;
  bool shown;
};

TEST_F(DuebelTreeHandlerTest, EachFilterHidesWhatItShould) {
  // Clears all four material options, so a case that then sets a single one proves that this
  // option alone lets the anchor through.
  auto no_options = [](TParameters& p) {
    p.GetProjektParameter()->SetShowDuebelVerzinkt(false);
    p.GetProjektParameter()->SetShowDuebelA4(false);
    p.GetProjektParameter()->SetShowDuebelHCR(false);
    p.GetProjektParameter()->SetShowDuebelBSt(false);
  };
  // Most filters appear with both outcomes, so one that hides too much fails as surely as one that
  // hides too little. For the approval filter, a single blank counts as no approval, just like an
  // empty text. Drilling method 192 is hidden by default and shown once the project asks for it.
  const FilterCase cases[] = {
      {"default project", [](TParameters&) {}, {"a"}, true},
      {"cracked, approved for it",
       [](TParameters& p) { p.GetMaterial()->SetGerissen(true); },
       {"a"},
       true},
      {"cracked, not approved for it",
       [](TParameters& p) { p.GetMaterial()->SetGerissen(true); },
       {.Name = "a", .Gerissen = false},
       false},
      {"uncracked, not approved for cracked",
       [](TParameters&) {},
       {.Name = "a", .Gerissen = false},
       true},
      {"galvanised without its option",
       [](TParameters& p) { p.GetProjektParameter()->SetShowDuebelVerzinkt(false); },
       {"a"},
       false},
      {"stainless A4 by its option",
       [&](TParameters& p) {
         no_options(p);
         p.GetProjektParameter()->SetShowDuebelA4(true);
       },
       {.Name = "a", .Steel = Material::Stainless70},
       true},
      {"rebar by its option",
       [&](TParameters& p) {
         no_options(p);
         p.GetProjektParameter()->SetShowDuebelBSt(true);
       },
       {.Name = "a", .Steel = Material::Rebar},
       true},
      {"rebar without its option",
       [](TParameters& p) { p.GetProjektParameter()->SetShowDuebelBSt(false); },
       {.Name = "a", .Steel = Material::Rebar},
       false},
      {"no material flag at all",
       [](TParameters&) {},
       {.Name = "a", .Steel = Material::NoFlag},
       false},
      {"diameter selected",
       [](TParameters& p) {
         // The default project's diameter list holds the entry 0, which admits anchors whatever
         // their diameter. It has to go first, because adding 12 beside it would filter nothing
         // out.
         p.DeleteDurchmesser(0);
         p.AddDurchmesser(12);
       },
       {"a"},
       true},
      {"diameter not selected",
       [](TParameters& p) {
         // The anchor keeps its default diameter of 12, so a list holding only 16 excludes it.
         p.DeleteDurchmesser(0);
         p.AddDurchmesser(16);
       },
       {"a"},
       false},
      {"hide without approval, approved",
       [](TParameters& p) { p.GetProjektParameter()->SetHideDuebelOhneETA(true); },
       {"a"},
       true},
      {"hide without approval, single blank",
       [](TParameters& p) { p.GetProjektParameter()->SetHideDuebelOhneETA(true); },
       {.Name = "a", .Zulassung = " "},
       false},
      {"hide without approval, empty text",
       [](TParameters& p) { p.GetProjektParameter()->SetHideDuebelOhneETA(true); },
       {.Name = "a", .Zulassung = ""},
       false},
      {"without approval, not hidden", [](TParameters&) {}, {.Name = "a", .Zulassung = " "}, true},
      {"TR 029 anchor",
       [](TParameters&) {},
       {.Name = "a", .TypID = anchormodel::kTypIdDuebelTR029},
       true},
      {"own anchor, not shown",
       [](TParameters&) {},
       {.Name = "a", .TypID = anchormodel::kTypIdCustomDuebel},
       false},
      {"own anchor, shown",
       [](TParameters& p) { p.SetShowCustomDuebel(true); },
       {.Name = "a", .TypID = anchormodel::kTypIdCustomDuebel},
       true},
      {"other drilling method", [](TParameters&) {}, {.Name = "a", .Bohrart = 192}, false},
      {"project asks for the other drilling method",
       [](TParameters& p) { p.GetProjektParameter()->SetFuerBohrart(192); },
       {.Name = "a", .Bohrart = 192},
       true},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one project, so it is reset before each setup; otherwise a setting such as
    // the cracked concrete would leak into the next case. The switch for own anchors is put back
    // explicitly as well.
    project_->SetDefaultProjectValues();
    project_->SetShowCustomDuebel(false);
    // The setup has to run before the tree is built, because building already applies the filters
    // and no separate update follows.
    c.setup(*project_);
    use_anchors({c.anchor});
    handler_->BuildDuebelTree(&tree_);
    // A hidden anchor still has its row, so the count is 1 in both outcomes. Asserting it also
    // guards the access to the first row below.
    ASSERT_EQ(tree_.GetTotalCount(), 1);
    EXPECT_EQ(tree_.IsVisible(tree_.Rows()[0]), c.shown);
    EXPECT_EQ(calculate_flag(anchor("a")), c.shown);
  }
}

TEST_F(DuebelTreeHandlerTest, MaterialOptionsDecideByTheirOwnFlags) {
  // One anchor per material, alike in everything else, so any difference in visibility comes from
  // the material options alone.
  use_anchors({{.Name = "galvanised"},
               {.Name = "a4", .Steel = Material::Stainless70},
               {.Name = "hcr", .Steel = Material::HighCorrosion70},
               {.Name = "rebar", .Steel = Material::Rebar}});
  handler_->BuildDuebelTree(&tree_);
  struct Case {
    bool verzinkt, a4, hcr, bst;
    std::vector<std::string> shown;  // in name order
  };
  const Case cases[] = {
      {false, false, false, false, {}},
      {false, true, false, false, {"a4"}},  // stainless 70 and HCR is not A4
      {false, false, true, false, {"hcr"}},
      {true, false, false, false, {"galvanised"}},
      {false, false, false, true, {"rebar"}},
      {true, true, true, true, {"a4", "galvanised", "hcr", "rebar"}},
  };
  for (const Case& c : cases) {
    // All four options are written in each round, so nothing is left over from the previous case.
    // The tree is not rebuilt: the update has to re-evaluate the existing rows, showing some again
    // as well as hiding others.
    options().SetShowDuebelVerzinkt(c.verzinkt);
    options().SetShowDuebelA4(c.a4);
    options().SetShowDuebelHCR(c.hcr);
    options().SetShowDuebelBSt(c.bst);
    handler_->UpdateDuebelTreeNodes(&tree_);
    EXPECT_EQ(shown_names(), c.shown);
    // Nothing has been unticked here, so the calculate flag must equal visibility, for hidden rows
    // too.
    for (const DuebelTreeNode* n : tree_.Rows()) {
      EXPECT_EQ(calculate_flag(n->Data.Duebel), tree_.IsVisible(n)) << n->Data.Name;
    }
  }
}

TEST_F(DuebelTreeHandlerTest, HidingTheCurrentAnchorClearsItOnce) {
  use_anchors({{.Name = "kept"}, {.Name = "hidden", .Durchmesser = 16}});
  handler_->BuildDuebelTree(&tree_);
  project_->SetCurDuebel(anchor("hidden"));
  // Counting starts here, so that only the notification raised by the update is measured.
  duebel_changed_ = 0;

  project_->DeleteDurchmesser(0);
  project_->AddDurchmesser(12);
  // The diameter list now holds only 12, so the 16 mm anchor disappears. As it was the current
  // one, the update has to clear it and report that exactly once.
  handler_->UpdateDuebelTreeNodes(&tree_);
  EXPECT_EQ(project_->GetCurDuebel(), nullptr);
  EXPECT_EQ(duebel_changed_, 1);

  // A current anchor that stays shown stays current.
  project_->SetCurDuebel(anchor("kept"));
  // This update hides nothing new and the current anchor remains visible, so the counter must stay
  // at 1. It also shows that setting the current anchor directly on the project raises no
  // OnDuebelChanged.
  handler_->UpdateDuebelTreeNodes(&tree_);
  EXPECT_EQ(project_->GetCurDuebel(), anchor("kept"));
  EXPECT_EQ(duebel_changed_, 1);
}

TEST_F(DuebelTreeHandlerTest, SelectNoneKeepsHiddenAnchorsTicked) {
  use_anchors({{.Name = "m12"}, {.Name = "m16", .Durchmesser = 16}});
  handler_->BuildDuebelTree(&tree_);
  project_->DeleteDurchmesser(0);
  project_->AddDurchmesser(12);
  handler_->UpdateDuebelTreeNodes(&tree_);

  // Only visible rows are changed. Both calculate flags end up false, but for different reasons:
  // m12 is visible and unticked, m16 is ticked and hidden.
  handler_->CheckAllVisibleDuebel(&tree_, false);
  EXPECT_EQ(node("m12")->CheckState, csUncheckedNormal);
  EXPECT_FALSE(anchor("m12")->GetStatus_X());
  EXPECT_EQ(node("m16")->CheckState, csCheckedNormal);
  EXPECT_TRUE(anchor("m16")->GetStatus_X());
  EXPECT_FALSE(calculate_flag(anchor("m12")));
  EXPECT_FALSE(calculate_flag(anchor("m16")));

  // Lifting the filter brings the hidden anchor back ticked.
  project_->AddDurchmesser(0);
  // With 0 back in the list, m16 is visible although 12 is still listed. Its tick survived, so it
  // is calculated again at once, while m12 stays out until it is ticked.
  handler_->UpdateDuebelTreeNodes(&tree_);
  EXPECT_FALSE(calculate_flag(anchor("m12")));
  EXPECT_TRUE(calculate_flag(anchor("m16")));

  handler_->CheckAllVisibleDuebel(&tree_, true);
  EXPECT_TRUE(calculate_flag(anchor("m12")));
  EXPECT_EQ(node("m12")->CheckState, csCheckedNormal);
}

TEST_F(DuebelTreeHandlerTest, RebuildTicksEveryAnchorAgain) {
  use_anchors({{.Name = "a"}, {.Name = "b"}});
  handler_->BuildDuebelTree(&tree_);
  handler_->CheckAllVisibleDuebel(&tree_, false);
  ASSERT_FALSE(calculate_flag(anchor("a")));

  // A second build replaces the rows instead of appending, hence 2 and not 4. It also discards the
  // earlier deselection in three places: the row's check state, the anchor's status and the
  // calculate flag.
  handler_->BuildDuebelTree(&tree_);
  ASSERT_EQ(tree_.GetTotalCount(), 2);
  for (const DuebelTreeNode* n : tree_.Rows()) {
    EXPECT_EQ(n->CheckState, csCheckedNormal);
    EXPECT_TRUE(n->Data.Duebel->GetStatus_X());
    EXPECT_TRUE(calculate_flag(n->Data.Duebel));
  }
}

TEST_F(DuebelTreeHandlerTest, EmptyAnchorListGivesAnEmptyTree) {
  use_anchors({});
  handler_->BuildDuebelTree(&tree_);
  EXPECT_EQ(tree_.GetTotalCount(), 0);
  // The tag is set even when there is no anchor to add.
  EXPECT_EQ(tree_.GetTag(), 3);
  handler_->UpdateDuebelTreeNodes(&tree_);
  EXPECT_EQ(tree_.GetTotalCount(), 0);
  EXPECT_EQ(duebel_changed_, 0);
}

TEST_F(DuebelTreeHandlerTest, ShowCustomDuebelTogglesOnlyOwnAnchors) {
  use_anchors({{.Name = "own", .TypID = anchormodel::kTypIdCustomDuebel},
               {.Name = "other drilling", .Bohrart = 192},
               {.Name = "plain"}});
  handler_->BuildDuebelTree(&tree_);
  EXPECT_EQ(shown_names(), (std::vector<std::string>{"plain"}));

  // The call stores the switch and refreshes the rows itself, so no separate update is needed. The
  // own anchor was ticked while hidden and therefore counts immediately. The anchor for the other
  // drilling method stays hidden, because a different filter rejects it.
  handler_->ShowCustomDuebel(&tree_, true);
  EXPECT_EQ(shown_names(), (std::vector<std::string>{"own", "plain"}));
  EXPECT_TRUE(calculate_flag(anchor("own")));
  EXPECT_FALSE(calculate_flag(anchor("other drilling")));

  handler_->ShowCustomDuebel(&tree_, false);
  EXPECT_EQ(shown_names(), (std::vector<std::string>{"plain"}));
  EXPECT_FALSE(calculate_flag(anchor("own")));
}

TEST_F(DuebelTreeHandlerTest, TickWritesTheAnchorAndMarksTheProjectChanged) {
  use_anchors({{.Name = "a"}, {.Name = "b"}});
  handler_->BuildDuebelTree(&tree_);
  int data_changed = 0;
  // Registered after the build, so that changes made while building are not counted.
  project_->SetOnDataChanged([&](TParameters*) { ++data_changed; });
  project_->SetCurDuebel(anchor("a"));

  // The check state is set before the handler is called, because the handler carries the row's new
  // state over to the anchor.
  tree_.SetCheckState(node("a"), csUncheckedNormal);
  handler_->vstDuebelChecked(&tree_, node("a"));
  EXPECT_FALSE(anchor("a")->GetStatus_X());
  EXPECT_FALSE(calculate_flag(anchor("a")));
  // Unticking the current anchor also clears it as the current one, since it no longer takes part
  // in the calculation.
  EXPECT_EQ(project_->GetCurDuebel(), nullptr);
  EXPECT_EQ(project_->GetLastChangedItem(), 10103);
  EXPECT_TRUE(project_->GetChanged());
  EXPECT_EQ(data_changed, 1);
  EXPECT_EQ(duebel_changed_, 1);

  // Ticking again; a hidden row's anchor is ticked but not calculated.
  project_->SetCurDuebel(anchor("b"));
  tree_.SetCheckState(node("a"), csCheckedNormal);
  // Hides the row directly, without a filter, to separate the two conditions: the tick reaches the
  // anchor, but the calculate flag also needs a visible row.
  tree_.SetVisible(node("a"), false);
  handler_->vstDuebelChecked(&tree_, node("a"));
  EXPECT_TRUE(anchor("a")->GetStatus_X());
  EXPECT_FALSE(calculate_flag(anchor("a")));
  EXPECT_EQ(project_->GetCurDuebel(), anchor("b"));
  // The event is raised for this tick too, although the current anchor is still b.
  EXPECT_EQ(duebel_changed_, 2);
}

TEST_F(DuebelTreeHandlerTest, FocusMakesTheAnchorCurrentOnce) {
  use_anchors({{.Name = "a"}, {.Name = "b"}});
  handler_->BuildDuebelTree(&tree_);
  handler_->vstDuebelFocusChanged(&tree_, node("b"), 0);
  EXPECT_EQ(project_->GetCurDuebel(), anchor("b"));
  EXPECT_EQ(duebel_changed_, 1);
  // Focusing the same row again must not notify, because its anchor is already current.
  handler_->vstDuebelFocusChanged(&tree_, node("b"), 2);
  EXPECT_EQ(duebel_changed_, 1);
  // Losing the focused row leaves the current anchor in place; a null node is ignored and does not
  // clear it.
  handler_->vstDuebelFocusChanged(&tree_, nullptr, 0);
  EXPECT_EQ(project_->GetCurDuebel(), anchor("b"));
}

TEST_F(DuebelTreeHandlerTest, SelectDuebelFocusesOnlyAVisibleRow) {
  use_anchors({{.Name = "a"}, {.Name = "b"}, {.Name = "hidden", .Bohrart = 1}});
  handler_->BuildDuebelTree(&tree_);
  // Records the rows the tree is asked to scroll to, which is the only visible trace of scrolling
  // without a display.
  struct ScrollRecorder : DuebelTreeObserver {
    std::vector<const DuebelTreeNode*> scrolled;
    void scroll_into_view(const DuebelTreeNode* Node) override { scrolled.push_back(Node); }
  } recorder;
  tree_.AddObserver(&recorder);

  handler_->SelectDuebel(&tree_, anchor("b"));
  EXPECT_EQ(tree_.GetFocusedNode(), node("b"));
  EXPECT_TRUE(node("b")->Selected);
  EXPECT_EQ(project_->GetCurDuebel(), anchor("b"));
  EXPECT_EQ(recorder.scrolled, (std::vector<const DuebelTreeNode*>{node("b")}));

  // A hidden anchor cannot be selected: the lookup returns null for it, and both focus and current
  // anchor stay on b. This differs from the fixture's node(), which does find hidden rows.
  handler_->SelectDuebel(&tree_, anchor("hidden"));
  EXPECT_EQ(handler_->GetNodeForDuebel(&tree_, anchor("hidden")), nullptr);
  EXPECT_EQ(tree_.GetFocusedNode(), node("b"));
  EXPECT_EQ(project_->GetCurDuebel(), anchor("b"));
  // The recorder is a local variable and the tree belongs to the fixture, so it has to be removed
  // before the test body ends.
  tree_.RemoveObserver(&recorder);
}

TEST_F(DuebelTreeHandlerTest, NilTreeAnswersNothing) {
  use_anchors({{.Name = "a"}});
  TUniversalObject* a = anchor("a");
  handler_->BuildDuebelTree(nullptr);
  handler_->UpdateDuebelTreeNodes(nullptr);
  handler_->CheckAllVisibleDuebel(nullptr, false);
  handler_->ShowCustomDuebel(nullptr, true);
  handler_->SelectDuebel(nullptr, a);
  handler_->ReinitTree(nullptr);
  handler_->vstDuebelHeaderClick(nullptr, 0);
  EXPECT_FALSE(handler_->IsDuebelOk(nullptr, a));
  EXPECT_EQ(handler_->GetNodeForDuebel(nullptr, a), nullptr);
  EXPECT_EQ(handler_->GetErrorTextForDuebel(nullptr, a), "");
  // Only a build on a real tree ticks the anchor, so its status is still false after all these
  // calls.
  EXPECT_FALSE(a->GetStatus_X());
  EXPECT_EQ(duebel_changed_, 0);
}

TEST_F(DuebelTreeHandlerTest, HeaderClicksToggleAndSortByColumn) {
  // The values give each column its own order. Name2 also checks that case is ignored: x, y, Z is
  // expected, whereas a comparison by character code would put Z first.
  use_anchors({{.Name = "b", .Durchmesser = 8, .Steel = Material::Stainless70, .Name2 = "y"},
               {.Name = "A", .Durchmesser = 16, .Name2 = "Z"},
               {.Name = "c", .Durchmesser = 12, .Steel = Material::HighCorrosion70, .Name2 = "x"}});
  // Anchor c has to be visible, or shown_names() would leave it out of all the expected orders.
  options().SetShowDuebelHCR(true);
  handler_->BuildDuebelTree(&tree_);
  using Names = std::vector<std::string>;
  struct Click {
    int32_t column;
    TSortDirection direction;
    Names order;
  };
  // Material ranks: galvanised 5.8 3, A4-70 7, HC-70 10.
  const Click clicks[] = {
      {0, sdAscending, {"A", "b", "c"}}, {0, sdDescending, {"c", "b", "A"}},
      {0, sdAscending, {"A", "b", "c"}}, {1, sdAscending, {"c", "b", "A"}},
      {2, sdAscending, {"b", "c", "A"}}, {2, sdDescending, {"A", "c", "b"}},
      {3, sdAscending, {"A", "b", "c"}}, {3, sdDescending, {"c", "b", "A"}},
      {4, sdAscending, {"A", "b", "c"}},
  };
  // The clicks build on each other, so their order matters. A click on a new column starts
  // ascending, and a repeated click on the same column reverses it. The first click on column 0 is
  // ascending too, so the order from the build does not count as an earlier click.
  for (const Click& click : clicks) {
    SCOPED_TRACE(click.column);
    handler_->vstDuebelHeaderClick(&tree_, click.column);
    EXPECT_EQ(tree_.GetSortColumn(), click.column);
    EXPECT_EQ(tree_.GetSortDirection(), click.direction);
    EXPECT_EQ(shown_names(), click.order);
  }
}

TEST_F(DuebelTreeHandlerTest, IconColumnOrdersByNameThenMaterialThenDiameter) {
  // Names repeat here, so Name2 serves as the identity of each row. x and X count as equal, which
  // leaves three rows to be separated by the later keys.
  use_anchors({{.Name = "x", .Durchmesser = 16, .Name2 = "1"},
               {.Name = "X", .Durchmesser = 12, .Steel = Material::Stainless70, .Name2 = "2"},
               {.Name = "x", .Durchmesser = 12, .Name2 = "3"},
               {.Name = "a", .Durchmesser = 20, .Name2 = "4"}});
  handler_->BuildDuebelTree(&tree_);
  handler_->vstDuebelHeaderClick(&tree_, 4);
  std::vector<std::string> order;
  for (const DuebelTreeNode* n : tree_.Rows()) order.push_back(n->Data.Name2);
  // Row 4 leads by its name a. Among the x rows material comes first: rows 3 and 1 have rank 3 and
  // row 2 has rank 7. Diameter then puts row 3 with 12 before row 1 with 16. Row 2 stays last
  // despite its 12, because material outweighs diameter.
  EXPECT_EQ(order, (std::vector<std::string>{"4", "3", "1", "2"}));
}

TEST_F(DuebelTreeHandlerTest, DiameterTextNamesRebarByBarAndRodsByThread) {
  // Both anchors have the same default diameter of 12, so the different prefix comes from the
  // steel alone.
  use_anchors({{.Name = "rebar", .Steel = Material::Rebar}, {.Name = "rod"}});
  handler_->BuildDuebelTree(&tree_);
  EXPECT_EQ(handler_->vstDuebelGetText(&tree_, node("rebar"), 2), "Ø12");
  EXPECT_EQ(handler_->vstDuebelGetText(&tree_, node("rebar"), 3), "BSt 500");
  EXPECT_EQ(handler_->vstDuebelGetText(&tree_, node("rod"), 2), "M12");
}

TEST_F(DuebelTreeHandlerTest, ImagesHintsAndTextColour) {
  use_anchors({{.Name = "ok"}, {.Name = "rejected", .Zulassung = " "}});
  handler_->BuildDuebelTree(&tree_);
  // The verdicts are written by hand, so the expected images and hints do not depend on the
  // applicability calculation.
  tree_.SetApplicability(node("ok"), true, "");
  tree_.SetApplicability(node("rejected"), false, "too thin");

  struct Case {
    const char* row;
    ImageKind kind;
    int32_t column;
    int32_t image;
  };
  // The ok row is applicable and approved, the rejected row neither. The first shows its image in
  // column 4, the second in column 0. Normal and Selected give the same image, so selecting a row
  // does not lose it; State and Overlay requests get none.
  const Case cases[] = {
      {"ok", ImageKind::Normal, 0, kNoImage},
      {"ok", ImageKind::Normal, 4, 39},
      {"ok", ImageKind::Selected, 4, 39},
      {"ok", ImageKind::State, 4, kNoImage},
      {"rejected", ImageKind::Normal, 0, 13},
      {"rejected", ImageKind::Selected, 0, 13},
      {"rejected", ImageKind::Overlay, 0, kNoImage},
      {"rejected", ImageKind::Normal, 4, kNoImage},
      {"rejected", ImageKind::Normal, 2, kNoImage},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(handler_->vstDuebelGetImageIndex(&tree_, node(c.row), c.kind, c.column), c.image)
        << c.row << " " << c.column;
  }

  EXPECT_EQ(handler_->vstDuebelGetHint(&tree_, node("rejected"), 0), "too thin");
  EXPECT_EQ(handler_->vstDuebelGetHint(&tree_, node("ok"), 0), "ok");
  handler_->vstDuebelMouseMove(&tree_, node("rejected"));
  EXPECT_EQ(tree_.GetHintMode(), hmHint);
  // Moving off the rows keeps the mode as it was. This step follows the rejected row on purpose,
  // since the kept hmHint can then be told from the hmTooltip of an applicable row.
  handler_->vstDuebelMouseMove(&tree_, nullptr);
  EXPECT_EQ(tree_.GetHintMode(), hmHint);
  handler_->vstDuebelMouseMove(&tree_, node("ok"));
  EXPECT_EQ(tree_.GetHintMode(), hmTooltip);

  EXPECT_EQ(handler_->vstDuebelPaintText(&tree_, node("ok"), true), 0xFFFFFFu);
  // An empty result means that the handler imposes no colour of its own.
  EXPECT_EQ(handler_->vstDuebelPaintText(&tree_, node("ok"), false), std::nullopt);
}

TEST_F(DuebelTreeHandlerTest, CreationLeavesEveryEventUnassigned) {
  // A handler of its own is needed, because the fixture's one already has OnDuebelChanged
  // connected to the counter the other tests read.
  TCustomerTreeHandler fresh(*project_, *nav_, nullptr);
  EXPECT_EQ(fresh.GetParams(), project_.get());
  EXPECT_EQ(fresh.GetvstResultOverview(), nullptr);
  EXPECT_FALSE(fresh.GetOnDuebelChanged());
  EXPECT_FALSE(fresh.GetOnShortResultChanged());
  EXPECT_FALSE(fresh.GetOnGetAnschlussProfil());
  EXPECT_FALSE(fresh.GetOnGetDuebelAnordnung());
  EXPECT_FALSE(fresh.GetOnShowErgebnis());
  EXPECT_FALSE(fresh.GetOnInputNodeSelected());
  EXPECT_FALSE(fresh.GetOnGetVSTDuebel());

  // Unassigned events are not called: focusing a row without OnDuebelChanged is fine.
  use_anchors({{.Name = "a"}});
  fresh.BuildDuebelTree(&tree_);
  fresh.vstDuebelFocusChanged(&tree_, node("a"), 0);
  EXPECT_EQ(project_->GetCurDuebel(), anchor("a"));

  fresh.SetvstResultOverview(&tree_);
  EXPECT_EQ(fresh.GetvstResultOverview(), &tree_);
}

}  // namespace
}  // namespace app::test_support
