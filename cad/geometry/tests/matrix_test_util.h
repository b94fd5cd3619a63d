#pragma once
// Builds matrices for the tests from rows written the way a reader writes them.

#include <vector>

#include "cad/geometry/double_matrix.h"

namespace cad::test_support {

using RowList = std::vector<std::vector<double>>;

inline TMatrix FromRows(const RowList& rows) {
  const int32_t row_count = static_cast<int32_t>(rows.size());
  const int32_t col_count = row_count == 0 ? 0 : static_cast<int32_t>(rows.begin()->size());
  TMatrix m(col_count, row_count);
  int32_t y = 1;
  for (const auto& row : rows) {
    for (int32_t x = 1; x <= col_count; ++x) m.setvalues(x, y, row[x - 1]);
    ++y;
  }
  return m;
}

inline std::vector<std::vector<double>> Rows(const TMatrix& m) {
  std::vector<std::vector<double>> rows(m.GetRowCount(), std::vector<double>(m.GetColCount()));
  for (int32_t y = 1; y <= m.GetRowCount(); ++y) {
    for (int32_t x = 1; x <= m.GetColCount(); ++x) rows[y - 1][x - 1] = m.getvalues(x, y);
  }
  return rows;
}

}  // namespace cad::test_support
