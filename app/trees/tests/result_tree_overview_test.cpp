// The result overview without a display, over real calculations of the sample installation:
// rows, utilisation texts and verdicts, the reasons of rejected anchors, calculation errors,
// sorting, finding and focusing the row of an anchor, and the double click.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/project_container.h"
#include "app/calc/calc_payload.h"
#include "app/trees/tests/result_tree_fixture.h"
#include "platform/format.h"

namespace app::test_support {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// Admissible and Overloaded both stand for a finished calculation with a utilisation and differ in
// which side of 100 % it lies. CalcError and Rejected have no utilisation: the first shows its
// message in the row itself, the second lists its reasons as child rows.
enum class Verdict { Admissible, Overloaded, CalcError, Rejected };

// What one top-level row must show. The texts are compared literally, including units and the
// German wording, so a change of display format has to be repeated here.
struct ExpectedRow {
  std::string anchor;  // columns 0 and 1
  std::string diameter;
  std::string hole;
  std::string material;
  Verdict verdict;
  std::vector<std::string> reasons;  // the child rows' texts; for a calculation error its text
};

// One project state with the anchors to calculate in it. The setup changes only what differs from
// the fixture's state of 200 thickness and 10 kN; the test restores that state after each
// scenario.
struct Scenario {
  const char* name;
  std::function<void(anchormodel::TParameters&)> setup;
  std::vector<const char*> ticked;
  std::vector<ExpectedRow> rows;  // in the default order: by utilisation, rejected last
};

// Adds two independent ways to read a row's utilisation, from the item's parameter set and from
// the sort key stored in the row object, so that tests can hold one against the other.
class ResultOverviewTest : public ResultTreeFixture {
 protected:
  // The utilisation of the item a row was built from.
  static double item_auslastung(const ResultOverviewNode* Row) {
    // The row object's data pointer leads to the item in the project's result list. Call this only
    // for rows whose item has a parameter set, which a rejected anchor's item lacks.
    return result_of(*static_cast<TUniversalObject*>(Row->Data.Row->GetData()))->GetMaxAuslastung();
  }
  // Reads the number the row is sorted by. Rows without a utilisation carry -1 here, which keeps
  // them apart from a real utilisation of 0.
  static double sort_auslastung(const ResultOverviewNode* Row) {
    double value = 0;
    Row->Data.Row->GetShortPropValue_Double(kPropSortAuslastung, value);
    return value;
  }
  // Goes through the handler as a user's click would, so a second click on the same column turns
  // the direction round.
  void click_header(int32_t Column) { handler_->vstResultOverviewHeaderClick(&overview_, Column); }
};

// The table is built on the first call and then shared, so the returned reference stays valid. The
// setups receive the project as an argument and hold no state of their own.
const std::vector<Scenario>& scenarios() {
  static const std::vector<Scenario> table = {
      {"10 kN: both methods, an own anchor and one too long for the member",
       [](anchormodel::TParameters&) {},
       {"SAMPLE-EU M12 5.8", "SAMPLE-TR M12 8.8", "SAMPLE-OWN M12", "SAMPLE-EU M20 5.8"},
       {{"SAMPLE-TR M12 8.8 (sample)", "12 mm", "14 mm", "verzinkt 8.8", Verdict::Admissible, {}},
        {"SAMPLE-OWN M12 5.8 (sample)", "12 mm", "14 mm", "verzinkt 5.8", Verdict::Admissible, {}},
        {"SAMPLE-EU M12 5.8 (sample)", "12 mm", "14 mm", "verzinkt 5.8", Verdict::Admissible, {}},
        {"SAMPLE-EU M20 5.8 (sample)",
         "20 mm",
         "24 mm",
         "verzinkt 5.8",
         Verdict::Rejected,
         {"ungültige Bauteildicke; h < 218 mm"}}}},
      {"an edge at 60 mm: three reasons, of which the last shows",
       [](anchormodel::TParameters& p) {
         // The distance and the flag for the left edge are set together. The 200 thick member
         // still rejects the M20 anchor, which needs 218, and that is the one reason expected as a
         // child row.
         p.GetGeometrie()->Setc1(60);
         p.GetGeometrie()->SetisRandLinks(true);
       },
       {"SAMPLE-EU M20 5.8", "SAMPLE-EU M8 5.8"},
       {{"SAMPLE-EU M8 5.8 (sample)", "8 mm", "10 mm", "verzinkt 5.8", Verdict::Admissible, {}},
        {"SAMPLE-EU M20 5.8 (sample)",
         "20 mm",
         "24 mm",
         "verzinkt 5.8",
         Verdict::Rejected,
         {"ungültige Bauteildicke; h < 218 mm"}}}},
      {"100 kN: overloaded",
       [](anchormodel::TParameters& p) { p.GetBelastung()->SetN(100000); },
       {"SAMPLE-TR M8 8.8", "SAMPLE-EU M16 5.8"},
       {{"SAMPLE-EU M16 5.8 (sample)", "16 mm", "18 mm", "verzinkt 5.8", Verdict::Overloaded, {}},
        {"SAMPLE-TR M8 8.8 (sample)", "8 mm", "10 mm", "verzinkt 8.8", Verdict::Overloaded, {}}}},
      {"an anchor outside the plate: the calculation refuses",
       [](anchormodel::TParameters& p) {
         // Appends a position to the layout already placed, which is why the expected message
         // calls it anchor 5. Placing the anchors again before the calculation would put this
         // setup at risk.
         p.GetDuebelList()->NewItem({1000, 1000});
       },
       {"SAMPLE-EU M8 5.8"},
       {{"SAMPLE-EU M8 5.8 (sample)",
         "8 mm",
         "10 mm",
         "verzinkt 5.8",
         Verdict::CalcError,
         {"Dübel außerhalb der Ankerplatte: Dübel 5 Bitte überarbeiten Sie das System!"}}}},
  };
  return table;
}

// Runs the scenarios one after another on the same project, comparing each row with the table by
// position, so the default sort order is checked along with the contents.
TEST_F(ResultOverviewTest, EveryItemShowsItsAnchorUtilisationVerdictAndReasons) {
  for (const Scenario& scenario : scenarios()) {
    SCOPED_TRACE(scenario.name);
    // The setup has to come before the calculation, which reads the geometry, load and layout from
    // this project.
    scenario.setup(*project_);
    tick(scenario.ticked);
    calculate_and_build();
    EXPECT_EQ(overview_.GetTag(), kResultOverviewTreeTag);

    const auto& rows = overview_.ChildrenOf(nullptr);
    // Fatal on a mismatch, because the loop below uses the same index for the rows and for the
    // expected table.
    ASSERT_EQ(rows.size(), scenario.rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const ExpectedRow& expected = scenario.rows[i];
      const ResultOverviewNode* row = rows[i].get();
      SCOPED_TRACE(expected.anchor);
      const TUniversalObject& object = *row->Data.Row;
      EXPECT_EQ(cell(row, 0) + " " + cell(row, 1), expected.anchor);
      EXPECT_EQ(cell(row, 2), expected.diameter);
      EXPECT_EQ(cell(row, 3), expected.hole);
      EXPECT_EQ(cell(row, 4), expected.material);
      EXPECT_EQ(cell(row, 7), "");

      // Two separate flags are expected on the row object: Status_Archiv says that a utilisation
      // was calculated, Status_X that it is admissible. An overloaded anchor therefore has the
      // first set and the second clear, while errors and rejections have both clear.
      const bool calculated =
          expected.verdict == Verdict::Admissible || expected.verdict == Verdict::Overloaded;
      const bool admissible = expected.verdict == Verdict::Admissible;
      EXPECT_EQ(object.GetStatus_X(), admissible);
      EXPECT_EQ(object.GetStatus_Archiv(), calculated);
      // Only two pictures exist for the four verdicts: overload, calculation error and rejection
      // share the "not admissible" one.
      EXPECT_EQ(handler_->vstResultOverviewGetImageIndex(&overview_, row, ImageKind::Normal, 0),
                admissible ? kImageAdmissible : kImageNotAdmissible);
      EXPECT_EQ(handler_->vstResultOverviewPaintText(&overview_, row, false),
                admissible ? kAdmissibleText : kNotAdmissibleText);
      // Selection takes precedence over the verdict colour, so the expected colour is the same for
      // each verdict.
      EXPECT_EQ(handler_->vstResultOverviewPaintText(&overview_, row, true), kSelectedTextColour);
      switch (expected.verdict) {
        case Verdict::Admissible:
        case Verdict::Overloaded: {
          // Each row reads its own item's result, not the project's last one.
          const double auslastung = item_auslastung(row);
          // Rules out an empty result, for which the comparisons below could agree on 0 without
          // proving anything.
          EXPECT_GT(auslastung, 0);
          // Three decimals and a percent sign, so 87.12345 would read "87.123 %".
          EXPECT_EQ(cell(row, 5), platform::Format("%.3f %%", {auslastung}));
          // Exact equality is intended: the sort key must be the unrounded number, not one read
          // back from the three-decimal text.
          EXPECT_EQ(sort_auslastung(row), auslastung);
          EXPECT_EQ(cell(row, 6), text(admissible ? 50032 : 50033));
          EXPECT_TRUE(row->Children.empty());
          break;
        }
        case Verdict::CalcError:
          // The dash has no blanks around it here, but has them for a rejected anchor; the two
          // cases are told apart by this text.
          EXPECT_EQ(cell(row, 5), "-");
          EXPECT_EQ(sort_auslastung(row), -1);
          // The message takes the place of the verdict text in column 6, so there are no child
          // rows to look for.
          EXPECT_EQ(cell(row, 6), expected.reasons.at(0));
          EXPECT_TRUE(row->Children.empty());
          break;
        case Verdict::Rejected: {
          EXPECT_EQ(cell(row, 5), " - ");
          EXPECT_EQ(sort_auslastung(row), -1);
          EXPECT_EQ(cell(row, 6), "");
          std::vector<std::string> reasons;
          for (const auto& child : row->Children) {
            reasons.push_back(cell(child.get(), 6));
            EXPECT_EQ(cell(child.get(), 0), "");
            EXPECT_FALSE(child->Data.Row->GetStatus_X());
            // A reason row points to the same result item as its parent, so an action on the child
            // can still reach the right anchor.
            EXPECT_EQ(child->Data.Row->GetData(), object.GetData());
            EXPECT_EQ(handler_->vstResultOverviewPaintText(&overview_, child.get(), false),
                      kNotAdmissibleText);
            EXPECT_EQ(handler_->vstResultOverviewGetImageIndex(&overview_, child.get(),
                                                               ImageKind::Normal, 0),
                      kNoImage);
          }
          // Comparing the whole list checks the number and order of the reasons as well as their
          // texts.
          EXPECT_EQ(reasons, expected.reasons);
          break;
        }
      }
      EXPECT_EQ(handler_->vstResultOverviewGetImageIndex(&overview_, row, ImageKind::State, 0),
                kNoImage);
      // The picture belongs to column 0; asking for another column must give none, or it would be
      // repeated across the row.
      EXPECT_EQ(handler_->vstResultOverviewGetImageIndex(&overview_, row, ImageKind::Normal, 7),
                kNoImage);
      EXPECT_EQ(handler_->vstResultOverviewBeforeCellPaint(&overview_, row, 3), kCellBackground);
    }

    // Building puts every calculated item's parameter set in place of the project: the last
    // one stays.
    TUniversalList& results = *project_->GetErgebnisList();
    // Searches from the end for the last item with a parameter set, skipping rejected ones, and
    // stops after comparing it. If no item has a set, nothing is compared.
    for (int32_t i = results.GetCount() - 1; i >= 0; --i) {
      if (payload_parameter_set(*results.Get(i)) == nullptr) continue;
      EXPECT_EQ(project_->GetErgebnis()->GetMaxAuslastung(), item_result(i)->GetMaxAuslastung());
      break;
    }
    // The next scenario starts from the default project.
    project_->SetDefaultProjectValues();
    // The default values differ from what the scenarios expect, so the steps of the fixture's
    // constructor are repeated. The geometry comes before the anchors because their positions are
    // derived from it. Keep both places in step.
    project_->GetGeometrie()->SetDicke(200);
    project_->GetBelastung()->SetN(10000);
    place_anchors();
  }
}

// Calculates once, then overwrites the utilisation in the result item and rebuilds the tree, which
// reaches exact limits that a real load would hardly hit.
TEST_F(ResultOverviewTest, AnchorsAreAdmissibleUpToExactlyOneHundredPercent) {
  struct Case {
    double auslastung;
    const char* text;
    bool admissible;
  };
  // The limit itself is included: 100.0 passes and 100.001 fails. 0.0 counts as a calculated,
  // admissible value, and 99.9994 is shown rounded down to 99.999.
  const Case cases[] = {
      {100.0, "100.000 %", true},
      {100.001, "100.001 %", false},
      {0.0, "0.000 %", true},
      {99.9994, "99.999 %", true},
  };
  tick({"SAMPLE-EU M12 5.8"});
  calculate_and_build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The result view is a temporary that is gone after this statement. The value reaches the
    // rebuild only because the setter writes into the item's parameter set.
    item_result(0)->SetMaxAuslastung(c.auslastung);
    handler_->BuildResultOverviewTree(&overview_);
    ASSERT_EQ(overview_.ChildrenOf(nullptr).size(), 1u);
    // The row is fetched again after each rebuild; a pointer from the previous round must not be
    // kept.
    const ResultOverviewNode* row = overview_.ChildrenOf(nullptr)[0].get();
    EXPECT_EQ(cell(row, 5), c.text);
    EXPECT_EQ(cell(row, 6), text(c.admissible ? 50032 : 50033));
    EXPECT_EQ(row->Data.Row->GetStatus_X(), c.admissible);
    // Going over the limit changes the verdict but not the fact that the anchor was calculated.
    EXPECT_TRUE(row->Data.Row->GetStatus_Archiv());
  }
}

