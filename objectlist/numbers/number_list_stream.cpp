// The stream blocks of the number lists: marker byte, then the body, little endian.
// Every count read is checked against the bytes left before anything is reserved.

#include "objectlist/core/unilist_errors.h"
#include "objectlist/numbers/number_lists.h"

namespace objectlist {

namespace {

// Bytes one entry takes in a block.
constexpr int32_t entry_size(int32_t*) {
  return 4;
}
constexpr int32_t entry_size(double*) {
  return 8;
}
constexpr int32_t entry_size(TIntDbl*) {
  return 16;
}
template <typename Entry>
constexpr int32_t kEntrySize = entry_size(static_cast<Entry*>(nullptr));

void write_entry(platform::TStream& s, int32_t v) {
  s.WriteValue(v);
}
void write_entry(platform::TStream& s, double v) {
  s.WriteValue(v);
}
void write_entry(platform::TStream& s, const TIntDbl& v) {
  s.WriteValue(v.IntValue);
  s.WriteValue(int32_t{0});  // padding of the stored record
  s.WriteValue(v.DblValue);
}

void read_entry(platform::TStream& s, int32_t& v) {
  v = s.ReadValue<int32_t>();
}
void read_entry(platform::TStream& s, double& v) {
  v = s.ReadValue<double>();
}
void read_entry(platform::TStream& s, TIntDbl& v) {
  v.IntValue = s.ReadValue<int32_t>();
  s.ReadValue<int32_t>();
  v.DblValue = s.ReadValue<double>();
}

// A count read from the stream that the bytes left cannot hold: the block is corrupt.
int32_t read_count(platform::TStream& s, int64_t min_bytes_each) {
  const int32_t n = s.ReadValue<int32_t>();
  if (n < 0 || n > s.Remaining() / min_bytes_each) {
    throw platform::EReadError("Stream read error");
  }
  return n;
}

}  // namespace

void TCustomNumberList::BeginBlock(platform::TStream& mStream, bool SetStreamSizeBeforeStart) {
  if (SetStreamSizeBeforeStart) {
    const int64_t pos = mStream.GetPosition();
    mStream.SetSize(mStream.GetSize() + GetSaveSize());
    mStream.SetPosition(pos);
  }
  mStream.WriteValue(FFormat.Marker);
}

bool TCustomNumberList::ReadBlock(const std::function<void()>& Reader) {
  LoadingScope loading(*this);
  // A list error raised inside keeps its text; anything else (the stream ended early, a
  // corrupt count) gets the class's text.
  std::string text;
  try {
    Reader();
    return true;
  } catch (const EUniListError& e) {
    text = e.what();
  } catch (const std::exception&) {
    text = FFormat.BlockText;
  }
  Clear();
  ReportLoadSaveError<EUniListReadError>(text);
  return false;
}

// ---- one-dimensional lists ----

template <typename Entry>
int32_t NumberList1D<Entry>::GetSaveSize() const {
  return 5 + kEntrySize<Entry> * GetCount();
}

template <typename Entry>
void NumberList1D<Entry>::SaveTo_MemoryStream(platform::TStream& mStream,
                                              bool SetStreamSizeBeforeStart) {
  BeginBlock(mStream, SetStreamSizeBeforeStart);
  mStream.WriteValue(GetCount());
  for (int32_t i = 0; i < GetCount(); ++i) write_entry(mStream, FItems[i]);
}

template <typename Entry>
void NumberList1D<Entry>::read_body(platform::TStream& mStream) {
  const int32_t n = read_count(mStream, kEntrySize<Entry>);
  // Entries join those present through the list's own add, so its flags apply.
  FItems.reserve_free(n);
  for (int32_t i = 0; i < n; ++i) {
    Entry e{};
    read_entry(mStream, e);
    AddEntry(e);
  }
}

template <typename Entry>
bool NumberList1D<Entry>::LoadFrom_MemoryStream(platform::TStream& mStream) {
  return ReadBlock([&] { read_body(mStream); });
}

template int32_t NumberList1D<int32_t>::GetSaveSize() const;
template int32_t NumberList1D<double>::GetSaveSize() const;
template int32_t NumberList1D<TIntDbl>::GetSaveSize() const;
template void NumberList1D<int32_t>::SaveTo_MemoryStream(platform::TStream&, bool);
template void NumberList1D<double>::SaveTo_MemoryStream(platform::TStream&, bool);
template void NumberList1D<TIntDbl>::SaveTo_MemoryStream(platform::TStream&, bool);
template void NumberList1D<int32_t>::read_body(platform::TStream&);
template void NumberList1D<double>::read_body(platform::TStream&);
template void NumberList1D<TIntDbl>::read_body(platform::TStream&);
template bool NumberList1D<int32_t>::LoadFrom_MemoryStream(platform::TStream&);
template bool NumberList1D<double>::LoadFrom_MemoryStream(platform::TStream&);
template bool NumberList1D<TIntDbl>::LoadFrom_MemoryStream(platform::TStream&);

// ---- tables ----

template <typename Row>
int32_t NumberList2D<Row>::GetSaveSize() const {
  int32_t size = 11;
  for (int32_t r = 0; r < GetRowCount(); ++r) size += FRows[r]->GetSaveSize();
  return size;
}

template <typename Row>
void NumberList2D<Row>::SaveTo_MemoryStream(platform::TStream& mStream,
                                            bool SetStreamSizeBeforeStart) {
  BeginBlock(mStream, SetStreamSizeBeforeStart);
  mStream.WriteValue(FColCount);
  mStream.WriteValue(uint8_t{FSorted});
  mStream.WriteValue(uint8_t{FDuplicates});
  mStream.WriteValue(GetRowCount());
  for (int32_t r = 0; r < GetRowCount(); ++r) FRows[r]->SaveTo_MemoryStream(mStream, false);
}

template <typename Row>
bool NumberList2D<Row>::LoadFrom_MemoryStream(platform::TStream& mStream) {
  // The table replaces what the list held.
  Clear();
  return ReadBlock([&] { read_table(mStream); });
}

template <typename Row>
void NumberList2D<Row>::read_table(platform::TStream& mStream) {
  constexpr int64_t kNumberSize = kEntrySize<Number>;
  const int32_t col_count = mStream.ReadValue<int32_t>();
  if (col_count < 0) throw platform::EReadError("Stream read error");
  const bool sorted = mStream.ReadValue<uint8_t>() != 0;
  const bool duplicates = mStream.ReadValue<uint8_t>() != 0;
  // Every row holds its marker, its count and exactly col_count numbers.
  const int32_t row_count = read_count(mStream, 5 + kNumberSize * col_count);
  // Built aside and taken over only when whole.
  SlotArray<std::unique_ptr<Row>> rows;
  rows.reserve_free(row_count);
  for (int32_t r = 0; r < row_count; ++r) {
    mStream.ReadValue<uint8_t>();  // the row's marker; the table decides the row class
    auto row = std::make_unique<Row>();
    row->read_body(mStream);
    // A shorter row would let Get and Put run past its end.
    if (row->GetCount() != col_count) throw platform::EReadError("Stream read error");
    rows.insert(r, std::move(row));
  }
  FColCount = col_count;
  FSorted = sorted;
  FDuplicates = duplicates;
  FRows = std::move(rows);
}

template int32_t NumberList2D<TIntegerList>::GetSaveSize() const;
template int32_t NumberList2D<TDoubleList>::GetSaveSize() const;
template void NumberList2D<TIntegerList>::SaveTo_MemoryStream(platform::TStream&, bool);
template void NumberList2D<TDoubleList>::SaveTo_MemoryStream(platform::TStream&, bool);
template bool NumberList2D<TIntegerList>::LoadFrom_MemoryStream(platform::TStream&);
template bool NumberList2D<TDoubleList>::LoadFrom_MemoryStream(platform::TStream&);
template void NumberList2D<TIntegerList>::read_table(platform::TStream&);
template void NumberList2D<TDoubleList>::read_table(platform::TStream&);

}  // namespace objectlist
