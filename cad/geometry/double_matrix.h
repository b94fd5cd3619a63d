#pragma once
// TMatrix: a dense, resizable matrix of doubles with shape editing, arithmetic, sub-block
// copies, inversion, triangular and Cholesky solvers, determinants and a stream format.
//
// Public element positions are 1-based with the column first: (x, y) = (column, row).
// A vector (right-hand side, solution) is a matrix of one column.
//
// Stream format (little-endian): 03 "MME", uint16 9554, uint16 257, int32 columns, int32 rows,
// then the elements as doubles row by row.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/format_settings.h"

namespace platform {
class TStream;
}

namespace cad {

class TStringGrid;

class TMatrix {
 public:
  // A matrix of x columns and y rows, all 0 (negative sizes count as 0).
  TMatrix(int32_t x, int32_t y);

  int32_t GetColCount() const { return Acol; }
  int32_t GetRowCount() const { return Arow; }

  // Reshapes to x columns and y rows; every element becomes 0.
  void RecreateMatrix(int32_t x, int32_t y);
  // 0 outside the matrix.
  double getvalues(int32_t x, int32_t y) const;
  // Does nothing outside the matrix.
  void setvalues(int32_t x, int32_t y, double value);

  // The exchanges do nothing when a position lies outside the matrix.
  void Exchange(int32_t x, int32_t y, int32_t x2, int32_t y2);
  void ExchangeRows(int32_t y1, int32_t y2);
  void ExchangeCols(int32_t x1, int32_t x2);

  void AddRow();
  void AddCOl();
  // Inserts a zero row (column) before x; a position outside the matrix changes nothing.
  void InsertRow(int32_t x);
  void InsertCol(int32_t x);
  void DeleteRow(int32_t x);
  void DeleteCol(int32_t x);
  // Removes the inclusive range between the two indices, in either order; indices beyond the
  // matrix are ignored.
  void DeleteRows(int32_t StartDelIndex, int32_t EndDelIndex);
  void DeleteCols(int32_t StartDelIndex, int32_t EndDelIndex);
  void CopyFromMatrix(const TMatrix& z);

  // 0 zeros, 1 identity pattern, 2 numbers 1.. row by row, 3 the same counting down,
  // 4 and 5 random whole numbers 0..ColCount*RowCount-1; other modes do nothing.
  void FillMatrix(int32_t mode);
  // Mode 0 zeros row Row_; other modes do nothing.
  void FillRow(int32_t mode, int32_t Row_);
  void FillMatrixWithValue(double z);

  // EMathError "Appliyng Matrix Not Same Size" when the shapes differ.
  void AddMatrix(const TMatrix& m);
  void SubMatrix(const TMatrix& m);
  void MulMatrixPerDouble(double z);
  // EDivByZero when z is 0 or not a number; nothing changes then.
  void DivMatrixPerDouble(double z);
  // Self := s × t; EMathError when s.ColCount ≠ t.RowCount. Self may be s or t.
  void MulMatrix(const TMatrix& s, const TMatrix& t);

  // Copies columns x..x1 and rows y..y1 into A (created or reshaped as needed);
  // EAssertionFailed "index out of bounds in TMatrix.TakeMatrixPart" for a block outside Self.
  void TakeMatrixPart(int32_t x, int32_t y, int32_t x1, int32_t y1,
                      std::unique_ptr<TMatrix>& A) const;
  // Copies the same block into A starting at column v, row w of A; v1 and w1 are not used.
  // Elements that fall outside either matrix are skipped.
  void TakePartsOfMatrixPart(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t v, int32_t w,
                             int32_t v1, int32_t w1, TMatrix& A) const;
  // Copies (adds) A into Self with A's first element at column x, row y; what lies outside
  // Self is cut off.
  void PlaceMatrixPart(const TMatrix& A, int32_t x, int32_t y);
  void AddAndPlaceMatrixPart(const TMatrix& A, int32_t x, int32_t y);

  // Inverses in place (without and with partial pivoting). EMathError "Matrix Not Square."
  // for a non-square matrix and "Null-Wert in der Matrixdiagonalen " + step for a zero pivot;
  // Self is then unchanged.
  void InvertMatrix();
  void InvertMatrix_LongWay();

  // Solve Self × x = V1 into LoesV (reshaped to one column). Self is overwritten by its
  // factors. A zero pivot raises EMathError "Null-Wert in der Matrixdiagonalen " + step.
  void DreieckSolve(const TMatrix& V1, TMatrix& LoesV);
  void DreieckSolve_WithPivot(const TMatrix& V1, TMatrix& LoesV);

  // Cholesky factor in place (lower triangle L, upper Lᵀ); EMathError
  // "Die Matrix ist singulär und kann nicht zerlegt werden" for a failing column.
  void CholeskyPreparation();
  // Decomposes Self and, when V1 is given, solves into LoesV. ProgressHandle is not used.
  void CholeskySolve(const TMatrix* V1, TMatrix& LoesV, uintptr_t ProgressHandle = 0);
  // Solves with a factor already in Self; nothing when V1 is null.
  void CholeskyExecution(const TMatrix* V1, TMatrix& LoesV);

  // Determinants of a square matrix, computed on a copy; EMathError "Matrix Not Square."
  // otherwise.
  long double GetDeterminante() const;
  long double GetDeterminate_2() const;

  void SaveToStream(platform::TStream& AStream) const;
  // Exception "Wrong signature of matrix", "Wrong header of matrix", "Version of file not
  // supported"; EReadError for a truncated stream. Self is unchanged on any failure.
  void LoadFromStream(platform::TStream& AStream);
  void SaveToFile(const std::string& Name) const;
  void LoadFromFile(const std::string& Name);

  // Sizes Grid to ColCount + x columns and RowCount + y rows and writes every element as
  // fixed-point text (5 significant digits, 8 decimals) from cell (x, y) on; nothing when
  // Grid is null.
  void FillGridWithMatrix(
      TStringGrid* Grid, int32_t x, int32_t y,
      const platform::TFormatSettings& Settings = platform::TFormatSettings::Invariant()) const;

  // Element in 0-based row r and column c; no range check.
  double& At(int32_t r, int32_t c) { return AItems[Index(r, c)]; }
  double At(int32_t r, int32_t c) const { return AItems[Index(r, c)]; }

 private:
  size_t Index(int32_t r, int32_t c) const {
    return static_cast<size_t>(c) * static_cast<size_t>(Arow) + static_cast<size_t>(r);
  }
  bool Contains(int32_t x, int32_t y) const { return x >= 1 && x <= Acol && y >= 1 && y <= Arow; }
  void CheckSquare() const;
  // Inserts a zero row before 0-based row r0 (r0 = Arow appends).
  void InsertRowAt(int32_t r0);
  void Decompose(const TMatrix& V1, TMatrix& LoesV, bool WithPivot);

  int32_t Acol = 0;
  int32_t Arow = 0;
  // Column by column: element (row r, column c) at c * Arow + r.
  std::vector<double> AItems;
};

// The id of the registered message "MATRIX_INCALC", registered at program start.
uint32_t MatrixInCalcMessage();

}  // namespace cad
