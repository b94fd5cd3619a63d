#include "objectlist/properties/id_position_index.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <mutex>
#include <unordered_map>

namespace objectlist {

namespace {

// Plain storage that outlives the registry: set when it has ended (at the module's end), after
// which every table stays its list's own.
bool registry_gone = false;

// The shared tables by a hash of their entries. It holds them weakly: a table goes with the
// last index that holds it, and its entry here is swept away later.
class SharedTables {
 public:
  ~SharedTables() { registry_gone = true; }

  std::shared_ptr<const IdPositionIndex::Table> share(IdPositionIndex::Table&& Prepared) {
    const size_t key = hash_of(Prepared);
    const std::lock_guard<std::mutex> hold(lock_);
    const auto [first, last] = tables_.equal_range(key);
    for (auto it = first; it != last; ++it) {
      std::shared_ptr<const IdPositionIndex::Table> held = it->second.lock();
      if (held && same_entries(*held, Prepared)) return held;
    }
    // Not made by make_shared: the entries go with the last holder, not with the last weak
    // reference.
    std::shared_ptr<const IdPositionIndex::Table> made(
        new IdPositionIndex::Table(std::move(Prepared)));
    if (tables_.size() >= sweep_at_) sweep();
    tables_.emplace(key, made);
    return made;
  }

 private:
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

  void sweep() {
    for (auto it = tables_.begin(); it != tables_.end();)
      it = it->second.expired() ? tables_.erase(it) : std::next(it);
    sweep_at_ = std::max<size_t>(kFirstSweep, 2 * tables_.size());
  }

  static constexpr size_t kFirstSweep = 1024;
  std::mutex lock_;
  std::unordered_multimap<size_t, std::weak_ptr<const IdPositionIndex::Table>> tables_;
  size_t sweep_at_ = kFirstSweep;
};

}  // namespace

std::shared_ptr<const IdPositionIndex::Table> IdPositionIndex::share(Table&& Prepared) {
  static SharedTables tables;
  if (registry_gone) return std::make_shared<const Table>(std::move(Prepared));
  return tables.share(std::move(Prepared));
}

}  // namespace objectlist
