// Storage, editing, searching and ordering of the integer and double tables.

#include "objectlist/core/unilist_errors.h"
#include "objectlist/numbers/gap_sort.h"
#include "objectlist/numbers/number_lists.h"
#include "platform/format.h"

namespace objectlist {

namespace {

// Filled by position: the marker, then the texts for a wrong file, for badly saved data and for a
// failed load. Exchanged texts would still compile.
constexpr NumberListFormat kIntegerList2DFormat = {
    kIntegerList2DMarker, "Diese Datei ist keine gültige Integerlist2D!",
    "Die Daten der IntegerList2D wurden nicht ordnungsgemäß gespeichert.",
    "Beim Laden des Memory-Streams der IntegerListe2D ist ein Fehler aufgetreten."};

constexpr NumberListFormat kDoubleList2DFormat = {
    kDoubleList2DMarker, "Diese Datei ist keine gültige Doublelist2D!",
    "Die Daten der DoubleList2D wurden nicht ordnungsgemäß gespeichert.",
    "Beim Laden des Memory-Streams der DoubleListe2D ist ein Fehler aufgetreten."};

}  // namespace

TIntegerList2D::TIntegerList2D(int32_t CountOfCol)
    : NumberList2D<TIntegerList>(kIntegerList2DFormat, CountOfCol) {}

TDoubleList2D::TDoubleList2D(int32_t CountOfCol)
    : NumberList2D<TDoubleList>(kDoubleList2DFormat, CountOfCol) {}

template <typename Row>
NumberList2D<Row>::~NumberList2D() = default;

template <typename Row>
void NumberList2D<Row>::Clear() {
  FRows.clear(4);
}

// A null row counts as one of the wrong length, so callers need no null test of their own.
template <typename Row>
bool NumberList2D<Row>::has_right_length(const Row* Item) const {
  return Item && Item->GetCount() == FColCount;
}

template <typename Row>
bool NumberList2D<Row>::check_row_length(const Row* Item) const {
  if (has_right_length(Item)) return true;
  ReportValueMessage(platform::Format("Das gegebene Listenelement hat nicht die richtige Länge! ( "
                                      "%d Spalten sind erforderlich)",
                                      {FColCount}),
                     mtError);
  return false;
}

// If the allocation does not succeed, row stays null; that is why Grow's answer is not used and
// callers test the pointer.
template <typename Row>
std::unique_ptr<Row> NumberList2D<Row>::make_row() const {
  std::unique_ptr<Row> row;
  Grow([&] { row = std::make_unique<Row>(); });
  return row;
}

template <typename Row>
std::unique_ptr<Row> NumberList2D<Row>::copy_of(const Row& Item) const {
  std::unique_ptr<Row> row = make_row();
  if (row) {
    // A fresh row keeps duplicates and order as given, so the copy is exact.
    row->ReserveCapacity(Item.GetCount());
    for (int32_t c = 0; c < Item.GetCount(); ++c) {
      // Giving up here frees the partly filled row, so a shortened copy cannot get into the table.
      if (!row->AddEntry(Item.FItems[c])) return nullptr;
    }
  }
  return row;
}

// Puts the row at Index (0..RowCount), or at the end when Index is -1.
template <typename Row>
Row* NumberList2D<Row>::add_row(std::unique_ptr<Row> NewRow, int32_t Index) {
  // Room is made before the row is handed over, so if that fails the table is unchanged and NewRow
  // is freed on return.
  if (!NewRow || !Grow([&] { FRows.make_room_for_one(); })) return nullptr;
  Row* row = NewRow.get();
  FRows.insert(Index < 0 ? GetRowCount() : Index, std::move(NewRow));
  return row;
}

// Adds a copy; Item stays with the caller. The pointer returned belongs to the table and is valid
// as long as the row is in it. A wrong length, a forbidden duplicate or a failed allocation gives
// nullptr.
template <typename Row>
Row* NumberList2D<Row>::NewItem(const Row* Item) {
  if (!check_row_length(Item)) return nullptr;
  if (!FDuplicates && IndexOf_AllColValuesInOneRow(Item) >= 0) return nullptr;
  Row* row = add_row(copy_of(*Item), -1);
  if (!row || !FSorted || FColCount < 1) return row;
  const int32_t last = GetRowCount() - 1;
  const Number key = Item->Get(0);
  for (int32_t i = 0; i < last; ++i) {
    // Column 0 is the key. The new row goes in front of the first larger key, and so behind equal
    // ones: for 2, 5, 5, 8 and a new 5 it moves from index 4 to 3.
    if (FRows[i]->Get(0) > key) {
      FRows.move(last, i);
      break;
    }
  }
  return row;
}

template <typename Row>
Row* NumberList2D<Row>::NewItem() {
  return Insert(GetRowCount());
}

template <typename Row>
Row* NumberList2D<Row>::Insert(int32_t Index, const Row* Item) {
  // A sorted table finds the place itself, so Index is ignored, even one out of range.
  if (FSorted) return NewItem(Item);
  if (!CheckListIndex(Index, GetRowCount())) return nullptr;
  if (!check_row_length(Item)) return nullptr;
  if (!FDuplicates && IndexOf_AllColValuesInOneRow(Item) >= 0) return nullptr;
  return add_row(copy_of(*Item), Index);
}

// Puts in a row of FColCount zeros exactly at Index; neither FSorted nor FDuplicates is consulted.
// NewItem without arguments uses this to append.
template <typename Row>
Row* NumberList2D<Row>::Insert(int32_t Index) {
  if (!CheckListIndex(Index, GetRowCount())) return nullptr;
  std::unique_ptr<Row> row = make_row();
  if (!row) return nullptr;
  if (FColCount > 0) row->ReserveCapacity(FColCount);
  for (int32_t c = 0; c < FColCount; ++c) {
    if (!row->AddEntry(Number{})) return nullptr;
  }
  return add_row(std::move(row), Index);
}

// With DoFree false and a Released given, the row passes to the caller. In the other cases it is
// freed on return, also when DoFree is false but Released is null.
template <typename Row>
bool NumberList2D<Row>::Delete(int32_t Index, bool DoFree, std::unique_ptr<Row>* Released) {
  if (!CheckListIndex(Index, GetRowCount() - 1)) return false;
  std::unique_ptr<Row> row = FRows.take(Index);
  if (!DoFree && Released) *Released = std::move(row);
  return true;
}

template <typename Row>
bool NumberList2D<Row>::Exchange(int32_t Index1, int32_t Index2) {
  if (!CheckListIndex(Index1, GetRowCount() - 1) || !CheckListIndex(Index2, GetRowCount() - 1)) {
    return false;
  }
  FRows.swap(Index1, Index2);
  return true;
}

template <typename Row>
bool NumberList2D<Row>::Move(int32_t CurRowIndex, int32_t NewRowIndex) {
  if (!CheckListIndex(CurRowIndex, GetRowCount() - 1) ||
      !CheckListIndex(NewRowIndex, GetRowCount() - 1)) {
    return false;
  }
  FRows.move(CurRowIndex, NewRowIndex);
  return true;
}

template <typename Row>
int32_t NumberList2D<Row>::IndexOfNumber(int32_t Number_, int32_t ColIndex) const {
  // A column outside the table simply means "not found".
  if (ColIndex < 0 || ColIndex >= FColCount) return -1;
  // The number searched for is an integer in double tables too, so a cell holding 2.5 cannot be
  // found this way.
  const Number wanted = static_cast<Number>(Number_);
  for (int32_t r = 0; r < GetRowCount(); ++r) {
    if (FRows[r]->Get(ColIndex) == wanted) return r;
  }
  return -1;
}

// Removes the first row found, not further ones with the same number.
template <typename Row>
bool NumberList2D<Row>::RemoveByNumber(int32_t Number_, int32_t ColIndex) {
  const int32_t index = IndexOfNumber(Number_, ColIndex);
  return index >= 0 && Delete(index, true);
}

// Compares addresses, not contents: a copy with equal values is not found.
template <typename Row>
int32_t NumberList2D<Row>::IndexOfRow(const Row* RowToSearch) const {
  for (int32_t r = 0; r < GetRowCount(); ++r) {
    if (FRows[r].get() == RowToSearch) return r;
  }
  return -1;
}

template <typename Row>
int32_t NumberList2D<Row>::IndexOf_AllColValuesInOneRow(const Row* Values) const {
  // An empty table answers before the length check, so no message appears there. Past the check,
  // Values has FColCount entries and can be read by column directly.
  if (GetRowCount() == 0 || !check_row_length(Values)) return -1;
  for (int32_t r = 0; r < GetRowCount(); ++r) {
    const Row& row = *FRows[r];
    bool equal = true;
    // Stops at the first column that differs. In a table without columns nothing can differ, so
    // the first row matches.
    for (int32_t c = 0; c < FColCount && equal; ++c) equal = row.Get(c) == Values->FItems[c];
    if (equal) return r;
  }
  return -1;
}

template <typename Row>
bool NumberList2D<Row>::SearchAndReplace(int32_t NumberToReplace_, int32_t NewNumber_,
                                         int32_t ColIndex) {
  // Equal numbers must be refused, or the loop would find the replaced cell again without end.
  if (NumberToReplace_ == NewNumber_) return false;
  bool replaced = false;
  // Each search starts at the top again; cells already replaced no longer match, so every round
  // finds a further row until none is left.
  for (int32_t r = IndexOfNumber(NumberToReplace_, ColIndex); r >= 0;
       r = IndexOfNumber(NumberToReplace_, ColIndex)) {
    FRows[r]->Put(ColIndex, static_cast<Number>(NewNumber_));
    replaced = true;
  }
  return replaced;
}

// Sorts in ascending order by any one column, whereas NewItem places rows by column 0. A column
// outside the table leaves the order untouched. Rows change places by pointer, so row pointers
// held by callers stay valid.
template <typename Row>
void NumberList2D<Row>::DoSortAllItems(int32_t ColIndex) {
  if (ColIndex < 0 || ColIndex >= FColCount) return;
  gap_sort(
      GetRowCount(),
      [&](int32_t a, int32_t b) { return FRows[b]->Get(ColIndex) < FRows[a]->Get(ColIndex); },
      [&](int32_t a, int32_t b) { FRows.swap(a, b); });
}

template <typename Row>
void NumberList2D<Row>::DeleteAllDuplicates() {
  // Goes backwards so that the first of several equal rows stays and a deletion does not shift
  // rows still to be checked.
  for (int32_t r = GetRowCount() - 1; r > 0; --r) {
    if (IndexOf_AllColValuesInOneRow(FRows[r].get()) < r) Delete(r, true);
  }
}

template <typename Row>
bool NumberList2D<Row>::ReserveCapacity(int32_t NewItemCount_ToReserve) {
  if (NewItemCount_ToReserve < 1) return false;
  return Grow([&] { FRows.reserve_free(NewItemCount_ToReserve); });
}

template <typename Row>
void NumberList2D<Row>::Assign(const NumberList2D* Source) {
  if (Source == this) return;  // clearing first would lose the very rows to copy
  Clear();
  if (!Source) return;
  // Must come before the rows are added, because NewItem refuses rows whose length differs from
  // FColCount. A null Source, by contrast, empties the table and keeps its column count.
  FColCount = Source->FColCount;
  ReserveCapacity(Source->GetRowCount());
  // NewItem copies each row and applies this table's own sorting and duplicate settings, which are
  // not taken from Source.
  for (int32_t r = 0; r < Source->GetRowCount(); ++r) NewItem(Source->FRows[r].get());
}

// Answers zero for an index out of range, which looks the same as a stored zero.
template <typename Row>
typename NumberList2D<Row>::Number NumberList2D<Row>::Get(int32_t RowIndex,
                                                          int32_t ColIndex) const {
  if (!CheckListIndex(ColIndex, FColCount - 1) || !CheckListIndex(RowIndex, GetRowCount() - 1)) {
    return Number{};
  }
  return FRows[RowIndex]->Get(ColIndex);
}

template <typename Row>
bool NumberList2D<Row>::Put(int32_t RowIndex, int32_t ColIndex, Number Value) {
  if (!CheckListIndex(ColIndex, FColCount - 1) || !CheckListIndex(RowIndex, GetRowCount() - 1)) {
    return false;
  }
  return FRows[RowIndex]->Put(ColIndex, Value);
}

// The row still belongs to the table; the caller must not free it, and the pointer ends with the
// row's deletion or replacement.
template <typename Row>
Row* NumberList2D<Row>::GetRow(int32_t RowIndex) const {
  if (!CheckListIndex(RowIndex, GetRowCount() - 1)) return nullptr;
  return FRows[RowIndex].get();
}

// Item is emptied only on success; after a refusal the caller still owns the row. The row replaced
// is freed, which invalidates pointers to it. Order and duplicates are not checked here.
template <typename Row>
bool NumberList2D<Row>::PutRow(int32_t RowIndex, std::unique_ptr<Row>& Item) {
  if (!CheckListIndex(RowIndex, GetRowCount() - 1)) return false;
  if (!check_row_length(Item.get())) return false;
  FRows[RowIndex] = std::move(Item);
  return true;
}

// The two row types the bodies in this source file are built for; a further one must be added here
// to link elsewhere.
template class NumberList2D<TIntegerList>;
template class NumberList2D<TDoubleList>;

}  // namespace objectlist
