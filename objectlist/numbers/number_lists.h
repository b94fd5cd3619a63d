#pragma once
// The number lists of the object-list layer: growable lists of integers, doubles and
// integer/double pairs, and tables of integer or double rows with a fixed column count.
// Each can keep itself sorted, can refuse duplicate keys, and writes itself as a block
// (a marker byte, then the body) into the object-list stream or into a small file of its own.
//
// Errors follow the layer's rule (unilist_errors.h): index errors through CheckListIndex,
// load and save errors through the load/save switch, a row of the wrong length in a table as
// a value message. A failed operation answers false, -1, 0 or nullptr.

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>

#include "objectlist/core/slot_array.h"
#include "objectlist/core/unilist_types.h"
#include "platform/stream.h"

namespace objectlist {

// Block markers, by which the reader of a surrounding stream decides what follows.
inline constexpr uint8_t kIntegerListMarker = 21;
inline constexpr uint8_t kIntegerList2DMarker = 22;
inline constexpr uint8_t kIntegerDoubleListMarker = 23;
inline constexpr uint8_t kDoubleListMarker = 24;
inline constexpr uint8_t kDoubleList2DMarker = 25;

// Marker and messages of one list class in the stream and file format.
struct NumberListFormat {
  uint8_t Marker;
  const char* NotValidText;  // the file holds a block of another class
  const char* SaveText;      // writing the file failed
  const char* BlockText;     // reading the block failed
};

class TCustomNumberList {
 public:
  TCustomNumberList(const TCustomNumberList&) = delete;
  TCustomNumberList& operator=(const TCustomNumberList&) = delete;
  virtual ~TCustomNumberList() = default;

  // Orders the list ascending by its key.
  virtual void Sort() = 0;
  // Removes every entry whose key occurs earlier in the list.
  virtual void DeleteAllDuplicates() = 0;
  virtual void Clear() = 0;

  // Writing true sorts (every time); the order is not kept up when entries are changed.
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool Value);
  // Writing false removes the duplicates present now; new duplicate keys are then refused.
  bool GetDuplicates() const { return FDuplicates; }
  void SetDuplicates(bool Value);

  // Size in bytes of the block that SaveTo_MemoryStream writes.
  virtual int32_t GetSaveSize() const = 0;
  // Writes the block at the stream's position; SetStreamSizeBeforeStart first enlarges the
  // stream by GetSaveSize so that the writes need no reallocation.
  virtual void SaveTo_MemoryStream(platform::TStream& mStream, bool SetStreamSizeBeforeStart) = 0;
  // Reads a block body; the marker byte has already been consumed by the caller. False after
  // a failure, which has been reported and has left the list empty.
  virtual bool LoadFrom_MemoryStream(platform::TStream& mStream) = 0;

  // File: uint16 version 1, then one block of this class.
  bool SaveTo_File(const std::string& FileName);
  bool LoadFrom_File(const std::string& FileName);

  // The block marker and the messages of this class.
  const NumberListFormat& ListFormat() const { return FFormat; }

 protected:
  explicit TCustomNumberList(const NumberListFormat& Format) : FFormat(Format) {}
  // Brackets loading; the integer list keeps its busy state with it.
  virtual void SetLoading(bool /*Loading*/) {}
  // Runs a step that enlarges storage; when it cannot, reports that as a list error.
  template <typename Step>
  static bool Grow(Step&& step) {
    try {
      step();
      return true;
    } catch (const std::bad_alloc&) {
    }
    ReportCannotGrow();
    return false;
  }
  static void ReportCannotGrow();
  // Writes the marker after sizing the stream when asked to.
  void BeginBlock(platform::TStream& mStream, bool SetStreamSizeBeforeStart);
  // Runs a block reader; any failure empties the list and is reported by the load/save rule.
  bool ReadBlock(const std::function<void()>& Reader);

