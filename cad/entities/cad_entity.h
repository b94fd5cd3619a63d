#pragma once
// TCAD_Entity, the abstract base of every drawable CAD entity, and what it needs of the entity
// list that owns it.
//
// An entity caches its object-to-world matrix (OCS_WCS) and its world extents behind dirty
// flags; NotifyChange marks both dirty and fires OnChange, the owning list's entity-change
// handler. Setters store only a new value; which of them fire OnChange is part of their
// contract (ColIndex, LineWidth and PrivateBrush do not).

#include <GL/gl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cad/entities/selection_draw_settings.h"
#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/point_list.h"
#include "cad/geometry/view_limits.h"
#include "cad/render/cad_colors.h"
#include "cad/render/enum_set.h"
#include "cad/render/material_library.h"
#include "cad/render/render_context.h"
#include "cad/render/scene_object.h"
#include "cad/xml/xml_node.h"
#include "platform/exception.h"
#include "platform/screen_point.h"

namespace cad {

class TCAD_Entity;
class TCAD_EntityList;
class TCAD_LType;
class XMLFields;
class XMLReadContext;
namespace entity_pick {
struct SnapSearch;
}  // namespace entity_pick

// A virtual operation that the entity's kind leaves unimplemented ("Abstract Error").
BRIMLOW_DECLARE_EXCEPTION(EAbstractError, platform::Exception);

// The kind numbers the base itself tests.
namespace entity_kind {
inline constexpr uint8_t kPoint = 1;
inline constexpr uint8_t kLine = 2;
inline constexpr uint8_t kInsert = 9;
inline constexpr uint8_t kSpline = 19;
inline constexpr uint8_t kLeader = 31;
}  // namespace entity_kind

enum TEntityListType : uint8_t {
  eltStandard,
  eltBlock,
  eltLinetype,
  eltHatchlist,
  eltDimension,
  eltAttrib
};

// BlendColor value meaning "no blend".
inline constexpr TColor kNoBlendColor = 0x1FFFFFFF;

// What an entity asks of the entity list that owns it and of that list's document. The entity
// list implements it; an entity's line-type cache is such a list too.
class EntityOwner : public TObject {
 public:
  const char* ClassName() const override { return "EntityOwner"; }
  // The document's colour table and material library; null without them.
  [[nodiscard]] virtual TQVZCADColors* ColorLibrary() const = 0;
  [[nodiscard]] virtual TGLMaterialLibrary* MaterialLibrary() const = 0;
  // Whether the document has a view (CurrentView).
  [[nodiscard]] virtual bool HasCurrentView() const = 0;
  // The document globals' Fillmode.
  [[nodiscard]] virtual int32_t Fillmode() const = 0;
  // The Visible flag of the layer with that id; false when no layer has it, true without a
  // document. May throw: the entity then takes the layer as visible.
  [[nodiscard]] virtual bool IsLayerVisible(int32_t LayerID) const = 0;
  // A list of type eltStandard.
  [[nodiscard]] virtual bool IsStandardList() const = 0;
  // The block list's BlockMaterialInfo.LibMaterial; null for other lists or when unset.
  [[nodiscard]] virtual TGLLibMaterial* BlockLibMaterial() const = 0;
  [[nodiscard]] virtual uint8_t GetEntityLineWidth(const TCAD_Entity& Entity,
                                                   const TParentDrawStates& States) const = 0;
  // What the colour resolution reads of the list.
  [[nodiscard]] virtual TEntityListType GetListType() const = 0;
  [[nodiscard]] virtual TSelectDrawStyle GetDrawStyle() const = 0;
  // The colour index of the entities "by block" (colour index 0) of a block list.
  [[nodiscard]] virtual int32_t GetBlockColInx() const = 0;
  // The colour every entity is blended towards; kNoBlendColor or intensity 0: no blend.
  [[nodiscard]] virtual TColor GetBlendColor() const = 0;
  [[nodiscard]] virtual uint8_t GetBlendIntensity() const = 0;
  // ... and of the document: the colour index of the layer with that id (none when no layer
  // has it), and the snap object's highlight style and selection colours.
  [[nodiscard]] virtual std::optional<int32_t> LayerColIndex(int32_t LayerID) const = 0;
  [[nodiscard]] virtual SelectionDrawSettings GetSelectionDrawSettings() const = 0;
  // The handler the list's entities fire as OnChange.
  [[nodiscard]] virtual TNotifyEvent EntityChangeHandler() = 0;
};

enum TEntityOption : uint8_t { eoExtentsDirty, eoOCSWCSDirty, eoNoLightning };
using TEntityOptions = EnumSet<TEntityOption>;

// The pick context handed to every hit test.
struct TFangContextInfo {
  uint8_t Fangrectwidth = 0;  // catch square in pixels
  coord_convert map_fn;       // world point and OCS matrix to window pixel
  pMatrix OCS = nullptr;      // the view's current OCS, or none
  PPoint3D P = nullptr;
  int32_t Tag = 0;
  TCAD_Entity* ExcludeEntity = nullptr;
};

// The best snap hit so far.
struct TFangResult {
  TPoint3D closest_vertex;
  int32_t OsModeFlag = 0;
  double SquareDistance = 0;  // squared pixel distance
  // The entities whose catch square the search touched, for the intersection snap.
  std::vector<TCAD_Entity*> EntityList;
  TCAD_Entity* Entity = nullptr;
};

class TCAD_Entity : public TGLQVZSceneObject {
 public:
  using TPoint = platform::TPoint;