TEST_F(ResultOverviewTest, DiametersShowFourSignificantDigitsAndNoDrillHoleStaysEmpty) {
  struct Case {
    double bohrloch;
    const char* text;
  };
  // 10.125 and 1234.5 are exact ties in binary and must round away from zero, to 10.13 and 1235.
  // Plain printf rounding commonly takes ties to the even digit and would give 10.12 and 1234.
  // Zero and negative diameters show no text.
  const Case cases[] = {{0, ""},
                        {-2, ""},
                        {14, "14 mm"},
                        {12.5, "12.5 mm"},
                        {10.125, "10.13 mm"},
                        {1234.5, "1235 mm"}};
  tick({"SAMPLE-EU M12 5.8"});
  calculate_and_build();
  TUniversalObject& item = *project_->GetErgebnisList()->Get(0);
  // Goes from the result item to its anchor node and takes the first object below it. The overview
  // reads the diameters there, so the change is made there too.
  TUniversalObject& copy =
      *item.GetChildList()->SearchObjectByTypID(kAnchorNodeTypID, true)->GetChildList()->Get(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bohrloch);
    copy.SetShortPropValue_Double(c.bohrloch, 18);
    handler_->BuildResultOverviewTree(&overview_);
    const ResultOverviewNode* row = overview_.ChildrenOf(nullptr)[0].get();
    EXPECT_EQ(cell(row, 3), c.text);
    double key = 0;
    row->Data.Row->GetShortPropValue_Double(kPropSortBohrloch, key);
    // The sort key keeps the raw number even where the text is rounded or empty: 10.125 stays
    // 10.125, and -2 stays -2.
    EXPECT_EQ(key, c.bohrloch);
  }
}

