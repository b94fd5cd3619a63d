#pragma once
// T3DFace_ (entity kind 13) and TSolid_ (entity kind 14): flat quadrilaterals given by four
// corners in the entity's object coordinate system, in outline order P1 -> P2 -> P3 -> P4 -> P1
// (a triangle repeats a corner). A face draws its filled sides (OCFlag bit 1 front, bit 2
// back) or its outline; a solid with a thickness becomes a prism along the OCS z axis with
// walls and a bottom and a top cap.

#include <array>
#include <cstdint>
#include <string>

#include "cad/entities/cad_entity.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t k3DFace = 13;
inline constexpr uint8_t kSolid = 14;
}  // namespace entity_kind

class T3DFace_ : public TCAD_Entity {
 public:
  // Flag70_ keeps its low 8 bits. Both sides are filled (OCFlag 3). Sends no change
  // notification.
  T3DFace_(uint8_t LW, double LTS, const TPoint3D& Extr_, bool Visi, const TPoint3D& p1_,
           const TPoint3D& p2_, const TPoint3D& p3_, const TPoint3D& p4_, int16_t Flag70_,
           int16_t ColIndex, int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
           uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "T3DFace_"; }

  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // The corners in world coordinates.
  void RebuildExtents() override;
  // From a face or a solid: the corners and Flag70; then the entity data.
  void Assign(TPersistent* Source) override;
  // Every projected corner (and, with a thickness, every raised corner) lies in the rectangle,
  // edges included.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // The pixel lies in the convex hull of the projected corners (and raised corners).
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // One of the four projected edges touches the rectangle.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // The displacement is taken into the OCS and added to every corner.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  // The crossings with faces (solids included) and polylines.
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                      TFangResult& Fangresult) override;
  int32_t SortOrder() override;

  // The corners P1_ .. P4_ as one triangle strip in that order, facing along the normal of
  // the first two edges; nothing when they span no area. A private brush in fill mode is laid
  // along the first edge.
  void RenderTopQuad(const TPoint3D& P1_, const TPoint3D& P2_, const TPoint3D& P3_,
                     const TPoint3D& P4_);
  // The unit normal of the corners: counterclockwise seen from +z points to +z; (0, 0, 1) when
  // the corners span no plane.
  [[nodiscard]] TPoint3D FaceNormal() const;

  // ---- properties; a setter given a different value stores it and notifies ----
  [[nodiscard]] TPoint3D GetP1() const { return FPolyPoints[0]; }
  [[nodiscard]] TPoint3D GetP2() const { return FPolyPoints[1]; }
  [[nodiscard]] TPoint3D GetP3() const { return FPolyPoints[2]; }
  [[nodiscard]] TPoint3D GetP4() const { return FPolyPoints[3]; }
  // Within 1e-10 per axis of the stored corner counts as the same.
  void SetP1(const TPoint3D& Value) { set_corner(0, Value); }
  void SetP2(const TPoint3D& Value) { set_corner(1, Value); }
  void SetP3(const TPoint3D& Value) { set_corner(2, Value); }
  void SetP4(const TPoint3D& Value) { set_corner(3, Value); }
  // Edge flags: stored and copied; every edge is drawn and tested whatever they say.
  [[nodiscard]] uint8_t GetFlag70() const { return FFlag70; }
  void SetFlag70(uint8_t Value);

 protected:
  // End points and edge midpoints of the corners (the bottom of a solid).
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  // The corners as points "P1" .. "P4" and int "FFlag70".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

  std::array<TPoint3D, 4> FPolyPoints;
  uint8_t FFlag70;

 private:
  void set_corner(size_t Index, const TPoint3D& Value);
};

class TSolid_ : public T3DFace_ {
 public:
  // Flag70 0; the thickness is stored without notification.
  TSolid_(uint8_t LW, double LTS, bool Visi, const TPoint3D& p1_, const TPoint3D& p2_,
          const TPoint3D& p3_, const TPoint3D& p4_, const TPoint3D& Extrusion_, double Thickness_,
          int16_t ColIndex, int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
          uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TSolid_"; }

  // Without thickness as a face; else walls and both caps, facing outwards.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // The face's corners and, with a thickness, the raised corners.
  void RebuildExtents() override;
  // The face's copy, then a solid's thickness.
  void Assign(TPersistent* Source) override;
  // The face's edges, then, with a thickness, the top and the vertical edges.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  int32_t SortOrder() override;
};

}  // namespace cad
