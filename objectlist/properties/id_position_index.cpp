#include "objectlist/properties/id_position_index.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace objectlist {

namespace {

// Plain storage that outlives the registry: set when it has ended (at the module's end), after
// which every table stays its list's own.
bool registry_gone = false;

// The shared tables by a hash of their entries. It holds them weakly, and a table takes its
// entry away as it goes with the last index that holds it: the registry keeps nothing of the
// lists that have gone, so a program (or a fuzz run's leak check) sees their memory returned.
class SharedTables {
 public:
  ~SharedTables() { registry_gone = true; }

  std::shared_ptr<const IdPositionIndex::Table> share(IdPositionIndex::Table&& Prepared) {
    const size_t key = hash_of(Prepared);
    // Tables looked at and let go again: released after the lock, as the last of them takes
    // its entry away under the same lock.
    std::vector<std::shared_ptr<const IdPositionIndex::Table>> looked_at;
    const std::lock_guard<std::mutex> hold(lock_);
    const auto [first, last] = tables_.equal_range(key);
    for (auto it = first; it != last; ++it) {
      std::shared_ptr<const IdPositionIndex::Table> held = it->second.table.lock();
      if (held && same_entries(*held, Prepared)) return held;
      if (held) looked_at.push_back(std::move(held));
    }
    // Not made by make_shared: the entries go with the last holder, not with the last weak
    // reference.
    const IdPositionIndex::Table* table = new IdPositionIndex::Table(std::move(Prepared));
    std::shared_ptr<const IdPositionIndex::Table> made(table, Release{key});
    tables_.emplace(key, Entry{table, made});
    return made;
  }

 private:
  struct Entry {
    const IdPositionIndex::Table* raw;
    std::weak_ptr<const IdPositionIndex::Table> table;
  };

  // Deletes a table and takes its entry out of the registry (while there is one).
  struct Release {
    size_t key;
    void operator()(const IdPositionIndex::Table* Table) const;
  };

  // The entries are plain pairs of integers: compared as bytes, they need no step per entry.
  static bool same_entries(const IdPositionIndex::Table& One, const IdPositionIndex::Table& Other) {
    static_assert(sizeof(IdPositionIndex::Table::value_type) == 2 * sizeof(int32_t));
    return One.size() == Other.size() &&
           std::memcmp(One.data(), Other.data(), One.size() * sizeof(One[0])) == 0;
  }

  static size_t hash_of(const IdPositionIndex::Table& Table) {
    // One step per entry, both halves at once: every long list read is hashed.
    uint64_t hash = 14695981039346656037ull;
    for (const auto& [id, position] : Table) {
      const uint64_t entry =
          uint64_t{static_cast<uint32_t>(id)} << 32 | static_cast<uint32_t>(position);
      hash = (hash ^ entry) * 0x9E3779B97F4A7C15ull;
      hash ^= hash >> 32;
    }
    return static_cast<size_t>(hash);
  }

  void forget(size_t Key, const IdPositionIndex::Table* Table) {
    const std::lock_guard<std::mutex> hold(lock_);
    const auto [first, last] = tables_.equal_range(Key);
    for (auto it = first; it != last; ++it) {
      if (it->second.raw == Table) {
        tables_.erase(it);
        return;
      }
    }
  }

  std::mutex lock_;
  std::unordered_multimap<size_t, Entry> tables_;
};

SharedTables& Registry() {
  static SharedTables tables;
  return tables;
}

void SharedTables::Release::operator()(const IdPositionIndex::Table* Table) const {
  if (!registry_gone) Registry().forget(key, Table);
  delete Table;
}

}  // namespace

std::shared_ptr<const IdPositionIndex::Table> IdPositionIndex::share(Table&& Prepared) {
  SharedTables& tables = Registry();
  if (registry_gone) return std::make_shared<const Table>(std::move(Prepared));
  return tables.share(std::move(Prepared));
}

std::shared_ptr<const IdPositionIndex::Table> IdPositionIndex::share_as_recent(Table&& Prepared) {
  std::shared_ptr<const Table> shared = share(std::move(Prepared));
  auto* recent_or_gone = recent_tables();
  if (shared->empty() || !recent_or_gone) return shared;
  auto& recent = *recent_or_gone;
  for (const RecentTable& known : recent)
    if (known.table == shared) return shared;
  thread_local size_t next = 0;
  recent[next] = {shared, static_cast<int32_t>(shared->size()), shared->front(), shared->back()};
  next = (next + 1) % recent.size();
  return shared;
}

std::array<IdPositionIndex::RecentTable, IdPositionIndex::kRecentTables>*
IdPositionIndex::recent_tables() {
  // Plain storage, set as the thread's tables end: a list read or freed after that (in the
  // destructor of another object of the thread) goes without them.
  thread_local bool gone = false;
  struct Held {
    std::array<RecentTable, kRecentTables> tables;
    ~Held() { gone = true; }
  };
  // On the heap, the thread holding a pointer only: the calculation libraries link this code
  // too, and a library with initial-exec thread storage must fit its whole thread segment into
  // the few hundred bytes the loader keeps spare for all of them; the kept tables there made
  // the third library fail to load.
  thread_local std::unique_ptr<Held> held;
  if (gone) return nullptr;
  if (!held) held = std::make_unique<Held>();
  return &held->tables;
}

}  // namespace objectlist
