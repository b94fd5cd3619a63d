#pragma once
// The kinds of an input row: what its cells hold and how the user operates it.

#include <cstdint>
#include <initializer_list>

namespace app {

// The kinds a row can have; TInputRowKind holds a set of them as bits.
enum TInputRowKindItem : uint8_t {
  irkGroup = 0,    // group row
  irkChoice = 1,   // value chosen from a list
  irkInteger = 2,  // whole-number value
  irkDecimal = 3,  // decimal value
  irkRadio = 5,    // radio button
  irkCheck = 6,    // check box
  irkPicture = 8,  // picture cell that opens a dialog
  irkButton = 9,   // button that opens a dialog
};

class TInputRowKind {
 public:
  constexpr TInputRowKind() = default;
  constexpr TInputRowKind(std::initializer_list<TInputRowKindItem> Items) {
    for (TInputRowKindItem item : Items) FBits |= static_cast<uint16_t>(1u << item);
  }
  constexpr bool Contains(TInputRowKindItem Item) const { return (FBits >> Item) & 1u; }
  // A value kind: the row has a value that is edited in place.
  constexpr bool HasValueKind() const {
    return Contains(irkChoice) || Contains(irkInteger) || Contains(irkDecimal);
  }
  constexpr uint16_t Bits() const { return FBits; }
  friend constexpr bool operator==(TInputRowKind, TInputRowKind) = default;

 private:
  uint16_t FBits = 0;
};

}  // namespace app
