// The XML children of the circle: the quadric point's fields, then its own.

#include <utility>

#include "cad/entities/curves/circle.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

namespace {
// More rings than any screen shows; a stored value above it would stall drawing.
constexpr int32_t kMostLoops = 1024;
}  // namespace

void TCircle_::WriteKindXML(xmlNode* aEntityNode) const {
  TQuadricPoint_::WriteKindXML(aEntityNode);
  XMLAddFloat(aEntityNode, "FRadius", FRadius);
  XMLAddFloat(aEntityNode, "FTopRadius", FTopRadius);
  XMLAddInt(FSegments, aEntityNode, "FSegments");
  XMLAddInt(FLoops, aEntityNode, "FLoops");
}

TCAD_Entity::XMLStore TCircle_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TQuadricPoint_::ReadKindXML(Fields);
  const double radius = Fields.Float("FRadius").value_or(FRadius);
  const double top_radius = Fields.Float("FTopRadius").value_or(FTopRadius);
  const auto segments = static_cast<uint8_t>(Fields.Int("FSegments", 3, 255).value_or(FSegments));
  const int32_t loops = Fields.Int("FLoops", 1, kMostLoops).value_or(FLoops);
  return [this, base = std::move(base), radius, top_radius, segments, loops] {
    if (base) base();
    FRadius = radius;
    FTopRadius = top_radius;
    FSegments = segments;
    FLoops = loops;
    FVirtualPoints.Clear();
    CalcVirtualPoints();
  };
}

}  // namespace cad
