#pragma once
// TCAD_EntityList: the ordered container that owns entities. It is the only place where
// entities are made (the factory NewItem by kind byte and the Add operations, both with the
// document's current colour, layer and line type) and freed. It draws its entities in order
// with the layer filter and the opaque / blended pass filter, measures their extents, hands
// snap and move requests to them, copies lists and turns entity changes into list events.
//
// Every entity in the list has this list as ParentEntityList and EntityChanged as OnChange.
// Operations that change or notify run inside the write bracket (BeginWrite / EndWrite), a
// nesting counter that neither locks nor defers anything; it is closed again when the
// operation fails. Rendering, measuring against layers and the Add operations need a
// document; a list without one is a plain container.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cad/entities/cad_entity.h"
#include "cad/entities/entity_list_document.h"
#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"
#include "cad/render/material_library.h"
#include "cad/render/qvz_color.h"
#include "cad/xml/xml_node.h"
#include "platform/exception.h"
#include "platform/screen_point.h"

namespace cad {

// A copy was asked of an entity whose kind cannot be copied (copy_maker_of_kind).
BRIMLOW_DECLARE_EXCEPTION(EEntityCopyError, platform::Exception);

class TLWPolyline_;
class TPolyline_;
class TPolygon_mesh_;
class TPolyface_mesh_;
class TSpline_;
class THatch_;
class TPlane_;
class TViewport_;
class TVertexList;
class TLine_;
class TRay_;
class TXLine_;
class T3DFace_;
class TSolid_;
class TPoint_;
class TSphere_;
class TCircle_;
class TLight_;
class TArc_;
class TEllipse_;
class TRoundArrow_;
class TArrow_;
class TLWCircle_;
class TDisc_;
class TText_;
class TAttrib_;
class TAttdef_;
class TMText_;
class TInsert_;
class TLeader_;
class TDimensionAligned_;
class TDimensionLinear_;

class TCAD_EntityList : public EntityOwner {
 public:
  // The values the Add operations give a new entity.
  struct CurrentIndexValues {
    int16_t ColIndex = 0;
    int32_t LayerID = 0;
    int32_t LinetypeID = 0;
    std::string Entityhandle;
  };

  TCAD_EntityList(EntityListDocument* Document_, TEntityListType ListType);
  // Unassigns both events, then frees every entity.
  ~TCAD_EntityList() override;
  TCAD_EntityList(const TCAD_EntityList&) = delete;
  TCAD_EntityList& operator=(const TCAD_EntityList&) = delete;
  const char* ClassName() const override { return "TCAD_EntityList"; }

  // ---- content ----
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(entities.size()); }
  // Null for an index outside 0 .. Count - 1.
  [[nodiscard]] TCAD_Entity* GetItem(int32_t Index) const;
  // Puts Entity at a valid index without freeing the one it replaces (the caller owns that
  // one now); an invalid index or a null entity does nothing.
  void SetItem(int32_t Index, TCAD_Entity* Entity);
  // Takes over Entity (constructed with this list): hooks its OnChange, appends it and gives
  // it the document's next handle when it has none. False, nothing taken, for null.
  bool AddEntity(TCAD_Entity* Entity);
  // As AddEntity, for an entity made with another list: first makes this list its parent.
  bool AddEntityWithParent(TCAD_Entity* Entity);
  // A new entity of that kind with default values, appended; null (nothing added) for a kind
  // the factory does not make. Fires OnChange in either case.
  TCAD_Entity* NewItem(uint8_t EntityKind_);
  // Removes the first occurrence, freeing it when DoDeleteEntity; an absent entity only fires
  // the notifications. Always true.
  bool RemoveEntity(TCAD_Entity* Entity, bool DoDeleteEntity);
  // Frees every entity. Nothing, not even a notification, on an empty list.
  void Clear();
  // Forgets every entity without freeing it (the caller has taken them over).
  void ClearListOnly();