  class LoadingScope {
   public:
    explicit LoadingScope(TCustomNumberList& List) : list_(List) { list_.SetLoading(true); }
    ~LoadingScope() { list_.SetLoading(false); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

   private:
    TCustomNumberList& list_;
  };

  bool FSorted = false;
  bool FDuplicates = true;

 private:
  const NumberListFormat& FFormat;
};

struct TIntDbl {
  int32_t IntValue = 0;
  double DblValue = 0.0;
  bool operator==(const TIntDbl&) const = default;
};

// The key by which an entry is sorted, searched and tested for duplicates.
template <typename Entry>
struct NumberEntryKey;
template <>
struct NumberEntryKey<int32_t> {
  using Key = int32_t;
  static Key Of(int32_t e) { return e; }
  static void Set(int32_t& e, Key k) { e = k; }
};
template <>
struct NumberEntryKey<double> {
  using Key = double;
  static Key Of(double e) { return e; }
  static void Set(double& e, Key k) { e = k; }
};
template <>
struct NumberEntryKey<TIntDbl> {
  using Key = int32_t;
  static Key Of(const TIntDbl& e) { return e.IntValue; }
  static void Set(TIntDbl& e, Key k) { e.IntValue = k; }
};

template <typename Row>
class NumberList2D;

// What the three one-dimensional lists share; each list names its own adding, finding and
// replacing operations on top of it. Every comparison is exact; every search is linear from 0.
template <typename Entry>
class NumberList1D : public TCustomNumberList {
 public:
  using EntryType = Entry;
  using Key = typename NumberEntryKey<Entry>::Key;

  ~NumberList1D() override;

  int32_t GetCount() const { return FItems.count(); }
  // Slots held; grows by 4 while at most 15 entries are held, then by 8.
  int32_t GetCapacity() const { return FItems.capacity(); }

  void Clear() override;
  bool Delete(int32_t Index);
  bool Exchange(int32_t Index1, int32_t Index2);
  bool Move(int32_t CurIndex, int32_t NewIndex);
  // False for a value below 1 or when the storage cannot grow.
  bool ReserveCapacity(int32_t NewItemCount_ToReserve);
  void ResetAllCapacity();

  // Out of range: index error, and 0 (a zeroed entry).
  Entry Get(int32_t Index) const;
  bool Put(int32_t Index, Entry Value);

  void Sort() override;
  void DeleteAllDuplicates() override;

  int32_t GetSaveSize() const override;
  void SaveTo_MemoryStream(platform::TStream& mStream, bool SetStreamSizeBeforeStart) override;
  bool LoadFrom_MemoryStream(platform::TStream& mStream) override;

 protected:
  NumberList1D(const NumberListFormat& Format, int32_t SlotsKeptByClear)
      : TCustomNumberList(Format), FSlotsKeptByClear(SlotsKeptByClear) {}

  bool AddEntry(Entry Value);
  bool InsertEntry(int32_t Index, Entry Value);
  int32_t IndexOfKey(Key K) const;
  int32_t RemoveKey(Key K);
  bool ReplaceKey(Key Old, Key New);
  void AssignEntries(const NumberList1D* Source);
  // Ascending when OutOfOrder(earlier, later) says the earlier must go behind.
  void SortBy(const std::function<bool(const Entry&, const Entry&)>& OutOfOrder);

  // Notifications for the integer list; the other lists ignore them.
  virtual void Changed() {}
  virtual void ItemAdded(int32_t /*Index*/) {}
  virtual bool AllowDeleting(int32_t /*Index*/) { return true; }
  virtual void ClearStarting() {}

  SlotArray<Entry> FItems;

 private:
  template <typename Row>
  friend class NumberList2D;

  bool grow_for_one();
  // Reads the block body; throws on any failure.
  void read_body(platform::TStream& mStream);

