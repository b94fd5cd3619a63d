// The face's own children in the XML form: its corners and edge flags, so that a face or a
// solid read back has the shape it was written with.

#include <array>
#include <optional>

#include "cad/entities/surfaces/face3d.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

namespace {

constexpr std::array<const char*, 4> kCornerNames{"P1", "P2", "P3", "P4"};

}  // namespace

void T3DFace_::WriteKindXML(xmlNode* aEntityNode) const {
  for (size_t i = 0; i < 4; ++i) XMLAddPoint3D(FPolyPoints[i], aEntityNode, kCornerNames[i]);
  XMLAddInt(FFlag70, aEntityNode, "FFlag70");
}

TCAD_Entity::XMLStore T3DFace_::ReadKindXML(XMLFields& Fields) {
  // A corner that is not stored stays as it is.
  std::array<TPoint3D, 4> corners = FPolyPoints;
  for (size_t i = 0; i < 4; ++i) {
    if (std::optional<TPoint3D> p = Fields.Point3D(kCornerNames[i])) corners[i] = *p;
  }
  const auto flag70 = static_cast<uint8_t>(Fields.Int("FFlag70", 0, 255).value_or(FFlag70));
  return [this, corners, flag70] {
    FPolyPoints = corners;
    FFlag70 = flag70;
  };
}

}  // namespace cad