  // ---- copies ----
  // Frees the entities held, then takes over Source's document, draw style, block colour,
  // block material and list flag and appends a copy of each of its entities. List type, blend,
  // parent object and parent matrix stay. EEntityCopyError, the list unchanged, when an entity
  // of Source has a kind that cannot be copied. Assigning the list itself changes nothing.
  void assign(const TCAD_EntityList* Source);
  // A copy of SourceItem appended with a new handle; null for null. EEntityCopyError when its
  // kind cannot be copied.
  TCAD_Entity* CopyItem(TCAD_Entity* SourceItem);
  // Takes over SourceList's document and appends a copy of each of its entities; nothing for
  // null. EEntityCopyError, the list unchanged, as for assign.
  void CopyEntityList(const TCAD_EntityList* SourceList);

  // ---- capacity ----
  // Grows the room by that many entities; false for 0 or when the room cannot be had.
  bool ReserveCapacity(uint16_t ItemCount_ToReserve);
  void ResetCapacity();

  // ---- bulk changes and lookup ----
  void ChooseAll(bool aChoosed);
  void Move_AllEntities(const TPoint3D& Relativ_dPoint);
  // The first entity whose handle equals ahandle exactly (case matters); null when none.
  [[nodiscard]] TCAD_Entity* GetEntityByHandle(const std::string& ahandle) const;
  // Drops every entity's dash-piece cache; it is rebuilt on the next drawing.
  void ClearAllLtypeELists();

  void BeginWrite() { ++accessflag; }
  void EndWrite() { --accessflag; }

  // ---- drawing, measuring, snapping ----
  // Draws the entities on visible layers that pass ParentDrawStates' render mode: rmSolidOnly
  // the opaque ones, rmTransparentOnly the blended ones, inserts in both. Nothing without a
  // document.
  void Render_Primitives(TRenderContextInfo& rci, TSelectDrawStyle DrawStyle,
                         const TParentDrawStates& ParentDrawStates);
  // Widens emax / emin by every entity's extents; true when at least one contributed.
  bool max_min_extents(TPoint3D& emax, TPoint3D& emin);
  // Every entity offers its snap points; Fangresult ends with the nearest (the earlier entity
  // on a tie).
  void ClosestVertex(const platform::TPoint& P_, const TFangContextInfo& FCI,
                     TFangResult& Fangresult);
  // Whether AEntity shows: true without a parent object; else the entity, the parent node and
  // the nodes above it must be visible, the list must be a standard list and the entity's layer
  // must exist and be visible.
  [[nodiscard]] bool GetEntityVisible(const TCAD_Entity& AEntity) const;
  // The document's current colour index, layer, line type and preset handle. With no current
  // layer (line type) the first one becomes current; with none at all the id is 0.
  void GetCurrentIndexValues(int16_t& ColIndex, int32_t& LayerID, int32_t& LinetypeID,
                             std::string& Entityhandle);

  // ---- change handling ----
  // Behind every entity's OnChange.
  void EntityChanged(TObject* Sender);
  void DoChange(TObject* Sender);
  // Marks the parent node changed, then fires OnDataChange.
  void DoDataChange(TObject* Sender);
  void EntitiesChanged(const std::vector<TCAD_Entity*>& AEntities);

