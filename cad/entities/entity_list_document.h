#pragma once
// What an entity list needs of the CAD document that owns it and of the object-tree node it
// belongs to. The document and its tree nodes implement these; tests use small doubles.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cad/entities/selection_draw_settings.h"
#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/view_limits.h"
#include "cad/render/cad_colors.h"
#include "cad/render/material_library.h"
#include "platform/screen_point.h"

namespace cad {

class TCAD_BlockList;
class TCAD_DimStyle;
class TCAD_DimStyleList;
class TCAD_Entity;
class TCAD_Layer;
class TFontManager;
class TCAD_LType;
struct TGLLightSource;
struct TRenderContextInfo;
struct TParentDrawStates;

class EntityListDocument {
 public:
  virtual ~EntityListDocument() = default;

  [[nodiscard]] virtual TQVZCADColors* ColorLibrary() const = 0;
  [[nodiscard]] virtual TGLMaterialLibrary* MaterialLibrary() const = 0;
  // Whether the document shows in a view (CurrentView).
  [[nodiscard]] virtual bool HasCurrentView() const = 0;
  // The document globals' Fillmode.
  [[nodiscard]] virtual int32_t Fillmode() const = 0;
  // The document globals' OSMode: the kinds of snap point that are switched on.
  [[nodiscard]] virtual int32_t OSMode() const = 0;
  // The document globals' point display: PDMode picks the point figure, PDSize sizes it.
  [[nodiscard]] virtual int16_t PDMode() const { return 0; }
  [[nodiscard]] virtual double PDSize() const { return 0; }
  // The globals' SPLFrame: 1 shows the spline frame of spline-fit polylines.
  [[nodiscard]] virtual int16_t SPLFrame() const { return 0; }
  // The current view's point-to-pixel mapping (empty without a view) and its viewer's size.
  [[nodiscard]] virtual coord_convert ViewMapping() const { return {}; }
  [[nodiscard]] virtual platform::TPoint ViewerSize() const { return {0, 0}; }

  // The layer table: whether a layer with that id exists and is visible.
  [[nodiscard]] virtual bool IsLayerVisible(int32_t LayerID) const = 0;
  // The layer with that id; null when there is none.
  [[nodiscard]] virtual const TCAD_Layer* LayerByID(int32_t LayerID) const = 0;

  // The line-type table: by id, and by position (null outside the table).
  [[nodiscard]] virtual TCAD_LType* LTypeByID(int32_t LTypeID) const = 0;
  [[nodiscard]] virtual TCAD_LType* LTypeAt(int32_t Index) const = 0;
  // CurrentLType; null when there is none.
  [[nodiscard]] virtual TCAD_LType* GetCurrentLType() const = 0;

  // The snap object's highlight style and selection colours.
  [[nodiscard]] virtual SelectionDrawSettings GetSelectionDrawSettings() const = 0;

  // The values new entities are made with.
  [[nodiscard]] virtual int16_t CurrentColIndex() const = 0;
  [[nodiscard]] virtual const std::string& CurrentEntityhandle() const = 0;
  // The id of CurrentLayer; none when there is no current layer.
  [[nodiscard]] virtual std::optional<int32_t> CurrentLayerID() const = 0;
  // The id of the layer table's first layer; none when the table is empty.
  [[nodiscard]] virtual std::optional<int32_t> FirstLayerID() const = 0;
  virtual void SetCurrentLayerID(int32_t LayerID) = 0;
  // The same for the line-type table and CurrentLType.
  [[nodiscard]] virtual std::optional<int32_t> CurrentLTypeID() const = 0;
  [[nodiscard]] virtual std::optional<int32_t> FirstLTypeID() const = 0;
  virtual void SetCurrentLTypeID(int32_t LTypeID) = 0;
  // Line-type pieces are made in their entity's colour and with no preset handle.
  virtual void SetCurrentColIndex(int16_t ColIndex) = 0;
  virtual void SetCurrentEntityhandle(const std::string& Handle) = 0;
  // The globals' line-type scale, applied to every entity's own.
  [[nodiscard]] virtual double LTScale() const = 0;
  // The height of the text style with that handle; none when no style has it.
  [[nodiscard]] virtual std::optional<double> TextStyleHeight(const std::string& /*Handle*/) const {
    return std::nullopt;
  }

