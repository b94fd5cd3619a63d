/*
 * Gives the list tests collaborators whose state sits in public members, so a test sets an answer
 * directly and reads back what the list did. The list asks the document for layers, line types,
 * colours and handles, climbs tree nodes through their parent links, and calls the entities'
 * overrides to draw, measure, snap and move them. Layer visibility and the layer table are
 * separate stores, and a test that needs both has to fill both. Logs and parent nodes are borrowed
 * and must outlive their use.
 */
#pragma once
// Test doubles for the entity list: a document with a layer table and a handle seed, a node of
// the object tree, an entity that records its drawing and has a fixed box and snap point, and
// entities that name a text or dimension style.

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/style_users.h"
#include "cad/tables/cad_layer.h"
#include "cad/tables/cad_ltype.h"

namespace cad::test_support {

// The block list is the last data member and so is destroyed first, while the tables and colours
// of this document still exist.
class FakeDocument : public EntityListDocument {
 public:
  TQVZCADColors* ColorLibrary() const override { return colors.get(); }
  TGLMaterialLibrary* MaterialLibrary() const override { return materials.get(); }
  bool HasCurrentView() const override { return has_view; }
  int32_t Fillmode() const override { return fill_mode; }
  int16_t SPLFrame() const override { return spl_frame; }
  int32_t OSMode() const override { return os_mode; }
  // An id missing from the map counts as hidden, like one stored with false: by default 0 gives
  // true, 1 and 9 give false.
  bool IsLayerVisible(int32_t LayerID) const override {
    auto it = layers.find(LayerID);
    return it != layers.end() && it->second;
  }
  // The last entry with that id, as the tables answer.
  const TCAD_Layer* LayerByID(int32_t id) const override {
    // The loop has no break, so of two layers with the same id the one added later wins. Null
    // means no match.
    const TCAD_Layer* found = nullptr;
    for (const auto& layer : layer_table) {
      if (layer->GetID() == id) found = layer.get();
    }
    return found;
  }
  TCAD_LType* LTypeByID(int32_t id) const override {
    TCAD_LType* found = nullptr;
    for (const auto& ltype : ltype_table) {
      if (ltype->GetID() == id) found = ltype.get();
    }
    return found;
  }
  // Looks up by position, not by id: with two entries, 0 and 1 are valid while -1 and 2 give null.
  // The sign test also keeps a negative index from becoming a huge size_t in the cast.
  TCAD_LType* LTypeAt(int32_t index) const override {
    if (index < 0 || index >= static_cast<int32_t>(ltype_table.size())) return nullptr;
    return ltype_table[static_cast<size_t>(index)].get();
  }
  TCAD_LType* GetCurrentLType() const override { return current_ltype_entry; }
  SelectionDrawSettings GetSelectionDrawSettings() const override { return selection; }
  int16_t CurrentColIndex() const override { return col_index; }
  const std::string& CurrentEntityhandle() const override { return preset_handle; }
  std::optional<int32_t> CurrentLayerID() const override { return current_layer; }
  std::optional<int32_t> FirstLayerID() const override {
    if (layers.empty()) return std::nullopt;
    return layers.begin()->first;
  }
  void SetCurrentLayerID(int32_t id) override { current_layer = id; }
  std::optional<int32_t> CurrentLTypeID() const override { return current_ltype; }
  std::optional<int32_t> FirstLTypeID() const override { return first_ltype; }
  void SetCurrentLTypeID(int32_t id) override { current_ltype = id; }
  void SetCurrentColIndex(int16_t v) override { col_index = v; }
  void SetCurrentEntityhandle(const std::string& v) override { preset_handle = v; }
  double LTScale() const override { return lt_scale; }
  TCAD_BlockList* BlockList() const override { return blocks.get(); }
  // Upper-case hexadecimal, counting from the seed.
  std::string IncHandseed() override {
    // A 32-bit unsigned needs at most 8 hex digits and the terminator, so 16 characters are
    // enough. The post-increment hands out the old value: seed 0x2A returns "2A" and leaves 0x2B.
    char text[16];
    std::snprintf(text, sizeof text, "%X", seed++);
    return text;
  }

  std::unique_ptr<TQVZCADColors> colors = std::make_unique<TQVZCADColors>();
  std::unique_ptr<TGLMaterialLibrary> materials = std::make_unique<TGLMaterialLibrary>();
  bool has_view = true;
  int32_t fill_mode = 1;
  int16_t spl_frame = 0;
  int32_t os_mode = 0;
  // Layer id -> visible. Layer 0 is visible, layer 1 hidden.
  std::map<int32_t, bool> layers{{0, true}, {1, false}};
  int16_t col_index = 256;
  double lt_scale = 1;
  std::string preset_handle;
  std::optional<int32_t> current_layer;
  std::optional<int32_t> current_ltype;
  std::optional<int32_t> first_ltype;
  unsigned seed = 0x2A;
  // The layer entries behind the colour and line-type lookups (visibility stays in `layers`).
  std::vector<std::unique_ptr<TCAD_Layer>> layer_table;
  std::vector<std::unique_ptr<TCAD_LType>> ltype_table;
  // Not owned and not tied to current_ltype: setting the current id leaves this pointer as it was.
  TCAD_LType* current_ltype_entry = nullptr;
  SelectionDrawSettings selection;
  // Its blocks' entity lists live on this document.
  std::unique_ptr<TCAD_BlockList> blocks = std::make_unique<TCAD_BlockList>(this);

