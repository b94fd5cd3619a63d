#pragma once
// Growable storage of the number lists: a vector whose length is the capacity, the first
// count() slots in use. Growth follows the layer's rule (4 slots while at most 15 entries are
// held, 8 beyond), so capacities match those of the other lists of the layer.

#include <cstdint>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace objectlist {

template <typename T>
class SlotArray {
 public:
  int32_t count() const { return count_; }
  int32_t capacity() const { return static_cast<int32_t>(slots_.size()); }
  T& operator[](int32_t i) { return slots_[static_cast<size_t>(i)]; }
  const T& operator[](int32_t i) const { return slots_[static_cast<size_t>(i)]; }

  // Makes room for one more entry; std::bad_alloc when the storage cannot grow.
  void make_room_for_one() {
    if (count_ < capacity()) return;
    resize_slots(static_cast<int64_t>(capacity()) + (count_ <= 15 ? 4 : 8));
  }
  // When fewer than n slots are free, grows to count + n slots; std::bad_alloc when it cannot.
  void reserve_free(int32_t n) {
    if (capacity() - count_ < n) resize_slots(static_cast<int64_t>(count_) + n);
  }
  // Shrinks the storage to at most `keep` slots, never below count.
  void shrink_to(int32_t keep) {
    if (keep < count_) keep = count_;
    if (keep < capacity()) {
      slots_.resize(static_cast<size_t>(keep));
      slots_.shrink_to_fit();
    }
  }
  // Drops every entry (destroying owned ones) and keeps at most `keep_slots` slots.
  void clear(int32_t keep_slots) {
    for (int32_t i = 0; i < count_; ++i) (*this)[i] = T{};
    count_ = 0;
    shrink_to(keep_slots);
  }

  // Stores the value at index, moving the entries from there up by one, without counting it
  // yet (callers announce the change in between). The caller has made room; 0 <= index <= count.
  void store_at(int32_t index, T value) {
    for (int32_t i = count_; i > index; --i) (*this)[i] = std::move((*this)[i - 1]);
    (*this)[index] = std::move(value);
  }
  void count_stored() { ++count_; }
  void insert(int32_t index, T value) {
    store_at(index, std::move(value));
    count_stored();
  }
  // Removes and answers the entry at index; the entries behind move down.
  T take(int32_t index) {
    T value = std::move((*this)[index]);
    for (int32_t i = index; i < count_ - 1; ++i) (*this)[i] = std::move((*this)[i + 1]);
    --count_;
    (*this)[count_] = T{};
    return value;
  }
  void move(int32_t cur, int32_t dest) {
    if (cur == dest) return;
    T value = take(cur);
    insert(dest, std::move(value));
  }
  void swap(int32_t a, int32_t b) { std::swap((*this)[a], (*this)[b]); }

 private:
  void resize_slots(int64_t n) {
    if (n > std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
    slots_.resize(static_cast<size_t>(n));
  }

  std::vector<T> slots_;
  int32_t count_ = 0;
};

}  // namespace objectlist
