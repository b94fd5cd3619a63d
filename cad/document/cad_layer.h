#pragma once
// The layer table: every entity names its layer by id; an invisible layer hides its entities.
// The table starts with the standard layer "0" (id 0), which becomes the document's current
// layer. Deleting, renaming and copying layers build on these classes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cad {

class TCAD_Document;
class TCAD_LayerList;

class TCAD_Layer {
 public:
  TCAD_Layer(const std::string& LayerName, TCAD_LayerList* Layerlist_)
      : FName(LayerName), FParentLayerList(Layerlist_) {}

  [[nodiscard]] const std::string& GetName() const { return FName; }
  void SetName(const std::string& v) { FName = v; }
  [[nodiscard]] int32_t GetID() const { return FID; }
  void SetID(int32_t v) { FID = v; }
  [[nodiscard]] bool GetVisible() const { return FVisible; }
  void SetVisible(bool v) { FVisible = v; }
  [[nodiscard]] uint8_t GetColIndex() const { return FColIndex; }
  void SetColIndex(uint8_t v) { FColIndex = v; }
  [[nodiscard]] TCAD_LayerList* GetParentLayerList() const { return FParentLayerList; }

 private:
  std::string FName;
  int32_t FID = 0;
  bool FVisible = true;
  uint8_t FColIndex = 7;
  TCAD_LayerList* FParentLayerList;
};

class TCAD_LayerList {
 public:
  explicit TCAD_LayerList(TCAD_Document* Document) : FDocument(Document) {}

  // Frees every layer; with CreateStandardLayer makes layer "0" and the document's current
  // layer, else leaves the document without one.
  void Clear(bool CreateStandardLayer);
  // A layer of that name with the smallest free id, appended.
  TCAD_Layer* NewLayer(const std::string& Layer_Name);
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FLayers.size()); }
  // platform::EArgumentOutOfRangeException outside 0 .. Count - 1.
  [[nodiscard]] TCAD_Layer* GetLayer(int32_t Index) const;
  // The last layer with that id; -1 / null when none.
  [[nodiscard]] int32_t IndexOfID(int32_t LayerID) const;
  [[nodiscard]] TCAD_Layer* GetLayer_ByID(int32_t ID) const;
  // The smallest non-negative id no layer has.
  [[nodiscard]] int32_t GetLocalFree_LayerID() const;

  [[nodiscard]] int32_t GetUniObjectID() const { return FUniObjectID; }
  void SetUniObjectID(int32_t v) { FUniObjectID = v; }

 private:
  std::vector<std::unique_ptr<TCAD_Layer>> FLayers;
  TCAD_Document* FDocument;
  int32_t FUniObjectID = -2;
};

}  // namespace cad
