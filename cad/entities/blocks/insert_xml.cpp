// The XML children of the insert, after those of the point. The attribute list is not part of
// the form.

#include <functional>
#include <utility>

#include "cad/entities/blocks/insert.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

// ReadKindXML looks up these same names. A child added here needs its read there too, since
// loading refuses an unknown field.
void TInsert_::WriteKindXML(xmlNode* aEntityNode) const {
  TPoint_::WriteKindXML(aEntityNode);
  XMLAddStr(FBlockName, aEntityNode, "FBlockName");
  XMLAddPoint3D(FScale, aEntityNode, "FScale");
  XMLAddFloat(aEntityNode, "FFlag44", FFlag44);
  XMLAddFloat(aEntityNode, "FFlag45", FFlag45);
  XMLAddInt(FFlag66, aEntityNode, "FFlag66");
  XMLAddInt(FFlag70, aEntityNode, "FFlag70");
  XMLAddInt(FFlag71, aEntityNode, "FFlag71");
}

// Everything is read into locals first and stored only by the returned function, so a refused
// value leaves the insert as it was. A missing field keeps its current value.
TCAD_Entity::XMLStore TInsert_::ReadKindXML(XMLFields& Fields) {
  XMLStore base = TPoint_::ReadKindXML(Fields);
  auto byte_field = [&Fields](const char* name, uint8_t current) {
    return static_cast<uint8_t>(Fields.Int(name, 0, 255).value_or(current));
  };
  const std::string block_name = Fields.Str("FBlockName").value_or(FBlockName);
  const TPoint3D scale = Fields.Point3D("FScale").value_or(FScale);
  const double flag44 = Fields.Float("FFlag44").value_or(FFlag44);
  const double flag45 = Fields.Float("FFlag45").value_or(FFlag45);
  const uint8_t flag66 = byte_field("FFlag66", FFlag66);
  const uint8_t flag70 = byte_field("FFlag70", FFlag70);
  const uint8_t flag71 = byte_field("FFlag71", FFlag71);
  // The values are captured by copy because this runs after the method has returned; the insert
  // itself must still exist then.
  return [=, this, base = std::move(base)] {
    if (base) base();
    // Must come before the name is stored: afterwards the two would be equal and the old block's
    // pointer would stay.
    if (block_name != FBlockName) FBlockPtr = nullptr;
    FBlockName = block_name;
    FScale = scale;
    FFlag44 = flag44;
    FFlag45 = flag45;
    FFlag66 = flag66;
    FFlag70 = flag70;
    FFlag71 = flag71;
  };
}

}  // namespace cad