  // The globals' next entity handle (IncHandseed): hands out the seed and advances it.
  virtual std::string IncHandseed() = 0;
  // Lets the current view's scene share a light entity's light source, and takes it out
  // again; without a view nothing happens.
  virtual void AddLightSource(std::shared_ptr<TGLLightSource> /*Light*/) {}
  virtual void RemoveLightSource(const TGLLightSource* /*Light*/) {}
  // The document's font manager, which the texts take their glyphs from; null without one.
  [[nodiscard]] virtual TFontManager* FontManager() const { return nullptr; }
  // The document's block table, from which inserts take their blocks; null without one.
  [[nodiscard]] virtual TCAD_BlockList* BlockList() const { return nullptr; }
  // The document's dimension styles, which dimensions and leaders find their style in by
  // handle; null without them.
  [[nodiscard]] virtual TCAD_DimStyleList* DimStyleList() const { return nullptr; }
  // The globals' dimension style: what a dimension or leader draws with when its style handle
  // names no style; null without one.
  [[nodiscard]] virtual TCAD_DimStyle* GlobalDimStyle() const { return nullptr; }
  // The snap object's LastPoint, from which the perpendicular snaps are measured; none
  // without a snap object.
  [[nodiscard]] virtual std::optional<TPoint3D> SnapLastPoint() const { return std::nullopt; }

  // ---- what planes, viewports and lens flares ask of the document ----
  // The current view matrix of the document's view (drawing to view coordinates); the
  // identity without a view.
  [[nodiscard]] virtual Matrix ViewCurrentOCS() const { return IdentityMatrix; }
  // Draws the whole object tree (all floors) into the current GL state.
  virtual void RenderObjectTree(TRenderContextInfo& /*rci*/,
                                const TParentDrawStates& /*ParentDrawStates*/) {}
  // The first entity with exactly that handle in the object tree (all levels), and in the
  // entity lists of the paper spaces; null when none.
  [[nodiscard]] virtual TCAD_Entity* ObjectTreeEntityByHandle(const std::string& /*Handle*/) const {
    return nullptr;
  }
  [[nodiscard]] virtual TCAD_Entity* PaperSpaceEntityByHandle(const std::string& /*Handle*/) const {
    return nullptr;
  }
};

// Node type ids of the object tree (TypID); the older numbering is still accepted.
namespace tree_node_type {
inline constexpr uint8_t kFloor = 100;
inline constexpr uint8_t kGroup = 101;
inline constexpr uint8_t kConstruction = 102;
inline constexpr uint8_t kOldGroup = 2;
inline constexpr uint8_t kOldConstruction = 3;
}  // namespace tree_node_type

// A floor, group or construction of the document's object tree, as the entity list it owns
// sees it.
class CADTreeNode {
 public:
  virtual ~CADTreeNode() = default;

  [[nodiscard]] virtual uint8_t GetTypID() const = 0;
  [[nodiscard]] virtual bool GetVisible() const = 0;
  // The node one level up (a construction's group, a group's floor); null at the top.
  [[nodiscard]] virtual CADTreeNode* ParentNode() const = 0;
  // The node's content changed: its limits and snap data are stale.
  virtual void MarkChanged() = 0;
  // Draws the node's child nodes, then its own entities in the layer draw style, whatever
  // the node's selection state (a shadow plane casts the shadows of a node this way).
  virtual void RenderContents(TRenderContextInfo& /*rci*/,
                              const TParentDrawStates& /*ParentDrawStates*/) {}
};

}  // namespace cad
