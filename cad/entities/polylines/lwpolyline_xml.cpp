// The lightweight polyline's own children in the XML form.

#include <algorithm>
#include <memory>

#include "cad/entities/polylines/lwpolyline.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"

namespace cad {

namespace {

// The most points the outline of these vertices can have: an arc segment (sweep at most a full
// turn) gets at most max(4, Segments) points, a straight one 1, plus the first point.
int64_t outline_bound(const TVertexList& Vertices, int32_t Flag70, int32_t Segments) {
  const int32_t n = Vertices.Count();
  if (n == 0) return 0;
  const int64_t per_arc = std::max<int64_t>(4, Segments & 0xFF);
  int64_t points = 1;
  const int32_t segments = (Flag70 & kPolylineClosedFlag) != 0 ? n : n - 1;
  for (int32_t i = 0; i < segments; ++i) {
    points += Vertices.GetItem(i)->FBulge != 0 ? per_arc : 1;
  }
  return points;
}

}  // namespace

void TLWPolyline_::WriteKindXML(xmlNode* aEntityNode) const {
  XMLAddInt(FFlag70, aEntityNode, "FFlag70");
  XMLAddFloat(aEntityNode, "FFlag38", FFlag38);
  XMLAddFloat(aEntityNode, "FFlag43", FFlag43);
  XMLAddInt(FSegments, aEntityNode, "FSegments");
  XMLAddVertexList(FVertexList, aEntityNode, "VertexList");
}

TCAD_Entity::XMLStore TLWPolyline_::ReadKindXML(XMLFields& Fields) {
  const int32_t flag70 = Fields.Int("FFlag70").value_or(FFlag70);
  const double flag38 = Fields.Float("FFlag38").value_or(FFlag38);
  const double flag43 = Fields.Float("FFlag43").value_or(FFlag43);
  const int32_t segments = Fields.Int("FSegments").value_or(FSegments);
  const std::shared_ptr<TVertexList> vertices = xml_read_vertex_list_field(Fields, "VertexList");
  Fields.Context().CountOutlinePoints(
      outline_bound(vertices ? *vertices : FVertexList, flag70, segments), Fields.Node());
  return [this, flag70, flag38, flag43, segments, vertices] {
    FFlag70 = flag70;
    FFlag38 = flag38;
    FFlag43 = flag43;
    FSegments = segments;
    if (vertices) FVertexList = std::move(*vertices);
    // The entity base's NotifyChange, which follows, rebuilds the outline.
  };
}

}  // namespace cad
