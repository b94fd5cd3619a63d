#pragma once
// A document as the drawing tables see it, for their tests: the four tables, their current
// entries, which entries the drawing uses (sets a test fills) and handles counted up in hex.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "cad/tables/cad_dim_styles.h"
#include "cad/tables/cad_layer.h"
#include "cad/tables/cad_ltype.h"
#include "cad/tables/cad_styles.h"
#include "cad/tables/drawing_table_owner.h"

namespace cad::test_support {

class TableOwnerDouble : public DrawingTableOwner {
  // Before the tables: a table's constructor may already set its current entry.
  TCAD_Layer* FCurrentLayer = nullptr;
  TCAD_LType* FCurrentLType = nullptr;
  TCAD_Style* FCurrentStyle = nullptr;
  TCAD_DimStyle* FCurrentDimStyle = nullptr;

 public:
  TableOwnerDouble()
      : Layers(std::make_unique<TCAD_LayerList>(this)),
        Styles(std::make_unique<TCAD_StyleList>(this)),
        DimStyles(std::make_unique<TCAD_DimStyleList>(this)),
        LTypes(std::make_unique<TCAD_LTypeList>(this)) {}
  ~TableOwnerDouble() override {
    FCurrentLayer = nullptr;
    FCurrentLType = nullptr;
    FCurrentStyle = nullptr;
    FCurrentDimStyle = nullptr;
  }
  TableOwnerDouble(const TableOwnerDouble&) = delete;
  TableOwnerDouble& operator=(const TableOwnerDouble&) = delete;

  // As a new document: every table cleared, with its standard entries when Standard (the
  // tables make them current), else nothing current.
  void New(bool Standard) {
    Layers->Clear(Standard);
    LTypes->Clear(Standard);
    Styles->Clear(Standard);
    DimStyles->Clear(Standard);
  }

  bool IsLayerInUse(int32_t LayerID) const override { return used_layers.count(LayerID) > 0; }
  bool IsLTypeInUse(int32_t LTypeID) const override { return used_ltypes.count(LTypeID) > 0; }
  bool IsStyleUsed(const std::string& StyleName) const override {
    return used_styles.count(StyleName) > 0;
  }
  bool IsDimStyleUsed(const std::string& DimStyleHandle) const override {
    return used_dim_styles.count(DimStyleHandle) > 0;
  }

  TCAD_Layer* GetCurrentLayer() const override { return FCurrentLayer; }
  void SetCurrentLayer(TCAD_Layer* Layer) override { FCurrentLayer = Layer; }
  // Found by id, as the document does.
  int32_t GetCurrentLayerIndex() const override {
    return FCurrentLayer != nullptr ? Layers->IndexOfID(FCurrentLayer->GetID()) : -1;
  }
  TCAD_LType* GetCurrentLType() const override { return FCurrentLType; }
  void SetCurrentLType(TCAD_LType* LType) override { FCurrentLType = LType; }
  int32_t GetCurrentLTypeIndex() const override {
    return FCurrentLType != nullptr ? LTypes->IndexOfID(FCurrentLType->GetID()) : -1;
  }
  TCAD_Style* GetCurrentStyle() const override { return FCurrentStyle; }
  void SetCurrentStyle(TCAD_Style* Style) override { FCurrentStyle = Style; }
  TCAD_DimStyle* GetCurrentDimStyle() const override { return FCurrentDimStyle; }
  void SetCurrentDimStyle(TCAD_DimStyle* DimStyle) override { FCurrentDimStyle = DimStyle; }

  // The seed in hex, then one more.
  std::string IncHandseed() override {
    char text[24];
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(handseed++));
    return text;
  }

  std::unique_ptr<TCAD_LayerList> Layers;
  std::unique_ptr<TCAD_StyleList> Styles;
  std::unique_ptr<TCAD_DimStyleList> DimStyles;
  std::unique_ptr<TCAD_LTypeList> LTypes;

  std::set<int32_t> used_layers;
  std::set<int32_t> used_ltypes;
  std::set<std::string> used_styles;
  std::set<std::string> used_dim_styles;
  uint64_t handseed = 1;
};

}  // namespace cad::test_support