  // ---- Add operations: the kind made with the given values and the document's current colour,
  // layer, line type and preset handle, then appended (with a fresh handle when none is
  // preset). Visibility_ 0 is visible, anything else invisible. ----
  // Vertex i takes bulge i where Bulges_ has one, else it starts a straight segment.
  TLWPolyline_* AddLWPolyLine(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& Extr,
                              double Thickness_, const TPointList& Points_,
                              const TBulgeList& Bulges_, uint8_t Flag70_, double Flag38_,
                              double Flag43_);
  // The heavy polyline takes copies of the vertices, or one plain vertex per point.
  TPolyline_* AddPolyLine(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& Extr,
                          const TPoint3D& P1_, double Thickness_, const TVertexList& VertexList_,
                          double StartWidth_, double EndWidth_, uint8_t Flag70_);
  TPolyline_* AddPolyLine(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& Extr,
                          const TPoint3D& P1_, double Thickness_, const TPoint3DList& Points_,
                          double StartWidth_, double EndWidth_, uint8_t Flag70_);
  // The meshes take copies of the vertices: the polygon mesh M x N grid points row by row, the
  // polyface mesh PointCount points, then FaceCount face records.
  TPolyface_mesh_* AddPolyFace_mesh(uint8_t LW, double LTS, uint8_t Visibility_,
                                    const TPoint3D& Extr, const TVertexList& VertexList_,
                                    double StartWidth_, double EndWidth_, int32_t Flag70_,
                                    int32_t PointCount, int32_t FaceCount);
  TPolygon_mesh_* AddPolygon_mesh(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& Extr,
                                  const TPoint3D& P1_, const TVertexList& VertexList_,
                                  uint8_t Flag70_, uint8_t Flag71_, uint8_t Flag72_,
                                  uint8_t Flag73_, uint8_t Flag74_, uint8_t Flag75_);
  // A spline without points yet; its arrays are set afterwards.
  TSpline_* AddSpline(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& Extr,
                      const TPoint3D& P3_, const TPoint3D& P4_, uint8_t SplineFlag_,
                      int32_t Degree_);
  // A hatch without paths yet; Solidfill_ 1 fills solidly.
  THatch_* AddHatch(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                    const TPoint3D& Extrusion_, const std::string& Namestr, double Angle_,
                    const TPoint3D& P1_, uint8_t Solidfill_);
  // A plane of no size centred on P1_; its measures are set afterwards.
  TPlane_* AddPlane(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                    const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                    const TPoint3D& P1_);
  // Line width 1; every view setting zero until set.
  TViewport_* AddViewport(double LineTypeScale_, uint8_t Visibility_, const TPoint3D& Extrusion_,
                          const std::string& name);
  // A lens flare at Position_ with its default look. The only way to make one: the factory
  // has no case for its kind.
  TCAD_Entity* AddLensflare(uint8_t Visibility_, const TPoint3D& Position_);
  // P2_ of a ray or construction line is its direction, stored as a unit vector.
  TLine_* AddLine(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                  const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
                  const TPoint3D& P2_);
  TRay_* AddRay(uint8_t LW, double LineTypeScale_, uint8_t Visibility_, const TPoint3D& Extrusion_,
                double Thickness_, const TPoint3D& P1_, const TPoint3D& P2_);
  TXLine_* AddXLine(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                    const TPoint3D& Extrusion_, double Thickness_, const TPoint3D& P1_,
                    const TPoint3D& P2_);
  T3DFace_* Add3DFace(uint8_t LW, double LineTypeScale_, const TPoint3D& Extr_, uint8_t Visibility_,
                      const TPoint3D& P1_, const TPoint3D& P2_, const TPoint3D& P3_,
                      const TPoint3D& P4_, uint8_t Flag70_);
  TSolid_* AddSolid(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& P1_,
                    const TPoint3D& P2_, const TPoint3D& P3_, const TPoint3D& P4_,
                    const TPoint3D& Extrusion_, double Thickness_);
  // Line width 1.
  TPoint_* AddPoint(double LineTypeScale_, uint8_t Visibility_, const TPoint3D& Extrusion_,
                    double Thickness_, double Angle_, const TPoint3D& P1_);
  // Line width 1, 32 segments, line-type scale 1, no line type.
  TSphere_* AddSphere(uint8_t Visibility_, const TPoint3D& Extrusion_, const TPoint3D& P1_,
                      double Radius_);
  TCircle_* AddCircle(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                      const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                      const TPoint3D& P1_, double Radius_);
  // Extrusion (0, 0, 1); null, nothing added, when the light cannot be made.
  TLight_* AddLight(uint8_t LW, double LineTypeScale, uint8_t Visibility_, const TPoint3D& P1_,
                    bool AShining, float ALinearAttenuation, float AQuadraticAttenuation,
                    float ASpotCutOff, float ASpotExponent, float AConstAttenuation,
                    TColor ASpecular, TColor ADiffuse, TColor AAmbient, TLightStyle ALightStyle,
                    const TPoint3D& ASpotDirection);
  TArc_* AddArc(uint8_t LW, double LineTypeScale_, uint8_t Visibility_, const TPoint3D& Extrusion_,
                double Thickness_, double Angle_, double EndAngle_, const TPoint3D& P1_,
                double Radius_);
  // P2_ is the major semi-axis vector, Ratio_ the minor to major axis ratio.
  TEllipse_* AddEllipse(uint8_t LW, double LineTypeScale_, uint8_t Visibility_,
                        const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                        double EndAngle_, const TPoint3D& P1_, const TPoint3D& P2_, double Ratio_);
  // Null, nothing added, when the arrow cannot be made. Its path is built when it gets its
  // handle here; with a preset handle the caller notifies it once.
  TRoundArrow_* AddRoundArrow(uint8_t LW, double LineTypeScale, uint8_t Visibility_,
                              const TPoint3D& Extr, int32_t ASegments, double AStartAngle,
                              double AEndAngle, double ARadius, double ARadiusSchaft,
                              double ARadiusSpitze, double ALengthSpitze, const TPoint3D& P1_);
  // Null, nothing added, when the arrow cannot be made.
  TArrow_* AddArrow(uint8_t LW, double LineTypeScale, uint8_t Visibility_, const TPoint3D& Extr,
                    int32_t ASegments, double ARadiusSchaft, double ARadiusSpitze,
                    double ALengthSpitze, double ALengthSchaft, const TPoint3D& P1_);
  // Visible, line width 1, no thickness, angle 0, line-type scale 1.
  TLWCircle_* AddLWCircle(const TPoint3D& Extrusion_, const TPoint3D& P1_, double Radius_);
  TDisc_* AddDisc(const TPoint3D& Extrusion_, const TPoint3D& P1_, double Radius_,
                  double InnerRadius_);

