#include "cad/geometry/string_grid.h"

#include <algorithm>
#include <utility>

namespace cad {

void TStringGrid::SetColCount(int32_t Value) {
  Resize(Value, row_count_);
}

void TStringGrid::SetRowCount(int32_t Value) {
  Resize(col_count_, Value);
}

std::string TStringGrid::GetCells(int32_t ACol, int32_t ARow) const {
  if (ACol < 0 || ACol >= col_count_ || ARow < 0 || ARow >= row_count_) return {};
  return cells_[static_cast<size_t>(ARow) * col_count_ + ACol];
}

void TStringGrid::SetCells(int32_t ACol, int32_t ARow, const std::string& Value) {
  if (ACol < 0 || ACol >= col_count_ || ARow < 0 || ARow >= row_count_) return;
  cells_[static_cast<size_t>(ARow) * col_count_ + ACol] = Value;
}

void TStringGrid::Resize(int32_t cols, int32_t rows) {
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  std::vector<std::string> cells(static_cast<size_t>(cols) * rows);
  for (int32_t r = 0; r < std::min(rows, row_count_); ++r) {
    for (int32_t c = 0; c < std::min(cols, col_count_); ++c) {
      cells[static_cast<size_t>(r) * cols + c] =
          std::move(cells_[static_cast<size_t>(r) * col_count_ + c]);
    }
  }
  cells_ = std::move(cells);
  col_count_ = cols;
  row_count_ = rows;
}

}  // namespace cad
