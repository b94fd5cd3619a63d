#pragma once
// TPoint_, the point entity (entity kind 1): one position in its object coordinate system,
// drawn as a small figure whose shape and size follow the document's point display settings
// (PDMode, PDSize). It is also the base of every entity placed at one insertion point with a
// rotation: they keep its position, angle, matrix rule and move rule and draw, measure and
// hit-test themselves.
//
// OCS_WCS already holds the translation to P1, so descendants draw and hit-test around the
// local origin.

#include <cstdint>
#include <string>

#include "cad/entities/cad_entity.h"

namespace cad {

class EntityListDocument;

class TPoint_ : public TCAD_Entity {
 public:
  // Stores p and Angle_ (degrees) without a change notification.
  TPoint_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
          const TPoint3D& p, int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
          EntityOwner* ParentEntityList_, uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TPoint_"; }

  // The point figure of the document's PDMode, sized by PDSize and the current view.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // The insertion point, and with a thickness the point raised along the extrusion.
  void RebuildExtents() override;
  // The entity base's matrix, preceded by the translation to P1.
  void Rebuild_OCS_WCS_matrix() override;
  // From a point-based entity also P1, Angle and the extrusion.
  void Assign(TPersistent* Source) override;
  // Four test points of the figure (stored PDSize, rotated by Angle) all lie in the rectangle;
  // false for figures that draw nothing.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // The insertion point's pixel lies in the rectangle (edges included).
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int32_t SortOrder() override;

  [[nodiscard]] const TPoint3D& GetP1() const { return Fp1; }
  // Within 1e-10 per axis of the stored point: nothing; else stored and notified.
  void SetP1(const TPoint3D& Value);
  [[nodiscard]] double GetAngle() const { return FAngle; }
  // An exactly equal value does nothing; else stored and notified.
  virtual void SetAngle(double Value);

 protected:
  // The insertion point as node snap (OSMode bit 8).
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  // point "Fp1" and float "FAngle".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

  // The document of the owning list; null for a list without one or another owner.
  [[nodiscard]] EntityListDocument* owner_document() const;
  // Widens the stored extents by the world point of the local point p.
  void grow_extents(const TPoint3D& p);

  TPoint3D Fp1;
  double FAngle;
};

// The figure of a point display mode: the basic figure (PDMode mod 32, sign kept) and the frame
// (PDMode div 32, truncated).
struct PointFigure {
  int32_t basic;
  int32_t frame;
};
[[nodiscard]] PointFigure point_figure_of_mode(int32_t PDMode);

// The figure size in drawing units: PDSize when positive; otherwise a share of the smaller
// span of the view (5 % for 0, |PDSize| % when negative). Origin and Far are the pixels of the
// world points (0, 0, 0) and (100, 100, 0), Width and Height the viewer's size. A view that
// spans no pixels along an axis is measured along the other one; with neither the size is
// PDSize when positive, else 0.
[[nodiscard]] double point_figure_size(double PDSize, const platform::TPoint& Origin,
                                       const platform::TPoint& Far, int32_t Width, int32_t Height);

}  // namespace cad
