#pragma once
// The item storage of the object and property lists: owned entries in a vector of slots whose
// length is the capacity, the first count() slots in use. Growth follows the layer's rule
// (4 slots while at most 15 entries are held, 8 beyond). Entries can be handed out (release)
// instead of freed, which is how the lists give items back to their callers.

#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace objectlist {

template <typename T>
class OwnedSlots {
 public:
  int32_t count() const { return count_; }
  int32_t capacity() const { return static_cast<int32_t>(slots_.size()); }
  T* get(int32_t i) const { return slots_[static_cast<size_t>(i)].get(); }

  // std::bad_alloc when the storage cannot grow.
  void make_room_for_one() {
    if (count_ < capacity()) return;
    resize_slots(static_cast<int64_t>(count_) + (count_ <= 15 ? 4 : 8));
  }
  // When fewer than n slots are free, grows to count + n slots.
  void reserve_free(int32_t n) {
    if (capacity() - count_ < n) resize_slots(static_cast<int64_t>(count_) + n);
  }
  // Shrinks the storage to `slots` slots, never below count.
  void shrink_to(int32_t slots) {
    if (slots < count_) slots = count_;
    if (slots >= capacity()) return;
    slots_.resize(static_cast<size_t>(slots));
    slots_.shrink_to_fit();
  }

  // The caller has made room.
  void append(std::unique_ptr<T> item) { slots_[static_cast<size_t>(count_++)] = std::move(item); }
  // The caller has made room; 0 <= index <= count.
  void insert(int32_t index, std::unique_ptr<T> item) {
    for (int32_t i = count_; i > index; --i) slot(i) = std::move(slot(i - 1));
    slot(index) = std::move(item);
    ++count_;
  }
  // Removes the entry at index and hands it out; the entries behind move down.
  std::unique_ptr<T> take(int32_t index) {
    std::unique_ptr<T> item = std::move(slot(index));
    for (int32_t i = index; i < count_ - 1; ++i) slot(i) = std::move(slot(i + 1));
    --count_;
    return item;
  }
  void move(int32_t cur, int32_t dest) {
    if (cur == dest) return;
    std::unique_ptr<T> item = take(cur);
    insert(dest, std::move(item));
  }
  void swap(int32_t a, int32_t b) { std::swap(slot(a), slot(b)); }
  // Puts item into the slot and hands out the entry that was there.
  std::unique_ptr<T> replace(int32_t index, std::unique_ptr<T> item) {
    std::swap(slot(index), item);
    return item;
  }

  // Frees every entry, from the first; count 0.
  void free_all() {
    for (int32_t i = 0; i < count_; ++i) slot(i).reset();
    count_ = 0;
  }
  // Hands every entry out without freeing it (its owner is elsewhere); count 0.
  void release_all() {
    for (int32_t i = 0; i < count_; ++i) static_cast<void>(slot(i).release());
    count_ = 0;
  }
  int32_t index_of(const T* item) const {
    for (int32_t i = 0; i < count_; ++i)
      if (get(i) == item) return i;
    return -1;
  }

 private:
  std::unique_ptr<T>& slot(int32_t i) { return slots_[static_cast<size_t>(i)]; }
  void resize_slots(int64_t n) {
    if (n > std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
    slots_.resize(static_cast<size_t>(n));
  }

  std::vector<std::unique_ptr<T>> slots_;
  int32_t count_ = 0;
};

}  // namespace objectlist
