// The in-place editors of the input trees without a display: the editor each row gets, the
// keystrokes it lets through, what Return, the arrow keys, Escape, Tab and leaving the cell
// do, the values that reach the project (through the edit checks where a row has them) and
// the walk through the editable rows of both trees.

#include "app/trees/customer_edit_link.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/trees/input_cell_editing.h"
#include "app/trees/tests/input_tree_fixture.h"

namespace app::test_support {
namespace {

namespace row = input_row;

class CellEditingTest : public InputTreeFixture {
 protected:
  CellEditingTest() {
    build();
    project_->SetChanged(false);
    data_changed_ = 0;
  }

  InputCellEditing& editing_of(InputTree& Tree) {
    return &Tree == &geometrie_ ? geometrie_editing_ : belastung_editing_;
  }
  // Focuses the row's value cell as the keyboard does; the tree starts the edit.
  TCustomerEditLink& edit(int32_t RowId) {
    handler_->FocusNode(&tree_of(RowId), row(RowId), 1);
    TCustomerEditLink* link = editing_of(tree_of(RowId)).link();
    EXPECT_NE(link, nullptr) << "no edit of " << RowId;
    return *link;
  }
  // The link of the edit in progress in either tree.
  TCustomerEditLink* link() {
    if (geometrie_editing_.link() != nullptr) return geometrie_editing_.link();
    return belastung_editing_.link();
  }
  InputCellEditing& editing() {
    return geometrie_editing_.link() != nullptr ? geometrie_editing_ : belastung_editing_;
  }
  // Types Text key by key after selecting all; answers what the editor shows then.
  std::string type(const std::string& Text) {
    TCustomerEditLink* l = link();
    if (l == nullptr) return "<no edit>";
    std::string shown;
    editing().text_edited("");
    for (char c : Text) {
      if (editing().text_edited(shown + c)) shown += c;
    }
    return l->GetEdit()->Text;
  }
  bool press(TEditKey Key, bool Modifiers = false) { return editing().key_down(Key, Modifiers); }
  int32_t edited_row() {
    TCustomerEditLink* l = link();
    return l != nullptr && l->GetNode()->Data ? l->GetNode()->Data->RowId : 0;
  }
  // The row and column that have the focus in the tree the keyboard is in.
  std::pair<int32_t, int32_t> focus(InputTree& Tree) {
    const InputTreeNode* n = Tree.GetFocusedNode();
    return {n != nullptr ? n->Data->RowId : 0, Tree.GetFocusedColumn()};
  }
  anchormodel::TLastenPositions& signs() { return *project_->GetPosLasten(); }

