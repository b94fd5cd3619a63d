#pragma once
// Byte streams with the semantics the object-list layer and its readers rely on:
// Read answers how many bytes it could read, ReadBuffer insists on the full count and
// raises EReadError otherwise. TMemoryStream holds its bytes in a vector, TFileStream
// wraps a file descriptor.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/byte_reader.h"

namespace platform {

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
};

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

  // ReadBuffer and WriteBuffer inline, for the values of TStream; a short read goes the
  // general way, which reads what is there and raises.
  void read_in_place(uint8_t* Buffer, int64_t Count) {
    if (Count > GetSize() - pos_) return ReadBuffer(Buffer, Count);
    std::memcpy(Buffer, data_.data() + pos_, static_cast<size_t>(Count));
    pos_ += Count;
  }
  void write_in_place(const uint8_t* Buffer, int64_t Count) {
    const int64_t end = pos_ + Count;
    if (end > GetSize()) data_.resize(static_cast<size_t>(end));
    std::memcpy(data_.data() + pos_, Buffer, static_cast<size_t>(Count));
    pos_ = end;
  }

  void LoadFromStream(TStream& Source);
  void SaveToStream(TStream& Dest);
  // EFOpenError when the file cannot be opened.
  void LoadFromFile(const std::string& FileName);
  // Writes through a temporary file beside the target, renamed over it.
  void SaveToFile(const std::string& FileName);

 private:
  std::vector<uint8_t> data_;
  int64_t pos_ = 0;
};

// A stream that is exactly a TMemoryStream (a derived class may read or write its own way)
// takes the values in place: reading a list holds hundreds of thousands of them.
template <typename T>
T TStream::ReadValue() {
  std::array<uint8_t, sizeof(T)> bytes;
  if (typeid(*this) == typeid(TMemoryStream)) {
    static_cast<TMemoryStream*>(this)->read_in_place(bytes.data(), sizeof(T));
  } else {
    ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  }
  return ByteReader(bytes).read<T>();
}

template <typename T>
void TStream::WriteValue(const T& v) {
  const std::array<uint8_t, sizeof(T)> bytes = ToLittleEndian<T>(v);
  if (typeid(*this) == typeid(TMemoryStream)) {
    static_cast<TMemoryStream*>(this)->write_in_place(bytes.data(), sizeof(T));
  } else {
    WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  }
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
