// TPropertyList: searches, lookups by name and the display rule of condition properties.
#include <algorithm>
#include <set>

#include "objectlist/core/unilist_helpers.h"
#include "objectlist/properties/pr_condition.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_object.h"
#include "platform/text_compare.h"

namespace objectlist {

// Answers questions about a list of property definitions by walking FItems from the front, so the
// first match in list order wins. A miss is answered by -1, nullptr, 0 or an empty string,
// depending on the result type. The typed getters find their property through IndexOfName and then
// read it, while the display rule follows condition ids through SearchProperty. Nothing here
// changes the list; FindNextFreeID and FindName_AlsEindeutig only propose a value, which stays
// free until the caller uses it.
int32_t TPropertyList::IndexOfProperty(const TCustomPropertyObject* Item) const {
  return FItems.index_of(Item);
}

int32_t TPropertyList::IndexOfID(int32_t ID_) const {
  return FItems.find([ID_](const TPropertyObject& p) { return p.GetID() == ID_; });
}

TPropertyObject* TPropertyList::SearchProperty(int32_t ID_) const {
  const int32_t index = IndexOfID(ID_);
  return index < 0 ? nullptr : FItems.get(index);
}

int32_t TPropertyList::IndexOfName(const std::string& Item_Name) const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (same_text_ascii(FItems.get(i)->GetName(), Item_Name)) return i;
  return -1;
}

int32_t TPropertyList::CountOfNames(const std::string& Item_Name) const {
  int32_t n = 0;
  for (int32_t i = 0; i < GetCount(); ++i)
    if (same_text_ascii(FItems.get(i)->GetName(), Item_Name)) ++n;
  return n;
}

// Compares with platform::AnsiSameText, whereas IndexOfName uses same_text_ascii, so the two need
// not agree on every name.
TPropertyObject* TPropertyList::SearchPropertyByName(const std::string& PropName) const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (platform::AnsiSameText(FItems.get(i)->GetName(), PropName)) return FItems.get(i);
  return nullptr;
}

std::string TPropertyList::GetStringValueByPropertyName(const std::string& PropertyName_) const {
  const int32_t index = IndexOfName(PropertyName_);
  std::string text;
  if (index >= 0) text_value_of(FItems.get(index), text);
  return text;
}

int32_t TPropertyList::GetIntegerValueByPropertyName(const std::string& PropertyName_) const {
  const int32_t index = IndexOfName(PropertyName_);
  if (index < 0) return 0;
  const auto* number = dynamic_cast<const TPr_CustomNumInteger*>(FItems.get(index));
  // A property of another class gives 0 just like a missing one, so callers cannot tell either
  // from a stored 0.
  return number ? number->GetValueAsInteger() : 0;
}

double TPropertyList::GetDoubleValueByPropertyName(const std::string& PropertyName_) const {
  const int32_t index = IndexOfName(PropertyName_);
  if (index < 0) return 0;
  const TPropertyObject* property = FItems.get(index);
  const TPropertyKind kind = property->GetPropertyKind();
  // Only the three real kinds are read; an integer property holding 5 gives 0 here.
  if (kind != pkSingle && kind != pkDouble && kind != pkMoney) return 0;
  bool success = false;
  const double value = property->GetValueAsDouble(success);
  return success ? value : 0;
}

int16_t TPropertyList::MaxPropSortOrder() const {
  // Starting at 0 makes 0 the answer for an empty list and for one with only negative orders.
  int16_t result = 0;
  for (int32_t i = 0; i < GetCount(); ++i)
    result = std::max(result, FItems.get(i)->GetPropSortOrder());
  return result;
}

double TPropertyList::MaxItemDate() const {
  double result = 0;
  for (int32_t i = 0; i < GetCount(); ++i)
    result = std::max(result, FItems.get(i)->GetLastUpdate());
  return result;
}

int32_t TPropertyList::FindNextFreeID(int32_t StartID) const {
  // Free ids are sought downwards from -1 or from a lower StartID. With -1 and -2 taken, a StartID
  // of 5 gives -3; a StartID of -10 begins at -10.
  int32_t id = StartID < -1 ? StartID : -1;
  while (IndexOfID(id) >= 0) --id;
  return id;
}

std::string TPropertyList::FindName_AlsEindeutig(const std::string& CurName) const {
  if (CurName.empty() || IndexOfName(CurName) < 0) return CurName;
  for (int64_t n = 1;; ++n) {
    // The number is always appended to the full CurName, so a taken "Rohr2" becomes "Rohr21", not
    // "Rohr3".
    std::string candidate = CurName + std::to_string(n);
    if (IndexOfName(candidate) < 0) return candidate;
  }
}

int32_t TPropertyList::CountOfPropViewObjects() const {
  int32_t n = 0;
  for (int32_t i = 0; i < GetCount(); ++i)
    if (FItems.get(i)->IsPropertyToView()) ++n;
  return n;
}

bool TPropertyList::IsPropertyToView_ByCondition(int32_t PropIndex, bool IsTypProperty) const {
  if (IsTypProperty) return true;
  const TPropertyObject* property = Get(PropIndex);
  if (!property) return true;
  const TPropertyObject* condition = SearchProperty(property->GetSourceConditionPropID());
  // Id 0 stands for no condition. A condition that is missing or is the property itself cannot
  // hide anything either.
  if (property->GetSourceConditionPropID() == 0 || !condition || condition == property) return true;
  // A chain of conditions that comes back to one already tested ends as shown.
  std::set<const TPropertyObject*> tested{property};
  // insert reports false for a definition already in the set. If A depends on B, B on C and C on
  // B, then B and C are tested once and the second visit to B ends the loop.
  while (tested.insert(condition).second) {
    const auto* value = dynamic_cast<const TPr_Condition*>(condition);
    if (!value) return true;
    // One unfulfilled condition anywhere in the chain hides the property. A deleted condition does
    // not hide it, but the walk still goes on to that condition's own condition.
    if (!value->GetStatus_Deleted() && !value->GetValue_Condition()) return false;
    const TPropertyObject* next = condition->GetSourceConditionPropID() == 0
                                      ? nullptr
                                      : SearchProperty(condition->GetSourceConditionPropID());
    if (!next || next == condition) return true;
    condition = next;
  }
  return true;
}

}  // namespace objectlist
