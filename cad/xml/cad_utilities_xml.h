#pragma once
// The value elements of the entities' XML form. Every field of an object is a child element
// whose element name is its type and whose attribute "name" is the field name:
//   <int name="FColIndex" value="256"/>   <float name="FThickness" value="2.5"/>
//   <bool name="FVisibility" value="1"/>  <str name="FEntityHandle" value="2A"/>
//   <point3d name="FExtrusion" z="1"/>    (a coordinate that is exactly 0 is left out)
// A polyline's vertex list is a "cadlist" with int "FID", int "FParentID" and one "ocvertex"
// per vertex.
//
// Numbers are written and read with '.' as decimal separator and floats with up to 15
// significant digits, whatever the user's locale.
//
// The XMLAdd... writers raise ECADXMLError for a value that the form cannot carry (a float that
// is not finite, a text that is not UTF-8 or holds a character XML forbids). The XMLGet...
// readers are the forgiving ones: a missing or mistyped value gives the caller's default. The
// object loaders use the strict readers of xml_fields.h instead.

#include <cstdint>
#include <new>
#include <optional>
#include <string>

#include "cad/geometry/cad_types.h"
#include "cad/geometry/vertex_list.h"
#include "cad/xml/xml_document.h"
#include "cad/xml/xml_node.h"

namespace cad {

// Attribute "name", set only when both node and name are given.
void XMLSetName(xmlNode* node, const std::string& name);
// name := attribute "name" (cleared first); false for a missing node or attribute.
bool XMLGetName(xmlNode* node, std::string& name);
// Attribute "kind" of an "entity" element.
void XMLSetKind(xmlNode* node, uint8_t kind);
// False for another element, a missing attribute or a text that is not a kind number 0..255.
bool XMLGetKind(xmlNode* node, int32_t& kind);

// Each writer appends the element to node and returns it.
xmlNode* XMLAddInt(int32_t value, xmlNode* node, const std::string& name);
xmlNode* XMLAddFloat(xmlNode* node, const std::string& name, double value);
xmlNode* XMLAddBool(bool value, xmlNode* node, const std::string& name);
xmlNode* XMLAddStr(const std::string& text, xmlNode* node, const std::string& name);
xmlNode* XMLAddPoint3D(const TPoint3D& point, xmlNode* node, const std::string& name);

// Forgiving readers: the default when the element is missing, has another type, lacks "value"
// or holds a text that does not parse.
int32_t XMLGetInt(xmlNode* node, int32_t default_);
double XMLGetFloat(xmlNode* node, double default_);
bool XMLGetBool(xmlNode* node, bool default_);
void XMLGetStr(xmlNode* node, const std::string& default_, std::string& text);
// Missing coordinates are 0; an element that is not "point3d" gives (0, 0, 0).
void XMLGetPoint3D(xmlNode* node, TPoint3D& point);

// "1" / "0".
std::string BoolToXMLText(bool value);
// True only for "True", "Wahr", "Ja", "Yes" and "1", exactly so.
bool XMLTextToBool(const std::string& text);

// The "cadlist" element of a vertex list: header, then one "ocvertex" per vertex. A vertex
// writes only what differs from a new vertex's zeros.
xmlNode* XMLAddVertexList(const TVertexList& list, xmlNode* node, const std::string& name);
xmlNode* XMLAddVertexListHeader(const TVertexList& list, xmlNode* node, const std::string& name);
xmlNode* XMLAddVertex(const TOCVertex& vertex, xmlNode* listNode, const std::string& name);
// Replaces the list by the vertices of a "cadlist" element. False, the list unchanged, when
// the node is missing, is not a "cadlist" or holds anything the strict reader refuses.
bool XMLGetVertexList(TVertexList& list, xmlNode* node);
// FID and FParentID of a "cadlist"; false, nothing changed, as above.
bool XMLGetVertexListHeader(TVertexList& list, xmlNode* node);
// One "ocvertex"; false, the vertex unchanged, as above.
bool XMLGetVertex(TOCVertex& vertex, xmlNode* node);
// Replaces faces by those of a "facelist" element: one face per child element, four zeros for a
// child that is not a "polyface"; an empty list for a missing node, a node without children or
// another element. ECADXMLError, faces unchanged, for a "polyface" whose "nf1" .. "nf4" is
// missing or not an integer, or for more faces than one load accepts.
void XMLGetFaceList(xmlNode* node, TFaceList& faces);
// The face of one "polyface" element; ECADXMLError as above.
TPolyFace XMLGetPolyFace(xmlNode* node);

// Loads the file as an XML document with the hardened parser. False when the file does not
// exist; ECADXMLError when it exists but cannot be read or parsed.
bool XMLLoadDocumentElement(const std::string& FileName, TXMLDocument& Document, xmlNode*& Element);

// An element being written: unlinked and freed again unless Keep is called, so that a writer
// that fails leaves the parent as it was.
class XMLElementDraft {
 public:
  explicit XMLElementDraft(xmlNode* Element) : FElement(Element) {}
  ~XMLElementDraft();
  XMLElementDraft(const XMLElementDraft&) = delete;
  XMLElementDraft& operator=(const XMLElementDraft&) = delete;
  [[nodiscard]] xmlNode* Get() const { return FElement; }
  xmlNode* Keep();

 private:
  xmlNode* FElement;
};

// Runs a raising writer or reader for the Boolean entry points: true when it succeeds; false,
// with the reason in Error when given, for ECADXMLError or a lack of memory.
template <typename Action>
bool xml_attempt(std::string* Error, Action&& action);

// ---- strict value parsing shared with the object loaders: nullopt when the element is not of
// that type, lacks what it needs or holds a text that does not parse ----
[[nodiscard]] std::optional<int64_t> xml_int_value(xmlNode* node);
[[nodiscard]] std::optional<double> xml_float_value(xmlNode* node);
// Beside the true texts above, "False", "Falsch", "Nein", "No" and "0" read as false.
[[nodiscard]] std::optional<bool> xml_bool_value(xmlNode* node);
[[nodiscard]] std::optional<std::string> xml_str_value(xmlNode* node);
[[nodiscard]] std::optional<TPoint3D> xml_point3d_value(xmlNode* node);
// A vertex's point or extrusion as its saved form carries it: one within 1e-10 of the origin on
// every axis is left out when written, so it reads as the origin.
[[nodiscard]] TPoint3D xml_vertex_point(const TPoint3D& point);
// The attribute's text; nullopt when absent.
[[nodiscard]] std::optional<std::string> xml_attribute(const xmlNode* node, const char* name);
// Whether node is an element of that name, without a namespace.
[[nodiscard]] bool xml_is_element(const xmlNode* node, const char* name);
// Appends an empty element; node must be given.
xmlNode* xml_add_element(xmlNode* node, const char* element, const std::string& name);
// Sets an attribute after checking that XML can carry the text.
void xml_set_attribute(xmlNode* node, const char* attribute, const std::string& value);

// ---- template definitions ----

template <typename Action>
bool xml_attempt(std::string* Error, Action&& action) {
  try {
    action();
    return true;
  } catch (const ECADXMLError& e) {
    if (Error != nullptr) *Error = e.Message();
  } catch (const std::bad_alloc&) {
    if (Error != nullptr) *Error = "Not enough memory for the XML form";
  }
  return false;
}

}  // namespace cad
