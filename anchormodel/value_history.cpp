#include "anchormodel/value_history.h"

namespace anchormodel {

void TIArray::SetCount(uint8_t Value) {
  FArray.assign(Value, TIItem{});
}

std::string TIArray::ToChangeItem() const {
  return FArray.empty() ? std::string() : FArray.front().v;
}

void TIArray::remove_at(size_t Index) {
  for (size_t i = Index; i + 1 < FArray.size(); ++i) FArray[i] = std::move(FArray[i + 1]);
  FArray.back() = TIItem{};
}

void TIArray::push(const std::string& astring) {
  // The history is created empty and sized later; until then there is no newest slot.
  if (FArray.empty()) return;
  for (size_t i = FArray.size(); i-- > 0;) {
    if (FArray[i].v == astring) remove_at(i);
  }
  if (!FArray.back().v.empty()) remove_at(0);
  FArray.back().v = astring;
  if (FOnGetValue != nullptr) FOnGetValue(astring, FArray.back().w);
}

}  // namespace anchormodel
