#pragma once
// IdPositionIndex: property id -> first position holding it, for the look-ups by id of a longer
// short-property list (the views of a calculation read hundreds of values by id, each once a
// linear walk over the list's values).
//
// It is a hint, never the truth. The list drops it whenever its slots change, but for an append
// (the next look-up adds the new positions); a value's id can still change behind the list's
// back (SetID), so a hit is checked against the list and a miss is confirmed by a walk: a
// changed id costs a rebuild, never a wrong answer. Ids are unique
// within a list; were two values given the same id behind the list's back, a hit could name
// the later of the two. Like the list itself, not for use from two threads at once.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace objectlist {

class IdPositionIndex {
 public:
  // Shorter lists are walked: the walk is as quick and needs no memory.
  static constexpr int32_t kIndexedFrom = 16;

  // (id, position) by id, then by position.
  using Table = std::vector<std::pair<int32_t, int32_t>>;

  void drop() {
    own_.clear();
    shared_.reset();
    prepared_count_ = -1;
    rising_ = 0;
  }
  // A value was appended at the end: what was prepared still holds for the positions before it,
  // and the next look-up adds the new ones. A list filled one value at a time (look up, miss,
  // append) would otherwise be prepared anew for every value.
  void appended() {}

  // The first position in 0 .. Count - 1 whose id (IdAt(position)) is Id, or -1.
  template <typename IdAt>
  int32_t find(int32_t Id, int32_t Count, const IdAt& id_at) {
    if (Count < kIndexedFrom) return walk(Id, Count, id_at);
    if (prepared_count_ >= 0 && prepared_count_ < Count) {
      extend(Count, id_at);
    } else if (prepared_count_ != Count) {
      prepare(Count, id_at);
    }
    const int32_t hinted = in_place() ? search_in_place(Id, Count, id_at) : search_table(Id);
    if (hinted >= 0 && id_at(hinted) == Id) return hinted;
    const int32_t found = walk(Id, Count, id_at);
    // A hit that no longer holds, or a value that took the id since the last look.
    if (found >= 0 || hinted >= 0) drop();
    return found;
  }

  // The one table of every index whose lists held the ids of Prepared in the same order, made
  // from Prepared when there is none yet. The records of a product database share a handful of
  // layouts: thousands of lists then search one table, which stays in the cache, instead of a
  // table each. Safe from any thread.
  static std::shared_ptr<const Table> share(Table&& Prepared);

 private:
  template <typename IdAt>
  static int32_t walk(int32_t Id, int32_t Count, const IdAt& id_at) {
    for (int32_t i = 0; i < Count; ++i)
      if (id_at(i) == Id) return i;
    return -1;
  }

  // Lists as stored hold their values by rising id, and the program appends a few values of its
  // own to some (an anchor's tick for the calculation, say): those are searched in place, the
  // rising part by halves and the few values behind it one by one, with no memory of their own
  // (a product database keeps thousands of such lists). Others get the sorted table, shared with
  // every list of the same id order.
  template <typename IdAt>
  void prepare(int32_t Count, const IdAt& id_at) {
    drop();
    prepared_count_ = Count;
    rising_ = rising_from(1, Count, id_at);
    if (Count - rising_ <= kWalkedTail) return;
    Table table(static_cast<size_t>(Count));
    for (int32_t i = 0; i < Count; ++i) table[static_cast<size_t>(i)] = {id_at(i), i};
    // By id, then by position: the first entry of an id is its first position.
    std::sort(table.begin(), table.end());
    shared_ = share(std::move(table));
  }

  // Adds the positions from the prepared count to Count - 1: ids still rising lengthen the part
  // searched by halves, a few others stay behind it, more go into the table at their sorted
  // place (a shared table is copied first, as the other lists still hold their ids).
  template <typename IdAt>
  void extend(int32_t Count, const IdAt& id_at) {
    if (in_place()) {
      if (rising_ == prepared_count_) rising_ = rising_from(rising_, Count, id_at);
      if (Count - rising_ > kWalkedTail) return prepare(Count, id_at);
    } else {
      if (shared_) {
        own_ = *shared_;
        shared_.reset();
      }
      for (int32_t i = prepared_count_; i < Count; ++i) {
        const std::pair entry{id_at(i), i};
        own_.insert(std::upper_bound(own_.begin(), own_.end(), entry), entry);
      }
    }
    prepared_count_ = Count;
  }

  bool in_place() const { return !shared_ && own_.empty(); }

  // The end of the run of rising ids that goes on at From (1 or more) up to Count.
  template <typename IdAt>
  static int32_t rising_from(int32_t From, int32_t Count, const IdAt& id_at) {
    int32_t end = std::max(From, 1);
    while (end < Count && id_at(end - 1) < id_at(end)) ++end;
    return std::min(end, Count);
  }

  // The first position that held Id when the list was prepared, or -1: in the rising part an id
  // stands at most once and before any position behind it.
  template <typename IdAt>
  int32_t search_in_place(int32_t Id, int32_t Count, const IdAt& id_at) const {
    int32_t low = 0;
    int32_t high = rising_;
    while (low < high) {
      const int32_t middle = low + (high - low) / 2;
      if (id_at(middle) < Id)
        low = middle + 1;
      else
        high = middle;
    }
    if (low < rising_ && id_at(low) == Id) return low;
    for (int32_t i = rising_; i < Count; ++i)
      if (id_at(i) == Id) return i;
    return -1;
  }

  int32_t search_table(int32_t Id) const {
    const Table& table = shared_ ? *shared_ : own_;
    const auto hit = std::lower_bound(table.begin(), table.end(), std::pair{Id, int32_t{0}});
    return hit != table.end() && hit->first == Id ? hit->second : -1;
  }

  // Values behind the rising part that are still looked up in place.
  static constexpr int32_t kWalkedTail = 8;

  // Searched in place while both are empty; else the table is shared_ or, once appends made it
  // the list's own, own_.
  std::shared_ptr<const Table> shared_;
  Table own_;
  int32_t prepared_count_ = -1;  // the count find prepared for
  int32_t rising_ = 0;           // positions 0 .. rising_ - 1 rise by id
};

}  // namespace objectlist