// The clicks form one sequence: each starts from the order the previous one left, so entries
// cannot be moved or removed on their own.
TEST_F(ResultOverviewTest, HeaderClicksSortEveryColumnWithRejectedRowsLastBothWays) {
  // The M20 anchor is the rejected one, since the member is too thin for it; the other five are
  // calculated.
  tick({"SAMPLE-EU M12 5.8", "SAMPLE-EU M12 A4-70", "SAMPLE-EU M12 HCR", "SAMPLE-TR M8 8.8",
        "SAMPLE-EU M20 5.8", "SAMPLE-EU M16 5.8"});
  calculate_and_build();
  // M12 5.8, A4-70 and HCR share name and utilisation: the material rank decides.
  const std::vector<std::string> by_utilisation = {
      "SAMPLE-EU M16 5.8 (sample)",   "SAMPLE-TR M8 8.8 (sample)",  "SAMPLE-EU M12 5.8 (sample)",
      "SAMPLE-EU M12 A4-70 (sample)", "SAMPLE-EU M12 HCR (sample)", "SAMPLE-EU M20 5.8 (sample)"};
  EXPECT_EQ(overview_order(), by_utilisation);

  struct Click {
    int32_t column;
    TSortDirection direction;  // after the click
    std::vector<std::string> order;
  };
  // A new column starts ascending and a repeated click reverses it. On column 5 the M20 row stays
  // last in both directions, and the three tied M12 rows keep their material order even when
  // descending. Column 2 compares numbers, as "8 mm" would follow "12 mm" as text, and there M20
  // may come first.
  const Click clicks[] = {
      {5, sdAscending, by_utilisation},
      {5,
       sdDescending,
       {"SAMPLE-EU M12 5.8 (sample)", "SAMPLE-EU M12 A4-70 (sample)", "SAMPLE-EU M12 HCR (sample)",
        "SAMPLE-TR M8 8.8 (sample)", "SAMPLE-EU M16 5.8 (sample)", "SAMPLE-EU M20 5.8 (sample)"}},
      {5, sdAscending, by_utilisation},
      {2,
       sdAscending,
       {"SAMPLE-TR M8 8.8 (sample)", "SAMPLE-EU M12 5.8 (sample)", "SAMPLE-EU M12 A4-70 (sample)",
        "SAMPLE-EU M12 HCR (sample)", "SAMPLE-EU M16 5.8 (sample)", "SAMPLE-EU M20 5.8 (sample)"}},
      {2,
       sdDescending,
       {"SAMPLE-EU M20 5.8 (sample)", "SAMPLE-EU M16 5.8 (sample)", "SAMPLE-EU M12 5.8 (sample)",
        "SAMPLE-EU M12 A4-70 (sample)", "SAMPLE-EU M12 HCR (sample)", "SAMPLE-TR M8 8.8 (sample)"}},
      // Equal texts keep the order they had.
      {1,
       sdAscending,
       {"SAMPLE-EU M20 5.8 (sample)", "SAMPLE-EU M16 5.8 (sample)", "SAMPLE-EU M12 5.8 (sample)",
        "SAMPLE-TR M8 8.8 (sample)", "SAMPLE-EU M12 A4-70 (sample)", "SAMPLE-EU M12 HCR (sample)"}},
      // The verdict text: the rejected row's empty text goes first.
      {6,
       sdAscending,
       {"SAMPLE-EU M20 5.8 (sample)", "SAMPLE-EU M16 5.8 (sample)", "SAMPLE-EU M12 5.8 (sample)",
        "SAMPLE-TR M8 8.8 (sample)", "SAMPLE-EU M12 A4-70 (sample)", "SAMPLE-EU M12 HCR (sample)"}},
      {7, sdAscending, by_utilisation},
  };
  // The last click, on the blank column 7, must bring back the utilisation order. Merely keeping
  // the previous order would leave the M20 row in front.
  for (const Click& click : clicks) {
    SCOPED_TRACE(::testing::Message() << "column " << click.column);
    click_header(click.column);
    EXPECT_EQ(overview_.GetSortColumn(), click.column);
    EXPECT_EQ(overview_.GetSortDirection(), click.direction);
    EXPECT_EQ(overview_order(), click.order);
  }
  // A rebuild keeps the header's column and direction.
  click_header(5);
  // The previous click was on another column, so the first click on 5 sorts ascending and this
  // second one descending.
  click_header(5);
  handler_->BuildResultOverviewTree(&overview_);
  EXPECT_EQ(overview_order().back(), "SAMPLE-EU M20 5.8 (sample)");
  // This is the check that proves the direction survived: ascending order would put the M16 anchor
  // in front, whereas the rejected M20 row is last either way.
  EXPECT_EQ(overview_order().front(), "SAMPLE-EU M12 5.8 (sample)");
}