  int32_t FSlotsKeptByClear;
};

extern template class NumberList1D<int32_t>;
extern template class NumberList1D<double>;
extern template class NumberList1D<TIntDbl>;

class TIntegerList;
using TNewItemEvent = std::function<void(TIntegerList* Sender, int32_t Index)>;
using TDeletingEvent = std::function<void(TIntegerList* Sender, int32_t Index, bool& Allow)>;
// True when Item1 must come after Item2.
using TILICustomSortProc = bool (*)(int32_t Item1, int32_t Item2, int32_t Param);

class TIntegerList : public NumberList1D<int32_t> {
 public:
  TIntegerList();
  // Fires no event: a listener may be the list's owner, already half destroyed.
  ~TIntegerList() override;

  // Fires only while the list is ready: after a number was stored, deleted, moved, exchanged,
  // put or replaced; never for Clear, Sort, Assign or reading a block.
  std::function<void(TIntegerList* Sender)> OnChange;
  // Fires in every state right after Count was raised, before a sorted list moves the entry.
  TNewItemEvent OnNewItem;
  // Fires before Delete (Allow false cancels it) and for every entry in Clear (answer ignored).
  TDeletingEvent OnDeleting;

  TUniListStatus GetListStatus() const { return FListStatus; }

  bool NewItem(int32_t Number_);
  bool Insert(int32_t Index, int32_t Number_);
  int32_t IndexOfNumber(int32_t Number_) const { return IndexOfKey(Number_); }
  int32_t Remove(int32_t Number_) { return RemoveKey(Number_); }
  bool SearchAndReplace(int32_t NumberToReplace_, int32_t NewNumber_);
  void Assign(const TIntegerList* Source) { AssignEntries(Source); }
  void CustomSort(TILICustomSortProc ILICustomSortProc, int32_t Param);
  // Same count and equal numbers in the same order.
  bool CompareList(const TIntegerList& ListToCompare) const;

 protected:
  void Changed() override;
  void ItemAdded(int32_t Index) override;
  bool AllowDeleting(int32_t Index) override;
  void ClearStarting() override;
  void SetLoading(bool Loading) override;

 private:
  TUniListStatus FListStatus = lsCreating;
  int32_t FLoadingDepth = 0;
};

class TDoubleList : public NumberList1D<double> {
 public:
  TDoubleList();

  bool NewItem(double Number_) { return AddEntry(Number_); }
  bool Insert(int32_t Index, double Number_) { return InsertEntry(Index, Number_); }
  int32_t IndexOfNumber(double Number_) const { return IndexOfKey(Number_); }
  int32_t Remove(double Number_) { return RemoveKey(Number_); }
  bool SearchAndReplace(double NumberToReplace_, double NewNumber_) {
    return ReplaceKey(NumberToReplace_, NewNumber_);
  }
  void Assign(const TDoubleList* Source) { AssignEntries(Source); }
};

// Pairs keyed by IntValue; Clear releases the whole storage.
class TIntegerDoubleList : public NumberList1D<TIntDbl> {
 public:
  TIntegerDoubleList();

  bool NewItem(int32_t IntValue, double DblValue) { return AddEntry({IntValue, DblValue}); }
  bool Insert(int32_t Index, int32_t IntValue, double DblValue) {
    return InsertEntry(Index, {IntValue, DblValue});
  }
  int32_t IndexOfIntValue(int32_t IntValue) const { return IndexOfKey(IntValue); }
  int32_t RemoveByIntValue(int32_t IntValue) { return RemoveKey(IntValue); }
  bool SearchAndReplaceIntValue(int32_t IntValueToReplace, int32_t NewIntValue) {
    return ReplaceKey(IntValueToReplace, NewIntValue);
  }
  void Assign(const TIntegerDoubleList* Source) { AssignEntries(Source); }
  // Sets DblValue of the first pair with that IntValue; false when there is none.
  bool EditDblValue(int32_t IntValue, double NewDblValue);
  // Descending exchanges equal keys too, so their order is not kept.
  void SortByIntegerValues(bool SortDirection_Forward);
  void SortByDoubleValues(bool SortDirection_Forward);
};

// A table of rows, each a Row list of exactly ColCount numbers. Duplicates compare whole rows;
// the order looks at one column (column 0 for Sorted). The table owns its rows.
template <typename Row>
class NumberList2D : public TCustomNumberList {
 public:
  using Number = typename Row::EntryType;