  // Does not touch `layers`, so a new id stays hidden until the test enters it there too. The
  // returned reference survives later additions, because the vector moves the unique_ptrs and not
  // the layers.
  TCAD_Layer& AddLayer(int32_t id, uint8_t colour, int32_t ltype_index = 0) {
    auto layer = std::make_unique<TCAD_Layer>("L" + std::to_string(id), nullptr);
    layer->SetID(id);
    layer->SetColIndex(colour);
    layer->SetLinetypeIndex(ltype_index);
    layer_table.push_back(std::move(layer));
    return *layer_table.back();
  }
  TCAD_LType& AddLType(int32_t id, const std::string& name) {
    auto ltype = std::make_unique<TCAD_LType>(name, nullptr);
    ltype->SetID(id);
    ltype_table.push_back(std::move(ltype));
    return *ltype_table.back();
  }
};

// Does not own its parent, so a chain is built from the top down and the upper nodes must outlive
// the lower ones.
class FakeTreeNode : public CADTreeNode {
 public:
  FakeTreeNode(uint8_t type, bool visible, CADTreeNode* parent = nullptr)
      : type_id(type), visible(visible), parent(parent) {}
  uint8_t GetTypID() const override { return type_id; }
  bool GetVisible() const override { return visible; }
  CADTreeNode* ParentNode() const override { return parent; }
  void MarkChanged() override { ++marked_changed; }

  uint8_t type_id;
  bool visible;
  CADTreeNode* parent;
  int marked_changed = 0;
};

// One drawing of a recording entity: which entity, in which pass.
struct DrawRecord {
  std::string name;
  TRenderMode mode;
  bool operator==(const DrawRecord&) const = default;
};

// An entity of any kind number with the box (0, 0, 0) .. (1, 1, 1) moved by `offset`, one snap
// point at `snap_pixel` and a fixed blend state and sort rank. Drawings go into `log`.
class RecordingEntity : public TCAD_Entity {
 public:
  // Names the list as parent but does not add the entity to it; until a list takes it over, the
  // caller owns it.
  RecordingEntity(TCAD_EntityList& list, std::string name, uint8_t kind = 3, int32_t layer = 0,
                  bool visible = true, std::string handle = "")
      : TCAD_Entity(1, 1, visible, ZAxis3D, 0, layer, 0, 0, &list, kind, handle),
        name(std::move(name)) {}
  const char* ClassName() const override { return "RecordingEntity"; }

  void BuildList(TRenderContextInfo&, const TParentDrawStates& states) override {
    if (log != nullptr) log->push_back({name, states.ParentRenderMode});
  }
  bool IsBlended() override { return blended; }
  int32_t SortOrder() override { return sort_order; }
  void RebuildExtents() override {
    // Returns before the dirty flag is cleared, so the box stays unknown and the entity can stand
    // for one without extents.
    if (unmeasurable) return;
    FMinExtent = offset;
    FMaxExtent = {offset.x + 1, offset.y + 1, offset.z + 1};
    FEntityOptions.Exclude(eoExtentsDirty);
  }
  void ClosestVertex(const TPoint& P_, const TFangContextInfo&, TFangResult& result) override {
    // The entity enters itself only when the check accepts its point, so an earlier, better hit
    // stays in the result.
    if (Check_closest_vertex(snap_pixel, P_, result, 1, offset)) result.Entity = this;
  }
  void Move_(const TPoint3D& d) override {
    // The box is derived from `offset`, so the move must reach it too, or a later rebuild would
    // put the box back at the old place.
    offset = {offset.x + d.x, offset.y + d.y, offset.z + d.z};
    TCAD_Entity::Move_(d);
  }

  std::string name;
  std::vector<DrawRecord>* log = nullptr;
  bool blended = false;
  bool unmeasurable = false;
  int32_t sort_order = 0;
  TPoint3D offset;
  platform::TPoint snap_pixel;
};

class TextEntity : public RecordingEntity, public TextStyleUser {
 public:
  TextEntity(TCAD_EntityList& list, std::string style)
      : RecordingEntity(list, "text", 5), style_name(std::move(style)) {}
  const std::string& GetTextStyleName() const override { return style_name; }
  std::string style_name;
};

// The handle given here is that of the style; the entity's own handle stays empty, the default of
// the base constructor.
class DimensionEntity : public RecordingEntity, public DimStyleUser {
 public:
  DimensionEntity(TCAD_EntityList& list, std::string handle)
      : RecordingEntity(list, "dimension", 27), style_handle(std::move(handle)) {}
  const std::string& GetStylehandle() const override { return style_handle; }
  std::string style_handle;
};

}  // namespace cad::test_support