// Covers nodes that are null or carry no row object. Comparing them gives 0, meaning equal, so a
// sort has no reason to move them.
TEST_F(ResultOverviewTest, RowsWithoutRowObjectStayInPlace) {
  EXPECT_EQ(handler_->vstResultOverviewCompareNodes(&overview_, nullptr, nullptr, 0), 0);
  ResultOverviewNode* empty = overview_.AddChild(nullptr, {});
  EXPECT_EQ(handler_->vstResultOverviewCompareNodes(&overview_, empty, empty, 5), 0);
  EXPECT_EQ(cell(empty, 0), "");
  EXPECT_EQ(handler_->vstResultOverviewGetImageIndex(&overview_, empty, ImageKind::Normal, 0),
            kNoImage);
  // Nothing is compared after these two calls; the test passes if they return without touching the
  // absent row object.
  handler_->vstResultOverviewFocusChanged(&overview_, empty, 0);
  handler_->vstResultOverviewMouseDown(&overview_, TMouseButton::mbLeft, true, empty);
}

TEST_F(ResultOverviewTest, TheRowOfAnAnchorIsFoundByItsDisplayName) {
  tick({"SAMPLE-EU M12 5.8", "SAMPLE-TR M12 8.8", "SAMPLE-EU M20 5.8"});
  calculate_and_build();
  struct Case {
    const char* anchor;
    const char* row;  // nullptr: none
  };
  const Case cases[] = {
      {"SAMPLE-EU M12 5.8", "SAMPLE-EU M12 5.8 (sample)"},
      {"SAMPLE-TR M12 8.8", "SAMPLE-TR M12 8.8 (sample)"},
      {"SAMPLE-EU M20 5.8", "SAMPLE-EU M20 5.8 (sample)"},  // rejected: its top-level row
      {"SAMPLE-EU M16 5.8", nullptr},                       // not calculated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anchor);
    // The argument is the anchor from the global list, while the row belongs to a result item, so
    // the two are different objects that have to be matched.
    const ResultOverviewNode* row = handler_->GetResultNodeForDuebel(anchor(c.anchor));
    if (c.row == nullptr) {
      EXPECT_EQ(row, nullptr);
    } else {
      ASSERT_NE(row, nullptr);
      // The reason rows of the rejected anchor point to the same item, so this makes sure that the
      // parent row was returned.
      EXPECT_EQ(row->Parent, nullptr);
      EXPECT_EQ(cell(row, 0) + " " + cell(row, 1), c.row);
    }
  }
  EXPECT_EQ(handler_->GetResultNodeForDuebel(nullptr), nullptr);

  // Once the result list holds other items, the old rows name none of them.
  build_batch_payloads(*project_, *nav_);
  EXPECT_EQ(handler_->GetResultNodeForDuebel(anchor("SAMPLE-EU M12 5.8")), nullptr);
  // A new batch needs a rebuilt overview before its rows can be found again.
  handler_->BuildResultOverviewTree(&overview_);
  EXPECT_NE(handler_->GetResultNodeForDuebel(anchor("SAMPLE-EU M12 5.8")), nullptr);

  handler_->SetvstResultOverview(nullptr);
  EXPECT_EQ(handler_->GetResultNodeForDuebel(anchor("SAMPLE-EU M12 5.8")), nullptr);
  // The setter accepts the anchor tree as well, so the lookup has to notice the wrong kind before
  // reading its nodes as overview rows.
  handler_->SetvstResultOverview(&tree_);  // a tree of another kind
  EXPECT_EQ(handler_->GetResultNodeForDuebel(anchor("SAMPLE-EU M12 5.8")), nullptr);
}

