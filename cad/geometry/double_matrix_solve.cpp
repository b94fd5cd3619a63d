// Inversion, triangular and Cholesky solvers and determinants of TMatrix.
//
// A(r, c) below is the element in 0-based row r and column c. Pivots are tested for exact
// zero: a zero pivot is reported instead of dividing by it, so no solver hands back an
// infinity or NaN made from a singular matrix.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "cad/geometry/double_matrix.h"
#include "platform/exception.h"

namespace cad {
namespace {

platform::EMathError zero_pivot(int32_t step) {
  return platform::EMathError("Null-Wert in der Matrixdiagonalen " + std::to_string(step));
}

platform::EMathError singular_matrix() {
  return platform::EMathError("Die Matrix ist singulär und kann nicht zerlegt werden");
}

// Element i of the first column of a vector; 0 where the vector has no such element.
double vector_value(const TMatrix& v, int32_t i) {
  return v.getvalues(1, i + 1);
}

// x from U·x = y with the upper triangle of a, summing from the last column inwards.
std::vector<double> back_substitute(const TMatrix& a, const std::vector<double>& y) {
  const int32_t n = static_cast<int32_t>(y.size());
  std::vector<double> x(n);
  for (int32_t i = n - 1; i >= 0; --i) {
    double sum = 0.0;
    for (int32_t k = n - 1; k > i; --k) sum += x[k] * a.At(i, k);
    x[i] = (y[i] - sum) / a.At(i, i);
  }
  return x;
}

void store_solution(TMatrix& LoesV, const std::vector<double>& x) {
  LoesV.RecreateMatrix(1, static_cast<int32_t>(x.size()));
  for (size_t i = 0; i < x.size(); ++i) LoesV.At(static_cast<int32_t>(i), 0) = x[i];
}

}  // namespace

void TMatrix::CheckSquare() const {
  if (Acol != Arow) throw platform::EMathError("Matrix Not Square.");
}

void TMatrix::InvertMatrix() {
  CheckSquare();
  const int32_t n = Acol;
  // Worked on a copy so that a singular matrix leaves Self as it was.
  TMatrix a(*this);
  for (int32_t p = 0; p < n; ++p) {
    if (a.At(p, p) == 0.0) throw zero_pivot(p + 1);
    const double d = 1.0 / a.At(p, p);
    for (int32_t s = 0; s < n; ++s) {
      if (s == p || a.At(s, p) == 0.0) continue;
      a.At(s, p) = -a.At(s, p) * d;
      for (int32_t c = 0; c < n; ++c) {
        if (c != p && a.At(p, c) != 0.0) a.At(s, c) = a.At(s, c) + a.At(s, p) * a.At(p, c);
      }
    }
    a.At(p, p) = d;
    for (int32_t c = 0; c < n; ++c) {
      if (c != p && a.At(p, c) != 0.0) a.At(p, c) = a.At(p, c) * d;
    }
  }
  *this = std::move(a);
}

void TMatrix::InvertMatrix_LongWay() {
  CheckSquare();
  const int32_t n = Acol;
  TMatrix a(2 * n, n);  // [Self | I]
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) a.At(r, c) = At(r, c);
    a.At(r, n + r) = 1.0;
  }
  for (int32_t j = 0; j < n; ++j) {
    int32_t p = j;
    for (int32_t r = j + 1; r < n; ++r) {
      if (std::abs(a.At(r, j)) > std::abs(a.At(p, j))) p = r;
    }
    if (a.At(p, j) == 0.0) throw zero_pivot(j + 1);
    if (p != j) {
      for (int32_t c = j; c < 2 * n; ++c) std::swap(a.At(j, c), a.At(p, c));
    }
    const double inverse_pivot = 1.0 / a.At(j, j);
    for (int32_t c = j + 1; c < 2 * n; ++c) a.At(j, c) *= inverse_pivot;
    // The pivot and the entries below it stay: they are not read again.
    for (int32_t r = j + 1; r < n; ++r) {
      for (int32_t c = j + 1; c < 2 * n; ++c) a.At(r, c) -= a.At(r, j) * a.At(j, c);
    }
  }
  for (int32_t c = n; c < 2 * n; ++c) {
    for (int32_t r = n - 1; r >= 0; --r) {
      double sum = 0.0;
      for (int32_t k = r + 1; k < n; ++k) sum += a.At(k, c) * a.At(r, k);
      a.At(r, c) -= sum;
    }
  }
  TMatrix inverse(n, n);
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) inverse.At(r, c) = a.At(r, n + c);
  }
  *this = std::move(inverse);
}

