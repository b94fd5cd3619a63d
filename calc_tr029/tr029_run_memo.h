#pragma once
// RunMemo: answers that the checks of one run ask for again and again with the same arguments,
// each formed once. While the checks run, what these answers are formed from does not change:
// the anchors, the loads, the geometry and the product are only read, and the checks write the
// result view alone. So a later question with the same arguments has the same answer.
//
// Arguments match bit for bit (RunKey): +0 and -0 are two questions, as a routine may tell
// them apart. A run asks a handful of distinct questions of each kind, so the entries are
// searched in order.

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace calc_tr029 {

// Up to four arguments: what is asked with a load case or an anchor index, doubles by their bits,
// a selection of anchors.
using RunKey = std::array<uint64_t, 4>;

inline uint64_t key_bits(double Value) {
  return std::bit_cast<uint64_t>(Value);
}

template <typename Value>
class RunMemo {
 public:
  // The answer remembered for Key, else Form() remembered. An exception of Form remembers
  // nothing.
  template <typename Form>
  Value get(const RunKey& Key, Form form) {
    for (const auto& entry : entries_)
      if (entry.first == Key) return entry.second;
    Value value = form();
    entries_.emplace_back(Key, value);
    return value;
  }
  void clear() { entries_.clear(); }

 private:
  std::vector<std::pair<RunKey, Value>> entries_;
};

// The same for answers about one anchor of Anchors, with one further argument in a key word:
// asked for every anchor, they are found by the anchor's index.
class AnchorRunMemo {
 public:
  template <typename Form>
  double get(int32_t Anchor, int32_t Anchors, uint64_t Argument, Form form) {
    std::vector<std::optional<double>>* row = nullptr;
    for (auto& entry : rows_)
      if (entry.first == Argument) row = &entry.second;
    if (!row) row = &rows_.emplace_back(Argument, Anchors).second;
    std::optional<double>& cell = row->at(static_cast<size_t>(Anchor));
    if (!cell) cell = form();
    return *cell;
  }
  void clear() { rows_.clear(); }

 private:
  std::vector<std::pair<uint64_t, std::vector<std::optional<double>>>> rows_;
};

}  // namespace calc_tr029
