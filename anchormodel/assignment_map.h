#pragma once
// TZuordnung: the assignment map of the product database, a bidirectional multi-map of
// assignment numbers (a key may have many values, a value many keys). Pairs keep the order in
// which they were first added; adding a pair that is present changes nothing.
//
// Its file is an object list with one object per pair: type id 0, name "Zuordnung", an id from
// the list's free-id search, LongInt short property 0 = key and 1 = value.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace anchormodel {

class TZuordnung {
 public:
  using Pair = std::pair<int32_t, int32_t>;  // key, value

  // Adds the pair unless the map holds it already.
  void Add(int32_t Key, int32_t Value);
  void Clear();

  bool ContainsKey(int32_t Key) const { return FValuesOfKey.count(Key) != 0; }
  bool ContainsValue(int32_t Value) const { return FKeysOfValue.count(Value) != 0; }
  // True when Value is among the values of Key.
  bool ContainsPair(int32_t Key, int32_t Value) const { return FPairSet.count({Key, Value}) != 0; }
  // The values of Key in the order they were added; empty for an absent key.
  const std::vector<int32_t>& GetValues(int32_t Key) const;
  // The keys that Value is assigned to, in the order they were added.
  const std::vector<int32_t>& GetKeys(int32_t Value) const;
  // Every pair, in the order they were added.
  const std::vector<Pair>& GetPairs() const { return FPairs; }
  int32_t GetCount() const { return static_cast<int32_t>(FPairs.size()); }

  // Adds, in list order, the pair (LongInt 0, LongInt 1) of every first-level object of the
  // file; an absent property counts as 0. The map is not cleared first. A file that cannot be
  // read is reported by the object-list layer's load rule and adds nothing.
  void LoadFromFile(const std::string& FileName);
  // Writes every pair as an assignment file (packed, no password, version 17). False when the
  // object-list layer reported the save as failed.
  bool SaveToFile(const std::string& FileName) const;

 private:
  std::vector<Pair> FPairs;
  std::set<Pair> FPairSet;
  std::map<int32_t, std::vector<int32_t>> FValuesOfKey;
  std::map<int32_t, std::vector<int32_t>> FKeysOfValue;
};

}  // namespace anchormodel
