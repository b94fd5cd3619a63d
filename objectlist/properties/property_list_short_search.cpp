// TPropertyList_Short: searches, value evaluation and the display rule of condition values.
#include <algorithm>
#include <set>

#include "objectlist/properties/pr_condition.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"

namespace objectlist {

namespace {

// Looks up values, compares them and applies the display rule to condition values. Equality and
// the running maximum and minimum rest on family_of, which groups kinds that may be compared, and
// on number_of, which turns numeric and time families into a double. Look-ups by id go through
// FIdIndex, which reads the ids from the slots. The display rule takes the chain of conditions
// from the definition list but their states from this list.
enum class ValueFamily { None, Text, Integer, Real, Date, Time, Boolean };

ValueFamily family_of(const TPropertyObject_Short* Value) {
  // The class is tested before the kind, so anything derived from TPr_Text_Short is a text
  // whatever kind it reports.
  if (dynamic_cast<const TPr_Text_Short*>(Value)) return ValueFamily::Text;
  switch (Value->GetPropertyKind()) {
    case pkByte:
    case pkSmallInt:
    case pkLongInt:
      return ValueFamily::Integer;
    case pkSingle:
    case pkDouble:
    case pkMoney:
      return ValueFamily::Real;
    case pkDate:
      return ValueFamily::Date;
    case pkTime:
      return ValueFamily::Time;
    case pkBoolean:
      return ValueFamily::Boolean;
    default:
      return ValueFamily::None;
  }
}

// The numeric value of an integer, real, date or time value.
bool number_of(const TPropertyObject_Short* Value, double& Number) {
  const ValueFamily family = family_of(Value);
  // Texts, Booleans and values without a family are refused before any conversion. When false is
  // returned, Number is not to be used.
  if (family != ValueFamily::Integer && family != ValueFamily::Real &&
      family != ValueFamily::Date && family != ValueFamily::Time)
    return false;
  bool success = false;
  Number = Value->GetValueAsDouble(success);
  return success;
}

// The id of the value at each position, as the id index reads it.
auto ids_of(const OwnedSlots<TPropertyObject_Short>& Items) {
  // The function holds a reference to the slots, so it must not outlive them; both callers pass it
  // straight to the index.
  return [&Items](int32_t Index) { return Items.get(Index)->GetID(); };
}

}  // namespace

int32_t TPropertyList_Short::IndexOfProperty(const TCustomPropertyObject* Item) const {
  return FItems.index_of(Item);
}

int32_t TPropertyList_Short::IndexOfID(int32_t ID_) const {
  return FIdIndex.find(ID_, GetCount(), ids_of(FItems));
}

void TPropertyList_Short::prepare_id_index() {
  FIdIndex.prepare_now(GetCount(), ids_of(FItems));
}

TPropertyObject_Short* TPropertyList_Short::SearchProperty(int32_t ID_) const {
  const int32_t index = IndexOfID(ID_);
  return index < 0 ? nullptr : FItems.get(index);
}

bool TPropertyList_Short::CompareListValues(const TPropertyList_Short* Source) const {
  // Two empty lists count as different here, not as equal.
  if (GetCount() == 0 || !Source || Source->GetCount() != GetCount()) return false;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject_Short* own = FItems.get(i);
    TPropertyObject_Short* other = Source->FItems.get(i);
    // The kinds are compared first, so CompareValue only ever receives a value of the same kind.
    if (own->GetPropertyKind() != other->GetPropertyKind() || own->CompareValue(other) != 0)
      return false;
  }
  return true;
}

// SearchedValue counts itself when it is in this list and has a family; nullptr gives 0.
int32_t TPropertyList_Short::CountOfExistingValues(TPropertyObject_Short* SearchedValue) const {
  int32_t n = 0;
  for (int32_t i = 0; i < GetCount(); ++i)
    if (HoldsEqualValue(FItems.get(i), SearchedValue)) ++n;
  return n;
}

