#include "cad/geometry/double_matrix.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>

#include "cad/geometry/tests/matrix_test_util.h"
#include "platform/exception.h"

namespace cad {
namespace {

using test_support::FromRows;
using test_support::RowList;
using test_support::Rows;

TEST(Matrix, ElementAccessOutsideIsZeroAndIgnored) {
  TMatrix m(2, 3);
  m.setvalues(2, 3, 7.5);
  EXPECT_EQ(m.getvalues(2, 3), 7.5);
  for (auto [x, y] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 4}, {-1, -1}}) {
    EXPECT_EQ(m.getvalues(x, y), 0.0) << x << "," << y;
    m.setvalues(x, y, 1.0);
  }
  EXPECT_EQ(Rows(m), (RowList{{0, 0}, {0, 0}, {0, 7.5}}));
}

TEST(Matrix, FillModes) {
  struct Case {
    int mode;
    RowList rows;
  };
  const Case cases[] = {
      {0, {{0, 0, 0}, {0, 0, 0}}},
      {1, {{1, 0, 0}, {0, 1, 0}}},  // identity pattern on a non-square matrix
      {2, {{1, 2, 3}, {4, 5, 6}}},
      {3, {{6, 5, 4}, {3, 2, 1}}},
      {9, {{9, 9, 9}, {9, 9, 9}}},  // unknown mode: nothing
  };
  for (const Case& c : cases) {
    TMatrix m(3, 2);
    m.FillMatrixWithValue(9);
    m.FillMatrix(c.mode);
    EXPECT_EQ(Rows(m), c.rows) << "mode " << c.mode;
  }
  TMatrix square(2, 2);
  square.FillMatrix(3);
  EXPECT_EQ(Rows(square), (RowList{{4, 3}, {2, 1}}));

  for (int mode : {4, 5}) {
    TMatrix m(3, 2);
    m.FillMatrix(mode);
    for (const auto& row : Rows(m)) {
      for (double v : row) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 5);
        EXPECT_EQ(v, static_cast<int>(v));
      }
    }
  }
}

TEST(Matrix, FillRowZerosOnlyInModeZero) {
  TMatrix m = FromRows({{1, 2}, {3, 4}});
  m.FillRow(1, 1);
  m.FillRow(0, 3);  // outside: nothing
  EXPECT_EQ(Rows(m), (RowList{{1, 2}, {3, 4}}));
  m.FillRow(0, 2);
  EXPECT_EQ(Rows(m), (RowList{{1, 2}, {0, 0}}));
}

TEST(Matrix, ExchangesSwapAndIgnoreOutsidePositions) {
  TMatrix m = FromRows({{1, 2}, {3, 4}});
  m.Exchange(1, 1, 2, 2);
  EXPECT_EQ(Rows(m), (RowList{{4, 2}, {3, 1}}));
  m.Exchange(1, 1, 3, 1);
  m.ExchangeRows(1, 3);
  m.ExchangeCols(0, 1);
  EXPECT_EQ(Rows(m), (RowList{{4, 2}, {3, 1}}));
  m.ExchangeRows(1, 2);
  EXPECT_EQ(Rows(m), (RowList{{3, 1}, {4, 2}}));
  m.ExchangeCols(1, 2);
  EXPECT_EQ(Rows(m), (RowList{{1, 3}, {2, 4}}));
}

TEST(Matrix, InsertAndAppendRowsAndColumns) {
  TMatrix m = FromRows({{1, 2}, {3, 4}});
  m.InsertCol(3);  // beyond the last column: nothing
  m.InsertRow(3);
  m.InsertRow(0);
  EXPECT_EQ(Rows(m), (RowList{{1, 2}, {3, 4}}));
  m.InsertCol(1);
  EXPECT_EQ(Rows(m), (RowList{{0, 1, 2}, {0, 3, 4}}));
  m.InsertRow(2);
  EXPECT_EQ(Rows(m), (RowList{{0, 1, 2}, {0, 0, 0}, {0, 3, 4}}));
  m.AddRow();
  m.AddCOl();
  EXPECT_EQ(Rows(m), (RowList{{0, 1, 2, 0}, {0, 0, 0, 0}, {0, 3, 4, 0}, {0, 0, 0, 0}}));
}

