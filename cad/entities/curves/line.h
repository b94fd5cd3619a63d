#pragma once
// TLine_, the straight segment from P1 to P2 (entity kind 2), and the two unbounded lines built
// on it: TRay_ (kind 18) starts at P1 and runs along the unit direction P2, TXLine_ (kind 37)
// runs through P1 both ways along P2. A thickness raises a line into a wall along the
// extrusion.
//
// Rays and construction lines are drawn as finite pieces of the settable Length, recomputed at
// every draw; they take no part in extents beyond their start, picking, window selection or
// snapping. The line's end points are in its object coordinate system (the identity for kind 2).

#include <cstdint>
#include <string>

#include "cad/entities/cad_entity.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kRay = 18;
inline constexpr uint8_t kXLine = 37;
}  // namespace entity_kind

class TLine_ : public TCAD_Entity {
 public:
  // Stores the points as given. Sends no change notification.
  TLine_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
         const TPoint3D& p_1, const TPoint3D& p_2, int16_t ColIndex, int32_t LayerID,
         int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
         const std::string& Entityhandle);
  const char* ClassName() const override { return "TLine_"; }

  // The drawn ends first, then the entity's drawing in its line type.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // Both ends and, with a thickness, both raised ends, in world coordinates.
  void RebuildExtents() override;
  // From a line (ray and construction line included): the entity data, then P1 and P2.
  void Assign(TPersistent* Source) override;
  // Both projected ends lie in the rectangle (edges included); the thickness is ignored.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // A line has no inside.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // The projected segment touches the rectangle, or, for a positive thickness, its top edge.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  void Move_(const TPoint3D& Relativ_dPoint) override;
  // The crossings with lines, faces, ellipses, arcs, discs, circles, polylines and planes,
  // each line as its segment.
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                      TFangResult& Fangresult) override;
  int32_t SortOrder() override;

  // ---- properties; a setter given a point more than 1e-10 away on some axis stores it and
  // notifies ----
  [[nodiscard]] const TPoint3D& GetP1() const { return FP1; }
  void SetP1(const TPoint3D& Value);
  [[nodiscard]] const TPoint3D& GetP2() const { return FP2; }
  void SetP2(const TPoint3D& Value);

 protected:
  // The segment, with a thickness the closed outline of its wall; a thick line stacks its dash
  // pieces up its wall.
  void BuildContinuousList(TRenderContextInfo& rci,
                           const TParentDrawStates& ParentDrawStates) override;
  [[nodiscard]] bool DashesStandUpWall() const override;

  // End points, midpoint and the foot of the perpendicular from the context's point, on the
  // bottom and (with a thickness) the top edge. The excluded line offers none.
  [[nodiscard]] bool OffersSnapsWhenExcluded() const override { return false; }
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  // point3d "FP1" and "FP2".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

  // The ends the drawing connects: P1 and P2 for the line.
  [[nodiscard]] virtual TPoint3D DrawnStart() const { return FP1; }
  [[nodiscard]] virtual TPoint3D DrawnEnd() const { return FP2; }
  // Recomputes the drawn ends of the unbounded kinds before a draw.
  virtual void CalculateDrawnEnds() {}

  TPoint3D FP1;
  TPoint3D FP2;

 private:
  void store_point_and_notify(TPoint3D& Field, const TPoint3D& Value);
};

class TRay_ : public TLine_ {
 public:
  // p_2 is stored as its unit vector (the null vector stays null); Length starts at 0.
  TRay_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
        const TPoint3D& p_1, const TPoint3D& p_2, int16_t ColIndex, int32_t LayerID,
        int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
        const std::string& Entityhandle);
  const char* ClassName() const override { return "TRay_"; }

  // Only the start point, as stored.
  void RebuildExtents() override;
  // Rays and construction lines take no part in picking or window selection, hence none in
  // snapping.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // Moves the start; the direction stays.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                      TFangResult& Fangresult) override;
  int32_t SortOrder() override;

  // The far end of the last draw: P1 + P2 * Length.
  [[nodiscard]] const TPoint3D& GetCalculatedP2() const { return FCalculatedP2; }
  // How far the ray is drawn; whoever shows it sets it (to cover the visible area).
  [[nodiscard]] double GetLength() const { return FLength; }
  void SetLength(double Value) { FLength = Value; }

 protected:
  // float "FLength" after the line's fields.
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

  [[nodiscard]] TPoint3D DrawnEnd() const override { return FCalculatedP2; }
  void CalculateDrawnEnds() override;

  TPoint3D FCalculatedP2;
  double FLength = 0;
};

class TXLine_ : public TRay_ {
 public:
  // As the ray.
  TXLine_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
          const TPoint3D& p_1, const TPoint3D& p_2, int16_t ColIndex, int32_t LayerID,
          int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
          const std::string& Entityhandle);
  const char* ClassName() const override { return "TXLine_"; }

  // Nothing: a construction line has no extents of its own.
  void RebuildExtents() override;
  // Nothing: a construction line stays where it is.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int32_t SortOrder() override;

  // The first end of the last draw: P1 - P2 * Length / 2 (the second is P1 + P2 * Length / 2).
  [[nodiscard]] const TPoint3D& GetCalculatedP1() const { return FCalculatedP1; }

 protected:
  [[nodiscard]] TPoint3D DrawnStart() const override { return FCalculatedP1; }
  void CalculateDrawnEnds() override;

  TPoint3D FCalculatedP1;
};

}  // namespace cad
