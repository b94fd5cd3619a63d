#pragma once
// IdPositionIndex: property id -> first position holding it, for the look-ups by id of a longer
// short-property list (the views of a calculation read hundreds of values by id, each once a
// linear walk over the list's values).
//
// It is a hint, never the truth. The list drops it whenever its slots change, but for an append
// (the next look-up adds the new positions); a value's id can still change behind the list's
// back (SetID), so a hit is checked against the list and a miss is confirmed by a walk: a changed
// id costs a rebuild, never a wrong answer. Ids are unique within a list; were two values given the
// same id behind the list's back, a hit could name the later of the two. Like the list itself, not
// for use from two threads at once.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace objectlist {

class IdPositionIndex {
 public:
  // Shorter lists are walked: the walk is as quick and needs no memory.
  static constexpr int32_t kIndexedFrom = 16;

  void drop() { entries_.clear(); }
  // A value was appended at the end: the entries still hold for the positions before it, and
  // the next look-up adds the new ones. Only appends keep the index; a list filled one value
  // at a time (find, miss, append) would otherwise sort it anew for every value.
  void appended() {}

  // The first position in 0 .. Count - 1 whose id (IdAt(position)) is Id, or -1.
  template <typename IdAt>
  int32_t find(int32_t Id, int32_t Count, const IdAt& id_at) {
    if (Count < kIndexedFrom) return walk(Id, Count, id_at);
    const auto indexed = static_cast<int32_t>(entries_.size());
    if (indexed > 0 && indexed < Count) {
      extend(Count, id_at);
    } else if (indexed != Count) {
      build(Count, id_at);
    }
    const auto hit = std::lower_bound(entries_.begin(), entries_.end(), std::pair{Id, int32_t{0}});
    if (hit != entries_.end() && hit->first == Id && id_at(hit->second) == Id) return hit->second;
    const int32_t found = walk(Id, Count, id_at);
    // A hit that no longer holds, or a value that took the id since the build.
    if (found >= 0 || (hit != entries_.end() && hit->first == Id)) drop();
    return found;
  }

 private:
  template <typename IdAt>
  static int32_t walk(int32_t Id, int32_t Count, const IdAt& id_at) {
    for (int32_t i = 0; i < Count; ++i)
      if (id_at(i) == Id) return i;
    return -1;
  }

  template <typename IdAt>
  void build(int32_t Count, const IdAt& id_at) {
    entries_.resize(Count);
    for (int32_t i = 0; i < Count; ++i) entries_[i] = {id_at(i), i};
    // By id, then by position: the first entry of an id is its first position.
    std::sort(entries_.begin(), entries_.end());
  }

  // Adds the positions from entries_.size() to Count - 1, each in its sorted place.
  template <typename IdAt>
  void extend(int32_t Count, const IdAt& id_at) {
    for (auto i = static_cast<int32_t>(entries_.size()); i < Count; ++i) {
      const std::pair entry{id_at(i), i};
      entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry), entry);
    }
  }

  std::vector<std::pair<int32_t, int32_t>> entries_;  // (id, position)
};

}  // namespace objectlist