TEST(Matrix, DeleteRowRanges) {
  struct Case {
    int start, end;
    int rows_left;
    std::vector<double> first_column;
  };
  const Case cases[] = {
      {4, 2, 2, {1, 5}},          {2, 4, 2, {1, 5}},       {4, 9, 3, {1, 2, 3}},
      {6, 7, 5, {1, 2, 3, 4, 5}}, {1, 1, 4, {2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    TMatrix m = FromRows({{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}});
    m.DeleteRows(c.start, c.end);
    ASSERT_EQ(m.GetRowCount(), c.rows_left) << c.start << ".." << c.end;
    EXPECT_EQ(m.GetColCount(), 2);
    for (int y = 1; y <= c.rows_left; ++y) {
      EXPECT_EQ(m.getvalues(1, y), c.first_column[y - 1]);
      EXPECT_EQ(m.getvalues(2, y), 10 * c.first_column[y - 1]);
    }
  }
  TMatrix m = FromRows({{1, 2, 3, 4}});
  m.DeleteCols(3, 2);
  EXPECT_EQ(Rows(m), (RowList{{1, 4}}));
  m.DeleteCol(3);
  m.DeleteRow(2);
  EXPECT_EQ(Rows(m), (RowList{{1, 4}}));
  m.DeleteCol(1);
  EXPECT_EQ(Rows(m), (RowList{{4}}));
}

TEST(Matrix, CopyTakesTheOtherShape) {
  TMatrix source = FromRows({{1, 2}, {3, 4}, {5, 6}});
  TMatrix target(3, 2);
  target.CopyFromMatrix(source);
  EXPECT_EQ(target.GetColCount(), 2);
  EXPECT_EQ(Rows(target), Rows(source));
  target.RecreateMatrix(1, 2);
  EXPECT_EQ(Rows(target), (RowList{{0}, {0}}));
}

TEST(Matrix, ElementArithmetic) {
  TMatrix m = FromRows({{1, 2}, {3, 4}});
  m.AddMatrix(FromRows({{1, 1}, {1, 1}}));
  EXPECT_EQ(Rows(m), (RowList{{2, 3}, {4, 5}}));
  m.SubMatrix(FromRows({{2, 2}, {2, 2}}));
  m.MulMatrixPerDouble(4);
  m.DivMatrixPerDouble(2);
  EXPECT_EQ(Rows(m), (RowList{{0, 2}, {4, 6}}));

  for (const TMatrix& other : {TMatrix(2, 1), TMatrix(1, 2)}) {
    try {
      m.AddMatrix(other);
      FAIL();
    } catch (const platform::EMathError& e) {
      EXPECT_STREQ(e.what(), "Appliyng Matrix Not Same Size");
    }
    EXPECT_THROW(m.SubMatrix(other), platform::EMathError);
  }
  for (double zero : {0.0, -0.0, std::nan("")}) {
    try {
      m.DivMatrixPerDouble(zero);
      FAIL();
    } catch (const platform::EDivByZero& e) {
      EXPECT_STREQ(e.what(), "Evaluting Can't Complete Because Deviding By Zero");
    }
  }
  EXPECT_EQ(Rows(m), (RowList{{0, 2}, {4, 6}}));
}

TEST(Matrix, MulMatrixShapesAndMessage) {
  const TMatrix s = FromRows({{1, 2, 3}, {4, 5, 6}});
  TMatrix product(5, 5);
  product.MulMatrix(s, FromRows({{1}, {0}, {2}}));
  EXPECT_EQ(Rows(product), (RowList{{7}, {16}}));

  try {
    product.MulMatrix(s, TMatrix(1, 2));
    FAIL();
  } catch (const platform::EMathError& e) {
    EXPECT_STREQ(e.what(), "Diese Matrizen können nicht multipliziert werden");
  }

  TMatrix square = FromRows({{1, 2}, {3, 4}});
  square.MulMatrix(square, square);  // Self as both factors
  EXPECT_EQ(Rows(square), (RowList{{7, 10}, {15, 22}}));
}

TEST(Matrix, SubBlocks) {
  TMatrix m = FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  std::unique_ptr<TMatrix> part;
  m.TakeMatrixPart(2, 1, 3, 2, part);
  ASSERT_TRUE(part);
  EXPECT_EQ(Rows(*part), (RowList{{2, 3}, {5, 6}}));
  m.TakeMatrixPart(1, 3, 1, 3, part);  // reshaped to 1 × 1
  EXPECT_EQ(Rows(*part), (RowList{{7}}));

  for (auto [x, y, x1, y1] : {std::array{1, 1, 4, 1}, {1, 1, 1, 4}, {0, 1, 1, 1}, {2, 1, 1, 1}}) {
    try {
      m.TakeMatrixPart(x, y, x1, y1, part);
      FAIL();
    } catch (const platform::EAssertionFailed& e) {
      EXPECT_STREQ(e.what(), "index out of bounds in TMatrix.TakeMatrixPart");
    }
  }

  TMatrix target(2, 2);
  m.TakePartsOfMatrixPart(2, 2, 3, 3, 2, 1, 0, 0, target);  // what misses target is skipped
  EXPECT_EQ(Rows(target), (RowList{{0, 5}, {0, 8}}));

  TMatrix canvas(3, 2);
  canvas.PlaceMatrixPart(FromRows({{1, 2}, {3, 4}}), 2, 2);
  EXPECT_EQ(Rows(canvas), (RowList{{0, 0, 0}, {0, 1, 2}}));
  canvas.AddAndPlaceMatrixPart(FromRows({{1, 1}, {1, 1}}), 0, 1);
  EXPECT_EQ(Rows(canvas), (RowList{{1, 0, 0}, {1, 1, 2}}));
}

TEST(Matrix, MatrixInCalcIsARegisteredMessage) {
  EXPECT_GE(MatrixInCalcMessage(), 0xC000u);
}

}  // namespace
}  // namespace cad
