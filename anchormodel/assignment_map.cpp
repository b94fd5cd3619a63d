#include "anchormodel/assignment_map.h"

#include "objectlist/core/free_id_search.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace anchormodel {

namespace {

constexpr int32_t kKeyProperty = 0;
constexpr int32_t kValueProperty = 1;
constexpr int32_t kFileVersion = 17;

const std::vector<int32_t> kNone;

const std::vector<int32_t>& values_or_none(const std::map<int32_t, std::vector<int32_t>>& Map,
                                           int32_t Key) {
  const auto found = Map.find(Key);
  return found == Map.end() ? kNone : found->second;
}

}  // namespace

void TZuordnung::Add(int32_t Key, int32_t Value) {
  if (!FPairSet.insert({Key, Value}).second) return;
  FPairs.emplace_back(Key, Value);
  FValuesOfKey[Key].push_back(Value);
  FKeysOfValue[Value].push_back(Key);
}

void TZuordnung::Clear() {
  FPairs.clear();
  FPairSet.clear();
  FValuesOfKey.clear();
  FKeysOfValue.clear();
}

const std::vector<int32_t>& TZuordnung::GetValues(int32_t Key) const {
  return values_or_none(FValuesOfKey, Key);
}

const std::vector<int32_t>& TZuordnung::GetKeys(int32_t Value) const {
  return values_or_none(FKeysOfValue, Value);
}

void TZuordnung::LoadFromFile(const std::string& FileName) {
  objectlist::TUniversalList list;
  // A failed load leaves the list empty (it was reported), so nothing is added then.
  list.LoadFrom_File(FileName, "", false);
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    const objectlist::TUniversalObject* pair = list.Get(i);
    int32_t key = 0;
    int32_t value = 0;
    pair->GetShortPropValue_LongInt(kKeyProperty, key);
    pair->GetShortPropValue_LongInt(kValueProperty, value);
    Add(key, value);
  }
}

bool TZuordnung::SaveToFile(const std::string& FileName) const {
  objectlist::TUniversalList list;
  // Each pair takes the next free id of the list, followed here as the pairs join: a search of
  // the whole list for every pair would grow with the square of the table.
  objectlist::TFreeIDSearch ids(list);
  for (const auto& [key, value] : FPairs) {
    int32_t id = 0;
    uint8_t page = 0;
    ids.Next(id, page);
    objectlist::TUniversalObject* pair = list.NewItem(id, page, 0, "Zuordnung");
    if (pair == nullptr) return false;
    ids.Note(*pair);
    pair->SetShortPropValue_LongInt(key, kKeyProperty);
    pair->SetShortPropValue_LongInt(value, kValueProperty);
  }
  return list.SaveTo_File(FileName, true, "", false, kFileVersion);
}

}  // namespace anchormodel