// Focusing works in two parts: the item's parameter set, if there is one, replaces the project's
// values, and the matching anchor is focused in the anchor tree, which the handler asks for
// through a callback.
TEST_F(ResultOverviewTest, FocusingARowMakesItsItemTheProjectAndItsAnchorCurrent) {
  // The anchor tree has to be filled first, or there would be no node to focus.
  handler_->BuildDuebelTree(&tree_);
  // Counts the requests so that each focus change can be shown to ask for the tree exactly once.
  int asked_for_tree = 0;
  handler_->SetOnGetVSTDuebel([&](DuebelTree*& Tree) {
    ++asked_for_tree;
    Tree = &tree_;
  });
  tick({"SAMPLE-EU M12 5.8", "SAMPLE-TR M12 8.8", "SAMPLE-EU M20 5.8"});
  calculate_and_build();

  struct Case {
    const char* anchor;
    bool child;            // focus the first child row instead
    bool project_changes;  // the item has a parameter set
  };
  // The order matters, as each case starts from the project the previous one left. Returning to
  // the M12 anchor after the rejected M20 shows that a rejection does not block later changes.
  const Case cases[] = {
      {"SAMPLE-EU M12 5.8", false, true},
      {"SAMPLE-TR M12 8.8", false, true},  // an id the global list gave it
      {"SAMPLE-EU M20 5.8", false, false},
      {"SAMPLE-EU M12 5.8", false, true},
      {"SAMPLE-EU M20 5.8", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anchor);
    ResultOverviewNode* row = handler_->GetResultNodeForDuebel(anchor(c.anchor));
    ASSERT_NE(row, nullptr);
    if (c.child) row = row->Children.at(0).get();
    // Taken before the focus change, since a rejected row must leave the project's result as it
    // was.
    const double before = project_->GetErgebnis()->GetMaxAuslastung();
    const int asked = asked_for_tree;
    handler_->vstResultOverviewFocusChanged(&overview_, row, 0);
    if (c.project_changes) {
      EXPECT_EQ(project_->GetErgebnis()->GetMaxAuslastung(), sort_auslastung(row));
    } else {
      EXPECT_EQ(project_->GetErgebnis()->GetMaxAuslastung(), before);
    }
    EXPECT_EQ(asked_for_tree, asked + 1);
    // Compares pointers: the current anchor must be the object of the global list, for a reason
    // row as much as for its parent.
    EXPECT_EQ(project_->GetCurDuebel(), anchor(c.anchor));
    ASSERT_NE(tree_.GetFocusedNode(), nullptr);
    EXPECT_EQ(tree_.GetFocusedNode()->Data.Duebel, anchor(c.anchor));
  }

  // Without the anchor tree only the project changes.
  handler_->SetOnGetVSTDuebel(nullptr);
  ResultOverviewNode* row = handler_->GetResultNodeForDuebel(anchor("SAMPLE-TR M12 8.8"));
  handler_->vstResultOverviewFocusChanged(&overview_, row, 0);
  EXPECT_EQ(project_->GetErgebnis()->GetMaxAuslastung(), sort_auslastung(row));
  // The current anchor is still M20 from the last case above, because it is set by way of the
  // anchor tree, which the handler can no longer obtain.
  EXPECT_EQ(project_->GetCurDuebel(), anchor("SAMPLE-EU M20 5.8"));
  handler_->vstResultOverviewFocusChanged(&overview_, nullptr, 0);
}

