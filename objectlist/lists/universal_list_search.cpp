// TUniversalList: lookups, depth-first searches, id allocation and other tree queries.
#include <algorithm>
#include <limits>

#include "objectlist/core/free_id_search.h"
#include "objectlist/core/unilist_helpers.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_list_walk.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/numbers/number_lists.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "platform/text_compare.h"

namespace objectlist {

namespace {

bool same_name(const std::string& A, const std::string& B, bool CompareLowerCase) {
  return CompareLowerCase ? platform::AnsiLowerCase(A) == platform::AnsiLowerCase(B) : A == B;
}

bool is_text_kind(TPropertyKind Kind) {
  // This relies on the order of the enumeration: every kind up to and including pkChar100 counts
  // as text, so a kind inserted before it becomes text here too.
  return Kind <= pkChar100;
}

bool is_number_kind(TPropertyKind Kind) {
  switch (Kind) {
    case pkDate:
    case pkTime:
    case pkDouble:
    case pkSingle:
    case pkMoney:
    case pkByte:
    case pkSmallInt:
    case pkLongInt:
      return true;
    default:
      return false;
  }
}

// Whether two reference entries hold the same value; kinds without a value rule count as equal.
bool same_reference(TPropertyObject_Short* Own, TPropertyObject_Short* Wanted) {
  // The wanted entry alone decides which rule applies; the own entry must then yield a value of
  // that sort.
  const TPropertyKind kind = Wanted->GetPropertyKind();
  if (is_text_kind(kind)) {
    std::string own, wanted;
    return text_value_of(Own, own) && text_value_of(Wanted, wanted) && own == wanted;
  }
  if (is_number_kind(kind)) {
    bool own_ok = false, wanted_ok = false;
    // Both sides are compared as doubles, so an integer 3 equals a stored 3.0 even when the kinds
    // differ. The comparison is exact, with no tolerance.
    const double own = Own->GetValueAsDouble(own_ok);
    const double wanted = Wanted->GetValueAsDouble(wanted_ok);
    return own_ok && wanted_ok && own == wanted;
  }
  if (kind == pkBoolean)
    return Own->GetPropertyKind() == pkBoolean && Own->CompareValue(Wanted) == 0;
  return true;
}

bool matches_references(const TUniversalObject& Object, const TPropertyList_Short& Ref_) {
  const TPropertyList_Short* own = Object.GetRefs();
  // Entries are compared by position and the object may hold more than are wanted: two wanted
  // entries are checked against the first two of three. An object with fewer entries, or none,
  // cannot match.
  if (!own || own->GetCount() == 0 || own->GetCount() < Ref_.GetCount()) return false;
  for (int32_t i = 0; i < Ref_.GetCount(); ++i)
    if (!same_reference(own->Get(i), Ref_.Get(i))) return false;
  return true;
}

}  // namespace

// Basis of the single-object searches: walk stops as soon as the visitor answers true, so the
// first match in walk order wins and duplicates further on are not seen. Without a match the
// result is null.
template <typename Pred>
TUniversalObject* TUniversalList::search(bool OnlyOneLevel, const Pred& Match) {
  TUniversalObject* found = nullptr;
  walk(*this, OnlyOneLevel, [&](const TUniversalList&, int32_t, TUniversalObject* item) {
    if (!Match(*item)) return false;
    found = item;
    return true;
  });
  return found;
}

// --- Lookups on this level ---

int32_t TUniversalList::IndexOfName(const std::string& Item_Name) const {
  // Among equal names the lowest index wins, and -1 means that this level has none. Child lists
  // are not looked at.
  for (int32_t i = 0; i < GetCount(); ++i)
    if (same_text_ascii(FItems.get(i)->GetName(), Item_Name)) return i;
  return -1;
}

int32_t TUniversalList::IndexOfID(int32_t ID_, uint8_t ID2_) const {
  // Both id parts must agree; the same ID_ with another ID2_ is a different object.
  for (int32_t i = 0; i < GetCount(); ++i)
    if (FItems.get(i)->GetID() == ID_ && FItems.get(i)->GetID2() == ID2_) return i;
  return -1;
}

// --- Depth-first searches ---

TUniversalObject* TUniversalList::SearchObject(int32_t ID_, uint8_t ID2_, int32_t TypID_,
                                               bool OnlyOneLevel) {
  // The type id is part of the key here, unlike in SearchObjectByID, where the first object with
  // the two id parts is answered whatever its type.
  return search(OnlyOneLevel, [&](const TUniversalObject& o) {
    return o.GetID() == ID_ && o.GetID2() == ID2_ && o.GetTypID() == TypID_;
  });
}

TUniversalObject* TUniversalList::SearchObjectByID(int32_t ID_, uint8_t ID2_, bool OnlyOneLevel) {
  return search(OnlyOneLevel,
                [&](const TUniversalObject& o) { return o.GetID() == ID_ && o.GetID2() == ID2_; });
}

TUniversalObject* TUniversalList::SearchObjectByParentID(int32_t ParentID_, uint8_t ParentID2_,
                                                         bool OnlyOneLevel) {
  // Answers the first object that names this parent, not the parent itself.
  return search(OnlyOneLevel, [&](const TUniversalObject& o) {
    return o.GetParentID() == ParentID_ && o.GetParentID2() == ParentID2_;
  });
}

TUniversalObject* TUniversalList::SearchObjectByParent(int32_t ParentID_, uint8_t ParentID2_,
                                                       int32_t TypID_, bool OnlyOneLevel) {
  return search(OnlyOneLevel, [&](const TUniversalObject& o) {
    return o.GetParentID() == ParentID_ && o.GetParentID2() == ParentID2_ && o.GetTypID() == TypID_;
  });
}

TUniversalObject* TUniversalList::SearchObjectByTypID(int32_t TypID_, bool OnlyOneLevel) {
  return search(OnlyOneLevel, [&](const TUniversalObject& o) { return o.GetTypID() == TypID_; });
}

TUniversalObject* TUniversalList::SearchObjectBySecurityValue(int32_t SecurityValue_,
                                                              bool OnlyOneLevel) {
  return search(OnlyOneLevel,
                [&](const TUniversalObject& o) { return o.GetSecurityValue() == SecurityValue_; });
}

TUniversalObject* TUniversalList::SearchObjectBySortOrder(int32_t SortOrder_, bool OnlyOneLevel) {
  return search(OnlyOneLevel,
                [&](const TUniversalObject& o) { return o.GetSortOrder() == SortOrder_; });
}

TUniversalObject* TUniversalList::SearchObjectByZuordnungNr(int32_t Zuordnung_Nr,
                                                            bool OnlyOneLevel) {
  return search(OnlyOneLevel,
                [&](const TUniversalObject& o) { return o.GetZuordnungNr() == Zuordnung_Nr; });
}

TUniversalObject* TUniversalList::SearchObjectByImageIndex(uint16_t ImageIndex_,
                                                           bool OnlyOneLevel) {
  return search(OnlyOneLevel,
                [&](const TUniversalObject& o) { return o.GetImageIndex() == ImageIndex_; });
}

TUniversalObject* TUniversalList::SearchObjectBySelectedIndex(uint16_t SelectedIndex_,
                                                              bool OnlyOneLevel) {
  return search(OnlyOneLevel,
                [&](const TUniversalObject& o) { return o.GetSelectedIndex() == SelectedIndex_; });
}

TUniversalObject* TUniversalList::SearchObjectByData(void* Data_, bool OnlyOneLevel) {
  // Compares the pointers, not what they point to, so a null Data_ finds the first object without
  // data.
  return search(OnlyOneLevel, [&](const TUniversalObject& o) { return o.GetData() == Data_; });
}

TUniversalObject* TUniversalList::SearchObjectByName(const std::string& Item_Name,
                                                     bool OnlyOneLevel, bool CompareLowerCase) {
  return search(OnlyOneLevel, [&](const TUniversalObject& o) {
    return same_name(o.GetName(), Item_Name, CompareLowerCase);
  });
}

TUniversalObject* TUniversalList::SearchObjectByNameAndParentID(const std::string& Item_Name,
                                                                int32_t Item_ParentID,
                                                                bool OnlyOneLevel,
                                                                bool CompareLowerCase) {
  return search(OnlyOneLevel, [&](const TUniversalObject& o) {
    return o.GetParentID() == Item_ParentID && same_name(o.GetName(), Item_Name, CompareLowerCase);
  });
}

TUniversalObject* TUniversalList::SearchObjectByNameAndSelectedIndex(const std::string& Item_Name,
                                                                     uint16_t Item_SelectedIndex,
                                                                     bool OnlyOneLevel,
                                                                     bool CompareLowerCase) {
  return search(OnlyOneLevel, [&](const TUniversalObject& o) {
    return o.GetSelectedIndex() == Item_SelectedIndex &&
           same_name(o.GetName(), Item_Name, CompareLowerCase);
  });
}

TUniversalObject* TUniversalList::SearchObjectByConstruction(int32_t ConstructionID_,
                                                             int32_t ZeichnungsID_,
                                                             bool OnlyOneLevel) {
  return search(OnlyOneLevel, [&](const TUniversalObject& o) {
    return o.SearchConstruction(ConstructionID_, ZeichnungsID_) != nullptr;
  });
}

TUniversalObject* TUniversalList::SearchObjectByRef(TPropertyList_Short* Ref_, bool OnlyOneLevel) {
  // An empty reference list must be refused here: matches_references would loop zero times and
  // accept the first object that has any references.
  if (!Ref_ || Ref_->GetCount() == 0) return nullptr;
  return search(OnlyOneLevel,
                [&](const TUniversalObject& o) { return matches_references(o, *Ref_); });
}

// Removes the first object matching all three keys, at any depth. The returned index counts within
// the list that held the object, which may be a child list, so it is not always usable on this
// list; -1 means nothing matched.
int32_t TUniversalList::Remove(int32_t ID_, uint8_t ID2_, int32_t TypID_, bool DoFree) {
  TUniversalList* holder = nullptr;
  int32_t index = -1;
  walk(*this, false, [&](const TUniversalList& list, int32_t i, TUniversalObject* o) {
    if (o->GetID() != ID_ || o->GetID2() != ID2_ || o->GetTypID() != TypID_) return false;
    // The walk hands out its lists as const, but it started from this non-const list, and the
    // holder is needed for the deletion.
    holder = const_cast<TUniversalList*>(&list);
    index = i;
    return true;
  });
  // Deleting waits until the walk has ended, so no list changes while it is being walked.
  if (holder) holder->Delete(index, DoFree);
  return index;
}

// --- Property searches ---

TPropertyObject* TUniversalList::SearchPropertyByName(const std::string& PropertyName_,
                                                      bool OnlyOneLevel) {
  TPropertyObject* found = nullptr;
  // The object that search returns is ignored; the predicate leaves the property itself in found,
  // and a non-null value stops the walk.
  search(OnlyOneLevel, [&](const TUniversalObject& o) {
    found = o.SearchPropertyByName(PropertyName_);
    return found != nullptr;
  });
  return found;
}

TPropertyObject* TUniversalList::SearchPropertyByID(int32_t TypID_, int32_t PropID_,
                                                    bool OnlyOneLevel) {
  TPropertyObject* found = nullptr;
  search(OnlyOneLevel, [&](const TUniversalObject& o) {
    // For objects of another type found stays null, so the walk goes on. An object of the right
    // type without the property does not end it either.
    if (o.GetTypID() == TypID_) found = o.SearchPropertyByID(PropID_);
    return found != nullptr;
  });
  return found;
}

// Recursion replaces the shared search because the type rule differs by level. With UseTypID false
// every object of this level is asked, while deeper calls pass true. An object is asked before its
// own children.
TPropertyObject_Short* TUniversalList::SearchShortPropertyByID(int32_t TypID_, int32_t PropID_,
                                                               bool OnlyOneLevel, bool UseTypID) {
  for (int32_t i = 0; i < GetCount(); ++i) {
    TUniversalObject* item = FItems.get(i);
    if (!UseTypID || item->GetTypID() == TypID_)
      if (TPropertyObject_Short* found = item->SearchShortPropertyByID(PropID_)) return found;
    // Below this level only objects of that type are asked.
    if (!OnlyOneLevel && item->GetChildList())
      if (TPropertyObject_Short* found =
              item->GetChildList()->SearchShortPropertyByID(TypID_, PropID_, false, true))
        return found;
  }
  return nullptr;
}

// --- Other tree queries ---

std::string TUniversalList::NameOfTypID(int32_t TypID_, bool OnlyOneLevel) {
  const TUniversalObject* found = SearchObjectByTypID(TypID_, OnlyOneLevel);
  // An unknown type and a found object with an empty name give the same empty answer.
  return found ? found->GetName() : std::string();
}

void TUniversalList::GetAllTypID(TIntegerList* TypIDList, bool OnlyOneLevel) {
  if (!TypIDList) return;
  TypIDList->Clear();
  // Duplicates are switched off before the first id is added, since many objects can share one
  // type.
  TypIDList->SetDuplicates(false);
  walk(*this, OnlyOneLevel, [&](const TUniversalList&, int32_t, TUniversalObject* o) {
    TypIDList->NewItem(o->GetTypID());
    // Answering false keeps the walk going to the end, as the queries that gather a total or a
    // maximum need.
    return false;
  });
}

int32_t TUniversalList::TypIDOfName(const std::string& Name_, bool OnlyOneLevel) {
  const TUniversalObject* found = SearchObjectByName(Name_, OnlyOneLevel, false);
  // The name must match in exact case. The -1 for an unknown name cannot be mistaken for an id
  // from FindNextFreeTypID, which starts at -2.
  return found ? found->GetTypID() : -1;
}

void TUniversalList::FindNextFreeID(int32_t& ID_, uint8_t& ID2_) {
  TFreeIDSearch(*this).Next(ID_, ID2_);
}

int32_t TUniversalList::FindNextFreeID_OnlyID1() {
  // The search starts from id 0 and page 0, and the page it yields is dropped, so callers needing
  // both parts must use FindNextFreeID.
  int32_t id = 0;
  uint8_t page = 0;
  FindNextFreeID(id, page);
  return id;
}

int32_t TUniversalList::FindNextFreeTypID() {
  // Starting at -1 makes -2 the first id given out when no type id is below -1. With the types 4
  // and -3 in the tree the result is -4. Nothing is reserved: until an object carries the id, a
  // second call answers the same one.
  int32_t smallest = -1;
  walk(*this, false, [&](const TUniversalList&, int32_t, TUniversalObject* o) {
    smallest = std::min(smallest, o->GetTypID());
    return false;
  });
  // The bottom of the range has no smaller id left.
  return smallest == std::numeric_limits<int32_t>::min() ? smallest : smallest - 1;
}

// Tries the plain name first, or the name with 1 when a number is required, then counts up from 2.
// With Door and Door2 taken, Door gives Door3. OnlyOneLevel decides whether names in child lists
// count as taken.
std::string TUniversalList::FindName_AlsEindeutig(const std::string& CurName, bool OnlyOneLevel,
                                                  bool CompareLowerCase,
                                                  bool MustNumberExtensionToFirstName) {
  // An empty name comes back as it is, without a number.
  if (CurName.empty()) return CurName;
  std::string candidate = MustNumberExtensionToFirstName ? CurName + "1" : CurName;
  for (int64_t n = 2; SearchObjectByName(candidate, OnlyOneLevel, CompareLowerCase); ++n)
    candidate = CurName + std::to_string(n);
  return candidate;
}

std::string TUniversalList::FindName_AlsEindeutig_WithParentID(const std::string& CurName,
                                                               int32_t CurParentID,
                                                               bool OnlyOneLevel) {
  if (CurName.empty()) return CurName;
  std::string candidate = CurName;
  // Only objects with the same parent id compete for the name, so equal names under different
  // parents are left alone. Case is ignored: door blocks Door.
  for (int64_t n = 2; SearchObjectByNameAndParentID(candidate, CurParentID, OnlyOneLevel, true);
       ++n)
    candidate = CurName + std::to_string(n);
  return candidate;
}

std::string TUniversalList::FindName_AlsEindeutig_WithSelectedIndex(const std::string& CurName,
                                                                    uint16_t CurSelectedIndex,
                                                                    bool OnlyOneLevel) {
  if (CurName.empty()) return CurName;
  std::string candidate = CurName;
  // Here the competitors are the objects with the same selected index, again without regard to
  // case.
  for (int64_t n = 2;
       SearchObjectByNameAndSelectedIndex(candidate, CurSelectedIndex, OnlyOneLevel, true); ++n)
    candidate = CurName + std::to_string(n);
  return candidate;
}

int32_t TUniversalList::CountOfAllObjects() {
  int32_t n = 0;
  // Objects at every depth are counted, deleted ones too, because the visitor tests no status.
  walk(*this, false, [&](const TUniversalList&, int32_t, TUniversalObject*) {
    ++n;
    return false;
  });
  return n;
}

// A list without a parent object is level 1, and each owning object on the way up adds one. The
// child list of an object in the top list is therefore level 2.
int32_t TUniversalList::Level() {
  int32_t level = 1;
  for (TUniversalObject* owner = FParentObject; owner;) {
    ++level;
    TUniversalList* list = owner->GetParentList();
    owner = list ? list->FParentObject : nullptr;
  }
  return level;
}

// Depth is measured from the top of the tree, not from this list, since Level counts the
// ancestors. On a level 2 list whose deepest filled descendant list is one step down, the result
// is 3.
int32_t TUniversalList::MaxLevel() {
  int32_t result = Level();
  for (int32_t i = 0; i < GetCount(); ++i) {
    TUniversalList* children = FItems.get(i)->GetChildList();
    // Empty child lists are left out, so an object with a child list but no children adds no
    // depth.
    if (children && children->GetCount() > 0) result = std::max(result, children->MaxLevel());
  }
  return result;
}

double TUniversalList::MaxItemDate(bool TestOnlyObjects, bool OnlyOneLevel) {
  // Zero is the starting value, so it is also the answer for an empty list, and an earlier
  // (negative) date never shows.
  double result = 0.0;
  walk(*this, OnlyOneLevel, [&](const TUniversalList&, int32_t, TUniversalObject* o) {
    result = std::max(result, o->GetLastUpdate());
    // Unless just the objects are wanted, a property newer than its object raises the result as
    // well.
    if (!TestOnlyObjects) {
      if (o->GetProps()) result = std::max(result, o->GetProps()->MaxItemDate());
      if (o->GetShortProps()) result = std::max(result, o->GetShortProps()->MaxItemDate());
    }
    return false;
  });
  return result;
}

double TUniversalList::MaxItemDateByParent(int32_t _ParentID) {
  double result = 0.0;
  walk(*this, false, [&](const TUniversalList&, int32_t, TUniversalObject* o) {
    // Takes the objects with this parent id at any depth, but neither their properties nor ID2
    // parts are considered.
    if (o->GetParentID() == _ParentID) result = std::max(result, o->GetLastUpdate());
    return false;
  });
  return result;
}

// Stops at the first change found. Each object is tested without its children, which are then
// reached through the recursion if TestChildLists allows it. collect_changes relies on this to
// decide whether a child list is worth entering.
bool TUniversalList::HasListChanges(TSearchTyp SearchTyp, bool TestChildLists) {
  for (int32_t i = 0; i < GetCount(); ++i) {
    TUniversalObject* item = FItems.get(i);
    if (item->HasObjectChanges(SearchTyp, false, false)) return true;
    if (TestChildLists && item->GetChildList() &&
        item->GetChildList()->HasListChanges(SearchTyp, true))
      return true;
  }
  return false;
}

bool TUniversalList::HasListServerInfo(TServerInfos ServerInfos_, bool TestChildLists) {
  for (int32_t i = 0; i < GetCount(); ++i) {
    TUniversalObject* item = FItems.get(i);
    // Follows the same scheme as HasListChanges: the object itself first, then its child list,
    // ending at the first hit.
    if (item->HasObjectServerInfo(ServerInfos_, false, false)) return true;
    if (TestChildLists && item->GetChildList() &&
        item->GetChildList()->HasListServerInfo(ServerInfos_, true))
      return true;
  }
  return false;
}

}  // namespace objectlist
