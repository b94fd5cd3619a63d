#pragma once
// Strict reading of the entities' XML form, for the object loaders (entities, entity lists,
// blocks, block tables).
//
// A loader reads everything it will store before it stores anything, so that a refused
// document leaves its target as it was. XMLFields checks one object element up front: its
// children are elements of the form's types (blank text and comments aside), every field has
// a name, no name comes twice, and items (the entities of a list, the blocks of a table, the
// vertices of a vertex list) are told apart by their element name. A field that is absent
// keeps the target's current value; a field that is present must be exactly right; a field
// no reader asked for is refused by CheckAllUsed.
//
// XMLReadContext carries the limits of one load, so that a small hostile document cannot ask
// for huge amounts of memory.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cad/geometry/cad_types.h"
#include "cad/xml/cad_utilities_xml.h"
#include "cad/xml/xml_node.h"

namespace cad {

// Far above anything this system draws; each limit bounds the memory one load can take.
struct XMLReadLimits {
  int64_t Entities = 1 << 17;
  int64_t Blocks = 1 << 14;
  int64_t Vertices = 1 << 19;
  // Points of the polylines' outlines (arcs resolved).
  int64_t OutlinePoints = 1 << 21;
  // Faces of the face meshes' face lists.
  int64_t Faces = 1 << 19;
};

class XMLReadContext {
 public:
  explicit XMLReadContext(XMLReadLimits Limits = {}) : FLimits(Limits) {}

  // Each raises ECADXMLError, naming node, when the load would pass its limit.
  void CountEntities(int64_t n, const xmlNode* node);
  void CountBlocks(int64_t n, const xmlNode* node);
  void CountVertices(int64_t n, const xmlNode* node);
  void CountOutlinePoints(int64_t n, const xmlNode* node);
  void CountFaces(int64_t n, const xmlNode* node);

 private:
  void count(int64_t& used, int64_t limit, int64_t n, const char* what, const xmlNode* node);

  XMLReadLimits FLimits;
  int64_t FEntities = 0;
  int64_t FBlocks = 0;
  int64_t FVertices = 0;
  int64_t FOutlinePoints = 0;
  int64_t FFaces = 0;
};

// ECADXMLError "line N: <what>: message".
[[noreturn]] void xml_refuse(const xmlNode* node, const std::string& message);
// Refuses node unless it is an element of that name.
void xml_require_element(const xmlNode* node, const char* element);

class XMLFields {
 public:
  // Checks the children of Object (an element); ItemElement names the element of its items
  // (null when it has none).
  XMLFields(xmlNode* Object, XMLReadContext& Context, const char* ItemElement = nullptr);

  // Absent: nullopt. Present: the value, or ECADXMLError for another element type, a missing
  // "value", a text that does not parse or a number outside Min .. Max.
  std::optional<int32_t> Int(const char* name, int64_t Min = std::numeric_limits<int32_t>::min(),
                             int64_t Max = std::numeric_limits<int32_t>::max());
  // Finite floats only.
  std::optional<double> Float(const char* name);
  std::optional<bool> Bool(const char* name);
  std::optional<std::string> Str(const char* name);
  std::optional<TPoint3D> Point3D(const char* name);
  // A nested object field: the element, refused when it has another element name; null when
  // absent.
  xmlNode* Object(const char* name, const char* element);

  [[nodiscard]] const std::vector<xmlNode*>& Items() const { return FItems; }
  [[nodiscard]] xmlNode* Node() const { return FObject; }
  [[nodiscard]] XMLReadContext& Context() const { return FContext; }
  // Refuses the first field that no reader asked for.
  void CheckAllUsed() const;

 private:
  xmlNode* take(const char* name, const char* element);

  xmlNode* FObject;
  XMLReadContext& FContext;
  std::map<std::string, xmlNode*> FFields;
  std::vector<xmlNode*> FItems;
};

}  // namespace cad

namespace cad {

// The vertices of a "cadlist" element, strictly: header fields, then one vertex per "ocvertex"
// (absent vertex fields are 0, as the writer leaves them out). Counts the vertices.
TVertexList xml_read_vertex_list(xmlNode* Node, XMLReadContext& Context);
// The vertices of the "cadlist" field Name, shared so that a store action, which must be
// copyable, can hold them (a vertex list is not); null when the field is missing.
std::shared_ptr<TVertexList> xml_read_vertex_list_field(XMLFields& Fields, const char* Name);
// One "ocvertex" element, strictly.
TOCVertex xml_read_vertex(xmlNode* Node, XMLReadContext& Context);
// FID and FParentID of a "cadlist" element into List.
void xml_read_vertex_list_header(XMLFields& Fields, TVertexList& List);
// The faces of a "facelist" element: one per child element, four zeros for a child that is
// not a "polyface"; empty for a missing node or another element. Counts the faces.
TFaceList xml_read_face_list(xmlNode* Node, XMLReadContext& Context);
// The integer attributes "nf1" to "nf4" of a "polyface" element; each must be there.
TPolyFace xml_read_poly_face(xmlNode* Node);

}  // namespace cad