bool HoldsEqualValue(TPropertyObject_Short* Value, TPropertyObject_Short* SearchedValue) {
  if (!Value || !SearchedValue) return false;
  const ValueFamily family = family_of(SearchedValue);
  // A byte 5 and a long integer 5 share a family and can be equal, but an integer 5 and a double 5
  // are not. Values without a family do not even equal themselves.
  if (family == ValueFamily::None || family_of(Value) != family) return false;
  switch (family) {
    case ValueFamily::Text: {
      std::string text, searched_text;
      return text_value_of(Value, text) && text_value_of(SearchedValue, searched_text) &&
             text == searched_text;
    }
    case ValueFamily::Boolean:
      return Value->CompareValue(SearchedValue) == 0;
    default: {
      double number = 0, searched_number = 0;
      // The doubles must match exactly; there is no tolerance for rounding.
      return number_of(Value, number) && number_of(SearchedValue, searched_number) &&
             number == searched_number;
    }
  }
}

bool TPropertyList_Short::CalcMaxValue(int32_t PropertyID, double& ValueToCalc) const {
  const TPropertyObject_Short* value = SearchProperty(PropertyID);
  double number = 0;
  // ValueToCalc is both the bound and the result, so one variable can be carried through many
  // lists. Starting at 0, values 3, 7 and 5 answer true, true, false and leave 7. An equal value
  // answers false.
  if (!value || !number_of(value, number) || !(number > ValueToCalc)) return false;
  ValueToCalc = number;
  return true;
}

bool TPropertyList_Short::CalcMinValue(int32_t PropertyID, double& ValueToCalc) const {
  const TPropertyObject_Short* value = SearchProperty(PropertyID);
  double number = 0;
  // The caller must start with a high enough bound: starting at 0, a value of 4 is not smaller and
  // changes nothing.
  if (!value || !number_of(value, number) || !(number < ValueToCalc)) return false;
  ValueToCalc = number;
  return true;
}

double TPropertyList_Short::MaxItemDate() const {
  double result = 0;
  for (int32_t i = 0; i < GetCount(); ++i)
    result = std::max(result, FItems.get(i)->GetLastUpdate());
  return result;
}

bool TPropertyList_Short::IsShortPropertyToView_ByCondition(
    int32_t PropID, const TPropertyList* SourcePropertyList) const {
  if (!SourcePropertyList) return true;
  const TPropertyObject* definition = SourcePropertyList->SearchProperty(PropID);
  if (!definition) return true;
  const int32_t first_condition_id = definition->GetSourceConditionPropID();
  const TPropertyObject* condition = SourcePropertyList->SearchProperty(first_condition_id);
  // Without a usable first condition the value is shown. The kind is checked on the definition
  // here; later links of the chain are judged by their values in the loop.
  if (first_condition_id == 0 || !condition || condition == definition ||
      condition->GetPropertyKind() != pkCondition)
    return true;
  // A chain of conditions that comes back to one already tested ends as shown.
  std::set<const TPropertyObject*> tested{definition};
  // Each round adds one more definition to the set, so the walk ends even when the conditions form
  // a ring.
  while (tested.insert(condition).second) {
    const TPropertyObject_Short* value = SearchProperty(condition->GetID());
    if (value && value->GetPropertyKind() != pkCondition) return true;
    const auto* condition_value = dynamic_cast<const TPr_Condition_Short*>(value);
    // A condition without a value in this list hides the property, although a missing definition
    // shows it. The null test has to stay first because the others use value. Status bits 1 and 2
    // hide even when the condition is deleted; a deleted one without them passes on to the next.
    if (!condition_value || value->GetPropStatusBit(1) || value->GetPropStatusBit(2) ||
        (!value->GetStatus_Deleted() && !condition_value->GetValue_Condition()))
      return false;
    const int32_t next_id = condition->GetSourceConditionPropID();
    const TPropertyObject* next =
        next_id == 0 ? nullptr : SourcePropertyList->SearchProperty(next_id);
    // The end of the chain, or a return to the starting definition, means that no condition
    // objected.
    if (!next || next == definition) return true;
    condition = next;
  }
  return true;
}

}  // namespace objectlist