TEST_F(ResultOverviewTest, ALeftDoubleClickShowsTheRowsResult) {
  tick({"SAMPLE-EU M12 5.8"});
  calculate_and_build();
  std::vector<TUniversalObject*> shown;
  // Records the object handed to the callback, so both the number of calls and their argument can
  // be checked.
  handler_->SetOnShowErgebnis([&](TUniversalObject* Row) { shown.push_back(Row); });
  ResultOverviewNode* row = overview_.ChildrenOf(nullptr)[0].get();
  struct Case {
    TMouseButton button;
    bool double_click;
    bool shows;
  };
  const Case cases[] = {{TMouseButton::mbLeft, true, true},
                        {TMouseButton::mbLeft, false, false},
                        {TMouseButton::mbRight, true, false},
                        {TMouseButton::mbMiddle, true, false}};
  for (const Case& c : cases) {
    // Emptied for each case so that the count below belongs to this click alone.
    shown.clear();
    handler_->vstResultOverviewMouseDown(&overview_, c.button, c.double_click, row);
    EXPECT_EQ(shown.size(), c.shows ? 1u : 0u);
  }
  // Repeated because the last case in the table shows nothing and leaves the list empty.
  handler_->vstResultOverviewMouseDown(&overview_, TMouseButton::mbLeft, true, row);
  ASSERT_EQ(shown.size(), 1u);
  // The callback receives the row object held by the tree, not the result item that its data
  // points to.
  EXPECT_EQ(shown[0], row->Data.Row.get());
  EXPECT_TRUE(shown[0]->GetStatus_Archiv());
  handler_->vstResultOverviewMouseDown(&overview_, TMouseButton::mbLeft, true, nullptr);
  // A double click beside the rows passes a null node and must add no further call.
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ResultOverviewTest, AnEmptyResultListGivesAnEmptyTreeAndNilTreesAreIgnored) {
  // An empty list of names unticks every anchor, and the batch calculation over none of them still
  // has to report success.
  tick({});
  calculate_and_build();
  EXPECT_EQ(overview_.GetTotalCount(), 0);
  // The tag is set even when there are no rows, so an empty overview can still be recognised as
  // one.
  EXPECT_EQ(overview_.GetTag(), kResultOverviewTreeTag);
  handler_->BuildResultOverviewTree(nullptr);
  handler_->vstResultOverviewHeaderClick(nullptr, 2);
}

}  // namespace
}  // namespace app::test_support