  // LineTypeScale_ 0 is stored as 1; the extrusion is stored as given (not normalised);
  // ColIndex_ goes through SetColIndex. ParentEntityList_ must not be null.
  TCAD_Entity(uint8_t LineWidth_, double LineTypeScale_, bool Visibility_, const TPoint3D& Extr_,
              int16_t ColIndex_, int32_t LayerID_, int32_t LinetypeID_, double Thickness_,
              EntityOwner* ParentEntityList_, uint8_t EntityKind_,
              const std::string& Entityhandle_);
  // Gives the colour entry back while the document has a view.
  ~TCAD_Entity() override;
  const char* ClassName() const override { return "TCAD_Entity"; }

  // From an entity: line-type scale, visibility, colour index, layer, line type, extrusion,
  // private brush, thickness, OCFlag and options, then the display list is dropped and
  // NotifyChange(this). Kind, list, line width, handle, tag, stacks, matrix and extents stay.
  void Assign(TPersistent* Source) override;
  // Polygon mode, pick name, material, line width, then BuildList as long as UnApplyMaterial
  // asks for another pass.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                const TParentDrawStates& ParentDrawStates) override;
  // The entity in its line type: a patterned one draws the entity's dash pieces (in world
  // coordinates, so without the object matrix), stacked up its wall where DashesStandUpWall;
  // else BuildContinuousList. The kinds that ignore line types draw their own way.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // Drops the line-type cache and fires OnChange (not for material or face-property senders),
  // then marks extents and matrix dirty.
  void NotifyChange(TObject* Sender) override;

