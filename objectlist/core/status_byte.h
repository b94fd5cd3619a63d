#pragma once
// The status byte of properties and table rows: bit 0 Changed, bit 1 Deleted, bit 2 Empty,
// bit 3 New. Marking deleted or empty also marks changed; a new one is New and Changed.

#include <cstdint>

namespace objectlist {

struct StatusByte {
  static constexpr uint8_t kChanged = 1u << 0;
  static constexpr uint8_t kDeleted = 1u << 1;
  static constexpr uint8_t kEmpty = 1u << 2;
  static constexpr uint8_t kNew = 1u << 3;

  uint8_t bits = kNew | kChanged;

  bool changed() const { return bits & kChanged; }
  void set_changed(bool value) { set(kChanged, value); }
  bool deleted() const { return bits & kDeleted; }
  void set_deleted(bool value) {
    set(kDeleted, value);
    if (value) set_changed(true);
  }
  bool empty() const { return bits & kEmpty; }
  void set_empty(bool value) {
    set(kEmpty, value);
    set_changed(true);
  }
  bool is_new() const { return bits & kNew; }
  void set_new(bool value) { set(kNew, value); }
  // Clears Changed, Deleted and New; Empty stays.
  void reset() { bits &= static_cast<uint8_t>(~(kChanged | kDeleted | kNew)); }

 private:
  void set(uint8_t mask, bool value) {
    bits = value ? static_cast<uint8_t>(bits | mask) : static_cast<uint8_t>(bits & ~mask);
  }
};

}  // namespace objectlist