  InputCellEditing geometrie_editing_{geometrie_, *handler_};
  InputCellEditing belastung_editing_{belastung_, *handler_};
};

// --- The editor of a row. ---

TEST_F(CellEditingTest, EachValueRowGetsTheEditorOfItsKindWithItsLimits) {
  geometrie().SetisRandLinks(true);
  reinit();
  struct Case {
    int32_t id;
    TNumberDisplayFormat format;
    std::optional<double> min, max;
  };
  const Case cases[] = {
      {10007, dfInteger, 0, 10000},
      {10024, dfInteger, 0, 10000},
      {10046, dfInteger, 0, 10000},
      {10050, dfInteger, 0, 10000},
      {10026, dfInteger, 4, 500},
      {10030, dfInteger, -5000, 5000},
      {10031, dfInteger, -5000, 5000},
      {10045, dfInteger, 0, 1000},
      {10113, dfInteger, 30, 1000},
      {10115, dfInteger, 0, 300},
      {10116, dfInteger, 0, 300},
      {10034, dfFloat, std::nullopt, std::nullopt},
      {10039, dfFloat, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const TCustomerEditLink& l = edit(c.id);
    ASSERT_TRUE(l.GetEdit());
    const TCellEditor& e = *l.GetEdit();
    EXPECT_EQ(e.Kind, TCellEditorKind::Number);
    EXPECT_EQ(e.Tag, c.id);
    EXPECT_TRUE(e.Visible);
    EXPECT_EQ(e.Format.DisplayFormat, c.format);
    EXPECT_EQ(e.Format.DecimalPlaces, c.format == dfFloat ? 3 : 0);
    EXPECT_EQ(e.Format.MinValue, c.min);
    EXPECT_EQ(e.Format.MaxValue, c.max);
  }
}

TEST_F(CellEditingTest, NumberEditsStartWithTheCellsValue) {
  geometrie().Seth(9.2);
  geometrie().Setey(-15);
  belastung().SetN(-2500.4);
  reinit();
  EXPECT_EQ(edit(10026).GetEdit()->Text, "10");  // shown rounded up
  EXPECT_EQ(edit(10030).GetEdit()->Text, "-15");
  EXPECT_EQ(edit(10034).GetEdit()->Text, "-2,500");
}

TEST_F(CellEditingTest, TheConcreteClassIsChosenFromTheList) {
  material().SetBaustoffguete("C35/45");
  reinit();
  const TCellEditor e = *edit(10002).GetEdit();
  EXPECT_EQ(e.Kind, TCellEditorKind::Choice);
  EXPECT_EQ(e.Items, (std::vector<std::string>{"C20/25", "C25/30", "C30/37", "C35/45", "C40/50",
                                               "C45/55", "C50/60"}));
  EXPECT_EQ(e.ItemIndex, 3);
  EXPECT_FALSE(e.DroppedDown);  // the pointer was not over the cell

  // A class the list does not offer selects the first one.
  geometrie_.EndEditNode();
  material().SetBaustoffguete("C99/99");
  EXPECT_EQ(edit(10002).GetEdit()->ItemIndex, 0);
}

TEST_F(CellEditingTest, ARowWithoutRecordGetsNoEditorAndWritesNothing) {
  InputTree bare;
  InputTreeNode* node = bare.AddChild(nullptr, std::nullopt);
  TCustomerEditLink l(*handler_);
  EXPECT_TRUE(l.prepareEdit(&bare, node, 1));
  EXPECT_EQ(l.GetEdit()->Kind, TCellEditorKind::None);
  EXPECT_TRUE(l.beginEdit(false));
  EXPECT_FALSE(l.SetEditText("5"));
  EXPECT_TRUE(l.endEdit());
  EXPECT_FALSE(l.GetEdit()->Visible);
  EXPECT_FALSE(project_->GetChanged());
}

// --- Keystrokes. ---

TEST_F(CellEditingTest, KeystrokesFollowTheKindOfValue) {
  struct Case {
    int32_t id;
    std::string typed, shown;
  };
  const Case cases[] = {
      {10045, "12a3", "123"},   {10045, "-5", "5"},          {10045, "1,5", "1,5"},
      {10045, "10001", "1000"}, {10030, "-6000", "-600"},    {10030, "--12", "-12"},
      {10026, "2", "2"},        {10026, "5015", "50"},       {10113, "1001", "100"},
      {10034, "-2,5", "-2,5"},  {10034, "1,23456", "1,234"}, {10034, "3.5", "3,5"},
      {10034, "1e3", "13"},     {10115, "-20", "20"},        {10034, "1.2.3", "1,23"},
      {10034, "1,2.3", "1,23"}, {10030, "1.5", "1,5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
    edit(c.id);
    EXPECT_EQ(type(c.typed), c.shown);
    press(TEditKey::Escape);
  }
}

// --- Values reaching the project. ---

TEST_F(CellEditingTest, LoadsAreStoredInNAndNmmWithTheirSign) {
  struct Case {
    int32_t id;
    std::string typed;
    double (anchormodel::TCustomBelastung::*get)() const;
    double stored;
    int32_t (anchormodel::TCustomLastenPositions::*sign)() const;
    int32_t sign_value;
  };
  using B = anchormodel::TCustomBelastung;
  using S = anchormodel::TCustomLastenPositions;
  const Case design[] = {
      {10034, "2,5", &B::GetN, 2500, &S::GetNd, 1},
      {10034, "-2,5", &B::GetN, -2500, &S::GetNd, -1},
      {10035, "-0,001", &B::GetVy, -1, &S::GetVyd, -1},
      {10037, "1,25", &B::GetMx, 1250000, &S::GetMxd, 1},
      {10039, "-3", &B::GetMz, -3000000, &S::GetMzd, -1},
  };
  for (const Case& c : design) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
    edit(c.id);
    type(c.typed);
    project_->SetChanged(false);
    press(TEditKey::Return);
    EXPECT_DOUBLE_EQ((belastung().*c.get)(), c.stored);
    EXPECT_EQ((signs().*c.sign)(), c.sign_value);
    EXPECT_EQ(project_->GetLastChangedItem(), c.id);
    EXPECT_TRUE(project_->GetChanged());
  }

  click(row::Bemessungswerte);  // permanent and variable parts
  const Case parts[] = {
      {10065, "4", &B::GetNg, 4000, &S::GetNg, 1},
      {10070, "-0,5", &B::GetMzg, -500000, &S::GetMzg, -1},
      {10072, "-7,125", &B::GetNq, -7125, &S::GetNq, -1},
      {10077, "2", &B::GetMzq, 2000000, &S::GetMzq, 1},
  };
  for (const Case& c : parts) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
    edit(c.id);
    type(c.typed);
    press(TEditKey::Return);
    EXPECT_DOUBLE_EQ((belastung().*c.get)(), c.stored);
    EXPECT_EQ((signs().*c.sign)(), c.sign_value);
    EXPECT_EQ(project_->GetLastChangedItem(), c.id);
  }
}

TEST_F(CellEditingTest, ALoadBeyondAnyNumberOnceConvertedIsNotWritten) {
  belastung().SetMx(5000000);
  reinit();
  edit(10037);
  const std::string huge(308, '9');  // a double in kNm, beyond one in N mm
  EXPECT_EQ(type(huge), huge);
  press(TEditKey::Return);
  EXPECT_EQ(belastung().GetMx(), 5000000);
  EXPECT_FALSE(project_->GetChanged());
}

TEST_F(CellEditingTest, GeometryValuesAreStoredAsTyped) {
  struct Case {
    int32_t id;
    std::string typed;
    std::function<double()> stored;
    double expected;
  };
  const Case cases[] = {
      {10026, "15", [&] { return geometrie().Geth(); }, 15},
      {10026, "2", [&] { return geometrie().Geth(); }, 4},  // held at the lowest value
      {10030, "-120", [&] { return double(geometrie().Getey()); }, -120},
      {10031, "45", [&] { return double(geometrie().Getez()); }, 45},
      {10045, "300", [&] { return double(geometrie().GetDicke()); }, 300},
      {10113, "30", [&] { return double(geometrie().GetCustomHef()); }, 30},
      {10115, "80", [&] { return double(belastung().GetTemperaturShort()); }, 80},
      {10116, "50", [&] { return double(belastung().GetTemperaturLong()); }, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
    edit(c.id);
    type(c.typed);
    project_->SetChanged(false);
    data_changed_ = 0;
    press(TEditKey::Return);
    EXPECT_EQ(c.stored(), c.expected);
    EXPECT_EQ(project_->GetLastChangedItem(), c.id);
    EXPECT_TRUE(project_->GetChanged());
    EXPECT_EQ(data_changed_, 1);
  }
}

TEST_F(CellEditingTest, EdgesAndPlateSizesGoThroughTheEditChecks) {
  geometrie().SetisRandLinks(true);
  geometrie().Setc1(180);
  reinit();

  // An edge distance of 0 means no edge on that side.
  edit(10007);
  type("0");
  press(TEditKey::Return);
  EXPECT_FALSE(geometrie().GetisRandLinks());
  EXPECT_EQ(geometrie().Getc1(), 10000);
  EXPECT_EQ(project_->GetLastChangedItem(), 10007);

  geometrie().SetisRandOben(true);
  reinit();
  edit(10010);
  type("95");
  press(TEditKey::Up);
  EXPECT_TRUE(geometrie().GetisRandOben());
  EXPECT_EQ(geometrie().Getc4(), 95);

  // Layout type 6, b = 250 with b1 = 100: a plate 300 wide shares 300 - 100 between the two
  // inner parts.
  ASSERT_EQ(geometrie().GetTyp(), 6);
  ASSERT_EQ(geometrie().Getb1(), 100);
  edit(10024);
  type("300");
  project_->SetChanged(false);
  press(TEditKey::Return);
  EXPECT_EQ(geometrie().Getb(), 300);
  EXPECT_EQ(geometrie().Getb1(), 100);
  EXPECT_EQ(geometrie().Getb2(), 100);
  EXPECT_EQ(geometrie().Getb3(), 100);
  EXPECT_EQ(project_->GetLastChangedItem(), 10024);
  EXPECT_TRUE(project_->GetChanged());
}

TEST_F(CellEditingTest, AValueConfirmedAsShownIsNotWritten) {
  // The thickness 9.2 is shown as 10, the load 2500.4 N as 2.500 kN and the shear 1e19 N as
  // "1E16" (the edit starts with it written out): confirming what the cells show keeps the
  // stored values.
  geometrie().Seth(9.2);
  belastung().SetN(2500.4);
  belastung().SetVy(1e19);
  geometrie().SetisRandLinks(true);
  geometrie().Setc1(180);
  reinit();
  project_->SetLastChangedItem(0);
  for (int32_t id : {10026, 10034, 10035, 10007}) {
    SCOPED_TRACE(id);
    edit(id);
    const std::string shown = link()->GetEdit()->Text;
    type(shown);
    press(TEditKey::Return);
  }
  EXPECT_EQ(geometrie().Geth(), 9.2);
  EXPECT_EQ(belastung().GetN(), 2500.4);
  EXPECT_EQ(belastung().GetVy(), 1e19);
  EXPECT_EQ(geometrie().Getc1(), 180);
  EXPECT_FALSE(project_->GetChanged());
  EXPECT_EQ(project_->GetLastChangedItem(), 0);
  EXPECT_EQ(data_changed_, 0);

  // A different value is written and recorded.
  edit(10026);
  type("11");
  press(TEditKey::Return);
  EXPECT_EQ(geometrie().Geth(), 11);
  EXPECT_EQ(project_->GetLastChangedItem(), 10026);
}

TEST_F(CellEditingTest, AStoredValueBeyondTheLimitsIsMendedByConfirmingTheHeldValue) {
  // A file can hold what no edit writes: the edit starts with the value held within its limits,
  // and confirming that value writes it.
  const struct {
    int32_t row;
    std::function<void()> store;
    std::function<double()> read;
    const char* held;
  } cases[] = {
      {10026, [&] { geometrie().Seth(-10); }, [&] { return geometrie().Geth(); }, "4"},
      {10045, [&] { geometrie().SetDicke(2147483647); },
       [&] { return double(geometrie().GetDicke()); }, "1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    c.store();
    reinit();
    project_->SetChanged(false);
    edit(c.row);
    EXPECT_EQ(link()->GetEdit()->Text, c.held);
    press(TEditKey::Return);
    EXPECT_EQ(c.read(), std::stod(c.held));
    EXPECT_TRUE(project_->GetChanged());
    EXPECT_EQ(project_->GetLastChangedItem(), c.row);
  }
}

TEST_F(CellEditingTest, AChoiceIsWrittenAtOnceAndOnlyAChangeIsRecorded) {
  material().SetBaustoffguete("C20/25");
  reinit();
  project_->SetLastChangedItem(0);
  edit(10002);
  editing().choice_made(0);  // the class already chosen
  EXPECT_EQ(material().GetBaustoffguete(), "C20/25");
  EXPECT_FALSE(project_->GetChanged());
  EXPECT_EQ(project_->GetLastChangedItem(), 0);
  EXPECT_FALSE(geometrie_.IsEditing());  // the choice ends the edit

  edit(10002);
  editing().choice_made(4);
  EXPECT_EQ(material().GetBaustoffguete(), "C40/50");
  EXPECT_EQ(project_->GetLastChangedItem(), 10002);
  EXPECT_TRUE(project_->GetChanged());
  EXPECT_EQ(data_changed_, 1);
  EXPECT_FALSE(geometrie_.IsEditing());
}

// --- Keys that end the edit. ---

TEST_F(CellEditingTest, EscapeGivesTheEditUpAndTabAndModifiersGoToTheEditor) {
  geometrie().SetDicke(250);
  reinit();
  edit(10045);
  type("123");
  EXPECT_FALSE(press(TEditKey::Tab));  // the focus moves on, which ends the edit
  EXPECT_FALSE(press(TEditKey::Return, true));
  EXPECT_FALSE(press(TEditKey::Down, true));
  EXPECT_FALSE(press(TEditKey::Other));
  EXPECT_EQ(edited_row(), 10045);
  EXPECT_TRUE(press(TEditKey::Escape));
  EXPECT_FALSE(geometrie_.IsEditing());
  EXPECT_EQ(link(), nullptr);
  EXPECT_EQ(geometrie().GetDicke(), 250);
  EXPECT_FALSE(project_->GetChanged());
  EXPECT_EQ(focus(geometrie_), std::make_pair(10045, 1));  // the focus stays on the cell
}

TEST_F(CellEditingTest, LeavingTheCellWritesTheValueLikeReturn) {
  edit(10045);
  type("321");
  editing().focus_lost();
  EXPECT_EQ(geometrie().GetDicke(), 321);
  EXPECT_EQ(project_->GetLastChangedItem(), 10045);
  EXPECT_FALSE(geometrie_.IsEditing());

  // So does a click on another cell.
  edit(10045);
  type("42");
  geometrie_.SetFocus(row(10113), 1);
  EXPECT_EQ(geometrie().GetDicke(), 42);
  EXPECT_EQ(edited_row(), 10113);
}

// --- Walking through the rows. ---

TEST_F(CellEditingTest, ReturnAndArrowsWalkThroughBothTrees) {
  struct Case {
    int32_t from;
    TEditKey key;
    int32_t to;
    int32_t column;
    bool editing;
  };
  const Case cases[] = {
      {10002, TEditKey::Return, 10004, 0, false},  // a radio button: column 0
      {10045, TEditKey::Up, 10005, 0, false},
      {10045, TEditKey::Down, 10042, 0, false},
      {10046, TEditKey::Down, 10050, 1, true},
      {10113, TEditKey::Down, 10114, 0, false},
      {10024, TEditKey::Down, 10025, 1, true},
      {10031, TEditKey::Return, 10078, 0, false},
      {10034, TEditKey::Up, 10104, 0, false},
      {10116, TEditKey::Up, 10115, 1, true},
      // On from the last editable row of the loads tree to the first of the geometry tree.
      {10116, TEditKey::Return, 10002, 1, true},
      {10116, TEditKey::Down, 10002, 1, true},
      // And back from the first of the geometry tree to the last of the loads tree.
      {10002, TEditKey::Up, 10116, 1, true},
      {10024, TEditKey::Up, 10114, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    edit(c.from);
    EXPECT_TRUE(press(c.key));
    InputTree& target = tree_of(c.to);
    EXPECT_EQ(focus(target), std::make_pair(c.to, c.column));
    EXPECT_EQ(target.IsEditing(), c.editing);
    EXPECT_EQ(edited_row(), c.editing ? c.to : 0);
    if (&target != &tree_of(c.from)) {
      EXPECT_FALSE(tree_of(c.from).IsEditing());
    }
    geometrie_.EndEditNode();
    belastung_.EndEditNode();
  }
}

TEST_F(CellEditingTest, EdgeRowsAreReachedByTheirCheckBoxOrTheirValue) {
  for (bool ticked : {false, true}) {
    SCOPED_TRACE(ticked);
    geometrie().SetisRandOben(ticked);
    reinit();
    edit(10046);
    press(TEditKey::Up);
    EXPECT_EQ(focus(geometrie_), std::make_pair(10010, ticked ? 1 : 0));
    EXPECT_EQ(edited_row(), ticked ? 10010 : 0);
    geometrie_.EndEditNode();
  }
}

TEST_F(CellEditingTest, AnOpenListKeepsItsKeys) {
  handler_->FocusNode(&geometrie_, row(10002), 1);
  TCustomerEditLink& l = *link();
  // Opened at once when the pointer lies over the cell.
  TCustomerEditLink fresh(*handler_);
  fresh.prepareEdit(&geometrie_, row(10002), 1);
  fresh.beginEdit(true);
  EXPECT_TRUE(fresh.GetEdit()->DroppedDown);
  fresh.cancelEdit();

  editing().list_dropped_down(true);
  for (TEditKey key : {TEditKey::Up, TEditKey::Down, TEditKey::Return, TEditKey::Escape}) {
    EXPECT_FALSE(press(key));
    EXPECT_EQ(link(), &l);
  }
  editing().list_dropped_down(false);
  EXPECT_TRUE(press(TEditKey::Down));
  EXPECT_EQ(focus(geometrie_), std::make_pair(10004, 0));
}

TEST_F(CellEditingTest, ALinkEndsOnce) {
  edit(10045);
  type("77");
  TCustomerEditLink& l = *link();
  EXPECT_TRUE(l.endEdit());
  EXPECT_FALSE(l.IsEditing());
  EXPECT_EQ(geometrie().GetDicke(), 77);
  geometrie().SetDicke(5);
  EXPECT_TRUE(l.endEdit());  // writes nothing again
  EXPECT_TRUE(l.cancelEdit());
  EXPECT_EQ(geometrie().GetDicke(), 5);
  EXPECT_FALSE(l.SetEditText("9"));
}

}  // namespace
}  // namespace app::test_support
