// The editor over the drawing and an input cell write a typed value alike: the same project
// values, load signs, changed flag and last changed item. The editor shows a load without its
// sign, so it is typed there as the magnitude and in the cell with the load's sign.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "anchormodel/container_values.h"
#include "anchormodel/project_container.h"
#include "app/input_rows/input_rows.h"
#include "app/input_rows/number_edit_rules.h"
#include "app/session/value_editor.h"
#include "app/trees/customer_edit_link.h"
#include "app/trees/tests/input_tree_fixture.h"
#include "platform/format_settings.h"

namespace app::test_support {
namespace {

using B = anchormodel::TCustomBelastung;
using G = anchormodel::TCustomGeometrie;

// What a typed value can reach: every load with its sign, the plate, its spacings, the member
// and the edges, and the change records.
std::vector<double> written_values(const anchormodel::TParameters& P) {
  std::vector<double> values;
  for (const auto& rows : {GeometrieInputRows(), BelastungInputRows()}) {
    for (const InputRowSpec& row : rows) {
      if (row.Load == nullptr) continue;
      values.push_back((P.GetBelastung()->*row.Load->Get)());
      values.push_back((P.GetPosLasten()->*row.Load->GetSign)());
    }
  }
  const G& g = *P.GetGeometrie();
  for (int32_t (G::*get)() const :
       {&G::Getb, &G::Getb1, &G::Getb2, &G::Getb3, &G::Getb4, &G::Getd, &G::Getd1, &G::Getd2,
        &G::Getd3, &G::Getd4, &G::GetDicke, &G::Getc1, &G::Getc2})
    values.push_back((g.*get)());
  values.push_back(g.GetisRandLinks());
  values.push_back(P.GetChanged());
  values.push_back(P.GetLastChangedItem());
  return values;
}

class ValueEditorCommitTest : public InputTreeFixture {
 protected:
  ValueEditorCommitTest() { build(); }

  // The project as each case starts: loads pointing the negative way, a plate with spacings.
  void start() {
    project_->SetDefaultProjectValues();
    B& loads = belastung();
    loads.SetBemessungswerte(true);
    loads.SetN(-25000);
    loads.SetVy(-4000);
    loads.SetMx(-3500000);
    loads.SetMz(1200000);
    anchormodel::TLastenPositions& signs = *project_->GetPosLasten();
    signs.SetNd(-1);
    signs.SetVyd(-1);
    signs.SetMxd(-1);
    signs.SetMzd(1);
    geometrie().Setb(300);
    geometrie().Setc1(150);
    geometrie().SetisRandLinks(true);
    project_->SetChanged(false);
    project_->SetLastChangedItem(0);
    reinit();
  }

  // Typed into the editor over the drawing as the editor takes it on closing.
  std::vector<double> by_editor(int32_t Item, const std::string& Typed) {
    start();
    anchormodel::TCustomMaxValues max;
    max.SetDefaultValues();
    const auto setup = ValueEditorFor(Item, *project_, max, [](int32_t) { return std::string(); });
    EXPECT_TRUE(setup.has_value());
    const NumberEditRules rules(setup->Format, handler_->GetFormatSettings());
    const std::string text = rules.TextOf(rules.ValueOf(Typed));
    CommitValueEditor(Item, rules.ValueOf(text), text, *project_, handler_->GetFormatSettings());
    return written_values(*project_);
  }

  // Typed into the row's cell and confirmed.
  std::vector<double> by_cell(int32_t Item, const std::string& Typed) {
    start();
    TCustomerEditLink cell(*handler_);
    EXPECT_TRUE(cell.prepareEdit(&tree_of(Item), row(Item), 1));
    EXPECT_TRUE(cell.beginEdit(false));
    EXPECT_TRUE(cell.SetEditText(Typed));
    EXPECT_TRUE(cell.endEdit());
    return written_values(*project_);
  }
};

TEST_F(ValueEditorCommitTest, TheEditorWritesWhatTheCellWrites) {
  struct Case {
    int32_t item;
    const char* in_editor;
    const char* in_cell;
  } const cases[] = {
      {10034, "30", "-30"},      // a force pointing the negative way keeps it
      {10035, "-2,5", "2,5"},    // a minus turns it round
      {10037, "1,25", "-1,25"},  // a moment
      {10039, "0,75", "0,75"},   // a moment pointing the positive way
      {10024, "400", "400"},     // the plate shares its width out over the spacings
      {10045, "333", "333"},     // the member
      {10007, "120", "120"},     // an edge
      {10007, "0", "0"},         // an edge taken away
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " " + c.in_editor);
    const std::vector<double> editor = by_editor(c.item, c.in_editor);
    EXPECT_EQ(editor, by_cell(c.item, c.in_cell));
    EXPECT_EQ(editor.back(), c.item);
  }
}

// Closing the editor on a load writes it even as it was; a zero keeps the load's direction (the
// drawing's arrow), where a zero typed into a cell points it the positive way.
TEST(ValueEditorCommit, ALoadIsWrittenEvenAsItWasAndAZeroKeepsItsDirection) {
  anchormodel::TParameters params;
  params.GetBelastung()->SetBemessungswerte(true);
  params.GetBelastung()->SetN(-25000);
  params.GetPosLasten()->SetNd(-1);
  params.GetGeometrie()->Setb(250);
  params.SetChanged(false);
  const platform::TFormatSettings german = platform::TFormatSettings::German();

  EXPECT_FALSE(CommitValueEditor(10024, 250, "250", params, german));
  EXPECT_FALSE(params.GetChanged());
  EXPECT_TRUE(CommitValueEditor(10034, 25, "25,000", params, german));
  EXPECT_EQ(params.GetBelastung()->GetN(), -25000);
  EXPECT_TRUE(params.GetChanged());
  EXPECT_EQ(params.GetLastChangedItem(), 10034);
  EXPECT_TRUE(CommitValueEditor(10034, 0, "0,000", params, german));
  EXPECT_EQ(params.GetBelastung()->GetN(), 0.0);
  EXPECT_FALSE(std::signbit(params.GetBelastung()->GetN()));
  EXPECT_EQ(params.GetPosLasten()->GetNd(), -1);
  // Too large to store in N mm: nothing is written.
  params.SetChanged(false);
  EXPECT_FALSE(CommitValueEditor(10037, 1e303, "", params, german));
  EXPECT_EQ(params.GetBelastung()->GetMx(), 0.0);
  EXPECT_FALSE(params.GetChanged());
}

}  // namespace
}  // namespace app::test_support