void TMatrix::DreieckSolve(const TMatrix& V1, TMatrix& LoesV) {
  Decompose(V1, LoesV, false);
}

void TMatrix::DreieckSolve_WithPivot(const TMatrix& V1, TMatrix& LoesV) {
  Decompose(V1, LoesV, true);
}

void TMatrix::Decompose(const TMatrix& V1, TMatrix& LoesV, bool WithPivot) {
  if (Arow != Acol || V1.Arow != Arow) throw platform::EMathError("Matrix Not Square.");
  const int32_t n = Arow;
  std::vector<int32_t> row_of(n);  // the permutation: row i of the result came from row_of[i]
  for (int32_t i = 0; i < n; ++i) row_of[i] = i;

  for (int32_t k = 0; k + 1 < n; ++k) {
    if (WithPivot) {
      int32_t p = k;
      for (int32_t r = k + 1; r < n; ++r) {
        if (std::abs(At(r, k)) > std::abs(At(p, k))) p = r;
      }
      if (p != k) {
        // Whole rows, the multipliers already stored to the left included.
        for (int32_t c = 0; c < n; ++c) std::swap(At(k, c), At(p, c));
        std::swap(row_of[k], row_of[p]);
      }
    }
    if (At(k, k) == 0.0) throw zero_pivot(k + 1);
    for (int32_t j = k + 1; j < n; ++j) {
      const double f = At(j, k) / At(k, k);
      At(j, k) = f;
      for (int32_t c = k + 1; c < n; ++c) At(j, c) -= f * At(k, c);
    }
  }
  // The last diagonal element is a pivot too: a matrix singular only there is reported alike.
  if (n > 0 && At(n - 1, n - 1) == 0.0) throw zero_pivot(n);

  std::vector<double> y(n);
  for (int32_t i = 0; i < n; ++i) {
    double sum = 0.0;
    for (int32_t k = 0; k < i; ++k) sum += y[k] * At(i, k);
    y[i] = vector_value(V1, row_of[i]) - sum;
  }
  store_solution(LoesV, back_substitute(*this, y));
}

void TMatrix::CholeskyPreparation() {
  CheckSquare();
  const int32_t n = Acol;
  // significant[j * n + k]: the factor element L(j, k) is not negligible.
  std::vector<char> significant(static_cast<size_t>(n) * n, 0);
  auto flag = [&](int32_t j, int32_t k) -> char& {
    return significant[static_cast<size_t>(j) * n + k];
  };
  for (int32_t i = 0; i < n; ++i) {
    double d = At(i, i);
    for (int32_t k = 0; k < i; ++k) {
      if (flag(i, k)) d -= At(i, k) * At(i, k);
    }
    if (!(d >= 1e-8)) throw singular_matrix();
    At(i, i) = std::sqrt(d);
    for (int32_t j = i + 1; j < n; ++j) {
      double sum = 0.0;
      for (int32_t k = 0; k < i; ++k) {
        if (flag(i, k) && flag(j, k)) sum += At(j, k) * At(i, k);
      }
      At(j, i) = (At(j, i) - sum) * (1.0 / At(i, i));
      flag(j, i) = std::abs(At(j, i)) > 1e-12;
      At(i, j) = At(j, i);
    }
  }
}

