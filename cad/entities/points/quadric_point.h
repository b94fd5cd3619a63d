#pragma once
// TQuadricPoint_, the base of the point-based entities that draw themselves with GLU quadrics
// (cylinders, discs, spheres): the normals GLU generates and which side of a surface faces
// outwards, and the calls that put a quadric into that state. It has no entity kind of its own.
//
// TSphere_ (entity kind 36): a sphere of a radius around its insertion point P1.

#include <GL/glu.h>

#include <cstdint>
#include <string>

#include "cad/entities/points/point_entity.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kSphere = 36;
}  // namespace entity_kind

enum TNormalSmoothing : uint8_t { nsFlat, nsSmooth, nsNone };
enum TNormalDirection : uint8_t { ndInside, ndOutside };

class TQuadricPoint_ : public TPoint_ {
 public:
  // The point's constructor; smooth normals facing outwards.
  TQuadricPoint_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 double Angle_, const TPoint3D& p, int16_t ColIndex, int32_t LayerID,
                 int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                 const std::string& Entityhandle);
  const char* ClassName() const override { return "TQuadricPoint_"; }
  int32_t SortOrder() override;

  // Filled surfaces with the entity's normals and orientation; texture coordinates on request.
  void SetupQuadric(GLUquadric* quadric, bool texture) const;
  void ApplyOrientation(GLUquadric* quadric) const;
  // The other side: for back faces and caps that face the other way.
  void ApplyReversedOrientation(GLUquadric* quadric) const;

  // A different value is stored and shows at the next drawing; extents and matrix stay.
  [[nodiscard]] TNormalSmoothing GetNormals() const { return FNormals; }
  void SetNormals(TNormalSmoothing Value);
  [[nodiscard]] TNormalDirection GetNormalDirection() const { return FNormalDirection; }
  void SetNormalDirection(TNormalDirection Value);

 protected:
  // The point's fields, then int "FNormals" and int "FNormalDirection".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  void quadric_setting_changed();

  TNormalSmoothing FNormals = nsSmooth;
  TNormalDirection FNormalDirection = ndOutside;
};

class TSphere_ : public TQuadricPoint_ {
 public:
  // Centre p, no thickness, angle 0 and line type 0.
  TSphere_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extrusion_, const TPoint3D& p,
           int32_t segments, double radius, int16_t ColIndex, int32_t LayerID,
           EntityOwner* ParentEntityList_, uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TSphere_"; }

  // gluSphere of Radius with Segments slices and stacks around the local origin.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // The box of the radius around the centre.
  void RebuildExtents() override;
  // The point's Assign, then Segments and Radius of a sphere.
  void Assign(TPersistent* Source) override;
  int32_t SortOrder() override;

  [[nodiscard]] int32_t GetSegments() const { return FSegments; }
  // An equal value does nothing; no lower bound (GLU draws nothing below 2).
  void SetSegments(int32_t Value);
  [[nodiscard]] double GetRadius() const { return FRadius; }
  // Equal within 1e-12 (relative for large values): nothing.
  void SetRadius(double Value);

 protected:
  // The quadric point's fields, then int "FSegments" and float "FRadius".
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  int32_t FSegments;
  double FRadius;
};

}  // namespace cad
