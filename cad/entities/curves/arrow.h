#pragma once
// The solid 3D arrows that show loads, drawn as lit surfaces. Schaft is the shaft, Spitze the
// tip.
// - TArrow_ (entity kind 25), a force: a shaft cylinder from the insertion point along +z of
//   its OCS (the extrusion) and a tip cone after it, of GLU quadrics.
// - TRoundArrow_ (entity kind 24), a moment about the OCS z axis: a tube along an arc about
//   the insertion point, counter-clockwise from the start to the end angle (degrees), with a
//   cone at the end pointing along the arc. The tube follows path nodes that every change
//   notification rebuilds; until the first one it draws nothing.
//
// The tube's radius is RadiusSchaft squared and the tip's base radius RadiusSpitze times
// RadiusSchaft: drawings made with these values rely on it. Neither arrow offers a snap point;
// both register with a snap search whose catch square touches them.

#include <cstdint>
#include <string>

#include "cad/entities/curves/path_nodes.h"
#include "cad/entities/points/point_entity.h"
#include "cad/entities/points/quadric_point.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kRoundArrow = 24;
inline constexpr uint8_t kArrow = 25;
}  // namespace entity_kind

class TRoundArrow_ : public TPoint_ {
 public:
  // No thickness, angle 0; builds no path nodes.
  TRoundArrow_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int32_t ASegments,
               double AStartAngle, double AEndAngle, double ARadius, double ARadiusSchaft,
               double ARadiusSpitze, double ALengthSpitze, const TPoint3D& P1_, int16_t ColIndex,
               int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
               uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TRoundArrow_"; }

  // Start cap, the two-faced tube ring by ring, end cap, the tip's base disc and cone.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // The entity base's, then the path nodes anew (not when the nodes themselves report).
  void NotifyChange(TObject* Sender) override;
  // The box of Radius plus the larger of the two radius factors around the centre.
  void RebuildExtents() override;
  // From a curved arrow also its seven values, then the point's Assign.
  void Assign(TPersistent* Source) override;
  // Every projected corner of the extents box lies strictly inside the rectangle.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // The torus segment of the tube, else the tip cone, touches the rectangle.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // By a world offset, whatever the extrusion.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int32_t SortOrder() override;

  [[nodiscard]] double GetSchaftStartAngle() const { return FStartAngle; }
  void SetSchaftStartAngle(double Value);
  [[nodiscard]] double GetSchaftEndAngle() const { return FEndAngle; }
  void SetSchaftEndAngle(double Value);
  [[nodiscard]] double GetLengthSpitze() const { return FLengthSpitze; }
  void SetLengthSpitze(double Value);
  [[nodiscard]] double GetRadius() const { return FRadius; }
  void SetRadius(double Value);
  [[nodiscard]] double GetRadiusSchaft() const { return FRadiusSchaft; }
  void SetRadiusSchaft(double Value);
  [[nodiscard]] double GetRadiusSpitze() const { return FRadiusSpitze; }
  void SetRadiusSpitze(double Value);
  [[nodiscard]] int32_t GetSegments() const { return FSegments; }
  void SetSegments(int32_t Value);
  [[nodiscard]] const TGLNodes& GetNodes() const { return FNodes; }

 protected:
  // Joins the snap's entity list when the catch square touches it; no snap point.
  void OfferSnapPoints(const entity_pick::SnapSearch&) override {}

  // The point's fields, then float "FStartAngle", "FLengthSpitze", "FEndAngle", "FRadius",
  // "FRadiusSchaft", "FRadiusSpitze" and int "FSegments".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  // Sweep / 2 pi * Segments nodes on the arc from the start to the end angle, both included;
  // none when that makes fewer than two.
  void BuildPathNodes();
  template <typename T>
  void store(T& Field, const T& Value);

  // Declared first: the nodes exist before anything can notify.
  TGLNodes FNodes;
  double FStartAngle;
  double FLengthSpitze;
  double FEndAngle;
  double FRadius;
  double FRadiusSchaft;
  double FRadiusSpitze;
  int32_t FSegments;
};

class TArrow_ : public TQuadricPoint_ {
 public:
  // Segments, Stacks (the entity base's) and Loops all take ASegments; thickness 1, angle 0.
  TArrow_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int32_t ASegments,
          double ALengthSchaft, double ARadiusSchaft, double ARadiusSpitze, double ALengthSpitze,
          const TPoint3D& P1_, int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
          EntityOwner* ParentEntityList_, uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TArrow_"; }

  // Tip cone with the ring under it, shaft cylinder with its bottom cap.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // The tip radius around the axis, from the insertion point to the apex.
  void RebuildExtents() override;
  // From a straight arrow also its lengths, radii and counts, then the point's Assign.
  void Assign(TPersistent* Source) override;
  // Shaft, bottom cap, tip cone and tip ring all lie inside the rectangle.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // Shaft, bottom cap, tip cone or tip ring touches the rectangle.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // By a world offset; along the world axes directly when the extrusion is +z.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int32_t SortOrder() override;

  [[nodiscard]] double GetLengthSchaft() const { return FLengthSchaft; }
  void SetLengthSchaft(double Value);
  [[nodiscard]] double GetLengthSpitze() const { return FLengthSpitze; }
  void SetLengthSpitze(double Value);
  [[nodiscard]] double GetRadiusSchaft() const { return FRadiusSchaft; }
  void SetRadiusSchaft(double Value);
  [[nodiscard]] double GetRadiusSpitze() const { return FRadiusSpitze; }
  void SetRadiusSpitze(double Value);
  [[nodiscard]] int32_t GetSegments() const { return FSegments; }
  void SetSegments(int32_t Value);
  [[nodiscard]] int32_t GetLoops() const { return FLoops; }
  void SetLoops(int32_t Value);

 protected:
  // Joins the snap's entity list when the catch square touches it; no snap point.
  void OfferSnapPoints(const entity_pick::SnapSearch&) override {}

  // The quadric point's fields, then float "FLengthSchaft", "FLengthSpitze", "FRadiusSchaft",
  // "FRadiusSpitze" and int "FSegments", "FStacks", "FLoops".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  template <typename T>
  void store(T& Field, const T& Value);

  double FLengthSchaft;
  double FLengthSpitze;
  double FRadiusSchaft;
  double FRadiusSpitze;
  int32_t FSegments;
  // The stacks of both cylinders are the entity base's Stacks.
  int32_t FLoops;
};

}  // namespace cad
