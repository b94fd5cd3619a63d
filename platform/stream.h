#pragma once
// Byte streams with the semantics the object-list layer and its readers rely on:
// Read answers how many bytes it could read, ReadBuffer insists on the full count and
// raises EReadError otherwise. TMemoryStream holds its bytes in a vector, TFileStream
// wraps a file descriptor.

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/byte_reader.h"

namespace platform {

// Fixed-size fields written little endian one after another from a place in memory, so that a
// record's header reaches a memory stream as plain stores instead of one call per field.
class FieldWriter {
 public:
  explicit FieldWriter(uint8_t* At) : at_(At) {}
  template <typename T>
  FieldWriter& put(const T& Value) {
    const std::array<uint8_t, sizeof(T)> bytes = ToLittleEndian<T>(Value);
    std::memcpy(at_, bytes.data(), sizeof(T));
    at_ += sizeof(T);
    return *this;
  }
  uint8_t* end() const { return at_; }

 private:
  uint8_t* at_;
};

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
 public:
  virtual ~TStream() = default;

  // Reads up to Count bytes; answers the number read (0 at the end).
  virtual int64_t Read(void* Buffer, int64_t Count) = 0;
  // Writes Count bytes; answers the number written.
  virtual int64_t Write(const void* Buffer, int64_t Count) = 0;
  // Answers the new position.
  virtual int64_t Seek(int64_t Offset, TSeekOrigin Origin) = 0;
  virtual int64_t GetSize();
  virtual void SetSize(int64_t NewSize) = 0;

  int64_t GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(int64_t Pos) { Seek(Pos, TSeekOrigin::soBeginning); }
  // Bytes between the position and the end; what every count read from a stream is checked against.
  int64_t Remaining() { return GetSize() - GetPosition(); }

  // Exact-count forms: EReadError ("Stream read error") / EWriteError ("Stream write error").
  void ReadBuffer(void* Buffer, int64_t Count);
  void WriteBuffer(const void* Buffer, int64_t Count);
  // Copies Count bytes from Source's position; Count 0 copies the whole of Source from its start.
  int64_t CopyFrom(TStream& Source, int64_t Count);

  // Little-endian fixed-size values, each as ReadBuffer/WriteBuffer would read and write them,
  // decoded and encoded by the byte reader whatever the host's byte order. A plain memory
  // stream is read and written in place, without a virtual call per value (below).
  template <typename T>
  T ReadValue();
  template <typename T>
  void WriteValue(const T& v);
  // ReadValue for any stream, out of the way of the memory stream's inline path.
  template <typename T>
  [[gnu::noinline]] T ReadValueGenerally();

  // The next Scratch.size() bytes for reading field by field, taken with one bounds check:
  // viewed in place in a plain memory stream, otherwise read into Scratch. Fewer bytes left
  // raise EReadError as ReadBuffer does. The view lasts until the stream is next changed.
  ByteReader ReadFields(std::span<uint8_t> Scratch);
  // N bytes of fields, put by Fill(FieldWriter&): straight into a plain memory stream's bytes,
  // otherwise gathered first and written as one block. Fill puts exactly N bytes.
  template <size_t N, typename Fill>
  void WriteFields(const Fill& fill);

 private:
  // Whether this is exactly a TMemoryStream (below).
  bool is_plain_memory_stream() const;
};

