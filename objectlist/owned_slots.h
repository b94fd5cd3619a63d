#pragma once
// The item storage of the object and property lists: owned entries in the layer's slot array
// (capacity growth 4 slots while at most 15 entries are held, 8 beyond). Entries can be handed
// out (release) instead of freed, which is how the lists give items back to their callers.

#include <cstdint>
#include <memory>
#include <utility>

#include "objectlist/slot_array.h"

namespace objectlist {

template <typename T>
class OwnedSlots {
 public:
  int32_t count() const { return slots_.count(); }
  int32_t capacity() const { return slots_.capacity(); }
  T* get(int32_t i) const { return slots_[i].get(); }

  // std::bad_alloc when the storage cannot grow.
  void make_room_for_one() { slots_.make_room_for_one(); }
  void reserve_free(int32_t n) { slots_.reserve_free(n); }
  void shrink_to(int32_t slots) { slots_.shrink_to(slots); }

  // The caller has made room.
  void append(std::unique_ptr<T> item) { slots_.insert(count(), std::move(item)); }
  void insert(int32_t index, std::unique_ptr<T> item) { slots_.insert(index, std::move(item)); }
  // Removes the entry at index and hands it out; the entries behind move down.
  std::unique_ptr<T> take(int32_t index) { return slots_.take(index); }
  void move(int32_t cur, int32_t dest) { slots_.move(cur, dest); }
  void swap(int32_t a, int32_t b) { slots_.swap(a, b); }
  // Puts item into the slot and hands out the entry that was there.
  std::unique_ptr<T> replace(int32_t index, std::unique_ptr<T> item) {
    std::swap(slots_[index], item);
    return item;
  }

  // Frees every entry; count 0, the slots stay.
  void free_all() { slots_.clear(capacity()); }
  // Hands every entry out without freeing it (its owner is elsewhere); count 0.
  void release_all() {
    for (int32_t i = 0; i < count(); ++i) static_cast<void>(slots_[i].release());
    slots_.clear(capacity());
  }
  int32_t index_of(const T* item) const {
    for (int32_t i = 0; i < count(); ++i)
      if (get(i) == item) return i;
    return -1;
  }

 private:
  SlotArray<std::unique_ptr<T>> slots_;
};

}  // namespace objectlist
