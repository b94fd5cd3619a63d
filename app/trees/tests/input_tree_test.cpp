// The input trees' behaviour without a display: the rows of both trees, what each shows for a
// default project and after changes, which rows are shown per layout type and load mode, what
// operating a row does to the project and which events it raises, focus, editing, keyboard
// order and the cells' look.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/dialogs/input_condition_dialogs.h"
#include "app/trees/input_tree_paint.h"
#include "app/trees/tests/input_tree_fixture.h"

namespace app::test_support {
namespace {

namespace row = input_row;

class InputTreeTest : public InputTreeFixture {
 protected:
  // Both trees stand before a test's body runs and show the default project. A test that then
  // changes the project directly calls reinit to bring ticks and shown rows into line.
  InputTreeTest() { build(); }

  // Row ids and depths in tree order.
  static std::vector<std::pair<int32_t, int32_t>> layout(InputTree& Tree) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (const InputTreeNode* n : Tree.Rows()) {
      rows.emplace_back(n->Data->RowId, Tree.GetNodeLevel(n));
    }
    return rows;
  }
  // Null asks for the first row going forward and for the last going back; each answer is the
  // start of the next step, and null ends the walk.
  std::vector<int32_t> walk(InputTree& Tree, bool Forward) {
    std::vector<int32_t> ids;
    InputTreeNode* n = nullptr;
    while ((n = Forward ? handler_->GetNextEditableNode(&Tree, n)
                        : handler_->GetPrevEditableNode(&Tree, n)) != nullptr) {
      ids.push_back(n->Data->RowId);
    }
    return ids;
  }
};

// --- Building. ---

TEST_F(InputTreeTest, BuildGivesTheGeometryRowsInOrderWithTheirDepths) {
  // The second number is the depth, and a row belongs to the nearest earlier row that is one level
  // up: 10113 at depth 3 lies under 10112 at 2, that under 10110 at 1, and that under 10011 at 0.
  const std::vector<std::pair<int32_t, int32_t>> expected = {
      {10001, 0}, {10002, 1}, {10003, 1}, {10004, 2}, {10005, 2}, {10045, 1}, {10019, 0},
      {10020, 1}, {10042, 2}, {10043, 2}, {10021, 1}, {10022, 1}, {10006, 0}, {10117, 1},
      {10007, 1}, {10008, 1}, {10009, 1}, {10010, 1}, {10011, 0}, {10040, 1}, {10012, 1},
      {10014, 1}, {10046, 2}, {10049, 2}, {10050, 2}, {10053, 2}, {10110, 1}, {10111, 2},
      {10112, 2}, {10113, 3}, {10114, 1}};
  // The tag tells the trees apart: 1 for geometry, 2 for loads.
  EXPECT_EQ(geometrie_.GetTag(), 1);
  EXPECT_EQ(layout(geometrie_), expected);
  for (const InputTreeNode* n : geometrie_.Rows()) {
    EXPECT_TRUE(n->Data->IsGeometrie) << n->Data->RowId;
    EXPECT_FALSE(n->Data->IsBelastung) << n->Data->RowId;
    EXPECT_TRUE(n->Expanded) << n->Data->RowId;
    EXPECT_TRUE(n->Data->Valid);
    EXPECT_EQ(n->Data->Message, "");
  }
}

TEST_F(InputTreeTest, BuildGivesTheLoadRowsInOrderWithTheirDepthsAndFlags) {
  // Fifteen rows are listed here, and the runs of consecutive ids at one depth are appended by
  // loops. With the single rows in between this makes the 39 that the rebuild test counts.
  std::vector<std::pair<int32_t, int32_t>> expected = {
      {10023, 0}, {10119, 1}, {10024, 1}, {10025, 1}, {10026, 1},
      {10013, 1}, {10118, 1}, {10028, 0}, {10029, 1}, {10030, 1},
      {10031, 1}, {10032, 0}, {10078, 1}, {10104, 1}, {10033, 1}};
  for (int32_t id = 10034; id <= 10039; ++id) expected.emplace_back(id, 2);
  expected.insert(expected.end(), {{10079, 1}, {10064, 2}});
  for (int32_t id = 10065; id <= 10070; ++id) expected.emplace_back(id, 3);
  expected.emplace_back(10071, 2);
  for (int32_t id = 10072; id <= 10077; ++id) expected.emplace_back(id, 3);
  expected.insert(expected.end(), {{10115, 1}, {10116, 1}, {10120, 1}});
  EXPECT_EQ(belastung_.GetTag(), 2);
  EXPECT_EQ(layout(belastung_), expected);

  // G: geometry, B: loads.
  const std::vector<std::pair<int32_t, std::string>> flags = {
      {10023, "G"}, {10119, "GB"}, {10024, "G"}, {10013, "G"}, {10118, "G"},
      {10029, "G"}, {10031, "G"},  {10032, "B"}, {10078, "B"}, {10104, "G"},
      {10033, "B"}, {10037, "B"},  {10079, "B"}, {10070, "B"}, {10116, "B"}};
  // Not every row of the load tree is load data: the plate and profile rows carry only the
  // geometry flag, and 10119 carries both. The flags matter outside the tree, because the
  // selection event passes them on.
  for (const auto& [id, expected_flags] : flags) {
    const TInputNodeData& data = *row(id)->Data;
    EXPECT_EQ(std::string(data.IsGeometrie ? "G" : "") + (data.IsBelastung ? "B" : ""),
              expected_flags)
        << id;
  }
}

TEST_F(InputTreeTest, CheckTypesFollowTheKinds) {
  const std::vector<std::pair<int32_t, TCheckType>> cases = {
      {10001, ctNone},     {10002, ctNone},     {10004, ctRadioButton}, {10043, ctRadioButton},
      {10021, ctCheckBox}, {10007, ctCheckBox}, {10040, ctNone},        {10113, ctNone},
      {10119, ctCheckBox}, {10029, ctButton},   {10034, ctNone},        {10115, ctNone}};
  // The check type does not say whether a row has a value: 10007 is a check box with a value
  // beside it, while 10034 has a value and nothing to tick.
  for (const auto& [id, type] : cases) EXPECT_EQ(row(id)->CheckType, type) << id;
}

// The fixture has built both trees once already, so old rows that were not dropped would show here
// as doubled counts.
TEST_F(InputTreeTest, ARebuildReplacesTheRowsAndKeepsOneOfEach) {
  build();
  EXPECT_EQ(geometrie_.GetTotalCount(), 31);
  EXPECT_EQ(belastung_.GetTotalCount(), 39);
  // A lookup covers one tree only. 10119 is a row of the load tree, so the geometry tree answers
  // null for it, and tree_of relies on that answer to choose between the two.
  EXPECT_EQ(handler_->GetNodeByKategorie(&geometrie_, 10119), nullptr);
  EXPECT_EQ(handler_->GetNodeByKategorie(&belastung_, 99999), nullptr);
  EXPECT_EQ(handler_->GetNodeByKategorie(nullptr, 10001), nullptr);
}

// --- Texts. ---

TEST_F(InputTreeTest, ADefaultProjectShowsTheseTexts) {
  struct Case {
    int32_t id;
    std::string caption, value, unit;
  };
  // An empty string and a single blank are different answers here: 10002 has a blank as its unit,
  // the group 10001 has an empty one. Lengths appear as whole numbers, forces and moments with
  // three decimals and the German comma.
  const Case cases[] = {
      {10001, "Beton", "", ""},
      {10002, "Betongüte", "C20/25", " "},
      {10003, "Zustand", "", " "},
      {10005, "ungerissener Beton (nachgewiesene Druckzone)", "", ""},
      {10045, "Bauteildicke", "0", "mm"},
      {10007, "Rand links", "", " "},  // no edge: no value, a blank unit
      {10010, "Rand oben", "", " "},
      {10040, "Anordnung", " ", " "},
      {10012, "Langlöcher", " ", " "},
      {10046, "Achsabstand sy1", "100", "mm"},
      {10049, "Achsabstand sy2", "0", "mm"},
      {10050, "Achsabstand sz1", "100", "mm"},
      {10053, "Achsabstand sz2", "0", "mm"},
      {10113, "hef", "100", "mm"},
      {10114, "Bohrloch wassergefüllt", "", ""},
      {10119, "Ankerplatte vorhanden", "", ""},
      {10024, "Breite der Ankerplatte y", "250", "mm"},
      {10025, "Länge der Ankerplatte z", "250", "mm"},
      {10026, "Dicke der Ankerplatte", "10", "mm"},
      {10029, "Typ", "40 x 40 x 2,9", " "},
      {10030, "ey", "0", "mm"},
      {10034, "Nd", "0,000", "kN"},
      {10037, "Mxd", "0,000", "kNm"},
      {10065, "Ng", "0,000", "kN"},
      {10077, "Mzq", "0,000", "kNm"},
      {10115, "Maximale Kurzzeittemperatur", "0", "°C"},
      {10116, "Maximale Langzeittemperatur", "0", "°C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(text(c.id, 0), c.caption);
    EXPECT_EQ(text(c.id, 1), c.value);
    EXPECT_EQ(text(c.id, 2), c.unit);
    // Caption, value and unit fill columns 0 to 2; a column beyond them has to stay empty.
    EXPECT_EQ(text(c.id, 3), "");
  }
}

TEST_F(InputTreeTest, ValuesFollowTheProjectInTheTreesUnits) {
  geometrie().SetisRandLinks(true);
  geometrie().Setc1(180);
  geometrie().SetisRandOben(true);
  geometrie().Setc4(95);
  // Ordinary rounding would give 12, so the 13 expected below can only come from rounding up.
  geometrie().Seth(12.2);  // rounded up
  geometrie().SetDicke(250);
  geometrie().SetCustomHef(96);
  geometrie().Setey(-15);
  material().SetBaustoffguete("C30/37");
  project_->GetAnschlussProfil()->SetTypname("HEB 100");
  // The project holds N and N mm, the cells show kN and kNm. 12500 becomes 12,500; -2500.6 is
  // -2.5006 kN and rounds to -2,501; 1234567 is 1.234567 kNm and rounds to 1,235.
  belastung().SetN(12500);     // N
  belastung().SetVz(-2500.6);  // N
  belastung().SetMy(1234567);  // N mm
  belastung().SetTemperaturShort(80);
  belastung().SetTemperaturLong(50);
  // Needed for the edges: whether 10007 and 10010 show a value depends on their being present, and
  // the trees were built before they were.
  reinit();

  const std::vector<std::pair<int32_t, std::string>> values = {
      {10007, "180"},    {10010, "95"},    {10008, ""},       {10026, "13"},      {10045, "250"},
      {10113, "96"},     {10030, "-15"},   {10002, "C30/37"}, {10029, "HEB 100"}, {10034, "12,500"},
      {10036, "-2,501"}, {10038, "1,235"}, {10115, "80"},     {10116, "50"}};
  for (const auto& [id, value] : values) EXPECT_EQ(text(id, 1), value) << id;
  EXPECT_EQ(text(10007, 2), "mm");
  EXPECT_EQ(text(10008, 2), " ");

  // The loads as permanent and variable parts.
  click(row::Bemessungswerte);  // off
  // No reinit follows these two setters. A cell's text is worked out from the project when it is
  // asked for, so 1000 N reads 1,000 and -3000000 N mm reads -3,000 at once.
  belastung().SetNg(1000);
  belastung().SetMzq(-3000000);
  EXPECT_EQ(text(10065, 1), "1,000");
  EXPECT_EQ(text(10077, 1), "-3,000");
  // The format is applied at each request too: the same load changes from 1,000 to 1.000 without a
  // rebuild.
  handler_->SetFormatSettings(platform::TFormatSettings::Invariant());
  EXPECT_EQ(text(10065, 1), "1.000");
}

// --- Shown rows. ---

TEST_F(InputTreeTest, RowsShownFollowTheLayoutTypeAndThePlate) {
  struct Case {
    uint8_t typ;
    bool plate;  // stored; only type 1 can be without one
    std::vector<int32_t> shown, hidden;
  };
  const std::vector<int32_t> plate_rows = {10024, 10025, 10026, 10013, 10118,
                                           10028, 10029, 10030, 10031, 10104};
  // Type 6 is stored without a plate and still shows the plate rows, while type 1 with the same
  // stored value hides them. The switch 10119 itself is shown for type 1 only, and 10049 and 10053
  // only for types 9 and 110.
  const Case cases[] = {
      {1, true, {10119, 10024, 10029, 10104}, {10014, 10046, 10049, 10050, 10053}},
      {1,
       false,
       {10119},
       {10014, 10046, 10024, 10025, 10026, 10013, 10118, 10028, 10029, 10030, 10031, 10104}},
      {6, false, {10014, 10046, 10050, 10024, 10029}, {10119, 10049, 10053}},
      {2, true, {10014, 10046}, {10119, 10049, 10050, 10053}},
      {9, true, {10014, 10046, 10049, 10050, 10053}, {10119}},
      {110, true, {10014, 10046, 10049, 10050, 10053}, {10119}},
  };
  for (const Case& c : cases) {
    // Widened to int because a uint8_t would be streamed as a character.
    SCOPED_TRACE(::testing::Message() << "type " << int{c.typ} << " plate " << c.plate);
    // The cases run on one project, so each sets both values and inherits nothing from the case
    // before.
    geometrie().SetTyp(c.typ);
    geometrie().SetAnkerplatteVorhanden(c.plate);
    reinit();
    for (int32_t id : c.shown) EXPECT_TRUE(shown(id)) << id;
    for (int32_t id : c.hidden) EXPECT_FALSE(shown(id)) << id;
  }
}

// A fire duration, which only a project file sets, changes every check: the loads show it, as a
// value that is not edited, and only when there is one.
TEST_F(InputTreeTest, TheLoadsShowAFireDuration) {
  // The closing 0 checks that the row disappears again after it has been shown; a test starting
  // from the default alone would miss a row that stays.
  const std::pair<int32_t, std::string> cases[] = {{0, ""}, {90, "R90"}, {30, "R30"}, {0, ""}};
  for (const auto& [feuer, value] : cases) {
    SCOPED_TRACE(feuer);
    belastung().SetFeuer(feuer);
    reinit();
    EXPECT_EQ(shown(row::Feuerwiderstand), feuer != 0);
    EXPECT_EQ(text(row::Feuerwiderstand, 0), "Feuerwiderstandsklasse nach TR020");
    // Without a duration the row is hidden, so its value is left open.
    if (feuer != 0) {
      EXPECT_EQ(text(row::Feuerwiderstand, 1), value);
    }
    // The name row stands for two things: before :: only the namespace alias is found, and as a
    // call it is the fixture's method.
    EXPECT_EQ(row(row::Feuerwiderstand)->CheckType, ctNone);
    EXPECT_FALSE(handler_->HasEditableValueCell(belastung_, *row(row::Feuerwiderstand)));
  }
}

TEST_F(InputTreeTest, DesignValuesShowTheDesignLoadsElseThePermanentAndVariableOnes) {
  // Checks both groups of load rows together, so that a mode showing both of them, or neither,
  // fails.
  const auto expect_mode = [&](bool design) {
    EXPECT_EQ(ticked(row::Bemessungswerte), design);
    for (int32_t id : {10033, 10034, 10039}) EXPECT_EQ(shown(id), design) << id;
    for (int32_t id : {10079, 10064, 10065, 10071, 10077}) EXPECT_EQ(shown(id), !design) << id;
  };
  expect_mode(true);
  // 13500 N divided by 1.35 is 10000 N, which row 10065 shows as 10,000 kN. Switching back
  // multiplies by 1.35 again and returns 13,500, so the round trip loses nothing.
  belastung().SetN(13500);
  click(row::Bemessungswerte);
  expect_mode(false);
  EXPECT_FALSE(belastung().GetBemessungswerte());
  EXPECT_EQ(text(10065, 1), "10,000");  // carried over with 1.35
  click(row::Bemessungswerte);
  expect_mode(true);
  EXPECT_TRUE(belastung().GetBemessungswerte());
  EXPECT_EQ(text(10034, 1), "13,500");
}

// --- Ticks from the project. ---

TEST_F(InputTreeTest, TicksFollowTheProject) {
  // The two lists need not name every row: they hold those that the change should move or could
  // wrongly move.
  struct Case {
    const char* what;
    std::function<void(InputTreeTest&)> change;
    std::vector<int32_t> ticked, unticked;
  };
  // Edge reinforcement 2 and 3 share one radio button: both tick 10043, while 10042 stands for the
  // value 1.
  const Case cases[] = {
      {"default",
       [](InputTreeTest&) {},
       {10005, 10042, 10022, 10111, 10078, 10013, 10119},  // type 6 always has a plate
       {10004, 10043, 10021, 10117, 10007, 10008, 10009, 10010, 10112, 10114, 10104, 10118, 10029,
        10001}},
      {"cracked, dense, no crack limit",
       [this](InputTreeTest&) {
         this->material().SetGerissen(true);
         this->material().SetDicht(true);
         this->material().SetBewehrungRBO3vorh(false);
       },
       {10004, 10021},
       {10005, 10022}},
      {"edge reinforcement 2",
       [this](InputTreeTest&) { this->material().SetRandbewehrung(2); },
       {10043},
       {10042}},
      {"edge reinforcement 3",
       [this](InputTreeTest&) { this->material().SetRandbewehrung(3); },
       {10043},
       {10042}},
      {"three edges",
       [this](InputTreeTest&) {
         // Three edges are not enough for 10117, which is ticked only when all four are present;
         // the next case adds the missing one.
         this->geometrie().SetisRandLinks(true);
         this->geometrie().SetisRandUnten(true);
         this->geometrie().SetisRandOben(true);
       },
       {10007, 10009, 10010},
       {10008, 10117}},
      {"four edges",
       [this](InputTreeTest&) {
         this->geometrie().SetisRandLinks(true);
         this->geometrie().SetisRandRechts(true);
         this->geometrie().SetisRandUnten(true);
         this->geometrie().SetisRandOben(true);
       },
       {10007, 10008, 10009, 10010, 10117},
       {}},
      {"plate options",
       [this](InputTreeTest&) {
         this->geometrie().SetDurchgangslochOk(false);
         this->geometrie().SetLochMitMoertelGefuellt(true);
         this->geometrie().SetbiegungNotwendig(true);
         // One flag drives a pair of radio buttons: false ticks 10112 and unticks 10111.
         this->geometrie().SetDefaulthef(false);
         this->geometrie().SetFloodedBoreHole(true);
       },
       {10118, 10104, 10112, 10114},
       {10013, 10111}},
      {"type 1 with plate", [this](InputTreeTest&) { this->geometrie().SetTyp(1); }, {10119}, {}},
      {"loads as parts",
       [this](InputTreeTest&) { this->project_->SwitchBemessungswerte(false); },
       {},
       {10078}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases state only their differences from a default project, so whatever the previous case
    // changed has to go first.
    project_->SetDefaultProjectValues();
    c.change(*this);
    reinit();
    for (int32_t id : c.ticked) EXPECT_TRUE(ticked(id)) << id;
    for (int32_t id : c.unticked) EXPECT_FALSE(ticked(id)) << id;
  }
}

// --- Operating rows. ---

TEST_F(InputTreeTest, OperatingARowWritesTheProjectAndTellsTheWindow) {
  struct Case {
    int32_t id;
    std::function<void(InputTreeTest&)> before;  // after a default project
    std::function<bool(InputTreeTest&)> done;    // the project shows the change
    // The clicked row itself, except for 10117: its four edges are recorded under their group
    // 10006.
    int32_t last_changed;
  };
  const Case cases[] = {
      {10004, nullptr, [this](InputTreeTest&) { return this->material().GetGerissen(); }, 10004},
      {10005, [this](InputTreeTest&) { this->material().SetGerissen(true); },
       [this](InputTreeTest&) { return !this->material().GetGerissen(); }, 10005},
      {10042, [this](InputTreeTest&) { this->material().SetRandbewehrung(3); },
       [this](InputTreeTest&) { return this->material().GetRandbewehrung() == 1; }, 10042},
      {10112, nullptr, [this](InputTreeTest&) { return !this->geometrie().GetDefaulthef(); },
       10112},
      {10111, [this](InputTreeTest&) { this->geometrie().SetDefaulthef(false); },
       [this](InputTreeTest&) { return this->geometrie().GetDefaulthef(); }, 10111},
      {10114, nullptr, [this](InputTreeTest&) { return this->geometrie().GetFloodedBoreHole(); },
       10114},
      {10009, nullptr, [this](InputTreeTest&) { return this->geometrie().GetisRandUnten(); },
       10009},
      {10117, nullptr,
       [this](InputTreeTest&) {
         // A single click has to set all four edges, starting from a project that has none.
         const anchormodel::TGeometrie& g = this->geometrie();
         return g.GetisRandLinks() && g.GetisRandRechts() && g.GetisRandUnten() &&
                g.GetisRandOben();
       },
       10006},
      {10118, nullptr,
       [this](InputTreeTest&) { return this->geometrie().GetLochMitMoertelGefuellt(); }, 10118},
      {10078, nullptr, [this](InputTreeTest&) { return !this->belastung().GetBemessungswerte(); },
       10078},
      {10119, [this](InputTreeTest&) { this->geometrie().SetTyp(1); },
       [this](InputTreeTest&) { return !this->geometrie().GetAnkerplatteVorhanden(); }, 10119},
      {10029, nullptr, [this](InputTreeTest&) { return this->profile_dialogs_ == 1; }, 10029},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    project_->SetDefaultProjectValues();
    if (c.before) c.before(*this);
    // The rows must show the prepared project before the click. Otherwise 10005 would still be
    // ticked from the defaults, and clicking a ticked radio button does nothing.
    reinit();
    // The preparation can raise events of its own; clearing here leaves only those of the click to
    // be compared.
    selected_.clear();
    data_changed_ = 0;
    profile_dialogs_ = 0;
    click(c.id);
    EXPECT_TRUE(c.done(*this));
    EXPECT_EQ(project_->GetLastChangedItem(), c.last_changed);
    const TInputNodeData& data = *row(c.id)->Data;
    // Exactly one selection event is expected, with the clicked row's own id and flags, even where
    // the change is recorded under another id.
    EXPECT_EQ(selected_, (std::vector<NodeSelected>{{c.id, data.IsGeometrie, data.IsBelastung}}));
    // The profile's dialog belongs to the window, which marks the project changed on its OK.
    const bool marked = c.id != 10029;
    // One click gives one change notice, also for 10117, which writes four edges.
    EXPECT_EQ(data_changed_, marked ? 1 : 0);
    EXPECT_EQ(project_->GetChanged(), marked);
  }
}

TEST_F(InputTreeTest, ClicksThatChangeNothingRaiseNothing) {
  // A ticked radio button, a group, a value row and a hidden row.
  for (int32_t id : {10005, 10001, 10045, 10119}) {
    SCOPED_TRACE(id);
    click(id);
    EXPECT_TRUE(selected_.empty());
    EXPECT_EQ(data_changed_, 0);
  }
  // The click on the ticked 10005 has not handed the choice over to 10004.
  EXPECT_FALSE(material().GetGerissen());
}

TEST_F(InputTreeTest, UntickingAnEdgeEmptiesItsCellsAndTakesItOutOfEditing) {
  geometrie().SetisRandLinks(true);
  geometrie().Setc1(150);
  reinit();
  // The pointer is used across the clicks below, which relies on a click updating the rows in
  // place; a rebuild would replace them.
  InputTreeNode* left = row(row::RandLinks);
  EXPECT_TRUE(left->Data->EditableValue);
  // The open editor is part of the setup: unticking the edge has to close it, since the cell stops
  // being a value cell.
  ASSERT_TRUE(geometrie_.EditNode(left, 1));

  click(row::RandLinks);
  EXPECT_FALSE(geometrie().GetisRandLinks());
  EXPECT_EQ(text(row::RandLinks, 1), "");
  EXPECT_EQ(text(row::RandLinks, 2), " ");
  EXPECT_FALSE(left->Data->EditableValue);
  EXPECT_FALSE(geometrie_.IsEditing());
  EXPECT_FALSE(handler_->vstInputEditing(&geometrie_, left, 1));
  EXPECT_FALSE(geometrie_.EditNode(left, 1));
  // Still reached by the keyboard for its tick box, but no longer for a value.
  EXPECT_TRUE(left->Data->EditableCheck);

  click(row::RandLinks);
  // The distance was only hidden while the edge was off; the project kept it, and it returns with
  // the tick.
  EXPECT_EQ(text(row::RandLinks, 1), "150");
  EXPECT_EQ(text(row::RandLinks, 2), "mm");
  EXPECT_TRUE(left->Data->EditableValue);
  EXPECT_TRUE(handler_->vstInputEditing(&geometrie_, left, 1));
}

TEST_F(InputTreeTest, TheRowForAllEdgesTicksAndUnticksAllFour) {
  // One edge is present beforehand, so the click has to complete the set; turning each edge round
  // would leave this one off.
  geometrie().SetisRandRechts(true);
  reinit();
  click(row::AlleRaender);
  for (int32_t id : {10007, 10008, 10009, 10010, 10117}) EXPECT_TRUE(ticked(id)) << id;
  EXPECT_EQ(project_->GetLastChangedItem(), 10006);
  // The two records differ on purpose: the window hears of the row that was clicked, 10117, while
  // the project notes the group 10006.
  EXPECT_EQ(selected_.back(), (NodeSelected{10117, true, false}));

  click(row::AlleRaender);
  for (int32_t id : {10007, 10008, 10009, 10010, 10117}) EXPECT_FALSE(ticked(id)) << id;
  // The edge that was there before the first click goes as well; the earlier selection is not
  // restored.
  EXPECT_FALSE(geometrie().GetisRandRechts());
}

TEST_F(InputTreeTest, TheClearanceHoleTickFollowsTheDialogsAnswer) {
  // The tick has to follow the project after the dialog, not the click: a cancelled dialog leaves
  // it where it was, whether that was on or off.
  struct Case {
    bool ok_before;
    std::optional<bool> answer;  // what the dialog writes; none: cancelled or not supplied
    bool supplied;
    bool ok_after;
  };
  const Case cases[] = {
      {false, true, true, true},         {true, false, true, false},
      {true, std::nullopt, true, true},  {false, std::nullopt, true, false},
      {true, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ok_before << " " << c.answer.value_or(-1));
    geometrie().SetDurchgangslochOk(c.ok_before);
    // Brings the tick to ok_before, which the dialog below compares with the tick it finds.
    reinit();
    int asked = 0;
    TInputConditionDialogs dialogs;
    if (c.supplied) {
      // Captures by reference, so it can be called only within this round of the loop; the next
      // round supplies its own dialogs before it clicks.
      dialogs.DurchgangslochOk = [&](QWidget* Owner, anchormodel::TParameters& Project) {
        ++asked;
        EXPECT_EQ(Owner, nullptr);  // the handler's parent form
        EXPECT_EQ(&Project, project_.get());
        // The click has not moved the tick by itself.
        EXPECT_EQ(ticked(row::DurchgangslochOk), c.ok_before);
        if (c.answer) Project.GetGeometrie()->SetDurchgangslochOk(*c.answer);
        // True stands for an answered dialog and false for a cancelled one; the handler marks the
        // project changed accordingly.
        return c.answer.has_value();
      };
    }
    handler_->SetConditionDialogs(dialogs);
    // Clears what the setup may have marked, so that the flag checked below speaks for this click
    // alone.
    project_->SetChanged(false);
    click(row::DurchgangslochOk);
    EXPECT_EQ(asked, c.supplied ? 1 : 0);
    EXPECT_EQ(geometrie().GetDurchgangslochOk(), c.ok_after);
    EXPECT_EQ(ticked(row::DurchgangslochOk), c.ok_after);
    EXPECT_EQ(project_->GetLastChangedItem(), row::DurchgangslochOk);
    // Only an answered dialog marks the project; a cancelled or missing one leaves the mark
    // cleared.
    EXPECT_EQ(project_->GetChanged(), c.answer.has_value());
  }
}

TEST_F(InputTreeTest, FillingTheHoleWithMortarKeepsTheHolesButUnfillingLeavesThemAlone) {
  // Starts with the flag off, so that its being on after the click can come only from filling the
  // hole.
  geometrie().SetDurchgangslochOk(false);
  reinit();
  click(row::LochMitMoertelGefuellt);
  EXPECT_TRUE(geometrie().GetLochMitMoertelGefuellt());
  EXPECT_TRUE(geometrie().GetDurchgangslochOk());
  EXPECT_TRUE(ticked(row::DurchgangslochOk));

  click(row::LochMitMoertelGefuellt);
  EXPECT_FALSE(geometrie().GetLochMitMoertelGefuellt());
  // Unfilling does not bring back the false from before the filling: the flag is written in one
  // direction only.
  EXPECT_TRUE(geometrie().GetDurchgangslochOk());

  // Filling by a click would have set the first flag too, so this combination is written directly.
  // Unfilling must leave it off, which shows that the click does not simply set the flag both
  // ways.
  geometrie().SetDurchgangslochOk(false);
  geometrie().SetLochMitMoertelGefuellt(true);
  reinit();
  click(row::LochMitMoertelGefuellt);
  EXPECT_FALSE(geometrie().GetDurchgangslochOk());
}

TEST_F(InputTreeTest, ThePlateSwitchCentresTheAnchorsAndHidesThePlateRows) {
  // Type 1 is the only layout type that offers the plate switch.
  geometrie().SetTyp(1);
  // The anchors start off centre, with distances of 10 and eccentricities of 30 and -20, so that
  // the centred values at the end can come only from the switch. The odd width of 251 shows how a
  // half is rounded.
  geometrie().Setb(251);
  geometrie().Setd(180);
  geometrie().Setb2(10);
  geometrie().Setd3(10);
  geometrie().Setey(30);
  geometrie().Setez(-20);
  reinit();
  ASSERT_TRUE(shown(row::AnkerplatteVorhanden));
  ASSERT_TRUE(ticked(row::AnkerplatteVorhanden));

  click(row::AnkerplatteVorhanden);
  EXPECT_FALSE(geometrie().GetAnkerplatteVorhanden());
  for (int32_t id : {10024, 10025, 10026, 10013, 10118, 10028, 10029, 10030, 10031, 10104}) {
    EXPECT_FALSE(shown(id)) << id;
  }
  // Without a plate its size reads 0.
  EXPECT_EQ(geometrie().Getb2(), 0);
  EXPECT_EQ(geometrie().Getb3(), 0);
  EXPECT_EQ(geometrie().Getd2(), 0);
  EXPECT_EQ(geometrie().Getd3(), 0);

  // Set again while the plate is off, so the 0 expected below must come from switching the plate
  // on and cannot be left over from switching it off.
  geometrie().Setey(30);
  click(row::AnkerplatteVorhanden);
  EXPECT_TRUE(geometrie().GetAnkerplatteVorhanden());
  for (int32_t id : {10024, 10025, 10026, 10013, 10118, 10028, 10029, 10030, 10031, 10104}) {
    EXPECT_TRUE(shown(id)) << id;
  }
  EXPECT_EQ(geometrie().Getb2(), 125);  // 251 div 2
  // Both halves are cut to whole numbers, so b2 and b3 add up to 250, one less than the width of
  // 251.
  EXPECT_EQ(geometrie().Getb3(), 125);
  // The even 180 divides without a remainder into 90 and 90.
  EXPECT_EQ(geometrie().Getd2(), 90);
  EXPECT_EQ(geometrie().Getd3(), 90);
  EXPECT_EQ(geometrie().Getey(), 0);
  EXPECT_EQ(geometrie().Getez(), 0);
}

TEST_F(InputTreeTest, ConditionRowsFollowWhatTheirDialogsWrite) {
  // Each dialog writes its answer into the project; its rows then show the project.
  struct Case {
    int32_t id;
    std::function<void(anchormodel::TParameters&)> answer;  // nullptr: cancelled
    std::vector<int32_t> ticked, unticked;
  };
  // Each row is run answered and cancelled; the cancelled cases expect what a default project
  // shows. 10043 also gets the answer 1, which belongs to 10042: the tick must then go back to
  // that row although 10043 was clicked.
  const Case cases[] = {
      {10021, [](anchormodel::TParameters& p) { p.GetMaterial()->SetDicht(true); }, {10021}, {}},
      {10021, nullptr, {}, {10021}},
      {10022,
       [](anchormodel::TParameters& p) { p.GetMaterial()->SetBewehrungRBO3vorh(false); },
       {},
       {10022}},
      {10022, nullptr, {10022}, {}},
      {10043,
       [](anchormodel::TParameters& p) { p.GetMaterial()->SetRandbewehrung(3); },
       {10043},
       {10042}},
      {10043,
       [](anchormodel::TParameters& p) { p.GetMaterial()->SetRandbewehrung(1); },
       {10042},
       {10043}},
      {10043, nullptr, {10042}, {10043}},
      {10104,
       [](anchormodel::TParameters& p) { p.GetGeometrie()->SetbiegungNotwendig(true); },
       {10104},
       {}},
      {10104, nullptr, {}, {10104}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.id << (c.answer ? " answered" : " cancelled"));
    project_->SetDefaultProjectValues();
    reinit();
    int asked = 0;
    // One body serves all four dialogs. It refers to asked and c of this round, so each round has
    // to set its own before the click.
    const TConditionDialog dialog = [&](QWidget*, anchormodel::TParameters& Project) {
      ++asked;
      if (c.answer) c.answer(Project);
      return c.answer != nullptr;
    };
    // The conditional below yields the chosen member itself, not a copy, so the assignment lands
    // in dialogs. The others stay empty, and asked would remain 0 if the click went to a wrong
    // one.
    TInputConditionDialogs dialogs;
    (c.id == 10021   ? dialogs.Flaechenbewehrung
     : c.id == 10022 ? dialogs.Rissbreitenbegrenzung
     : c.id == 10043 ? dialogs.Randbewehrung
                     : dialogs.Duebelbiegung) = dialog;
    handler_->SetConditionDialogs(dialogs);
    selected_.clear();
    project_->SetChanged(false);
    click(c.id);
    EXPECT_EQ(asked, 1);
    for (int32_t id : c.ticked) EXPECT_TRUE(ticked(id)) << id;
    for (int32_t id : c.unticked) EXPECT_FALSE(ticked(id)) << id;
    // The row counts as selected once, whether its dialog was answered or cancelled.
    EXPECT_EQ(selected_.size(), 1u);
    // A cancelled dialog changed nothing, so nothing counts as changed.
    EXPECT_EQ(project_->GetChanged(), c.answer != nullptr);
  }
}

TEST_F(InputTreeTest, ARowWhoseDialogFailsStillFollowsTheProject) {
  TInputConditionDialogs dialogs;
  // The return type has to be written out: a body that only throws would be deduced as void and
  // would not fit a dialog that returns bool.
  dialogs.Duebelbiegung = [](QWidget*, anchormodel::TParameters&) -> bool {
    throw std::runtime_error("dialog failed");
  };
  handler_->SetConditionDialogs(dialogs);
  // The exception has to reach the caller, and the row has to be brought back to the project on
  // the way; neither may be given up for the other.
  EXPECT_THROW(click(row::Duebelbiegung), std::runtime_error);
  EXPECT_FALSE(geometrie().GetbiegungNotwendig());
  EXPECT_FALSE(ticked(row::Duebelbiegung));  // the click's tick taken back
}

// --- Focus, editing and keyboard order. ---

TEST_F(InputTreeTest, EditingIsForColumnOneOfValueRowsOnly) {
  geometrie().SetisRandRechts(true);
  reinit();
  // 10008 and 10007 are rows of the same kind, and only the edge that is present lets its value be
  // edited. 10113 is open for editing even though the default project has 10111 ticked and not
  // 10112.
  const std::vector<std::tuple<int32_t, int32_t, bool>> cases = {
      {10045, 1, true},  {10045, 0, false}, {10045, 2, false}, {10002, 1, true},
      {10034, 1, true},  {10008, 1, true},  {10007, 1, false}, {10004, 1, false},
      {10001, 1, false}, {10040, 1, false}, {10029, 1, false}, {10113, 1, true}};
  for (const auto& [id, column, editable] : cases) {
    EXPECT_EQ(handler_->vstInputEditing(&tree_of(id), row(id), column), editable)
        << id << " " << column;
  }
}

TEST_F(InputTreeTest, FocusingAPictureCellOpensTheLayoutDialogInsteadOfAnEditor) {
  // The second value is what the layout event receives: true from the slotted-hole picture and
  // false from the arrangement.
  for (const auto& [id, langloch] :
       {std::pair{row::Langloecher, true}, std::pair{row::DuebelAnordnung, false}}) {
    SCOPED_TRACE(id);
    layout_dialogs_.clear();
    selected_.clear();
    geometrie_.SetFocus(row(id), 1);
    EXPECT_EQ(layout_dialogs_, std::vector<bool>{langloch});
    // The cell does not keep the focus: once the event is raised no row is focused and no editor
    // is open.
    EXPECT_EQ(geometrie_.GetFocusedNode(), nullptr);
    EXPECT_FALSE(geometrie_.IsEditing());
    // Only the first event is compared, which leaves open whether giving up the focus raises more.
    EXPECT_EQ(selected_.front(), (NodeSelected{id, true, false}));
  }
  // Column 0 of a picture row is an ordinary cell.
  layout_dialogs_.clear();
  geometrie_.SetFocus(row(row::Langloecher), 0);
  EXPECT_TRUE(layout_dialogs_.empty());
}

TEST_F(InputTreeTest, FocusingAValueCellStartsItsEditAndTellsTheWindowFirst) {
  // Focus on column 1 of a value row is enough to open the editor; no separate call is made.
  geometrie_.SetFocus(row(row::Dicke), 1);
  EXPECT_EQ(selected_, (std::vector<NodeSelected>{{row::Dicke, true, false}}));
  EXPECT_TRUE(geometrie_.IsEditing());
  EXPECT_EQ(geometrie_.GetEditNode(), row(row::Dicke));
  EXPECT_EQ(geometrie_.GetEditColumn(), 1);

  // A row of the other tree and marked as load data, so its flags arrive as false and true.
  belastung_.SetFocus(row(10116), 0);  // a caption: no edit
  EXPECT_FALSE(belastung_.IsEditing());
  EXPECT_EQ(selected_.back(), (NodeSelected{10116, false, true}));
  // Moving on ends the edit of the other cell.
  geometrie_.SetFocus(row(row::Baustoffguete), 0);
  EXPECT_FALSE(geometrie_.IsEditing());
}

TEST_F(InputTreeTest, FocusNodeMovesTheFocusSilentlyAndStartsTheEdit) {
  int focus_wanted = 0;
  // Listens to one notification only and counts through a reference, so the counter has to outlive
  // it.
  struct Watcher : InputTreeObserver {
    int& count;
    explicit Watcher(int& c) : count(c) {}
    void input_focus_wanted() override { ++count; }
  } watcher(focus_wanted);
  belastung_.AddObserver(&watcher);

  // Puts the focus on a first row so that the call below is a real move; the events up to then are
  // discarded.
  handler_->FocusNode(&belastung_, row(10023), 1);
  selected_.clear();
  handler_->FocusNode(&belastung_, row(10024), 1);
  EXPECT_TRUE(selected_.empty());  // no focus event for the row
  EXPECT_EQ(belastung_.GetFocusedNode(), row(10024));
  EXPECT_EQ(belastung_.GetFocusedColumn(), 1);
  EXPECT_EQ(belastung_.GetEditNode(), row(10024));
  // Each of the two FocusNode calls has asked for the input focus once.
  EXPECT_EQ(focus_wanted, 2);
  // The events are back for the user's next move.
  belastung_.SetFocus(row(10025), 1);
  EXPECT_EQ(selected_, (std::vector<NodeSelected>{{10025, true, false}}));
  // The watcher ends with this test body, while the tree is a member of the fixture and lives
  // longer, so it has to be taken out here.
  belastung_.RemoveObserver(&watcher);
}

TEST_F(InputTreeTest, KeyboardOrderVisitsTheShownOperableRows) {
  geometrie().SetisRandLinks(true);
  reinit();
  // The edges 10007 to 10010 are all visited, ticked or not, because their boxes can be operated.
  // Groups and the picture rows 10040 and 10012 are passed over, as are 10049 and 10053, which
  // type 6 hides.
  const std::vector<int32_t> geometry = {10002, 10004, 10005, 10045, 10042, 10043, 10021,
                                         10022, 10117, 10007, 10008, 10009, 10010, 10046,
                                         10050, 10111, 10112, 10113, 10114};
  EXPECT_EQ(walk(geometrie_, true), geometry);
  // Going back must visit the same rows in exactly the opposite order.
  EXPECT_EQ(walk(geometrie_, false), std::vector<int32_t>(geometry.rbegin(), geometry.rend()));

  // Type 6 has a plate and design values: no plate switch, no permanent or variable loads.
  const std::vector<int32_t> loads = {10024, 10025, 10026, 10013, 10118, 10029,
                                      10030, 10031, 10078, 10104, 10034, 10035,
                                      10036, 10037, 10038, 10039, 10115, 10116};
  EXPECT_EQ(walk(belastung_, true), loads);
  // There is no wrapping round: 10116 is the last row and 10024 the first, and a step beyond
  // either gives null. The walk above would not end otherwise.
  EXPECT_EQ(handler_->GetNextEditableNode(&belastung_, row(10116)), nullptr);
  EXPECT_EQ(handler_->GetPrevEditableNode(&belastung_, row(10024)), nullptr);
  EXPECT_EQ(handler_->GetNextEditableNode(nullptr, nullptr), nullptr);
}

TEST_F(InputTreeTest, ThePointerIsAHandOverThePictures) {
  const std::vector<std::tuple<int32_t, int32_t, TInputCursor>> cases = {{10040, 1, crHandPoint},
                                                                         {10012, 1, crHandPoint},
                                                                         {10040, 0, crDefault},
                                                                         {10045, 1, crDefault},
                                                                         {10012, 2, crDefault}};
  for (const auto& [id, column, cursor] : cases) {
    handler_->vstInputMouseMove(&geometrie_, row(id), column);
    EXPECT_EQ(geometrie_.GetCursor(), cursor) << id << " " << column;
  }
  // The loop's last case left the default pointer, so the hand is set again first; only then does
  // moving off the rows have something to reset.
  handler_->vstInputMouseMove(&geometrie_, row(10040), 1);
  handler_->vstInputMouseMove(&geometrie_, nullptr, 1);
  EXPECT_EQ(geometrie_.GetCursor(), crDefault);
}

// --- Look and plausibility marks. ---

TEST_F(InputTreeTest, CellsLookAsTheirRowsAre) {
  // Type 9 and the value 5 are picked to differ from each other and from 0, so a mix-up between
  // the two fields of a picture would show.
  geometrie().SetTyp(9);
  geometrie().SetLanglochvalue(5);
  reinit();
  struct Case {
    int32_t id;
    int32_t column;
    bool value_box, bold;
    // Has no value where the style names no colour, just as the font is empty where none is named.
    std::optional<uint32_t> colour;
    std::string font;
    TInputCellPicture picture;
    bool line;
  };
  // The group style covers the whole row, so 10001 looks alike in columns 0 and 2, while the box
  // and font of a value belong to column 1 alone.
  const Case cases[] = {
      {10001, 0, false, true, kInputGroupTextColour, "", TInputCellPicture::None, true},
      {10001, 2, false, true, kInputGroupTextColour, "", TInputCellPicture::None, true},
      {10002, 1, true, false, kInputValueTextColour, "Verdana", TInputCellPicture::None, false},
      {10002, 0, false, false, std::nullopt, "", TInputCellPicture::None, false},
      {10007, 1, false, false, std::nullopt, "", TInputCellPicture::None, false},  // unticked
      {10040, 1, false, false, std::nullopt, "", TInputCellPicture::DuebelAnordnung, false},
      {10012, 1, false, false, std::nullopt, "", TInputCellPicture::Langloecher, false},
      {10012, 0, false, false, std::nullopt, "", TInputCellPicture::None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.id << " " << c.column);
    InputTreeNode* n = row(c.id);
    EXPECT_EQ(handler_->vstInputBeforeCellPaint(&geometrie_, n, c.column).ValueBox, c.value_box);
    const TInputTextStyle style = handler_->vstInputPaintText(&geometrie_, n, c.column);
    EXPECT_EQ(style.Bold, c.bold);
    // The size goes with the bold type: 9 in group rows and 0 in the others.
    EXPECT_EQ(style.PointSize, c.bold ? 9 : 0);
    EXPECT_EQ(style.Colour, c.colour);
    EXPECT_EQ(style.FontName, c.font);
    const TInputCellDecoration after = handler_->vstInputAfterCellPaint(&geometrie_, n, c.column);
    EXPECT_EQ(after.Picture, c.picture);
    EXPECT_EQ(after.BottomLine, c.line);
    if (c.picture != TInputCellPicture::None) {
      EXPECT_EQ(after.LayoutType, 9);
      // The project holds 5 in both cases, but only the slotted-hole picture receives it; the
      // arrangement reports 0.
      EXPECT_EQ(after.Langlochvalue, c.picture == TInputCellPicture::Langloecher ? 5 : 0);
    }
  }
  // The row with a picture has a height of its own; value rows keep the default.
  EXPECT_EQ(row(10040)->NodeHeight, kInputPictureRowHeight);
  EXPECT_EQ(row(10045)->NodeHeight, kDefaultInputNodeHeight);
}

TEST_F(InputTreeTest, AnImplausibleRowShowsItsMessageAndMark) {
  InputTreeNode* n = row(row::Dicke);
  // Without a message the hint is the cell's text, here the default value 0.
  EXPECT_EQ(handler_->vstInputGetHint(&geometrie_, n, 1), "0");
  EXPECT_EQ(handler_->vstInputGetImageIndex(&geometrie_, n, ImageKind::Normal, 0), kNoImage);
  // Written straight into the row's data, so the test covers only how a mark is shown and not how
  // it is found.
  n->Data->Valid = false;
  n->Data->Message = "too thin";
  EXPECT_EQ(handler_->vstInputGetHint(&geometrie_, n, 1), "too thin");
  // The mark appears for the normal and the selected image in column 0; the state image and column
  // 1 stay without one.
  EXPECT_EQ(handler_->vstInputGetImageIndex(&geometrie_, n, ImageKind::Normal, 0), 13);
  EXPECT_EQ(handler_->vstInputGetImageIndex(&geometrie_, n, ImageKind::Selected, 0), 13);
  EXPECT_EQ(handler_->vstInputGetImageIndex(&geometrie_, n, ImageKind::State, 0), kNoImage);
  EXPECT_EQ(handler_->vstInputGetImageIndex(&geometrie_, n, ImageKind::Normal, 1), kNoImage);
  handler_->vstInputMouseMove(&geometrie_, n, 0);
  EXPECT_EQ(geometrie_.GetHintMode(), hmHint);
  // The mode is chosen anew at each move: over a row without a message it goes back from hint to
  // tooltip.
  handler_->vstInputMouseMove(&geometrie_, row(row::Beton), 0);
  EXPECT_EQ(geometrie_.GetHintMode(), hmTooltip);
}

TEST_F(InputTreeTest, ARowWithoutDataIsIgnoredByEveryHandler) {
  InputTreeNode* empty = geometrie_.AddChild(nullptr, std::nullopt);
  // A row without a check type ignores clicks, so it gets a box by hand; only then does the click
  // put the missing data to the test.
  geometrie_.SetCheckType(empty, ctCheckBox);
  geometrie_.ClickCheck(empty);
  handler_->vstInputInitNode(&geometrie_, empty);
  handler_->vstInputFocusChanged(&geometrie_, empty, 1);
  handler_->vstInputMouseMove(&geometrie_, empty, 1);
  EXPECT_EQ(handler_->vstInputGetText(&geometrie_, empty, 0), "");
  EXPECT_FALSE(handler_->vstInputEditing(&geometrie_, empty, 1));
  EXPECT_FALSE(handler_->vstInputBeforeCellPaint(&geometrie_, empty, 1).ValueBox);
  EXPECT_EQ(handler_->vstInputGetHint(&geometrie_, empty, 0), "");
  EXPECT_TRUE(selected_.empty());
  EXPECT_EQ(data_changed_, 0);
  // Still -1: none of the calls above has recorded a row as changed.
  EXPECT_EQ(project_->GetLastChangedItem(), -1);
  // Nil trees and rows are ignored too.
  handler_->BuildInputTreeGeometrie(nullptr);
  handler_->vstInputChecked(nullptr, nullptr);
  handler_->FocusNode(nullptr, nullptr, 1);
}

}  // namespace
}  // namespace app::test_support
