#include "anchormodel/ankerplattenmaterial.h"

namespace anchormodel {

TAnkerplattenmaterial::TAnkerplattenmaterial() {
  const TAnkerplattenmaterialItem grades[] = {
      {"S235", 1, 235}, {"S355", 2, 355}, {"A4-S235", 3, 235}, {"A4-S355", 4, 355}};
  for (const TAnkerplattenmaterialItem& grade : grades)
    FMateriallist.push_back(std::make_unique<TAnkerplattenmaterialItem>(grade));
}

const TAnkerplattenmaterialItem* TAnkerplattenmaterial::Getitem(int32_t i) const {
  if (i < 0 || i >= Getcount()) return nullptr;
  return FMateriallist[static_cast<size_t>(i)].get();
}

int32_t TAnkerplattenmaterial::IDByName(const std::string& name) const {
  for (const auto& item : FMateriallist)
    if (item->name == name) return item->ID;
  return -1;
}

int32_t TAnkerplattenmaterial::IndexOfID(int32_t aID) const {
  for (int32_t i = 0; i < Getcount(); ++i)
    if (FMateriallist[static_cast<size_t>(i)]->ID == aID) return i;
  return -1;
}

const TAnkerplattenmaterialItem* TAnkerplattenmaterial::ItemById(int32_t aID) const {
  const int32_t index = IndexOfID(aID);
  return Getitem(index >= 0 ? index : 0);
}

const TAnkerplattenmaterialItem* TAnkerplattenmaterial::ItemByName(const std::string& name) const {
  for (const auto& item : FMateriallist)
    if (item->name == name) return item.get();
  return Getitem(0);
}

}  // namespace anchormodel
