// The face list of a face mesh in the XML form: a "facelist" element with one "polyface"
// child per face, its four vertex numbers in the attributes "nf1" to "nf4".

#include <libxml/tree.h>

#include <optional>
#include <string>

#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_fields.h"
#include "platform/number_text.h"

namespace cad {

TPolyFace xml_read_poly_face(xmlNode* Node) {
  static const char* const kNames[4] = {"nf1", "nf2", "nf3", "nf4"};
  TPolyFace face;
  for (int32_t i = 0; i < 4; ++i) {
    const std::optional<std::string> text = xml_attribute(Node, kNames[i]);
    if (!text || !platform::TryStrToInt(*text, face.nf[i])) {
      xml_refuse(Node, std::string("\"") + kNames[i] + "\" is missing or not an integer");
    }
  }
  return face;
}

TFaceList xml_read_face_list(xmlNode* Node, XMLReadContext& Context) {
  TFaceList faces;
  if (!xml_is_element(Node, "facelist")) return faces;
  int64_t count = 0;
  for (xmlNode* child = Node->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) ++count;
  }
  // Counted before anything is allocated.
  Context.CountFaces(count, Node);
  faces.reserve(static_cast<size_t>(count));
  for (xmlNode* child = Node->children; child != nullptr; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    faces.push_back(xml_is_element(child, "polyface") ? xml_read_poly_face(child) : TPolyFace{});
  }
  return faces;
}

void XMLGetFaceList(xmlNode* node, TFaceList& faces) {
  XMLReadContext context;
  faces = xml_read_face_list(node, context);
}

TPolyFace XMLGetPolyFace(xmlNode* node) {
  return xml_read_poly_face(node);
}

}  // namespace cad
