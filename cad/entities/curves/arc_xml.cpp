// The XML children of the arc and the ellipse: the circle's fields, then their own.

#include <utility>

#include "cad/entities/curves/arc.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

void TArc_::WriteKindXML(xmlNode* aEntityNode) const {
  TCircle_::WriteKindXML(aEntityNode);
  XMLAddFloat(aEntityNode, "FEndAngle", FEndAngle);
}

TCAD_Entity::XMLStore TArc_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TCircle_::ReadKindXML(Fields);
  const double end = Fields.Float("FEndAngle").value_or(FEndAngle);
  return [this, base = std::move(base), end] {
    FEndAngle = end;
    // The circle's store rebuilds the outline, now with the end angle in place.
    if (base) base();
  };
}

void TEllipse_::WriteKindXML(xmlNode* aEntityNode) const {
  TArc_::WriteKindXML(aEntityNode);
  XMLAddPoint3D(FP2, aEntityNode, "FP2");
}

TCAD_Entity::XMLStore TEllipse_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TArc_::ReadKindXML(Fields);
  const TPoint3D p2 = Fields.Point3D("FP2").value_or(FP2);
  return [this, base = std::move(base), p2] {
    FP2 = p2;
    if (base) base();
  };
}

}  // namespace cad