  // Texts: Rotation_ in degrees for texts, in radians for attributes and definitions.
  // AddText makes nothing and answers null for an empty text.
  TText_* AddText(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& Extr,
                  double Thickness_, double Rotation_, const TPoint3D& StartPoint_,
                  const TPoint3D& AlignmentPoint_, const std::string& TextString_,
                  const std::string& TextStyle_, double TextHeight_, double XScale_,
                  double ObliqueAngle_, int32_t Flag71_, int32_t Hor_Align, int32_t Flag73_);
  TAttrib_* AddAttrib(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& Extr,
                      double Thickness_, double Rotation_, const TPoint3D& StartPoint_,
                      const TPoint3D& AlignmentPoint_, const std::string& TextString_,
                      const std::string& TagStr_, const std::string& TextStyle_, double TextHeight_,
                      double XScale_, double ObliqueAngle_, int32_t Flag70_, int32_t Flag71_,
                      int32_t Hor_Align, int32_t Flag73_, int32_t Flag74_);
  TAttdef_* AddAttdef(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& Extr,
                      double Thickness_, double Rotation_, const TPoint3D& StartPoint_,
                      const TPoint3D& AlignmentPoint_, const std::string& TextString_,
                      const std::string& TagStr_, const std::string& Promptstr_,
                      const std::string& TextStyle_, double TextHeight_, double XScale_,
                      double ObliqueAngle_, int32_t Flag70_, int32_t Flag71_, int32_t Hor_Align,
                      int32_t Flag73_, int32_t Flag74_);
  TMText_* AddMText(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& Extr,
                    double Thickness_, double Rotation_, const TPoint3D& StartPoint_,
                    const TPoint3D& AlignmentPoint_, const std::string& TextString_,
                    const std::string& TextStyle_, double TextHeight_, double XScale_,
                    double Flag42_, double Flag43_, double Flag44_, double ObliqueAngle_,
                    int32_t Flag71_, int32_t Hor_Align, int32_t Flag73_);

  // A reference to the document's block Blockname_; Rotation_ in radians. Flag70_ columns and
  // Flag71_ rows, Flag44_ and Flag45_ apart in block coordinates.
  TInsert_* AddInsert(uint8_t LW, double LTS, uint8_t Visibility_, const TPoint3D& Extr,
                      double Thickness_, double Rotation_, const std::string& Blockname_,
                      const TPoint3D& StartPoint_, const TPoint3D& Scale_, double Flag44_,
                      double Flag45_, uint8_t Flag66_, uint8_t Flag70_, uint8_t Flag71_);

