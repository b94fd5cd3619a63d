#pragma once
// The item storage of the object and property lists: owned entries in the layer's slot array
// (capacity growth 4 slots while at most 15 entries are held, 8 beyond). Entries can be handed
// out (release) instead of freed, which is how the lists give items back to their callers.
// The checked_ operations run the layer's index check first and report as it says.

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "objectlist/core/slot_array.h"
#include "objectlist/core/unilist_errors.h"

namespace objectlist {

template <typename T>
class OwnedSlots {
 public:
  int32_t count() const { return slots_.count(); }
  int32_t capacity() const { return slots_.capacity(); }
  T* get(int32_t i) const { return slots_[i].get(); }

  // std::bad_alloc when the storage cannot grow.
  void make_room_for_one() { slots_.make_room_for_one(); }
  void shrink_to(int32_t keep) { slots_.shrink_to(keep); }
  // False when the storage cannot grow, reported as a load/save error (the failure's text).
  bool make_room_or_report() {
    try {
      make_room_for_one();
      return true;
    } catch (const std::exception& e) {
      ReportLoadSaveError<EUniListError>(failure_text(e));
      return false;
    }
  }
  // False for a count below 1; a failure to grow is reported as a load/save error of class E.
  template <typename E>
  bool reserve_or_report(int32_t n) {
    if (n <= 0) return false;
    try {
      slots_.reserve_free(n);
      return true;
    } catch (const std::exception& e) {
      ReportLoadSaveError<E>(failure_text(e));
      return false;
    }
  }

  // Makes room, creates an entry with Make() and appends it; answers the entry, or nullptr when
  // Make() answered none. A failure is reported as a load/save error: the failure's text, a
  // line break and Context().
  template <typename Make, typename Context>
  T* create_appended(const Make& make, const Context& context) {
    try {
      make_room_for_one();
      std::unique_ptr<T> item = make();
      T* created = item.get();
      if (created) append(std::move(item));
      return created;
    } catch (const std::exception& e) {
      ReportLoadSaveError<EUniListError>(failure_text(e) + "\r\n" + context());
      return nullptr;
    }
  }

  // The caller has made room.
  void append(std::unique_ptr<T> item) { slots_.insert(count(), std::move(item)); }
  void insert(int32_t index, std::unique_ptr<T> item) { slots_.insert(index, std::move(item)); }
  // Removes the entry at index and hands it out; the entries behind move down.
  std::unique_ptr<T> take(int32_t index) { return slots_.take(index); }
  void move(int32_t cur, int32_t dest) { slots_.move(cur, dest); }
  void swap(int32_t a, int32_t b) { slots_.swap(a, b); }

  // --- With the index check (0 to count - 1). ---
  T* checked_get(int32_t index) const { return valid(index) ? get(index) : nullptr; }
  // Puts item into the slot without freeing the entry that was there (it passes to the caller).
  bool checked_put(int32_t index, T* item) {
    if (!valid(index)) return false;
    std::unique_ptr<T> old(item);
    std::swap(slots_[index], old);
    static_cast<void>(old.release());
    return true;
  }
  // Removes the entry; frees it with do_free, else hands it back to the caller.
  bool checked_delete(int32_t index, bool do_free) {
    if (!valid(index)) return false;
    std::unique_ptr<T> item = take(index);
    if (!do_free) static_cast<void>(item.release());
    return true;
  }
  // Equal indexes do nothing.
  bool checked_move(int32_t cur, int32_t dest) {
    if (cur == dest) return false;
    if (!valid(cur) || !valid(dest)) return false;
    move(cur, dest);
    return true;
  }
  bool checked_swap(int32_t a, int32_t b) {
    if (!valid(a) || !valid(b)) return false;
    swap(a, b);
    return true;
  }

  // Frees every entry; count 0, the slots stay.
  void free_all() { slots_.clear(capacity()); }
  // Hands every entry out without freeing it (its owner is elsewhere); count 0.
  void release_all() {
    for (int32_t i = 0; i < count(); ++i) static_cast<void>(slots_[i].release());
    slots_.clear(capacity());
  }
  // The position of the first entry for which Match holds, else -1.
  template <typename Match>
  int32_t find(const Match& match) const {
    for (int32_t i = 0; i < count(); ++i)
      if (match(*get(i))) return i;
    return -1;
  }
  // The position of that very entry (item may point at a base of T), else -1.
  template <typename P>
  int32_t index_of(const P* item) const {
    if (!item) return -1;
    return find([item](const T& entry) { return static_cast<const P*>(&entry) == item; });
  }

 private:
  bool valid(int32_t index) const { return CheckListIndex(index, count() - 1); }

  SlotArray<std::unique_ptr<T>> slots_;
};

}  // namespace objectlist
