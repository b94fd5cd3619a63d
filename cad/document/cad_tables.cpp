// The drawing tables as far as the document uses them: layers, line types, text and
// dimension styles.

#include "cad/document/cad_document.h"
#include "cad/document/cad_layer.h"
#include "cad/document/cad_ltype.h"
#include "cad/document/cad_styles.h"
#include "platform/exception.h"

namespace cad {

namespace {

template <typename Entries>
void check_table_index(const Entries& entries, int32_t Index) {
  if (Index < 0 || static_cast<size_t>(Index) >= entries.size()) {
    throw platform::EArgumentOutOfRangeException("Argument out of range");
  }
}

// The index of the last entry Match accepts; -1 when none.
template <typename Entries, typename Match>
int32_t last_index_of(const Entries& entries, const Match& match) {
  for (size_t i = entries.size(); i-- > 0;) {
    if (match(*entries[i])) return static_cast<int32_t>(i);
  }
  return -1;
}

// The smallest non-negative id no entry has.
template <typename Entries>
int32_t smallest_free_id(const Entries& entries) {
  for (int32_t id = 0;; ++id) {
    if (last_index_of(entries, [id](const auto& e) { return e.GetID() == id; }) < 0) return id;
  }
}

}  // namespace

// ---- layers ----

void TCAD_LayerList::Clear(bool CreateStandardLayer) {
  if (FDocument != nullptr) FDocument->SetCurrentLayer(nullptr);
  FLayers.clear();
  if (!CreateStandardLayer) return;
  TCAD_Layer* standard = NewLayer("0");
  if (FDocument != nullptr) FDocument->SetCurrentLayer(standard);
}

TCAD_Layer* TCAD_LayerList::NewLayer(const std::string& Layer_Name) {
  auto layer = std::make_unique<TCAD_Layer>(Layer_Name, this);
  layer->SetID(GetLocalFree_LayerID());
  FLayers.push_back(std::move(layer));
  return FLayers.back().get();
}

TCAD_Layer* TCAD_LayerList::GetLayer(int32_t Index) const {
  check_table_index(FLayers, Index);
  return FLayers[static_cast<size_t>(Index)].get();
}

int32_t TCAD_LayerList::IndexOfID(int32_t LayerID) const {
  return last_index_of(FLayers, [LayerID](const TCAD_Layer& l) { return l.GetID() == LayerID; });
}

TCAD_Layer* TCAD_LayerList::GetLayer_ByID(int32_t ID) const {
  const int32_t index = IndexOfID(ID);
  return index >= 0 ? FLayers[static_cast<size_t>(index)].get() : nullptr;
}

int32_t TCAD_LayerList::GetLocalFree_LayerID() const {
  return smallest_free_id(FLayers);
}

// ---- line types ----

void TCAD_LTypeList::Clear(bool /*CreateStandard*/) {
  if (FDocument != nullptr) FDocument->SetCurrentLType(nullptr);
  FLTypes.clear();
}

int32_t TCAD_LTypeList::Add(std::unique_ptr<TCAD_LType> LType) {
  FLTypes.push_back(std::move(LType));
  return Count() - 1;
}

TCAD_LType* TCAD_LTypeList::GetItem(int32_t Index) const {
  check_table_index(FLTypes, Index);
  return FLTypes[static_cast<size_t>(Index)].get();
}

int32_t TCAD_LTypeList::IndexOfID(int32_t LTypeID) const {
  return last_index_of(FLTypes, [LTypeID](const TCAD_LType& l) { return l.GetID() == LTypeID; });
}

// ---- text styles ----

void TCAD_StyleList::Clear(bool CreateStandardStyle) {
  if (FDocument != nullptr) FDocument->SetCurrentStyle(nullptr);
  FStyles.clear();
  if (!CreateStandardStyle) return;
  FStyles.push_back(std::make_unique<TCAD_Style>("Standard", smallest_free_id(FStyles)));
  if (FDocument != nullptr) FDocument->SetCurrentStyle(FStyles.back().get());
}

TCAD_Style* TCAD_StyleList::Get(int32_t Index) const {
  check_table_index(FStyles, Index);
  return FStyles[static_cast<size_t>(Index)].get();
}

// ---- dimension styles ----

void TCAD_DimStyleList::Clear(bool CreateStandardStyle) {
  if (FDocument != nullptr) FDocument->SetCurrentDimStyle(nullptr);
  FDimStyles.clear();
  if (!CreateStandardStyle) return;
  FDimStyles.push_back(std::make_unique<TCAD_DimStyle>("Standard"));
  if (FDocument != nullptr) FDocument->SetCurrentDimStyle(FDimStyles.back().get());
}

TCAD_DimStyle* TCAD_DimStyleList::Get(int32_t Index) const {
  check_table_index(FDimStyles, Index);
  return FDimStyles[static_cast<size_t>(Index)].get();
}

}  // namespace cad