  // A leader without vertices, line width 1; its vertices and style are set afterwards.
  TLeader_* AddLeader(double LineTypeScale_, uint8_t Visibility_, const TPoint3D& Extrusion_);

  // Dimensions: the first extension line at P1_, the second at P2_, the dimension line through
  // LineDefPoint_; line width 1, visible, extrusion (0, 0, 1). Drawn from the next render on.
  TDimensionAligned_* AddDimensionAligned(const TPoint3D& LineDefPoint_, const TPoint3D& P1_,
                                          const TPoint3D& P2_);
  TDimensionLinear_* AddDimensionLinear(const TPoint3D& LineDefPoint_, const TPoint3D& P1_,
                                        const TPoint3D& P2_);

  // ---- XML form (cad_utilities_xml.h) ----
  // Appends an "entitylist" element (named aName when given): the write count, block colour,
  // list flag, draw style and list type, then one unnamed "entity" per entity. False, nothing
  // appended, when aParentNode is missing or an entity cannot be written.
  bool SaveToXML(xmlNode* aParentNode, const std::string& aName,
                 std::string* aError = nullptr) const;
  // Replaces the entities by those of an "entitylist" element (handles as stored, a fresh one
  // where none is stored) and takes its block colour, list flag and draw style; the write count
  // and the list type stay the list's own. False, the list unchanged, when the node is
  // missing or not an "entitylist", or anything in it is refused; aError then says why.
  bool LoadFromXML(xmlNode* aEntityListNode, std::string* aError = nullptr);

  // ---- the common course of the Add operations ----
  // Inside the write bracket: the current values, the entity made from them by Make (a
  // callable taking const CurrentIndexValues& and returning std::unique_ptr<Kind>), then
  // AddEntity. Returns the new entity, or null when Make made none.
  template <typename Make>
  auto AddMadeEntity(Make&& make)
      -> decltype(make(std::declval<const CurrentIndexValues&>()).get());
  // As AddMadeEntity, but a construction that raises yields null and adds nothing.
  template <typename Make>
  auto AddMadeEntityOrNull(Make&& make)
      -> decltype(make(std::declval<const CurrentIndexValues&>()).get());
  // The Add operations' visibility byte: 0 is visible, anything else invisible.
  static constexpr bool VisibleFromByte(uint8_t Visibility_) { return Visibility_ == 0; }