  ~NumberList2D() override;

  int32_t GetColCount() const { return FColCount; }
  int32_t GetRowCount() const { return FRows.count(); }

  void Clear() override;
  // Appends a copy of Item's numbers; nullptr for a row of the wrong length or, without
  // duplicates, for a row equal to one present.
  Row* NewItem(const Row* Item);
  // Appends a row of ColCount zeros; no duplicate test, no ordering.
  Row* NewItem();
  Row* Insert(int32_t Index, const Row* Item);
  Row* Insert(int32_t Index);
  // DoFree false hands the row to *Released (freed when Released is nullptr).
  bool Delete(int32_t Index, bool DoFree = true, std::unique_ptr<Row>* Released = nullptr);
  bool Exchange(int32_t Index1, int32_t Index2);
  bool Move(int32_t CurRowIndex, int32_t NewRowIndex);

  // -1 also for a column outside the table (without a message).
  int32_t IndexOfNumber(int32_t Number_, int32_t ColIndex) const;
  bool RemoveByNumber(int32_t Number_, int32_t ColIndex);
  // The index of that very row list, else -1.
  int32_t IndexOfRow(const Row* RowToSearch) const;
  int32_t IndexOf_AllColValuesInOneRow(const Row* Values) const;
  bool SearchAndReplace(int32_t NumberToReplace_, int32_t NewNumber_, int32_t ColIndex);
  void DoSortAllItems(int32_t ColIndex);
  void Sort() override { DoSortAllItems(0); }
  void DeleteAllDuplicates() override;
  bool ReserveCapacity(int32_t NewItemCount_ToReserve);
  void Assign(const NumberList2D* Source);

  // The column is checked first, then the row; out of range reads 0.
  Number Get(int32_t RowIndex, int32_t ColIndex) const;
  bool Put(int32_t RowIndex, int32_t ColIndex, Number Value);
  Row* GetRow(int32_t RowIndex) const;
  // Takes Item itself (Item becomes empty) when it has the right length; the displaced row
  // is freed. On refusal Item stays the caller's.
  bool PutRow(int32_t RowIndex, std::unique_ptr<Row>& Item);

  int32_t GetSaveSize() const override;
  void SaveTo_MemoryStream(platform::TStream& mStream, bool SetStreamSizeBeforeStart) override;
  // Replaces the whole table, its column count and flags with the block's.
  bool LoadFrom_MemoryStream(platform::TStream& mStream) override;

 protected:
  NumberList2D(const NumberListFormat& Format, int32_t CountOfCol)
      : TCustomNumberList(Format), FColCount(CountOfCol) {}

 private:
  bool has_right_length(const Row* Item) const;
  bool check_row_length(const Row* Item) const;
  std::unique_ptr<Row> make_row() const;
  Row* add_row(std::unique_ptr<Row> NewRow, int32_t Index);
  std::unique_ptr<Row> copy_of(const Row& Item) const;
  // Reads the block body; throws on any failure.
  void read_table(platform::TStream& mStream);

  int32_t FColCount;
  SlotArray<std::unique_ptr<Row>> FRows;
};

extern template class NumberList2D<TIntegerList>;
extern template class NumberList2D<TDoubleList>;

class TIntegerList2D : public NumberList2D<TIntegerList> {
 public:
  explicit TIntegerList2D(int32_t CountOfCol = 0);
};

class TDoubleList2D : public NumberList2D<TDoubleList> {
 public:
  explicit TDoubleList2D(int32_t CountOfCol = 0);
};

}  // namespace objectlist
