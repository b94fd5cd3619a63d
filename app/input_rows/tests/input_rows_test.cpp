// The row table: every number row says how it reads and writes the project, and what the cells
// show and take follows from it.

#include "app/input_rows/input_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "anchormodel/project_container.h"

namespace app {
namespace {

// A whole-number row has its getter, limits and a setter or edit check; a decimal row is a load;
// no other row has a value of its own.
TEST(InputRowsTest, EveryNumberRowReadsAndWritesTheProject) {
  for (std::span<const InputRowSpec> rows : {GeometrieInputRows(), BelastungInputRows()}) {
    for (const InputRowSpec& row : rows) {
      SCOPED_TRACE(row.RowId);
      EXPECT_EQ(FindInputRowSpec(row.RowId), &row);
      EXPECT_EQ(row.Whole != nullptr, row.Kind.Contains(irkInteger));
      EXPECT_EQ(row.Load != nullptr, row.Kind.Contains(irkDecimal));
      if (row.Whole == nullptr) continue;
      EXPECT_NE(row.Whole->Get, nullptr);
      EXPECT_NE(row.Whole->Set != nullptr, row.Whole->EditCheck);
      EXPECT_LT(row.Whole->MinValue, row.Whole->MaxValue);
      const TNumberEditFormat format = InputCellFormat(row.RowId, true);
      EXPECT_EQ(format.MinValue, row.Whole->MinValue);
      EXPECT_EQ(format.MaxValue, row.Whole->MaxValue);
    }
  }
}

// The plate thickness is stored as a decimal and shown rounded up; a value confirmed as shown
// counts as no change, another one is written as it is.
TEST(InputRowsTest, ThePlateThicknessShowsRoundedUpAndTakesItsEdit) {
  anchormodel::TParameters params;
  params.GetGeometrie()->SetAnkerplatteVorhanden(true);
  params.GetGeometrie()->Seth(14.2);
  const InputRowSpec& row = *FindInputRowSpec(input_row::PlatteDicke);
  platform::TFormatSettings german;
  german.DecimalSeparator = ',';
  EXPECT_EQ(ShownRowValue(row, params), 15);
  EXPECT_EQ(ShownRowText(row, params, german), "15");
  EXPECT_FALSE(StoreRowValue(row, params, 15));
  EXPECT_TRUE(StoreRowValue(row, params, 20));
  EXPECT_EQ(params.GetGeometrie()->Geth(), 20);
}

// A load row shows its stored value in kN or kN m, and takes one with its sign.
TEST(InputRowsTest, ALoadIsShownInItsUnitAndStoredWithItsSign) {
  anchormodel::TParameters params;
  params.GetBelastung()->SetBemessungswerte(true);
  const InputRowSpec& row = *FindInputRowSpec(input_row::Mzd);
  platform::TFormatSettings german;
  german.DecimalSeparator = ',';
  EXPECT_TRUE(StoreRowValue(row, params, -2.5));
  EXPECT_EQ(params.GetBelastung()->GetMz(), -2500000);
  EXPECT_EQ(params.GetPosLasten()->GetMzd(), -1);
  EXPECT_EQ(ShownRowText(row, params, german), "-2,500");
  EXPECT_FALSE(StoreRowValue(row, params, -2.5));
  EXPECT_FALSE(StoreRowValue(row, params, 1e308));  // too large to store in N mm
  EXPECT_EQ(params.GetBelastung()->GetMz(), -2500000);
}

}  // namespace
}  // namespace app
