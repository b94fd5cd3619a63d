#pragma once
// TArc_ (entity kind 4): the part of a circle from the start angle Angle to EndAngle,
// counter-clockwise, in radians, in the xy plane of its OCS around P1. It keeps the circle's
// fields, touch test and window selection and has its own outline, extents, drawing, snaps and
// point-inside test. A thickness raises it into a wall of Stacks bands: a wire frame, or closed
// bands of faces with OCFlag bit 0. In a hatch boundary list the arc is mirrored at its local
// x axis unless OCFlag bit 7 is set.
//
// TEllipse_ (entity kind 8): an ellipse or elliptical arc about P1. P2 is the vector to the
// end of the major axis, Radius the minor to major axis ratio, Angle and EndAngle the start
// and end parameter. It draws, measures, moves and hit-tests as the arc does (a thick ellipse
// hit-tests the circle of radius TopRadius, the ratio, as its top) and has its own outline and
// mid point and quadrant snaps.
//
// A base constructor reaches no override: each kind builds its outline at the end of its own
// constructor.

#include <cstdint>
#include <string>

#include "cad/entities/curves/circle.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kArc = 4;
inline constexpr uint8_t kEllipse = 8;
}  // namespace entity_kind

class TArc_ : public TCircle_ {
 public:
  static constexpr int32_t kKeepDirectionBit = 128;

  TArc_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
        double EndAngle_, const TPoint3D& P1_, double Radius_, int16_t ColIndex, int32_t LayerID,
        int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
        const std::string& Entityhandle);
  const char* ClassName() const override { return "TArc_"; }

  // The box of the outline points, and of their copies at the top when thick; stays dirty
  // without an outline.
  void RebuildExtents() override;
  // From an arc also EndAngle, then the circle's Assign.
  void Assign(TPersistent* Source) override;
  // A closed arc as the circle; an open thick one by its wall quads; a flat open one never.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  void Move_(const TPoint3D& Relativ_dPoint) override;
  // The crossings with arcs, faces and heavy polylines; an ellipse turns the answer false.
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                      TFangResult& Fangresult) override;
  int32_t SortOrder() override;
  // Only for kind 4: GetArcPoints from the start to the end angle (mirrored in a hatch list).
  void CalcVirtualPoints() override;
  // Both angles brought into [0, 2 pi) are the same value.
  [[nodiscard]] bool IsClosed() override;

  [[nodiscard]] double GetEndAngle() const { return FEndAngle; }
  // An exactly equal value does nothing.
  void SetEndAngle(double Value);

 protected:
  // The flat strip, the bands or the wire frame; a thick arc stacks its dash pieces up its
  // wall.
  void BuildContinuousList(TRenderContextInfo& rci,
                           const TParentDrawStates& ParentDrawStates) override;
  [[nodiscard]] bool DashesStandUpWall() const override { return FThickness != 0; }

  // As the circle, but never with equal angles; the excluded arc still offers its points.
  [[nodiscard]] bool IsCaught(const TPoint& Cursor, const TFangContextInfo& FCI) override;
  [[nodiscard]] bool OffersSnapsWhenExcluded() const override { return true; }
  // End points (OSMode 1), centre (4), and for kind 4 the mid point (2) and the quadrants
  // (16) within the sweep; also at the top when thick.
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  // The circle's fields, then float "FEndAngle".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

  // The outline's start and end: mirrored in a hatch boundary list without bit 7.
  void outline_angles(double& start, double& end) const;
  // The sweep [s, e): both angles brought into [0, 2 pi), e past s.
  void sweep(double& s, double& e) const;
  // Whether an outline from start to end stays within a bound far above any drawing: an
  // absurd sweep (a corrupt or careless value) would ask for billions of points, and such an
  // entity gets no outline and draws nothing.
  [[nodiscard]] static bool outline_fits(double start, double end, int32_t segments);

  double FEndAngle;
};

class TEllipse_ : public TArc_ {
 public:
  TEllipse_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
            double Angle_, double EndAngle_, const TPoint3D& P1_, const TPoint3D& P2_,
            double Radius_, int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
            EntityOwner* ParentEntityList_, uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TEllipse_"; }

  // From an ellipse also P2, then the arc's Assign.
  void Assign(TPersistent* Source) override;
  // The crossings with faces and heavy polylines, whose pieces count as infinite lines;
  // an arc or an ellipse turns the answer false.
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo& FCI,
                      TFangResult& Fangresult) override;
  int32_t SortOrder() override;
  // Only for kind 8: GetEllipseArcPoints of the axis in the OCS; Segments plays no part.
  void CalcVirtualPoints() override;

  [[nodiscard]] const TPoint3D& GetP2() const { return FP2; }
  // Within 1e-10 per axis of the stored vector: nothing.
  void SetP2(const TPoint3D& Value);

 protected:
  // The arc's end point and centre snaps, then the mid point (2) and the ends of the axes
  // within the sweep (16), ends included. The ellipse joins the snap's entity list once more
  // when its outline is touched, even when excluded.
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  // The arc's fields, then point3d "FP2".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  // The outline's point at parameter t, in the local frame.
  [[nodiscard]] TPoint3D point_at(double t) const;

  TPoint3D FP2;
};

}  // namespace cad
