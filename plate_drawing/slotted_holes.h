#pragma once
// The slotted-hole bit set of the geometry (Langlochvalue): bit k - 1 set means anchor k sits in
// a hole slotted along the project's y direction, bit k + 5 the same along z. A hole slotted
// along one direction lets the anchor slide that way, so the anchor takes no shear along it.

#include <cstdint>
#include <initializer_list>

namespace plate_drawing {

// Whether bit Bit (0-based) of the set is set; false for bits outside 0..31.
constexpr bool IsLanglochBitSet(int32_t Langlochvalue, int Bit) {
  return Bit >= 0 && Bit < 32 && ((static_cast<uint32_t>(Langlochvalue) >> Bit) & 1u) != 0;
}

// Whether every (any) one of Bits is set.
constexpr bool AreAllLanglochBitsSet(int32_t Langlochvalue, std::initializer_list<int> Bits) {
  for (int bit : Bits)
    if (!IsLanglochBitSet(Langlochvalue, bit)) return false;
  return true;
}
constexpr bool IsAnyLanglochBitSet(int32_t Langlochvalue, std::initializer_list<int> Bits) {
  for (int bit : Bits)
    if (IsLanglochBitSet(Langlochvalue, bit)) return true;
  return false;
}
// Whether any of the bits First..Last is set.
constexpr bool IsAnyLanglochBitInRange(int32_t Langlochvalue, int First, int Last) {
  for (int bit = First; bit <= Last; ++bit)
    if (IsLanglochBitSet(Langlochvalue, bit)) return true;
  return false;
}

// Anchor Nr (from 1) sits in a hole slotted along y, along z, or either.
constexpr bool IsSlottedAlongY(int32_t Langlochvalue, int Nr) {
  return IsLanglochBitSet(Langlochvalue, Nr - 1);
}
constexpr bool IsSlottedAlongZ(int32_t Langlochvalue, int Nr) {
  return IsLanglochBitSet(Langlochvalue, Nr + 5);
}
constexpr bool IsSlotted(int32_t Langlochvalue, int Nr) {
  return IsSlottedAlongY(Langlochvalue, Nr) || IsSlottedAlongZ(Langlochvalue, Nr);
}

}  // namespace plate_drawing
