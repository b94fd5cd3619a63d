#pragma once
// A plain grid of texts addressed by (column, row), 0-based: what a matrix display fills.
// Cells outside the grid read as empty and are not written.

#include <cstdint>
#include <string>
#include <vector>

namespace cad {

class TStringGrid {
 public:
  int32_t GetColCount() const { return col_count_; }
  int32_t GetRowCount() const { return row_count_; }
  // Resizing keeps the texts of the cells that stay inside.
  void SetColCount(int32_t Value);
  void SetRowCount(int32_t Value);

  std::string GetCells(int32_t ACol, int32_t ARow) const;
  void SetCells(int32_t ACol, int32_t ARow, const std::string& Value);

 private:
  void Resize(int32_t cols, int32_t rows);

  int32_t col_count_ = 0;
  int32_t row_count_ = 0;
  std::vector<std::string> cells_;  // row by row
};

}  // namespace cad