  // GL_FILL when the document's Fillmode is not 0, else GL_LINE.
  [[nodiscard]] virtual GLenum GetPolygonMode();
  // The colour-table index the entity draws with, or kOwnColor for its own colour or
  // material: by layer, by block, the snap object's selection colours by the list's draw
  // style, then the list's blend colour. Lit enters as the entity's lighting switch and is
  // cleared where a selection colour is drawn unlit. Blend results join the colour table.
  [[nodiscard]] virtual int32_t GetRenderColorIndex(bool& Lit);
  // Recompute FMaxExtent / FMinExtent in world coordinates and clear eoExtentsDirty.
  virtual void RebuildExtents();
  virtual void Rebuild_OCS_WCS_matrix();
  // The resolved colour (lit or unlit) or the library material into the render context, with
  // the material's blending and alpha for a table colour in fill mode.
  virtual void ApplyMaterial(TRenderContextInfo& rci);
  // True asks for one more drawing pass.
  virtual bool UnApplyMaterial(TRenderContextInfo& rci);
  virtual void ApplyLineWidth(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates);
  [[nodiscard]] virtual TGLLibMaterial* GetLibMaterial();
  // Fires OnDataChange with the entity, whatever the sender.
  virtual void NotifyEntityDataChange(TObject* Sender);
  // The snap search around the cursor P_: once the search catches the entity (IsCaught), it
  // joins Fangresult.EntityList, the candidates of the intersection snap, unless it is the
  // excluded entity; then it offers its own snap points (OfferSnapPoints) to
  // Check_closest_vertex. The kinds fill in the parts; the order is the same for all.
  virtual void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI,
                             TFangResult& Fangresult);
  virtual void init_OCS_WCS_matrix(const TPoint3D& OCSaxis);
  virtual bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                              const TPoint& RectP2);
  // The pixel lies inside or on the convex hull of the projected extents box.
  virtual bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext);
  virtual bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2);
  // The kinds move their points, then call this.
  virtual void Move_(const TPoint3D& Relativ_dPoint);
  virtual void EnableLightning(bool Value);
  // The intersection snap around the mouse P: the entity meets itself and the candidates
  // of Fangresult.EntityList from index inx on, each crossing offered to the result as a
  // snap point of kind 32; true when one became the best hit. False in the base.
  virtual bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                              TFangResult& Fangresult);
  // A library material that is blended and whose front diffuse alpha is below 1.
  [[nodiscard]] virtual bool IsBlended();
  // The kind's rank for sorting.
  [[nodiscard]] virtual int32_t SortOrder();

  [[nodiscard]] bool IsLayerVisible() const;
  // Widens eMax / eMin by the extents; false, leaving them alone, for an invisible entity or
  // extents that stay dirty after a rebuild.
  bool Max_Min_Extents(TPoint3D& eMax, TPoint3D& eMin);
  void ResetExtents();
  void DeleteLineTypeEntityList() { FLTypeElist.reset(); }
  // The wall of the segment P1-P2 (object coordinates) up to the height Thickness, in Stacks
  // bands, as one triangle strip; Reverse swaps the ends so that the back side faces out.
  void RenderThicknessStrip(const TPoint3D& P1, const TPoint3D& P2, bool Reverse);
  // The wall of the segment P1-P2 up to Thickness as one quad, with its back side when
  // BackFace; nothing for a degenerate segment or a zero thickness. A private brush in fill
  // mode textures it in the wall's own plane.
  void RenderThicknessQuad(const TPoint3D& P1, const TPoint3D& P2, bool BackFace);
  // Draws the entity as the dash pieces of LType, built on first use and kept until the
  // entity changes. The pieces are drawn as chosen when the entity is. Nothing for null.
  void RenderLineTypeEntityList(TCAD_LType* LType, TRenderContextInfo& rci,
                                const TParentDrawStates& ParentDrawStates);
  // The dash-piece cache; null until the first dashed drawing.
  [[nodiscard]] TCAD_EntityList* GetLineTypeEntityList() const;
  // Strictly nearer (squared pixel distance) than the best hit so far: takes the hit.
  static bool Check_closest_vertex(const TPoint& aOwnPoint, const TPoint& aSearchPoint,
                                   TFangResult& aFangResult, int32_t aOsmodeflag,
                                   const TPoint3D& aPoint);
  // Into [0, 2 pi).
  static double NormalizeAngle(double x);

  // ---- properties ----
  [[nodiscard]] uint8_t GetEntityKind() const { return FEntityKind; }
  [[nodiscard]] EntityOwner* GetParentEntityList() const { return FParentEntityList; }
  void SetParentEntityList(EntityOwner* v);
  [[nodiscard]] int16_t GetColIndex() const { return FColIndex; }
  void SetColIndex(int16_t v);
  [[nodiscard]] int32_t GetLayerID() const { return FLayerID; }
  void SetLayerID(int32_t v);
  [[nodiscard]] int32_t GetLineTypeID() const { return FLineTypID; }
  void SetLineTypeID(int32_t v);
  [[nodiscard]] double GetLineTypeScale() const { return FLineTypScale; }
  void SetLineTypeScale(double v);
  [[nodiscard]] bool GetVisibility() const { return FVisibility; }
  void SetVisibility(bool v);
  [[nodiscard]] uint8_t GetLineWidth() const { return FLineWidth; }
  void SetLineWidth(uint8_t v);
  [[nodiscard]] const std::string& GetEntityhandle() const { return FEntityHandle; }
  void SetEntityhandle(const std::string& v);
  [[nodiscard]] const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent v) { FOnChange = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnDataChange() const { return FOnDataChange; }
  void SetOnDataChange(TNotifyEvent v) { FOnDataChange = std::move(v); }
  [[nodiscard]] TPoint3D GetExtrusion() const { return FExtrusion; }
  // Within 1e-10 per axis of the stored value: nothing; else stored normalised.
  void SetExtrusion(const TPoint3D& v);
  [[nodiscard]] int32_t GetOCFlag() const { return FOCFlag; }
  void SetOCFlag(int32_t v);
  // Bit 0x200 of OCFlag; setting notifies even without a change.
  [[nodiscard]] bool GetChoosed() const { return (FOCFlag & kChoosedBit) != 0; }
  void SetChoosed(bool v);
  [[nodiscard]] TEntityOptions GetEntityOptions() const { return FEntityOptions; }
  [[nodiscard]] TQVZCADColor* GetEntityGLColor() const { return FEntityGLColor; }
  [[nodiscard]] int32_t GetTag() const { return FTag; }
  void SetTag(int32_t v) { FTag = v; }
  [[nodiscard]] double GetThickness() const { return FThickness; }
  void SetThickness(double v);
  [[nodiscard]] const std::string& GetPrivateBrush() const { return FPrivateBrush; }
  void SetPrivateBrush(const std::string& v);
  [[nodiscard]] const TMaterialInfo& GetMaterialInfo() const { return FMaterialInfo; }
  void SetMaterialInfo(const TMaterialInfo& v) { FMaterialInfo = v; }
  [[nodiscard]] int32_t GetStacks() const { return FStacks; }
  // 0 or less becomes 1.
  void SetStacks(int32_t v);
  // Rebuilds a dirty matrix first (which marks the extents dirty).
  [[nodiscard]] pMatrix GetOCS_WCS();
  void SetOCS_WCS(const Matrix& v);
  [[nodiscard]] bool HasLineTypeEntityList() const { return FLTypeElist != nullptr; }

  static constexpr int32_t kChoosedBit = 0x200;
  // GetRenderColorIndex: the entity's own colour or material.
  static constexpr int32_t kOwnColor = -2;
  // The colour the layer table gives a new layer: what an entity "by layer" draws with when
  // its layer is missing.
  static constexpr int32_t kDefaultLayerColor = 7;

  // ---- XML form (cad_utilities_xml.h) ----
  // Appends an "entity" element (named aName when given) with the base fields, then the kind's
  // own children. False, nothing appended, when aParentNode is missing or a value cannot be
  // written; aError then says why.
  bool SaveToXML(xmlNode* aParentNode, const std::string& aName,
                 std::string* aError = nullptr) const;
  // Reads an "entity" element of this entity's kind: the fields it holds replace the entity's,
  // the others stay. Colour entry and material follow the values read, and the entity reports
  // the change. False, the entity unchanged, for a missing node, another element or kind, an
  // unknown field or a value refused; aError then says why.
  bool LoadFromXML(xmlNode* aEntityNode, std::string* aError = nullptr);
  // The raising forms, for the entity lists: ECADXMLError.
  xmlNode* WriteXML(xmlNode* aParentNode, const std::string& aName) const;
  void ReadXML(xmlNode* aEntityNode, XMLReadContext& Context);

 protected:
  // Stores fields that were read and checked; it must not fail.
  using XMLStore = std::function<void()>;
  // The kind's own children, after the base fields.
  virtual void WriteKindXML(xmlNode* aEntityNode) const;
  // Reads and checks the kind's own fields without storing anything (raising ECADXMLError);
  // returns what stores them, or null when there is nothing to store.
  virtual XMLStore ReadKindXML(XMLFields& Fields);

  // ---- the parts of BuildList ----
  // The entity in a continuous line type, the object matrix applied; nothing in the base.
  virtual void BuildContinuousList(TRenderContextInfo& rci,
                                   const TParentDrawStates& ParentDrawStates);
  // A thick entity's dash pieces stand up its wall (render_dashed_wall); by default they are
  // drawn once, as cut.
  [[nodiscard]] virtual bool DashesStandUpWall() const { return false; }

  // ---- the parts of the snap search (ClosestVertex) ----
  // Whether the search around Cursor catches the entity; by default when IsTouchedAt.
  [[nodiscard]] virtual bool IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI);
  // The excluded entity still offers its own points, only it is no intersection candidate; a
  // kind that answers false drops out of the search when excluded.
  [[nodiscard]] virtual bool OffersSnapsWhenExcluded() const { return true; }
  // The entity's own snap points of the kinds the search has switched on; none in the base.
  virtual void OfferSnapPoints(const entity_pick::SnapSearch& Search);
  // The pick square around Cursor touches the entity.
  [[nodiscard]] bool IsTouchedAt(const TPoint& Cursor, const TFangContextInfo& FCI);
  // For the kinds with an area: touched, or Cursor lies inside; never without a mapping.
  [[nodiscard]] bool IsTouchedOrHitAt(const TPoint& Cursor, const TFangContextInfo& FCI);

  [[noreturn]] void AbstractError() const;
  // The list blends every entity towards its blend colour.
  [[nodiscard]] bool list_blend_active() const;
  // The entity's own colour as a Windows colour: its material's front emission in fill mode,
  // else the palette colour of ColIndex.
  [[nodiscard]] TColor own_color_value();
  // Stores a different value, then NotifyChange and NotifyEntityDataChange with the entity.
  template <typename T>
  void StoreAndNotify(T& Field, const T& Value);

  uint8_t FEntityKind;
  EntityOwner* FParentEntityList;
  int16_t FColIndex = 0;
  int32_t FLayerID;
  int32_t FLineTypID;
  double FLineTypScale;
  bool FVisibility;
  uint8_t FLineWidth;
  std::string FEntityHandle;
  TNotifyEvent FOnChange;
  TPoint3D FExtrusion;
  int32_t FOCFlag = 0;
  std::unique_ptr<EntityOwner> FLTypeElist;
  TEntityOptions FEntityOptions{eoExtentsDirty, eoOCSWCSDirty};
  TQVZCADColor* FEntityGLColor = nullptr;
  TNotifyEvent FOnDataChange;
  int32_t FTag = 0;
  double FThickness;
  std::string FPrivateBrush;
  TMaterialInfo FMaterialInfo;
  int32_t FStacks = 1;
  std::unique_ptr<Matrix> FOCS_WCS;
  TPoint3D FMaxExtent;
  TPoint3D FMinExtent;
};

}  // namespace cad