// For the in-place helpers of TMemoryStream below: UBSan checks the object's type where they
// are called, a member call on a TMemoryStream; checking it again at every access to the bytes
// and the position inside them took about a tenth of reading or writing a list.
#define PLATFORM_TYPE_CHECKED_BY_CALLER __attribute__((no_sanitize("vptr")))

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
  int64_t GetSize() override { return static_cast<int64_t>(data_.size()); }
  void SetSize(int64_t NewSize) override;

  void Clear();
  uint8_t* Memory() { return data_.data(); }
  const std::vector<uint8_t>& Bytes() const { return data_; }
  std::vector<uint8_t>& Bytes() { return data_; }

  // ReadBuffer and WriteBuffer inline, for the values and fields of TStream; a short read
  // goes the general way, which reads what is there and raises.
  PLATFORM_TYPE_CHECKED_BY_CALLER void read_in_place(uint8_t* Buffer, int64_t Count) {
    if (!has_left(static_cast<size_t>(Count))) return ReadBuffer(Buffer, Count);
    std::memcpy(Buffer, data_.data() + pos_, static_cast<size_t>(Count));
    pos_ += Count;
  }
  PLATFORM_TYPE_CHECKED_BY_CALLER void write_in_place(const uint8_t* Buffer, size_t Count) {
    std::memcpy(room_in_place(Count), Buffer, Count);
  }
  // The next Count bytes to be written in place, the stream grown as far as needed; the
  // position moves past them.
  PLATFORM_TYPE_CHECKED_BY_CALLER uint8_t* room_in_place(size_t Count) {
    const size_t end = static_cast<size_t>(pos_) + Count;
    if (end > data_.size()) data_.resize(end);
    uint8_t* at = data_.data() + pos_;
    pos_ = static_cast<int64_t>(end);
    return at;
  }
  // Whether Count bytes are left; the position may lie past the end after a seek.
  PLATFORM_TYPE_CHECKED_BY_CALLER bool has_left(size_t Count) const {
    return static_cast<size_t>(pos_) <= data_.size() &&
           Count <= data_.size() - static_cast<size_t>(pos_);
  }
  template <typename T>
  PLATFORM_TYPE_CHECKED_BY_CALLER T read_value_in_place() {
    if (!has_left(sizeof(T))) fail_short_read();
    const T value =
        FromLittleEndian<T>(std::span<const uint8_t, sizeof(T)>(data_.data() + pos_, sizeof(T)));
    pos_ += static_cast<int64_t>(sizeof(T));
    return value;
  }
  template <typename T>
  PLATFORM_TYPE_CHECKED_BY_CALLER void write_value_in_place(const T& Value) {
    const std::array<uint8_t, sizeof(T)> bytes = ToLittleEndian<T>(Value);
    write_in_place(bytes.data(), sizeof(T));
  }
  // The next Count bytes, viewed in place; the position moves past them.
  PLATFORM_TYPE_CHECKED_BY_CALLER std::span<const uint8_t> view_in_place(size_t Count) {
    if (!has_left(Count)) fail_short_read();
    const std::span<const uint8_t> bytes(data_.data() + pos_, Count);
    pos_ += static_cast<int64_t>(Count);
    return bytes;
  }

  void LoadFromStream(TStream& Source);
  void SaveToStream(TStream& Dest);
  // EFOpenError when the file cannot be opened.
  void LoadFromFile(const std::string& FileName);
  // Writes through a temporary file beside the target, renamed over it.
  void SaveToFile(const std::string& FileName);

 private:
  // Moves to the end and raises EReadError, as ReadBuffer does for a read past the end.
  [[noreturn]] void fail_short_read();

  std::vector<uint8_t> data_;
  int64_t pos_ = 0;
};

// The type's own type_info object answers at once; the full comparison, out of line under the
// sanitizers, is left for a stream whose type comes from another copy of the class (one built
// into a run-time library).
inline bool TStream::is_plain_memory_stream() const {
  const std::type_info& type = typeid(*this);
  return &type == &typeid(TMemoryStream) || type == typeid(TMemoryStream);
}

// A stream that is exactly a TMemoryStream (a derived class may read or write its own way)
// takes the values in place: reading a list holds hundreds of thousands of them. A short read
// raises there as ReadBuffer does; checking before as well cost every value a second test (the
// optimiser merges the two, a fuzzer's comparison tracing cannot).
template <typename T>
T TStream::ReadValue() {
  if (is_plain_memory_stream()) return static_cast<TMemoryStream*>(this)->read_value_in_place<T>();
  return ReadValueGenerally<T>();
}

template <typename T>
T TStream::ReadValueGenerally() {
  std::array<uint8_t, sizeof(T)> bytes;
  ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  return FromLittleEndian<T>(bytes);
}

template <typename T>
void TStream::WriteValue(const T& v) {
  if (is_plain_memory_stream())
    return static_cast<TMemoryStream*>(this)->write_value_in_place<T>(v);
  const std::array<uint8_t, sizeof(T)> bytes = ToLittleEndian<T>(v);
  WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

inline ByteReader TStream::ReadFields(std::span<uint8_t> Scratch) {
  if (is_plain_memory_stream())
    return ByteReader(static_cast<TMemoryStream*>(this)->view_in_place(Scratch.size()));
  ReadBuffer(Scratch.data(), static_cast<int64_t>(Scratch.size()));
  return ByteReader(Scratch);
}

template <size_t N, typename Fill>
void TStream::WriteFields(const Fill& fill) {
  if (is_plain_memory_stream()) {
    uint8_t* at = static_cast<TMemoryStream*>(this)->room_in_place(N);
    FieldWriter fields(at);
    fill(fields);
    assert(fields.end() == at + N);
    return;
  }
  std::array<uint8_t, N> bytes;
  FieldWriter fields(bytes.data());
  fill(fields);
  assert(fields.end() == bytes.data() + N);
  WriteBuffer(bytes.data(), static_cast<int64_t>(N));
}

enum TFileMode : uint32_t {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmCreate = 0xFF00,
};

class TFileStream : public TStream {
 public:
  // fmCreate creates or truncates; the open modes raise EFOpenError for a missing file.
  TFileStream(const std::string& FileName, uint32_t Mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
  void SetSize(int64_t NewSize) override;
  const std::string& FileName() const { return file_name_; }

 private:
  int fd_ = -1;
  std::string file_name_;
};

}  // namespace platform
