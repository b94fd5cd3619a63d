#pragma once
// Circles drawn from a precomputed outline (Segments + 1 points, the last on the first) in
// the xy plane of the OCS around P1, turned about the OCS z axis by Angle (degrees) through the
// matrix:
// - TLWCircle_ (entity kind 38), the lightweight circle: its outline, a flat filled disc, a
//   wire-frame cylinder or a closed cylinder with caps (OCFlag bit 0 fills), the walls as
//   textured quads when it has a private brush;
// - TDisc_ (entity kind 39): a ring between an inner radius and the radius, drawn the same
//   ways with the hole open and an inner wall.
// Both are made only by their Add operations (the factory does not make them). A thickness of
// at most 1e-12 draws flat, while the hit tests and extents take any thickness but 0 as a
// wall.

#include <cstdint>
#include <string>

#include "cad/entities/points/quadric_point.h"
#include "cad/geometry/point_list.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kLWCircle = 38;
inline constexpr uint8_t kDisc = 39;
}  // namespace entity_kind

class TLWCircle_ : public TQuadricPoint_ {
 public:
  static constexpr int32_t kFilledBit = 1;

  // 32 segments, 1 loop, 1 stack; the outline is built at once.
  TLWCircle_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
             double Angle_, const TPoint3D& P1_, double Radius_, int16_t ColIndex, int32_t LayerID,
             int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
             const std::string& Entityhandle);
  const char* ClassName() const override { return "TLWCircle_"; }

  // Drawn in its line type like every outline, not as the point it derives from.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override {
    TCAD_Entity::BuildList(rci, ParentDrawStates);
  }
  // Rebuilds the outlines, then the entity base's change handling.
  void NotifyChange(TObject* Sender) override;
  // Lines unless filled.
  [[nodiscard]] GLenum GetPolygonMode() override;
  // The outline's points, and their copies at the top when thick.
  void RebuildExtents() override;
  // The point's matrix, preceded by the turn by Angle about the local z axis.
  void Rebuild_OCS_WCS_matrix() override;
  // From a lightweight circle also Radius, Segments and Loops; normals stay.
  void Assign(TPersistent* Source) override;
  // Every projected outline point, and top point when thick, lies in the rectangle.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // The disc area (the hole included), the top, or a wall quad covers the pixel.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // A projected outline, riser or top outline segment touches the rectangle.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // The crossings with arcs, circles (discs with their outer circle), polylines and
  // faces; an ellipse turns the answer false.
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                      TFangResult& Fangresult) override;
  int32_t SortOrder() override;
  virtual void CalcVirtualPoints();

  [[nodiscard]] double GetRadius() const { return FRadius; }
  // An exactly equal value does nothing.
  void SetRadius(double Value);
  [[nodiscard]] int32_t GetSegments() const { return FSegments; }
  // Kept within 3 .. 255.
  void SetSegments(int32_t Value);
  [[nodiscard]] int32_t GetLoops() const { return FLoops; }
  // 0 or less becomes 1.
  void SetLoops(int32_t Value);
  [[nodiscard]] const TPoint3DList& GetVirtualPoints() const { return FVirtualPoints; }

 protected:
  // A thick circle stacks its dash pieces up its wall.
  void BuildContinuousList(TRenderContextInfo& rci,
                           const TParentDrawStates& ParentDrawStates) override;
  [[nodiscard]] bool DashesStandUpWall() const override { return FThickness != 0; }

  // Touched, or hit inside. The excluded circle offers no point.
  [[nodiscard]] bool IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) override;
  [[nodiscard]] bool OffersSnapsWhenExcluded() const override { return false; }
  // Centre (OSMode 4, also at the top when thick) and the four quadrants (16), turned by Angle.
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  // The hole of a disc: its radius and outline; none for the lightweight circle.
  [[nodiscard]] virtual double inner_radius() const { return 0; }
  [[nodiscard]] virtual const TPoint3DList* inner_points() const { return nullptr; }

  double FRadius;
  uint8_t FSegments = 32;
  int32_t FLoops = 1;
  TPoint3DList FVirtualPoints;

 private:
  template <typename T>
  void store(T& Field, const T& Value);
  void render_thick_filled();
};

class TDisc_ : public TLWCircle_ {
 public:
  TDisc_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
         const TPoint3D& P1_, double Radius_, double InnerRadius_, int16_t ColIndex,
         int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
         const std::string& Entityhandle);
  const char* ClassName() const override { return "TDisc_"; }

  // From a disc also the inner radius, then the lightweight circle's Assign.
  void Assign(TPersistent* Source) override;
  // A disc takes no part in the intersection snap.
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                      TFangResult& Fangresult) override;
  int32_t SortOrder() override;
  // Both outlines.
  void CalcVirtualPoints() override;

  [[nodiscard]] double GetInnerRadius() const { return FInnerRadius; }
  [[nodiscard]] const TPoint3DList& GetInnerPoints() const { return FInnerPoints; }

 protected:
  [[nodiscard]] double inner_radius() const override { return FInnerRadius; }
  [[nodiscard]] const TPoint3DList* inner_points() const override { return &FInnerPoints; }

 private:
  double FInnerRadius;
  TPoint3DList FInnerPoints;
};

}  // namespace cad
