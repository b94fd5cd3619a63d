#pragma once
// The layer table. Every entity names its layer by id; the layer decides whether the entity is
// drawn, which colour an entity "by layer" (colour index 256) gets and which line type an
// entity "ByLayer" gets. The table is a plain ordered list: no sorting, no unique names,
// lookups by linear scan answering the LAST match. The standard layer "0" (id 0) can never be
// deleted, nor can the document's current layer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/tables/drawing_table.h"

namespace cad {

class DrawingTableOwner;
class TCAD_LayerList;

class TCAD_Layer {
 public:
  // Visible, colour index 7, id 0 (NewLayer then gives it a free one), no handle.
  TCAD_Layer(const std::string& LayerName, TCAD_LayerList* Layerlist_)
      : FName(LayerName), FParentLayerList(Layerlist_) {}

  // Copies name, id, visibility, colour index, line-type index and flags; not the handle nor
  // the table.
  void assign(const TCAD_Layer& source);
  // An entity of the document's object tree or of one of its blocks lies on this layer.
  [[nodiscard]] bool IsLayerUsed() const;

  [[nodiscard]] const std::string& GetName() const { return FName; }
  void SetName(const std::string& v) { FName = v; }
  [[nodiscard]] const std::string& GetHandle() const { return FHandle; }
  void SetHandle(const std::string& v) { FHandle = v; }
  [[nodiscard]] int32_t GetID() const { return FID; }
  void SetID(int32_t v) { FID = v; }
  [[nodiscard]] bool GetVisible() const { return FVisible; }
  void SetVisible(bool v) { FVisible = v; }
  [[nodiscard]] uint8_t GetColIndex() const { return FColIndex; }
  void SetColIndex(uint8_t v) { FColIndex = v; }
  // The position (not the id) of a line type in the document's line-type table.
  [[nodiscard]] int32_t GetLinetypeIndex() const { return FLinetypeIndex; }
  void SetLinetypeIndex(int32_t v) { FLinetypeIndex = v; }
  // The layer flags; stored and copied, never interpreted.
  [[nodiscard]] int32_t GetLay_Eigenschaften() const { return FFlag70; }
  void SetLay_Eigenschaften(int32_t v) { FFlag70 = v; }
  [[nodiscard]] TCAD_LayerList* GetParentLayerList() const { return FParentLayerList; }

 private:
  friend class TCAD_LayerList;

  std::string FName;
  std::string FHandle;
  int32_t FID = 0;
  bool FVisible = true;
  uint8_t FColIndex = 7;
  int32_t FLinetypeIndex = 0;
  int32_t FFlag70 = 0;
  TCAD_LayerList* FParentLayerList;
};

class TCAD_LayerComparer {
 public:
  // -1, 0 or 1 as Left's id is smaller than, equal to or greater than Right's.
  [[nodiscard]] int32_t Compare(const TCAD_Layer& Left, const TCAD_Layer& Right) const;
};

class TCAD_LayerList : public DrawingTable<TCAD_Layer, DrawingTableOwner, -2> {
 public:
  // An empty table; Clear(true) makes the standard layer.
  explicit TCAD_LayerList(DrawingTableOwner* Document) : DrawingTable(Document) {}

  // Frees every layer; with CreateStandardLayer makes layer "0" and the document's current
  // layer, else leaves the document without one.
  void Clear(bool CreateStandardLayer);
  // Takes over Layer and appends it as it is: no id is given and the name is not compared.
  // Answers its index; -1 for null.
  int32_t Add(std::unique_ptr<TCAD_Layer> Layer);
  // A layer of that name with the smallest free id, appended. Names may repeat.
  TCAD_Layer* NewLayer(const std::string& Layer_Name);
  // Refuses (message "Can not delete layer", false) the index of layer "0" and that of the
  // current layer; otherwise frees the layer. platform::EArgumentOutOfRangeException for
  // another index outside 0 .. Count - 1.
  bool Delete(int32_t Index);
  // Delete of the last layer with that name, which may refuse; answers its index, -1 (and no
  // message) when no layer has the name.
  int32_t Remove(const std::string& Layer_Name);
  // Asks about every layer that nothing uses, except "0" and the current layer, whether to
  // delete it, and frees those the user lets go. Always 0.
  int32_t Remove_Empty_Layers();
  // With null: Clear(false). Else Clear(true), then a copy of every layer of the source with
  // its id. Assigning the table itself changes nothing.
  void Assign(const TCAD_LayerList* aCadLayerList);

  // platform::EArgumentOutOfRangeException outside 0 .. Count - 1.
  [[nodiscard]] TCAD_Layer* GetLayer(int32_t Index) const;
  // Puts Item (taken over) at Index and frees the layer that was there; when that one was the
  // current layer, Item becomes current. platform::EArgumentOutOfRangeException, nothing
  // changed, outside 0 .. Count - 1; null is ignored.
  void SetLayer(int32_t Index, std::unique_ptr<TCAD_Layer> Item);
  // The last layer with that name (exact), handle (exact) or id; -1 / null when none.
  [[nodiscard]] int32_t IndexOfName(const std::string& LayerName) const;
  [[nodiscard]] int32_t IndexOfHandle(const std::string& Layer_Handle) const;
  [[nodiscard]] int32_t IndexOfID(int32_t LayerID) const;
  [[nodiscard]] TCAD_Layer* GetLayer_ByName(const std::string& Name) const;
  [[nodiscard]] TCAD_Layer* GetLayer_ByHandle(const std::string& Handle) const;
  [[nodiscard]] TCAD_Layer* GetLayer_ByID(int32_t ID) const;
  // The smallest non-negative id no layer has.
  [[nodiscard]] int32_t GetLocalFree_LayerID() const;

 private:
  [[nodiscard]] TCAD_Layer* layer_at(int32_t Index) const;
  [[nodiscard]] bool is_current(const TCAD_Layer* Layer) const;
};

}  // namespace cad
