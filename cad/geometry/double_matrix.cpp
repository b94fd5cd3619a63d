// Shape, element access, filling, arithmetic and sub-blocks of TMatrix.

#include "cad/geometry/double_matrix.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "platform/exception.h"
#include "platform/registered_message.h"

namespace cad {
namespace {

const uint32_t kMatrixInCalc = platform::RegisterWindowMessage("MATRIX_INCALC");

// The program's shared generator of pseudo-random numbers; unseeded, so a run repeats.
std::mt19937& shared_random() {
  static std::mt19937 generator;
  return generator;
}

int32_t non_negative(int32_t n) {
  return n < 0 ? 0 : n;
}

}  // namespace

uint32_t MatrixInCalcMessage() {
  return kMatrixInCalc;
}

TMatrix::TMatrix(int32_t x, int32_t y) {
  RecreateMatrix(x, y);
}

void TMatrix::RecreateMatrix(int32_t x, int32_t y) {
  Acol = non_negative(x);
  Arow = non_negative(y);
  AItems.assign(static_cast<size_t>(Acol) * static_cast<size_t>(Arow), 0.0);
}

double TMatrix::getvalues(int32_t x, int32_t y) const {
  return Contains(x, y) ? At(y - 1, x - 1) : 0.0;
}

void TMatrix::setvalues(int32_t x, int32_t y, double value) {
  if (Contains(x, y)) At(y - 1, x - 1) = value;
}

void TMatrix::Exchange(int32_t x, int32_t y, int32_t x2, int32_t y2) {
  if (!Contains(x, y) || !Contains(x2, y2)) return;
  std::swap(At(y - 1, x - 1), At(y2 - 1, x2 - 1));
}

void TMatrix::ExchangeRows(int32_t y1, int32_t y2) {
  if (y1 < 1 || y1 > Arow || y2 < 1 || y2 > Arow) return;
  for (int32_t c = 0; c < Acol; ++c) std::swap(At(y1 - 1, c), At(y2 - 1, c));
}

void TMatrix::ExchangeCols(int32_t x1, int32_t x2) {
  if (x1 < 1 || x1 > Acol || x2 < 1 || x2 > Acol) return;
  for (int32_t r = 0; r < Arow; ++r) std::swap(At(r, x1 - 1), At(r, x2 - 1));
}

void TMatrix::AddRow() {
  InsertRowAt(Arow);
}

void TMatrix::AddCOl() {
  AItems.resize(AItems.size() + static_cast<size_t>(Arow), 0.0);
  Acol += 1;
}

void TMatrix::InsertRow(int32_t x) {
  if (x < 1 || x > Arow) return;
  InsertRowAt(x - 1);
}

void TMatrix::InsertRowAt(int32_t r0) {
  const int32_t new_rows = Arow + 1;
  std::vector<double> items(static_cast<size_t>(Acol) * new_rows, 0.0);
  for (int32_t c = 0; c < Acol; ++c) {
    for (int32_t r = 0; r < Arow; ++r) {
      items[static_cast<size_t>(c) * new_rows + (r < r0 ? r : r + 1)] = At(r, c);
    }
  }
  AItems = std::move(items);
  Arow = new_rows;
}

void TMatrix::InsertCol(int32_t x) {
  if (x < 1 || x > Acol) return;
  AItems.insert(AItems.begin() + static_cast<ptrdiff_t>(x - 1) * Arow, static_cast<size_t>(Arow),
                0.0);
  Acol += 1;
}

void TMatrix::DeleteRow(int32_t x) {
  DeleteRows(x, x);
}

void TMatrix::DeleteCol(int32_t x) {
  DeleteCols(x, x);
}

void TMatrix::DeleteRows(int32_t StartDelIndex, int32_t EndDelIndex) {
  const int32_t first = std::max(std::min(StartDelIndex, EndDelIndex), 1);
  const int32_t last = std::min(std::max(StartDelIndex, EndDelIndex), Arow);
  if (first > Arow || last < first) return;
  const int32_t removed = last - first + 1;
  const int32_t new_rows = Arow - removed;
  std::vector<double> items;
  items.reserve(static_cast<size_t>(Acol) * new_rows);
  for (int32_t c = 0; c < Acol; ++c) {
    for (int32_t r = 0; r < Arow; ++r) {
      if (r < first - 1 || r > last - 1) items.push_back(At(r, c));
    }
  }
  AItems = std::move(items);
  Arow = new_rows;
}

void TMatrix::DeleteCols(int32_t StartDelIndex, int32_t EndDelIndex) {
  const int32_t first = std::max(std::min(StartDelIndex, EndDelIndex), 1);
  const int32_t last = std::min(std::max(StartDelIndex, EndDelIndex), Acol);
  if (first > Acol || last < first) return;
  AItems.erase(AItems.begin() + static_cast<ptrdiff_t>(first - 1) * Arow,
               AItems.begin() + static_cast<ptrdiff_t>(last) * Arow);
  Acol -= last - first + 1;
}

void TMatrix::CopyFromMatrix(const TMatrix& z) {
  if (&z == this) return;
  Acol = z.Acol;
  Arow = z.Arow;
  AItems = z.AItems;
}

void TMatrix::FillMatrix(int32_t mode) {
  const double count = static_cast<double>(Acol) * Arow;
  for (int32_t r = 0; r < Arow; ++r) {
    for (int32_t c = 0; c < Acol; ++c) {
      const double position = static_cast<double>(r) * Acol + c;  // 0-based, row by row
      switch (mode) {
        case 0:
          At(r, c) = 0.0;
          break;
        case 1:
          At(r, c) = r == c ? 1.0 : 0.0;
          break;
        case 2:
          At(r, c) = position + 1;
          break;
        case 3:
          At(r, c) = count - position;
          break;
        case 4:
        case 5: {
          std::uniform_int_distribution<int64_t> draw(0, static_cast<int64_t>(count) - 1);
          At(r, c) = static_cast<double>(draw(shared_random()));
          break;
        }
        default:
          return;
      }
    }
  }
}

void TMatrix::FillRow(int32_t mode, int32_t Row_) {
  if (mode != 0 || Row_ < 1 || Row_ > Arow) return;
  for (int32_t c = 0; c < Acol; ++c) At(Row_ - 1, c) = 0.0;
}

void TMatrix::FillMatrixWithValue(double z) {
  std::fill(AItems.begin(), AItems.end(), z);
}

void TMatrix::AddMatrix(const TMatrix& m) {
  if (m.Acol != Acol || m.Arow != Arow) throw platform::EMathError("Appliyng Matrix Not Same Size");
  for (size_t i = 0; i < AItems.size(); ++i) AItems[i] += m.AItems[i];
}

void TMatrix::SubMatrix(const TMatrix& m) {
  if (m.Acol != Acol || m.Arow != Arow) throw platform::EMathError("Appliyng Matrix Not Same Size");
  for (size_t i = 0; i < AItems.size(); ++i) AItems[i] -= m.AItems[i];
}

void TMatrix::MulMatrixPerDouble(double z) {
  for (double& v : AItems) v *= z;
}

void TMatrix::DivMatrixPerDouble(double z) {
  if (z == 0.0 || std::isnan(z)) {
    throw platform::EDivByZero("Evaluting Can't Complete Because Deviding By Zero");
  }
  for (double& v : AItems) v /= z;
}

void TMatrix::MulMatrix(const TMatrix& s, const TMatrix& t) {
  if (s.Acol != t.Arow) {
    throw platform::EMathError("Diese Matrizen können nicht multipliziert werden");
  }
  // Built apart so that Self may be one of the factors.
  TMatrix product(t.Acol, s.Arow);
  for (int32_t r = 0; r < s.Arow; ++r) {
    for (int32_t c = 0; c < t.Acol; ++c) {
      double sum = 0.0;
      for (int32_t k = 0; k < s.Acol; ++k) sum += s.At(r, k) * t.At(k, c);
      product.At(r, c) = sum;
    }
  }
  *this = std::move(product);
}

void TMatrix::TakeMatrixPart(int32_t x, int32_t y, int32_t x1, int32_t y1,
                             std::unique_ptr<TMatrix>& A) const {
  if (x < 1 || y < 1 || x1 < x || y1 < y || x1 > Acol || y1 > Arow) {
    throw platform::EAssertionFailed("index out of bounds in TMatrix.TakeMatrixPart");
  }
  const int32_t cols = x1 - x + 1;
  const int32_t rows = y1 - y + 1;
  if (!A) {
    A = std::make_unique<TMatrix>(cols, rows);
  } else if (A->Acol != cols || A->Arow != rows) {
    A->RecreateMatrix(cols, rows);
  }
  for (int32_t c = 0; c < cols; ++c) {
    for (int32_t r = 0; r < rows; ++r) A->At(r, c) = At(y - 1 + r, x - 1 + c);
  }
}

void TMatrix::TakePartsOfMatrixPart(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t v,
                                    int32_t w, int32_t /*v1*/, int32_t /*w1*/, TMatrix& A) const {
  for (int32_t c = 0; c <= x1 - x; ++c) {
    for (int32_t r = 0; r <= y1 - y; ++r) {
      if (Contains(x + c, y + r)) A.setvalues(v + c, w + r, At(y - 1 + r, x - 1 + c));
    }
  }
}

void TMatrix::PlaceMatrixPart(const TMatrix& A, int32_t x, int32_t y) {
  for (int32_t c = 0; c < A.Acol; ++c) {
    for (int32_t r = 0; r < A.Arow; ++r) setvalues(x + c, y + r, A.At(r, c));
  }
}

void TMatrix::AddAndPlaceMatrixPart(const TMatrix& A, int32_t x, int32_t y) {
  for (int32_t c = 0; c < A.Acol; ++c) {
    for (int32_t r = 0; r < A.Arow; ++r) {
      if (Contains(x + c, y + r)) At(y - 1 + r, x - 1 + c) += A.At(r, c);
    }
  }
}

}  // namespace cad