  // ---- properties ----
  [[nodiscard]] EntityListDocument* GetDocument() const { return FDocument; }
  [[nodiscard]] int32_t GetAccessflag() const { return accessflag; }
  [[nodiscard]] TSelectDrawStyle GetDrawStyle() const override { return FDrawStyle; }
  void SetDrawStyle(TSelectDrawStyle v);
  [[nodiscard]] TEntityListType GetListType() const override { return FListType; }
  // The line-type build marks the list that takes an entity's dash pieces.
  void SetListType(TEntityListType v) { FListType = v; }
  [[nodiscard]] int32_t GetBlockColInx() const override { return FBlockcolinx; }
  void SetBlockColInx(int32_t v);
  [[nodiscard]] const TMaterialInfo& GetBlockMaterialInfo() const { return FBlockMaterialInfo; }
  // For the block that owns the list.
  void SetBlockMaterialInfo(const TMaterialInfo& v) { FBlockMaterialInfo = v; }
  [[nodiscard]] const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent v) { FOnChange = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnDataChange() const { return FOnDataChange; }
  void SetOnDataChange(TNotifyEvent v) { FOnDataChange = std::move(v); }
  [[nodiscard]] int32_t GetListFlag() const { return FListFlag; }
  void SetListFlag(int32_t v) { FListFlag = v; }
  [[nodiscard]] CADTreeNode* GetParentObject() const { return FParentObject; }
  void SetParentObject(CADTreeNode* v);
  [[nodiscard]] const Matrix& GetParentMatrix() const { return FParentmatrix; }
  // For an insert about to intersect its block's entities.
  void SetParentMatrix(const Matrix& v) { FParentmatrix = v; }
  [[nodiscard]] TColor GetBlendColor() const override { return FBlendColor; }
  void SetBlendColor(TColor v) { FBlendColor = v; }
  [[nodiscard]] uint8_t GetBlendIntensity() const override { return FBlendIntensity; }
  void SetBlendIntensity(uint8_t v) { FBlendIntensity = v; }
  [[nodiscard]] size_t Capacity() const { return entities.capacity(); }

  // ---- what the entities ask of their list ----
  TQVZCADColors* ColorLibrary() const override;
  TGLMaterialLibrary* MaterialLibrary() const override;
  bool HasCurrentView() const override;
  int32_t Fillmode() const override;
  bool IsLayerVisible(int32_t LayerID) const override;
  bool IsStandardList() const override { return FListType == eltStandard; }
  TGLLibMaterial* BlockLibMaterial() const override;
  // The entity's line width, one wider when it (or, in a block or line-type list, the entity
  // drawing the list) is chosen, and one more for a selected or highlighted list under a
  // widening highlight style. Wraps above 255.
  uint8_t GetEntityLineWidth(const TCAD_Entity& Entity,
                             const TParentDrawStates& ParentDrawStates) const override;
  // The line type the entity draws with: its own, the layer's for "ByLayer", for "ByBlock" the
  // document's current one inside a block list and the first one elsewhere; the first one for
  // an id the table lacks. Null without a document.
  [[nodiscard]] TCAD_LType* GetEffectiveLType(const TCAD_Entity& Entity) const;
  std::optional<int32_t> LayerColIndex(int32_t LayerID) const override;
  // Those of a new snap object without a document.
  SelectionDrawSettings GetSelectionDrawSettings() const override;
  TNotifyEvent EntityChangeHandler() override;

 private:
  // BeginWrite on construction, EndWrite on leaving the scope, also by an exception.
  class WriteBracket {
   public:
    explicit WriteBracket(TCAD_EntityList& list) : FList(list) { FList.BeginWrite(); }
    ~WriteBracket() { FList.EndWrite(); }
    WriteBracket(const WriteBracket&) = delete;
    WriteBracket& operator=(const WriteBracket&) = delete;

   private:
    TCAD_EntityList& FList;
  };

  // Raises EEntityCopyError unless the factory makes every kind of Source.
  static void check_copyable(const TCAD_EntityList& Source);
  // Appends a copy of each entity of Source; the kinds are known to be copyable.
  void append_copies_of(const TCAD_EntityList& Source);
  void free_entities();

  std::vector<TCAD_Entity*> entities;  // owned
  int32_t accessflag = 0;
  EntityListDocument* FDocument;
  TSelectDrawStyle FDrawStyle = sdLayer;
  TEntityListType FListType;
  int32_t FBlockcolinx = 0;
  TMaterialInfo FBlockMaterialInfo;
  TNotifyEvent FOnChange;
  int32_t FListFlag = 0;
  CADTreeNode* FParentObject = nullptr;
  TNotifyEvent FOnDataChange;
  Matrix FParentmatrix = IdentityMatrix;
  TColor FBlendColor = kNoBlendColor;
  uint8_t FBlendIntensity = 0;
};

// ---- template definitions ----

template <typename Make>
auto TCAD_EntityList::AddMadeEntity(Make&& make)
    -> decltype(make(std::declval<const CurrentIndexValues&>()).get()) {
  WriteBracket bracket(*this);
  CurrentIndexValues current;
  GetCurrentIndexValues(current.ColIndex, current.LayerID, current.LinetypeID,
                        current.Entityhandle);
  auto made = make(static_cast<const CurrentIndexValues&>(current));
  if (!made) return nullptr;
  auto* entity = made.release();
  AddEntity(entity);
  return entity;
}

template <typename Make>
auto TCAD_EntityList::AddMadeEntityOrNull(Make&& make)
    -> decltype(make(std::declval<const CurrentIndexValues&>()).get()) {
  return AddMadeEntity([&make](const CurrentIndexValues& current) -> decltype(make(current)) {
    try {
      return make(current);
    } catch (const std::exception&) {
      // These kinds refuse shapes they cannot build; the drawing then simply lacks them.
      return nullptr;
    }
  });
}

}  // namespace cad
