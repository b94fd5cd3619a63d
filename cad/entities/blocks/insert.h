#pragma once
// TInsert_ (entity kind 9): a reference to a named block of the document's block table, drawn
// through its own scale, rotation (radians), insertion point and extrusion, optionally as an
// array of Flag70 columns and Flag71 rows Flag44 / Flag45 apart in block coordinates, with an
// optional list of its own attributes drawn outside its matrix.
//
// The insert's matrix maps a block point v to world coordinates: scaled, turned, moved by P1,
// moved by minus the block's base point, then into the OCS of the extrusion. Hit tests, snaps
// and extents ask the block's entities with that matrix (and the cell offset) as the context's
// OCS; the snap hands the matrix down through the block list's parent matrix as well.
//
// A block that holds an insert of itself, directly or through other blocks, is drawn,
// measured and asked once: an insert that reaches a block already being walked adds nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/entities/points/point_entity.h"

namespace cad {

class TCAD_Block;
class TCAD_EntityList;

// The offset of the cell in column Column and row Row of an insert's array, in block
// coordinates: drawn, hit and measured before the insert's own matrix.
[[nodiscard]] Matrix insert_cell_matrix(int32_t Column, int32_t Row, double Flag44, double Flag45);

class TInsert_ : public TPoint_ {
 public:
  // Rotation_ in radians; no block looked up yet, no attribute list.
  TInsert_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
           const TPoint3D& p_1, const TPoint3D& ScaleFactor, double Rotation_, double Flag44_,
           double Flag45_, uint8_t Flag66_, uint8_t flag70_, uint8_t Flag71_,
           const std::string& BlockName_, int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
           EntityOwner* ParentEntityList_, uint8_t EntityKind_, const std::string& Entityhandle);
  ~TInsert_() override;
  const char* ClassName() const override { return "TInsert_"; }

  // All drawing is done in DoRender.
  void BuildList(TRenderContextInfo&, const TParentDrawStates&) override {}
  // The block in its block colour, material and draw style, once per cell; then the
  // attributes, turned by the insert's angle, outside the insert's matrix.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                const TParentDrawStates& ParentDrawStates) override;
  // Also tells every entity of the block that its structure changed.
  void NotifyChange(TObject* Sender) override;
  // The attributes' box, the block's box through the matrix and, for an array, through the
  // matrix of the last cell. Nothing from a missing or empty block.
  void RebuildExtents() override;
  void Rebuild_OCS_WCS_matrix() override;
  // Scale x rotation x move to P1 x minus the block's base point x the OCS of OCSaxis.
  void init_OCS_WCS_matrix(const TPoint3D& OCSaxis) override;
  void Assign(TPersistent* Source) override;
  // Every entity of the block but attribute definitions lies in the window (the first cell
  // only). True for an insert without a block name, false for a block that is missing.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // A block entity of any cell, or a visible attribute, touches the window.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  void Move_(const TPoint3D& Relativ_dPoint) override;
  // When the insert is among the candidates and its scale is 1 on every axis: the block's
  // entities, sorted, each paired with those after it, in every cell, where the block shows.
  // A crossing found goes into the result directly; the answer is always false.
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                      TFangResult& Fangresult) override;
  int32_t SortOrder() override { return 1; }
  // Stored without comparing (radians).
  void SetAngle(double Value) override;

  // The block of BlockName in the document's block table, looked up once and kept while the
  // table keeps its blocks; null when there is none.
  TCAD_Block* Block();

  [[nodiscard]] const std::string& GetBlockName() const { return FBlockName; }
  // A new name also drops the block looked up for the old one.
  void SetBlockName(const std::string& v);
  [[nodiscard]] const TPoint3D& GetScale() const { return FScale; }
  void SetScale(const TPoint3D& v);
  [[nodiscard]] double GetFlag44() const { return FFlag44; }
  void SetFlag44(double v);
  [[nodiscard]] double GetFlag45() const { return FFlag45; }
  void SetFlag45(double v);
  [[nodiscard]] uint8_t GetFlag66() const { return FFlag66; }
  void SetFlag66(uint8_t v);
  [[nodiscard]] uint8_t GetFlag70() const { return FFlag70; }
  void SetFlag70(uint8_t v);
  [[nodiscard]] uint8_t GetFlag71() const { return FFlag71; }
  void SetFlag71(uint8_t v);
  // The insert's attributes; null while it has none.
  [[nodiscard]] TCAD_EntityList* GetAttribList() const { return AttribList.get(); }
  // The attribute list, made (a block list on the document) when the insert has none.
  TCAD_EntityList& NeedAttribList();

 protected:
  // The insertion point (OSMode bit 64), then the snap points of the block's entities in
  // every cell.
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  template <typename T>
  void store_data(T& Field, const T& Value);

  std::string FBlockName;
  TPoint3D FScale;
  TCAD_Block* FBlockPtr = nullptr;  // not owned
  uint64_t FBlockStamp = 0;         // the table's lookup stamp when FBlockPtr was found
  double FFlag44;
  double FFlag45;
  uint8_t FFlag66;
  uint8_t FFlag70;
  uint8_t FFlag71;
  std::unique_ptr<TCAD_EntityList> AttribList;
};

}  // namespace cad
