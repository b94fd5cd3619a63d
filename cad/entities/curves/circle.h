#pragma once
// TCircle_ (entity kind 3): a circle in the xy plane of its object coordinate system around
// P1. A thickness raises it into a cylinder or cone wall (TopRadius at the top), OCFlag bit 0
// fills it (disc or closed wall) and bit 1 cuts a hole of radius Angle into it (a ring).
// Anchors are drawn as filled thick circles, round tubes as textured thick rings.
//
// Everything is drawn, measured and hit-tested around the local origin, which the point's
// matrix rule puts at P1.

#include <GL/glu.h>

#include <cstdint>
#include <string>

#include "cad/entities/points/quadric_point.h"
#include "cad/geometry/point_list.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kCircle = 3;
}  // namespace entity_kind

class TCircle_ : public TQuadricPoint_ {
 public:
  static constexpr int32_t kDefaultSegments = 32;
  static constexpr int32_t kFilledBit = 1;
  static constexpr int32_t kRingBit = 2;

  // 32 segments, 1 loop, TopRadius = Radius_; the outline is built at once.
  TCircle_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
           double Angle_, const TPoint3D& P1_, double Radius_, int16_t ColIndex, int32_t LayerID,
           int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
           const std::string& Entityhandle);
  const char* ClassName() const override { return "TCircle_"; }

  // Drawn in its line type like every outline, not as the point it derives from.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override {
    TCAD_Entity::BuildList(rci, ParentDrawStates);
  }
  // Rebuilds the outline, then the entity base's change handling.
  void NotifyChange(TObject* Sender) override;
  // An unfilled circle always shows as lines (a thick one as a wire frame).
  [[nodiscard]] GLenum GetPolygonMode() override;
  // The square around the circle, and around the top circle when thick, in world terms.
  void RebuildExtents() override;
  // From a circle also Radius, TopRadius, Segments and Loops; normals stay.
  void Assign(TPersistent* Source) override;
  // Every projected outline point (and top point when thick) lies in the rectangle.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // The disc, the top disc or a wall quad covers the pixel.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // A projected outline, top outline or wall edge touches the rectangle.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // The centre moves by a world offset.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  // The crossings with arcs, circles, polylines and faces; an ellipse turns the answer
  // false.
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                      TFangResult& Fangresult) override;
  int32_t SortOrder() override;

  // Only for kind 3: descendants with their own outline start from none.
  virtual void CalcVirtualPoints();
  [[nodiscard]] virtual bool IsClosed();

  [[nodiscard]] double GetRadius() const { return FRadius; }
  void SetRadius(double Value);
  [[nodiscard]] double GetTopRadius() const { return FTopRadius; }
  void SetTopRadius(double Value);
  [[nodiscard]] int32_t GetSegments() const { return FSegments; }
  // Kept within 3 .. 255.
  void SetSegments(int32_t Value);
  [[nodiscard]] int32_t GetLoops() const { return FLoops; }
  // 0 or less becomes 1.
  void SetLoops(int32_t Value);
  [[nodiscard]] const TPoint3DList& GetVirtualPoints() const { return FVirtualPoints; }

 protected:
  // The outline, the disc or the cylinder; a thick circle stacks its dash pieces up its wall
  // unless the top radius differs (a cone's wall is no copy of its bottom).
  void BuildContinuousList(TRenderContextInfo& rci,
                           const TParentDrawStates& ParentDrawStates) override;
  [[nodiscard]] bool DashesStandUpWall() const override {
    return FThickness != 0 && FTopRadius == FRadius;
  }

  // Touched, or hit inside. The excluded circle offers no point.
  [[nodiscard]] bool IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) override;
  [[nodiscard]] bool OffersSnapsWhenExcluded() const override { return false; }
  // Centre (OSMode 4) and quadrants (16), also at the top when thick.
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  // The quadric point's fields, then float "FRadius", float "FTopRadius", int "FSegments" and
  // int "FLoops".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

  // The outline of radius r raised to z.
  [[nodiscard]] TPointList circle_at(double r, double z) const;
  // Rings of a thick circle's quadrics: the wall height in circumferences, rounded up.
  [[nodiscard]] int32_t wall_stacks() const;
  // One textured wall quad and, when back, its back side.
  void DrawWallQuad(TPoint3D A, TPoint3D B, TPoint3D topA, TPoint3D topB, double u, bool back);

  double FRadius;
  double FTopRadius;
  uint8_t FSegments = kDefaultSegments;
  int32_t FLoops = 1;
  TPoint3DList FVirtualPoints;

 private:
  void changed_and_notified();
  void render_flat(GLUquadric* quadric);
  void render_thick(GLUquadric* quadric);
  void render_wall(GLUquadric* quadric, double bottom, double top, int32_t stacks);
};

}  // namespace cad
