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
    ascending_ = false;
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
    const int32_t hinted = ascending_ ? search_positions(Id, Count, id_at) : search_table(Id);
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

  // Lists as stored hold their values by rising id: those are searched in place, with no
  // memory of their own (a product database keeps thousands of such lists). Others get the
  // sorted table, shared with every list of the same id order.
  template <typename IdAt>
  void prepare(int32_t Count, const IdAt& id_at) {
    drop();
    prepared_count_ = Count;
    ascending_ = true;
    for (int32_t i = 1; i < Count && ascending_; ++i) ascending_ = id_at(i - 1) < id_at(i);
    if (ascending_) return;
    Table table(static_cast<size_t>(Count));
    for (int32_t i = 0; i < Count; ++i) table[static_cast<size_t>(i)] = {id_at(i), i};
    // By id, then by position: the first entry of an id is its first position.
    std::sort(table.begin(), table.end());
    shared_ = share(std::move(table));
  }

  // Adds the positions from the prepared count to Count - 1: ids still rising keep the search in
  // place, others go into the table at their sorted place (a shared table is copied first, as
  // the other lists still hold their ids).
  template <typename IdAt>
  void extend(int32_t Count, const IdAt& id_at) {
    if (ascending_) {
      for (int32_t i = prepared_count_; i < Count && ascending_; ++i)
        ascending_ = id_at(i - 1) < id_at(i);
      if (!ascending_) return prepare(Count, id_at);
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

  // The position that held Id when the list was prepared, or -1.
  template <typename IdAt>
  static int32_t search_positions(int32_t Id, int32_t Count, const IdAt& id_at) {
    int32_t low = 0;
    int32_t high = Count;
    while (low < high) {
      const int32_t middle = low + (high - low) / 2;
      if (id_at(middle) < Id)
        low = middle + 1;
      else
        high = middle;
    }
    return low < Count && id_at(low) == Id ? low : -1;
  }

  int32_t search_table(int32_t Id) const {
    const Table& table = shared_ ? *shared_ : own_;
    const auto hit = std::lower_bound(table.begin(), table.end(), std::pair{Id, int32_t{0}});
    return hit != table.end() && hit->first == Id ? hit->second : -1;
  }

  // Unless ascending_, the table is shared_ or, once appends made it the list's own, own_.
  std::shared_ptr<const Table> shared_;
  Table own_;
  int32_t prepared_count_ = -1;  // the count find prepared for
  bool ascending_ = false;       // the ids rose with the positions
};

}  // namespace objectlist
