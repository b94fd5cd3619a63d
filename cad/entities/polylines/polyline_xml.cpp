// The heavy polyline's own children in the XML form.

#include <memory>

#include "cad/entities/polylines/polyline.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

void TPolyline_::WriteKindXML(xmlNode* aEntityNode) const {
  XMLAddInt(FFlag70, aEntityNode, "FFlag70");
  XMLAddFloat(aEntityNode, "FStartWidth", FStartWidth);
  XMLAddFloat(aEntityNode, "FEndWidth", FEndWidth);
  XMLAddPoint3D(FP1, aEntityNode, "FP1");
  XMLAddVertexList(FVertexList, aEntityNode, "VertexList");
}

TCAD_Entity::XMLStore TPolyline_::ReadKindXML(XMLFields& Fields) {
  const int32_t flag70 = Fields.Int("FFlag70").value_or(FFlag70);
  const double start_width = Fields.Float("FStartWidth").value_or(FStartWidth);
  const double end_width = Fields.Float("FEndWidth").value_or(FEndWidth);
  const TPoint3D p1 = Fields.Point3D("FP1").value_or(FP1);
  const std::shared_ptr<TVertexList> vertices = xml_read_vertex_list_field(Fields, "VertexList");
  // The outline is the vertex polygon: one point per vertex.
  Fields.Context().CountOutlinePoints(vertices ? vertices->Count() : FVertexList.Count(),
                                      Fields.Node());
  return [this, flag70, start_width, end_width, p1, vertices] {
    FFlag70 = flag70;
    FStartWidth = start_width;
    FEndWidth = end_width;
    FP1 = p1;
    if (vertices) FVertexList = std::move(*vertices);
    // The entity base's NotifyChange, which follows, rebuilds outline and frame.
  };
}

}  // namespace cad
