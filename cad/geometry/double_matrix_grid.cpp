// The display of a matrix in a string grid.

#include "cad/geometry/double_matrix.h"
#include "cad/geometry/string_grid.h"
#include "platform/number_text.h"

namespace cad {

void TMatrix::FillGridWithMatrix(TStringGrid* Grid, int32_t x, int32_t y,
                                 const platform::TFormatSettings& Settings) const {
  if (Grid == nullptr) return;
  Grid->SetColCount(Acol + x);
  Grid->SetRowCount(Arow + y);
  for (int32_t c = 0; c < Acol; ++c) {
    for (int32_t r = 0; r < Arow; ++r)
      Grid->SetCells(x + c, y + r,
                     platform::FloatToStrF(At(r, c), platform::ffFixed, 5, 8, Settings));
  }
}

}  // namespace cad
