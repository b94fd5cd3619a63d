// The XML children of the point, the quadric point and the sphere: each kind writes its own
// fields after those of its base and reads them the same way.

#include <functional>
#include <utility>

#include "cad/entities/points/point_entity.h"
#include "cad/entities/points/quadric_point.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

namespace {

// More slices and stacks than any screen shows; a stored value above it would stall drawing.
constexpr int32_t kMostSphereSegments = 1024;

using Store = std::function<void()>;

// Runs the base's store (when there is one), then the kind's own.
Store chain(Store base, Store own) {
  if (!base) return own;
  return [base = std::move(base), own = std::move(own)] {
    base();
    own();
  };
}

}  // namespace

void TPoint_::WriteKindXML(xmlNode* aEntityNode) const {
  XMLAddPoint3D(Fp1, aEntityNode, "Fp1");
  XMLAddFloat(aEntityNode, "FAngle", FAngle);
}

TCAD_Entity::XMLStore TPoint_::ReadKindXML(XMLFields& Fields) {
  const TPoint3D p1 = Fields.Point3D("Fp1").value_or(Fp1);
  const double angle = Fields.Float("FAngle").value_or(FAngle);
  return chain(TCAD_Entity::ReadKindXML(Fields), [this, p1, angle] {
    Fp1 = p1;
    FAngle = angle;
  });
}

void TQuadricPoint_::WriteKindXML(xmlNode* aEntityNode) const {
  TPoint_::WriteKindXML(aEntityNode);
  XMLAddInt(FNormals, aEntityNode, "FNormals");
  XMLAddInt(FNormalDirection, aEntityNode, "FNormalDirection");
}

TCAD_Entity::XMLStore TQuadricPoint_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TPoint_::ReadKindXML(Fields);
  const auto normals =
      static_cast<TNormalSmoothing>(Fields.Int("FNormals", nsFlat, nsNone).value_or(FNormals));
  const auto direction = static_cast<TNormalDirection>(
      Fields.Int("FNormalDirection", ndInside, ndOutside).value_or(FNormalDirection));
  return chain(std::move(base), [this, normals, direction] {
    FNormals = normals;
    FNormalDirection = direction;
  });
}

void TSphere_::WriteKindXML(xmlNode* aEntityNode) const {
  TQuadricPoint_::WriteKindXML(aEntityNode);
  XMLAddInt(FSegments, aEntityNode, "FSegments");
  XMLAddFloat(aEntityNode, "FRadius", FRadius);
}

TCAD_Entity::XMLStore TSphere_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TQuadricPoint_::ReadKindXML(Fields);
  const int32_t segments = Fields.Int("FSegments", 0, kMostSphereSegments).value_or(FSegments);
  const double radius = Fields.Float("FRadius").value_or(FRadius);
  return chain(std::move(base), [this, segments, radius] {
    FSegments = segments;
    FRadius = radius;
  });
}

}  // namespace cad
