// The own children of lines, rays and construction lines in the XML form. The drawn ends of
// rays and construction lines are recomputed at every draw and are not written.

#include "cad/entities/curves/line.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

void TLine_::WriteKindXML(xmlNode* aEntityNode) const {
  XMLAddPoint3D(FP1, aEntityNode, "FP1");
  XMLAddPoint3D(FP2, aEntityNode, "FP2");
}

TCAD_Entity::XMLStore TLine_::ReadKindXML(XMLFields& Fields) {
  const TPoint3D p1 = Fields.Point3D("FP1").value_or(FP1);
  const TPoint3D p2 = Fields.Point3D("FP2").value_or(FP2);
  return [this, p1, p2] {
    FP1 = p1;
    FP2 = p2;
  };
}

void TRay_::WriteKindXML(xmlNode* aEntityNode) const {
  TLine_::WriteKindXML(aEntityNode);
  XMLAddFloat(aEntityNode, "FLength", FLength);
}

TCAD_Entity::XMLStore TRay_::ReadKindXML(XMLFields& Fields) {
  XMLStore line = TLine_::ReadKindXML(Fields);
  const double length = Fields.Float("FLength").value_or(FLength);
  return [this, line, length] {
    line();
    FLength = length;
  };
}

}  // namespace cad
