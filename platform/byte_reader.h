#pragma once
// The one reader of stored bytes: a bounded cursor over a byte span that knows how many bytes
// are left. Values are decoded little endian whatever the host's byte order. A read past the
// end consumes nothing and raises EReadError with a message that says what was wrong ("string
// length 4000000 exceeds the 12 bytes left"), so a count read from a file is checked before
// anything is allocated for it.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

namespace platform {

// The bytes of a fixed-size value in little-endian order, and back.
template <typename T>
std::array<uint8_t, sizeof(T)> ToLittleEndian(T Value);
template <typename T>
T FromLittleEndian(std::span<const uint8_t, sizeof(T)> Bytes);

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> Bytes) : bytes_(Bytes) {}

  size_t position() const { return pos_; }
  size_t remaining() const { return bytes_.size() - pos_; }
  bool at_end() const { return pos_ == bytes_.size(); }

  uint8_t read_u8() { return read<uint8_t>(); }
  int8_t read_i8() { return read<int8_t>(); }
  uint16_t read_u16() { return read<uint16_t>(); }
  int16_t read_i16() { return read<int16_t>(); }
  uint32_t read_u32() { return read<uint32_t>(); }
  int32_t read_i32() { return read<int32_t>(); }
  uint64_t read_u64() { return read<uint64_t>(); }
  int64_t read_i64() { return read<int64_t>(); }
  float read_f32() { return read<float>(); }
  double read_f64() { return read<double>(); }
  // Any fixed-size number or enumeration, by its size.
  template <typename T>
  T read();

  // The next Count bytes, viewed in place.
  std::span<const uint8_t> read_bytes(size_t Count);
  // The next Length bytes as a string, unconverted.
  std::string read_string(size_t Length);
  void skip(size_t Count);
  // Moves to Offset counted from the start; an offset past the end raises.
  void seek(size_t Offset);

 private:
  // Raises EReadError for a fixed-size value of Size bytes that does not fit.
  [[noreturn]] void fail_value(const char* Type, size_t Size) const;

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

// ---- Templates. ----

namespace byte_order_detail {
template <size_t Size>
using UnsignedOfSize = std::conditional_t<
    Size == 1, uint8_t,
    std::conditional_t<Size == 2, uint16_t, std::conditional_t<Size == 4, uint32_t, uint64_t>>>;

// Numbers and enumerations of 1, 2, 4 or 8 bytes; not bool, whose other bit patterns are no value.
template <typename T>
constexpr bool kStorable =
    !std::is_same_v<T, bool> &&
    (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&(sizeof(T) == 1 || sizeof(T) == 2 ||
                                                     sizeof(T) == 4 || sizeof(T) == 8);

template <typename T>
constexpr const char* TypeName() {
  if constexpr (std::is_same_v<T, float>) return "float32";
  if constexpr (std::is_same_v<T, double>) return "float64";
  if constexpr (std::is_same_v<T, uint8_t>) return "uint8";
  if constexpr (std::is_same_v<T, int8_t>) return "int8";
  if constexpr (std::is_same_v<T, uint16_t>) return "uint16";
  if constexpr (std::is_same_v<T, int16_t>) return "int16";
  if constexpr (std::is_same_v<T, uint32_t>) return "uint32";
  if constexpr (std::is_same_v<T, int32_t>) return "int32";
  if constexpr (std::is_same_v<T, uint64_t>) return "uint64";
  if constexpr (std::is_same_v<T, int64_t>) return "int64";
  return "value";
}
}  // namespace byte_order_detail

template <typename T>
std::array<uint8_t, sizeof(T)> ToLittleEndian(T Value) {
  static_assert(byte_order_detail::kStorable<T>, "a fixed-size number or enumeration");
  if constexpr (std::endian::native == std::endian::little) {
    return std::bit_cast<std::array<uint8_t, sizeof(T)>>(Value);
  }
  using U = byte_order_detail::UnsignedOfSize<sizeof(T)>;
  const U bits = std::bit_cast<U>(Value);
  std::array<uint8_t, sizeof(T)> bytes{};
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
  return bytes;
}

template <typename T>
T FromLittleEndian(std::span<const uint8_t, sizeof(T)> Bytes) {
  static_assert(byte_order_detail::kStorable<T>, "a fixed-size number or enumeration");
  if constexpr (std::endian::native == std::endian::little) {
    T value;
    std::memcpy(&value, Bytes.data(), sizeof(T));
    return value;
  }
  using U = byte_order_detail::UnsignedOfSize<sizeof(T)>;
  U bits = 0;
  for (size_t i = 0; i < sizeof(T); ++i) bits = static_cast<U>(bits | U(U(Bytes[i]) << (8 * i)));
  return std::bit_cast<T>(bits);
}

template <typename T>
T ByteReader::read() {
  if (sizeof(T) > remaining()) fail_value(byte_order_detail::TypeName<T>(), sizeof(T));
  const T value = FromLittleEndian<T>(bytes_.subspan(pos_).template first<sizeof(T)>());
  pos_ += sizeof(T);
  return value;
}

}  // namespace platform
