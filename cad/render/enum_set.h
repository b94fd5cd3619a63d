#pragma once
// A small set of enumeration values, held as bits of one word.

#include <cstdint>
#include <initializer_list>

namespace cad {

template <typename E>
class EnumSet {
 public:
  constexpr EnumSet() = default;
  constexpr EnumSet(std::initializer_list<E> values) {
    for (E v : values) Include(v);
  }

  constexpr void Include(E v) { FBits |= bit(v); }
  constexpr void Exclude(E v) { FBits &= ~bit(v); }
  [[nodiscard]] constexpr bool Contains(E v) const { return (FBits & bit(v)) != 0; }
  [[nodiscard]] constexpr bool Empty() const { return FBits == 0; }
  constexpr bool operator==(const EnumSet&) const = default;

 private:
  static constexpr uint32_t bit(E v) { return uint32_t{1} << static_cast<uint32_t>(v); }
  uint32_t FBits = 0;
};

}  // namespace cad
