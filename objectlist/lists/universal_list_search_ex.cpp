// The extended searches: objects by name pattern, by reference values and by property names,
// copied into a result list.
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_list_walk.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_object.h"
#include "platform/text_compare.h"

namespace objectlist {

namespace {

// Option bits of a search object's object status.
constexpr int32_t kExactCaseBit = 1;
constexpr int32_t kTakeClearedBit = 5;
constexpr int32_t kTakeSetBit = 6;
constexpr int32_t kNegateRefsBit = 8;

// The tree is taken first, so that a result list inside it never meets its own copies.
std::vector<TUniversalObject*> objects_of(const TUniversalList& List) {
  std::vector<TUniversalObject*> result;
  for_each_object(List, false, [&](TUniversalObject* o) { result.push_back(o); });
  return result;
}

// The name a pattern is compared with: as typed, or lower-cased unless the case counts.
std::string search_text(const TUniversalObject& SearchObject) {
  return SearchObject.GetObjectStatusBit(kExactCaseBit)
             ? SearchObject.GetName()
             : platform::AnsiLowerCase(SearchObject.GetName());
}

}  // namespace

bool TUniversalList::SearchNameEx(TUniversalObject* SearchObject, TUniversalList* ResultList,
                                  int32_t& ResultCount, int32_t ObjectArtAsSelectedIndex,
                                  int32_t ObjectZuordnungTyp) {
  if (!SearchObject || !ResultList) return false;
  const std::string pattern = search_text(*SearchObject);
  const bool take_cleared = SearchObject->GetObjectStatusBit(kTakeClearedBit);
  const bool take_set = SearchObject->GetObjectStatusBit(kTakeSetBit);
  bool found = false;
  for (TUniversalObject* o : objects_of(*this)) {
    const bool bit = o->GetObjectStatusBit(0);
    if ((take_cleared || take_set) && !(take_cleared && !bit) && !(take_set && bit)) continue;
    if (!SearchObject->MatchesSearchName(o->GetName(), pattern)) continue;
    found |=
        add_search_result(o, ResultList, ResultCount, ObjectArtAsSelectedIndex,
                          static_cast<uint16_t>(ObjectArtAsSelectedIndex) == 7, ObjectZuordnungTyp);
  }
  return found;
}

bool TUniversalList::SearchRefEx(TUniversalObject* SearchObject, TUniversalList* ResultList,
                                 int32_t& ResultCount, int32_t ObjectArtAsSelectedIndex,
                                 int32_t ObjectZuordnungTyp) {
  if (!SearchObject || !ResultList) return false;
  const bool negate = SearchObject->GetObjectStatusBit(kNegateRefsBit);
  bool found = false;
  for (TUniversalObject* o : objects_of(*this))
    if (SearchObject->MatchesRefs(o->GetRefs(), negate))
      found |= add_search_result(o, ResultList, ResultCount, ObjectArtAsSelectedIndex, true,
                                 ObjectZuordnungTyp);
  return found;
}

bool TUniversalList::add_search_result(TUniversalObject* Found, TUniversalList* ResultList,
                                       int32_t& ResultCount, int32_t ObjectArtAsSelectedIndex,
                                       bool SetTypID, int32_t ObjectZuordnungTyp) {
  TUniversalObject* copy = ResultList->CopyItem(Found, false, false, 0);
  if (!copy) return false;
  ++ResultCount;
  copy->FSelectedIndex = static_cast<uint16_t>(ObjectArtAsSelectedIndex);
  copy->SetStatus_Archiv(false);
  copy->SetStatus_X(false);
  if (SetTypID) copy->FTypID = ObjectZuordnungTyp;
  return true;
}

bool TUniversalList::SearchPropNameEx(TUniversalObject* SearchObject, TUniversalList* ResultList,
                                      int32_t& ResultCount, int32_t ObjectArtAsSelectedIndex,
                                      bool SearchInTableCols) {
  if (!SearchObject || !ResultList) return false;
  bool found = false;
  for (TUniversalObject* o : objects_of(*this))
    if (o->GetProps())
      found |=
          o->GetProps()->SearchPropNameEx(SearchObject, ResultList, ResultCount,
                                          ObjectArtAsSelectedIndex, nullptr, SearchInTableCols);
  return found;
}

bool TPropertyList::SearchPropNameEx(TUniversalObject* SearchObject, TUniversalList* ResultList,
                                     int32_t& ResultCount, int32_t ObjectArtAsSelectedIndex,
                                     TPropertyObject* TableProp, bool SearchInTableCols) {
  if (!SearchObject || !ResultList) return false;
  const std::string pattern = search_text(*SearchObject);
  bool found = false;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject* property = FItems.get(i);
    if (SearchInTableCols) {
      TPropertyList* columns =
          property->GetPropertyKind() == pkTable ? property->HeaderRow() : nullptr;
      if (columns)
        found |= columns->SearchPropNameEx(SearchObject, ResultList, ResultCount,
                                           ObjectArtAsSelectedIndex, property, false);
      continue;
    }
    if (!SearchObject->MatchesSearchName(property->GetName(), pattern)) continue;
    TUniversalObject* copy = ResultList->CopyItem(property->GetParentObject(), false, false, 0);
    if (!copy) continue;
    copy->SetSelectedIndex(static_cast<uint16_t>(ObjectArtAsSelectedIndex));
    TPropertyList* props = copy->PreparePropertyList();
    if (TableProp) {
      TPropertyObject* table = props->CopyItem(TableProp);
      if (table && table->HeaderRow()) {
        table->HeaderRow()->Clear();
        table->HeaderRow()->CopyItem(property);
      }
    } else {
      props->CopyItem(property);
    }
    ++ResultCount;
    found = true;
  }
  return found;
}

}  // namespace objectlist
