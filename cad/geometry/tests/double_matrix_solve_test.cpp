#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "cad/geometry/double_matrix.h"
#include "cad/geometry/tests/matrix_test_util.h"
#include "platform/exception.h"

namespace cad {
namespace {

using test_support::FromRows;
using test_support::RowList;
using test_support::Rows;

void ExpectNear(const TMatrix& m, const RowList& expected, double tolerance = 1e-12) {
  ASSERT_EQ(m.GetRowCount(), static_cast<int32_t>(expected.size()));
  for (int32_t y = 1; y <= m.GetRowCount(); ++y) {
    ASSERT_EQ(m.GetColCount(), static_cast<int32_t>(expected[y - 1].size()));
    for (int32_t x = 1; x <= m.GetColCount(); ++x) {
      EXPECT_NEAR(m.getvalues(x, y), expected[y - 1][x - 1], tolerance) << x << "," << y;
    }
  }
}

std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::EMathError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(MatrixSolve, DreieckSolveWithPivotExchangesRows) {
  TMatrix a = FromRows({{0, 1}, {1, 1}});
  TMatrix x(3, 3);
  a.DreieckSolve_WithPivot(FromRows({{1}, {2}}), x);
  ExpectNear(x, {{1}, {1}});
}

TEST(MatrixSolve, ZeroPivotsAreReported) {
  struct Case {
    RowList rows;
    bool pivot;
    const char* message;
  };
  const Case cases[] = {
      {{{0, 0}, {0, 1}}, true, "Null-Wert in der Matrixdiagonalen 1"},
      // Without pivoting a zero first element is reported, not divided by.
      {{{0, 1}, {1, 1}}, false, "Null-Wert in der Matrixdiagonalen 1"},
      // Singular only in the last diagonal element: reported alike.
      {{{1, 2}, {2, 4}}, true, "Null-Wert in der Matrixdiagonalen 2"},
      {{{1, 2}, {2, 4}}, false, "Null-Wert in der Matrixdiagonalen 2"},
  };
  for (const Case& c : cases) {
    TMatrix a = FromRows(c.rows);
    TMatrix x = FromRows({{42}});
    const TMatrix v = FromRows({{1}, {2}});
    EXPECT_EQ(MessageOf([&] { c.pivot ? a.DreieckSolve_WithPivot(v, x) : a.DreieckSolve(v, x); }),
              c.message);
    EXPECT_EQ(Rows(x), (RowList{{42}}));  // the solution is left untouched
  }
}

TEST(MatrixSolve, SolversRefuseNonSquareSystems) {
  const char* kNotSquare = "Matrix Not Square.";
  TMatrix x(1, 1);
  TMatrix wide(3, 2);
  EXPECT_EQ(MessageOf([&] { wide.DreieckSolve(TMatrix(1, 2), x); }), kNotSquare);
  EXPECT_EQ(MessageOf([&] { wide.InvertMatrix(); }), kNotSquare);
  EXPECT_EQ(MessageOf([&] { wide.InvertMatrix_LongWay(); }), kNotSquare);
  EXPECT_EQ(MessageOf([&] { wide.CholeskyPreparation(); }), kNotSquare);
  EXPECT_EQ(MessageOf([&] { (void)wide.GetDeterminante(); }), kNotSquare);
  TMatrix square(2, 2);
  EXPECT_EQ(MessageOf([&] { square.DreieckSolve_WithPivot(TMatrix(1, 3), x); }), kNotSquare);
  const TMatrix short_rhs(1, 1);
  EXPECT_EQ(MessageOf([&] { square.CholeskySolve(&short_rhs, x); }), kNotSquare);
  EXPECT_EQ(MessageOf([&] { square.CholeskyExecution(&short_rhs, x); }), kNotSquare);
}

TEST(MatrixSolve, SolutionsSatisfyTheSystem) {
  const TMatrix a = FromRows({{2, 1, 1, 0}, {4, 3, 3, 1}, {8, 7, 9, 5}, {6, 7, 9, 8}});
  const TMatrix v = FromRows({{1}, {2}, {3}, {4}});
  for (bool pivot : {false, true}) {
    TMatrix work(1, 1);
    work.CopyFromMatrix(a);
    TMatrix x(1, 1);
    pivot ? work.DreieckSolve_WithPivot(v, x) : work.DreieckSolve(v, x);
    TMatrix check(1, 1);
    check.MulMatrix(a, x);
    ExpectNear(check, Rows(v), 1e-12);
  }
}

TEST(MatrixSolve, CholeskyExamples) {
  TMatrix a = FromRows({{4, 2}, {2, 3}});
  const TMatrix v = FromRows({{2}, {1}});
  TMatrix x(1, 1);
  a.CholeskySolve(&v, x);
  EXPECT_DOUBLE_EQ(a.getvalues(1, 1), 2);
  EXPECT_DOUBLE_EQ(a.getvalues(2, 2), std::sqrt(2.0));
  ExpectNear(x, {{0.5}, {0}});

  TMatrix prepared = FromRows({{4, 2}, {2, 3}});
  prepared.CholeskyPreparation();
  ExpectNear(prepared, Rows(a));
  TMatrix y(1, 1);
  prepared.CholeskyExecution(&v, y);
  ExpectNear(y, {{0.5}, {0}});
  prepared.CholeskyExecution(nullptr, y);  // nothing to solve
  ExpectNear(y, {{0.5}, {0}});

  const char* kSingular = "Die Matrix ist singulär und kann nicht zerlegt werden";
  TMatrix ones = FromRows({{1, 1}, {1, 1}});
  EXPECT_EQ(MessageOf([&] { ones.CholeskySolve(&v, x); }), kSingular);
  EXPECT_EQ(ones.getvalues(1, 1), 1);  // the first column was done before the second failed
  EXPECT_EQ(ones.getvalues(1, 2), 1);
  TMatrix ones2 = FromRows({{1, 1}, {1, 1}});
  EXPECT_EQ(MessageOf([&] { ones2.CholeskyPreparation(); }), kSingular);
  TMatrix zero_first = FromRows({{0, 0}, {0, 1}});
  EXPECT_EQ(MessageOf([&] { zero_first.CholeskySolve(nullptr, x); }), kSingular);
}

TEST(MatrixSolve, InversionsAgree) {
  const RowList rows = {{2, 1, 0}, {1, 3, 1}, {0, 1, 4}};
  for (bool long_way : {false, true}) {
    TMatrix inverse = FromRows(rows);
    long_way ? inverse.InvertMatrix_LongWay() : inverse.InvertMatrix();
    TMatrix product(1, 1);
    product.MulMatrix(FromRows(rows), inverse);
    ExpectNear(product, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  }
  // Pivoting makes the long way cope with a zero first element.
  TMatrix swap = FromRows({{0, 1}, {1, 0}});
  swap.InvertMatrix_LongWay();
  ExpectNear(swap, {{0, 1}, {1, 0}});
}

TEST(MatrixSolve, SingularInversionIsReportedAndLeavesTheMatrix) {
  for (bool long_way : {false, true}) {
    TMatrix m = FromRows({{1, 2}, {2, 4}});
    const std::string message =
        MessageOf([&] { long_way ? m.InvertMatrix_LongWay() : m.InvertMatrix(); });
    EXPECT_EQ(message, "Null-Wert in der Matrixdiagonalen 2");
    EXPECT_EQ(Rows(m), (RowList{{1, 2}, {2, 4}}));
  }
}

TEST(MatrixSolve, Determinants) {
  struct Case {
    RowList rows;
    long double expected;
  };
  const Case cases[] = {
      {{{0, 1}, {1, 0}}, -1},
      {{{0, 0}, {1, 1}}, 0},
      {{{1, 2}, {3, 4}}, -2},
      {{{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}, 6},
      {{{0, 2, 1}, {3, 0, 2}, {1, 1, 0}}, 7},  // zero pivots on the diagonal
      {{{0, 2, 1}, {0, 3, 2}, {0, 1, 1}}, 0},  // zero column: no pivot anywhere
      {{{5}}, 5},
  };
  for (const Case& c : cases) {
    const TMatrix m = FromRows(c.rows);
    const RowList before = Rows(m);
    EXPECT_NEAR(static_cast<double>(m.GetDeterminante()), static_cast<double>(c.expected), 1e-12);
    EXPECT_NEAR(static_cast<double>(m.GetDeterminate_2()), static_cast<double>(c.expected), 1e-12);
    EXPECT_EQ(Rows(m), before);  // both work on a copy
  }
}

}  // namespace
}  // namespace cad