void TMatrix::CholeskySolve(const TMatrix* V1, TMatrix& LoesV, uintptr_t /*ProgressHandle*/) {
  if (Acol != Arow || (V1 != nullptr && V1->Arow != Arow)) {
    throw platform::EMathError("Matrix Not Square.");
  }
  const int32_t n = Acol;
  for (int32_t i = 0; i < n; ++i) {
    double s = 0.0;
    for (int32_t k = 0; k < i; ++k) s += At(i, k) * At(i, k);
    const double a = At(i, i);
    const bool fails = i == 0 ? !(a >= 1e-8) : s > a || !(std::abs(a - s) >= 1e-8);
    if (fails) throw singular_matrix();
    At(i, i) = std::sqrt(a - s);
    for (int32_t j = i + 1; j < n; ++j) {
      double sum = 0.0;
      for (int32_t k = 0; k < i; ++k) sum += At(j, k) * At(i, k);
      At(j, i) = (At(j, i) - sum) * (1.0 / At(i, i));
      At(i, j) = At(j, i);
    }
  }
  if (V1 != nullptr) CholeskyExecution(V1, LoesV);
}

void TMatrix::CholeskyExecution(const TMatrix* V1, TMatrix& LoesV) {
  if (V1 == nullptr) return;
  // The factor must fit the right-hand side, or the substitution would read beyond either.
  if (Acol != Arow || V1->Arow != Arow) throw platform::EMathError("Matrix Not Square.");
  const int32_t n = Arow;
  for (int32_t i = 0; i < n; ++i) {
    if (At(i, i) == 0.0) throw singular_matrix();
  }
  std::vector<double> y(n);
  for (int32_t j = 0; j < n; ++j) {
    double sum = 0.0;
    for (int32_t k = 0; k < j; ++k) sum += y[k] * At(j, k);
    y[j] = (vector_value(*V1, j) - sum) / At(j, j);
  }
  store_solution(LoesV, back_substitute(*this, y));
}

long double TMatrix::GetDeterminante() const {
  CheckSquare();
  TMatrix a(*this);
  const int32_t n = a.Arow;
  bool ReverseBit = false;  // an odd number of row or column exchanges
  for (int32_t i = 0; i + 1 < n; ++i) {
    if (a.At(i, i) == 0.0) {
      int32_t j = i + 1;
      while (j < n && a.At(j, i) == 0.0) ++j;
      if (j < n) {
        for (int32_t c = 0; c < n; ++c) std::swap(a.At(i, c), a.At(j, c));
      } else {
        for (int32_t r = 0; r < n; ++r) std::swap(a.At(r, i), a.At(r, i + 1));
      }
      ReverseBit = !ReverseBit;
      // Column i is zero from row i down: the matrix is singular.
      if (a.At(i, i) == 0.0) return 0.0L;
    }
    for (int32_t j = i + 1; j < n; ++j) {
      const double f = -a.At(j, i) / a.At(i, i);
      for (int32_t s = i; s < n; ++s) a.At(j, s) = a.At(i, s) * f + a.At(j, s);
    }
  }
  long double product = 1.0L;
  for (int32_t i = 0; i < n; ++i) product *= a.At(i, i);
  return ReverseBit ? -product : product;
}

long double TMatrix::GetDeterminate_2() const {
  CheckSquare();
  TMatrix a(*this);
  const int32_t n = a.Arow;
  if (n == 0) return 1.0L;
  auto same = [](double u, double v) { return std::abs(u - v) < 1e-15; };
  long double result = 1.0L;
  for (int32_t i = 0; i + 1 < n; ++i) {
    double best_q = 0.0;
    int32_t best = i;
    for (int32_t j = i; j < n; ++j) {
      double s = 0.0;
      for (int32_t k = i; k < n; ++k) s += std::abs(a.At(k, j));
      const double q = std::abs(a.At(i, j)) / s;  // NaN for a zero column: never the best
      if (q > best_q && !same(q, best_q)) {
        best_q = q;
        best = j;
      }
    }
    if (same(best_q, 0.0)) return 0.0L;
    if (best != i) {
      for (int32_t r = 0; r < n; ++r) std::swap(a.At(r, i), a.At(r, best));
      result = -result;
    }
    const double pivot = a.At(i, i);
    if (same(pivot, 0.0)) return 0.0L;
    for (int32_t j = i + 1; j < n; ++j) {
      a.At(i, j) = a.At(i, j) / pivot;
      for (int32_t k = i + 1; k < n; ++k) a.At(k, j) -= a.At(k, i) * a.At(i, j);
    }
    result *= pivot;
  }
  return result * a.At(n - 1, n - 1);
}

}  // namespace cad
