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
#include <array>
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
    table_.reset();
    prepared_count_ = -1;
    own_ = false;
  }
  // A value was appended at the end: what was prepared still holds for the positions before it,
  // and the next look-up adds the new ones. A list filled one value at a time (look up, miss,
  // append) would otherwise be prepared anew for every value.
  void appended() {}

  // Prepares for the Count values the list holds now, ahead of its first look-up: for a list
  // just read, whose values are still in the cache. Prepared at the first look-up instead, a
  // list of a product database is read once more from memory, thousands of them one after the
  // other.
  template <typename IdAt>
  void prepare_now(int32_t Count, const IdAt& id_at) {
    if (Count >= kIndexedFrom) prepare(Count, id_at);
  }

  // The first position in 0 .. Count - 1 whose id (IdAt(position)) is Id, or -1.
  template <typename IdAt>
  int32_t find(int32_t Id, int32_t Count, const IdAt& id_at) {
    if (Count < kIndexedFrom) return walk(Id, 0, Count, id_at);
    if (prepared_count_ >= 0 && prepared_count_ < Count) {
      extend(Count, id_at);
    } else if (prepared_count_ != Count) {
      prepare(Count, id_at);
    }
    int32_t hinted = search_table(Id);
    if (hinted < 0) hinted = walk(Id, tabled(), Count, id_at);
    if (hinted >= 0 && id_at(hinted) == Id) return hinted;
    const int32_t found = walk(Id, 0, Count, id_at);
    // A hit that no longer holds, or a value that took the id since the last look.
    if (found >= 0 || hinted >= 0) drop();
    return found;
  }

  // The one table of every index whose lists held the ids of Prepared in the same order, made
  // from Prepared when there is none yet. The records of a product database share a
  // handful of layouts: thousands of lists then search one table, which stays in the cache,
  // instead of a table each or their own values. Safe from any thread.
  static std::shared_ptr<const Table> share(Table&& Prepared);

  // A table this thread's lists were prepared with lately, with its size and its first and
  // last entries to pass over tables that cannot fit without touching them. The recent tables
  // are kept, also when their lists have gone: a calculation library reads and frees lists of
  // the same layouts call after call, and would otherwise make, sort and hash their tables
  // again every time. A thread holds a few; they go when it ends.
  struct RecentTable {
    std::shared_ptr<const Table> table;
    int32_t size = 0;
    std::pair<int32_t, int32_t> first{0, 0};
    std::pair<int32_t, int32_t> last{0, 0};
  };
  static constexpr size_t kRecentTables = 16;
  // This thread's; nullptr once they have ended with the thread.
  static std::array<RecentTable, kRecentTables>* recent_tables();

 private:
  // share, then Shared among the thread's recent tables (the oldest gives way).
  static std::shared_ptr<const Table> share_as_recent(Table&& Prepared);

  template <typename IdAt>
  static int32_t walk(int32_t Id, int32_t From, int32_t Count, const IdAt& id_at) {
    for (int32_t i = From; i < Count; ++i)
      if (id_at(i) == Id) return i;
    return -1;
  }

  // Every list gets the sorted table, shared with every list of the same id order: a look-up
  // then reads the table, which the cache holds, and the one value it names, never values on
  // the way to it. Lists as stored hold their values by rising id, and the program appends a
  // few values of its own to some (an anchor's tick for the calculation, say): the table
  // covers the rising part, which needs no sorting, and the few values behind it are looked at
  // one by one, so that the list keeps sharing.
  template <typename IdAt>
  void prepare(int32_t Count, const IdAt& id_at) {
    drop();
    prepared_count_ = Count;
    if (take_recent(Count, id_at)) return;
    Table table(static_cast<size_t>(Count));
    int32_t rising = Count;  // the end of the rising ids from position 0
    for (int32_t i = 0; i < Count; ++i) {
      const int32_t id = id_at(i);
      if (rising == Count && i > 0 && !(table[static_cast<size_t>(i - 1)].first < id)) rising = i;
      table[static_cast<size_t>(i)] = {id, i};
    }
    const int32_t tabled = Count - rising <= kWalkedTail ? rising : Count;
    table.resize(static_cast<size_t>(tabled));
    // By id, then by position: the first entry of an id is its first position.
    if (tabled != rising) std::sort(table.begin(), table.end());
    table_ = share_as_recent(std::move(table));
  }

  // Takes a table this thread shared lately when it is the one prepare would make from the
  // list, which holds for the records of one layout read one after the other: no table is
  // built, sorted, hashed, or looked up under the registry's lock.
  template <typename IdAt>
  bool take_recent(int32_t Count, const IdAt& id_at) {
    const auto* recent_or_gone = recent_tables();
    if (!recent_or_gone) return false;
    const auto holds = [&](const std::pair<int32_t, int32_t>& Entry) {
      return Entry.second < Count && id_at(Entry.second) == Entry.first;
    };
    for (const RecentTable& recent : *recent_or_gone) {
      const int32_t size = recent.size;
      if (size == 0 || size > Count || Count - size > kWalkedTail) continue;
      if (!holds(recent.first) || !holds(recent.last)) continue;
      if (is_table_of(*recent.table, Count, id_at)) {
        table_ = recent.table;
        return true;
      }
    }
    return false;
  }

  // Whether prepare would make Table_ from the list. A table of every position is when the
  // list holds its ids at its positions: the list's ids are then those of the list it was made
  // from. A shorter one covers the rising ids from position 0, and the ids stop rising right
  // behind it.
  template <typename IdAt>
  static bool is_table_of(const Table& Table_, int32_t Count, const IdAt& id_at) {
    const auto size = static_cast<int32_t>(Table_.size());
    if (size == Count) {
      for (const auto& [id, position] : Table_)
        if (position < 0 || position >= Count || id_at(position) != id) return false;
      return true;
    }
    for (int32_t i = 0; i < size; ++i) {
      const auto& [id, position] = Table_[static_cast<size_t>(i)];
      if (position != i || id != id_at(i)) return false;
      if (i > 0 && !(Table_[static_cast<size_t>(i - 1)].first < id)) return false;
    }
    return !(Table_[static_cast<size_t>(size - 1)].first < id_at(size));
  }

  // Adds the positions from the prepared count to Count - 1: a few are looked at one by one
  // behind the table, more go into the table at their sorted place (a shared table is copied
  // first, as the other lists still hold their ids).
  template <typename IdAt>
  void extend(int32_t Count, const IdAt& id_at) {
    const int32_t tabled_before = tabled();
    if (Count - tabled_before > kWalkedTail) {
      if (!own_) {
        table_ = table_ ? std::make_shared<Table>(*table_) : std::make_shared<Table>();
        own_ = true;
      }
      // Made above as a Table of this index's own, so not const.
      Table& own = const_cast<Table&>(*table_);
      for (int32_t i = tabled_before; i < Count; ++i) {
        const std::pair entry{id_at(i), i};
        own.insert(std::upper_bound(own.begin(), own.end(), entry), entry);
      }
    }
    prepared_count_ = Count;
  }

  // Positions 0 .. tabled() - 1 are in the table.
  int32_t tabled() const { return table_ ? static_cast<int32_t>(table_->size()) : 0; }

  // The first position that held Id among the tabled ones when they were prepared, or -1.
  int32_t search_table(int32_t Id) const {
    if (!table_) return -1;
    const Table& table = *table_;
    const auto hit = std::lower_bound(table.begin(), table.end(), std::pair{Id, int32_t{0}});
    return hit != table.end() && hit->first == Id ? hit->second : -1;
  }

  // Values behind the table that are looked at one by one.
  static constexpr int32_t kWalkedTail = 8;

  // Shared with the lists of the same ids or, once appends made it the list's own (own_), this
  // list's alone. Kept small: every short list holds an index, most never look anything up.
  std::shared_ptr<const Table> table_;
  int32_t prepared_count_ = -1;  // the count find prepared for
  bool own_ = false;
};

}  // namespace objectlist
