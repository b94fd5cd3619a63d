// Strict reading of object elements, the limits of one load, and the strict vertex reader.

#include "cad/xml/xml_fields.h"

#include <libxml/tree.h>

#include <cstring>
#include <memory>

namespace cad {

namespace {

// The element names of the form: value types, then objects.
constexpr const char* kFieldElements[] = {"int",     "float",     "bool",    "str",
                                          "point3d", "cadlist",   "entity",  "entitylist",
                                          "block",   "blocklist", "facelist"};

// Looks at the element name only; whether the type suits the field's name is checked later in
// take.
bool is_field_element(const xmlNode* node) {
  for (const char* element : kFieldElements) {
    if (xml_is_element(node, element)) return true;
  }
  return false;
}

// Null content counts as blank. Only XML's four white space characters do otherwise, so a no-break
// space is refused as text.
bool is_blank(const xmlChar* text) {
  if (text == nullptr) return true;
  for (; *text != 0; ++text) {
    if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
  }
  return true;
}

// Gives the tag as it would stand in the text, for example <int name="FID">, so that a message
// points at one field among many of the same type.
std::string describe(const xmlNode* node) {
  if (node == nullptr) return "no element";
  std::string text = "<" + std::string(reinterpret_cast<const char*>(node->name));
  if (std::optional<std::string> name = xml_attribute(node, "name")) {
    text += " name=\"" + *name + "\"";
  }
  return text + ">";
}

}  // namespace

// ---- limits ----

void XMLReadContext::count(int64_t& used, int64_t limit, int64_t n, const char* what,
                           const xmlNode* node) {
  // Compares against the room left instead of adding first, so a huge n cannot overflow the sum.
  // With a limit of 16384 and 16380 used, n = 4 passes and n = 5 is refused. A refusal leaves the
  // counter as it was.
  if (n < 0 || n > limit - used) {
    xml_refuse(node, std::string("more ") + what + " than one load accepts (" +
                         std::to_string(limit) + ")");
  }
  used += n;
}

void XMLReadContext::CountEntities(int64_t n, const xmlNode* node) {
  count(FEntities, FLimits.Entities, n, "entities", node);
}

void XMLReadContext::CountBlocks(int64_t n, const xmlNode* node) {
  count(FBlocks, FLimits.Blocks, n, "blocks", node);
}

void XMLReadContext::CountVertices(int64_t n, const xmlNode* node) {
  count(FVertices, FLimits.Vertices, n, "vertices", node);
}

void XMLReadContext::CountOutlinePoints(int64_t n, const xmlNode* node) {
  count(FOutlinePoints, FLimits.OutlinePoints, n, "outline points", node);
}

void XMLReadContext::CountFaces(int64_t n, const xmlNode* node) {
  count(FFaces, FLimits.Faces, n, "faces", node);
}

// ---- refusals ----

void xml_refuse(const xmlNode* node, const std::string& message) {
  throw ECADXMLError(XMLNodeWhere(node) + describe(node) + ": " + message);
}

void xml_require_element(const xmlNode* node, const char* element) {
  // Null is handled apart because xml_refuse could only say "no element"; this message names the
  // element that was wanted.
  if (node == nullptr) throw ECADXMLError(std::string("No <") + element + "> element given");
  if (!xml_is_element(node, element)) {
    xml_refuse(node, std::string("a <") + element + "> element is expected here");
  }
}

// ---- fields ----

XMLFields::XMLFields(xmlNode* Object, XMLReadContext& Context, const char* ItemElement)
    : FObject(Object), FContext(Context) {
  // One pass sorts the children into items and named fields, so the readers never walk the
  // siblings again. Object must not be null, and both it and Context must outlive this reader,
  // which keeps only pointers and a reference to them.
  for (xmlNode* child = Object->children; child != nullptr; child = child->next) {
    switch (child->type) {
      case XML_ELEMENT_NODE:
        break;
      case XML_TEXT_NODE:
        // The message names Object because a text node has no tag or name attribute of its own to
        // show.
        if (!is_blank(child->content)) xml_refuse(Object, "holds text between its fields");
        // Inside the switch, continue moves on to the next child of the loop; only elements break
        // out and reach the checks below.
        continue;
      case XML_COMMENT_NODE:
      case XML_PI_NODE:
        continue;
      default:
        // CDATA sections and entity references end here, even when their content is blank.
        xml_refuse(Object, "holds something that is neither a field nor blank text");
    }
    // Items are tested before fields because they need no name and may repeat. They keep their
    // document order.
    if (ItemElement != nullptr && xml_is_element(child, ItemElement)) {
      FItems.push_back(child);
      continue;
    }
    if (!is_field_element(child)) xml_refuse(child, "is not an element of this form here");
    std::optional<std::string> name = xml_attribute(child, "name");
    if (!name) xml_refuse(child, "has no attribute \"name\"");
    // emplace leaves the first entry in place and reports false for a second field of the same
    // name, which is refused instead of silently overriding or being ignored.
    if (!FFields.emplace(*name, child).second) xml_refuse(child, "this field comes twice");
  }
}

// Each field can be taken once: the entry leaves the map, so a second read of the same name
// answers null as if it were absent, and what remains at the end is what CheckAllUsed refuses. The
// node itself stays in the document.
xmlNode* XMLFields::take(const char* name, const char* element) {
  auto it = FFields.find(name);
  if (it == FFields.end()) return nullptr;
  xmlNode* node = it->second;
  FFields.erase(it);
  if (!xml_is_element(node, element)) {
    xml_refuse(node, std::string("this field must be a <") + element + "> element");
  }
  return node;
}

std::optional<int32_t> XMLFields::Int(const char* name, int64_t Min, int64_t Max) {
  xmlNode* node = take(name, "int");
  if (node == nullptr) return std::nullopt;
  std::optional<int64_t> value = xml_int_value(node);
  if (!value) xml_refuse(node, "\"value\" is missing or not a whole number");
  // The text is parsed as 64 bits, so 3000000000 is reported as out of range instead of wrapping.
  // Callers must keep Min and Max within int32_t, since the cast below relies on this check.
  if (*value < Min || *value > Max) {
    xml_refuse(node, "the value " + std::to_string(*value) + " lies outside " +
                         std::to_string(Min) + " .. " + std::to_string(Max));
  }
  return static_cast<int32_t>(*value);
}

std::optional<double> XMLFields::Float(const char* name) {
  xmlNode* node = take(name, "float");
  if (node == nullptr) return std::nullopt;
  std::optional<double> value = xml_float_value(node);
  if (!value) xml_refuse(node, "\"value\" is missing or not a finite number");
  return value;
}

std::optional<bool> XMLFields::Bool(const char* name) {
  xmlNode* node = take(name, "bool");
  if (node == nullptr) return std::nullopt;
  std::optional<bool> value = xml_bool_value(node);
  // Tests whether a value was parsed, not its truth: a field holding false passes and is returned
  // as false, distinct from nullopt for an absent field.
  if (!value) xml_refuse(node, "\"value\" is missing or not a truth value");
  return value;
}

std::optional<std::string> XMLFields::Str(const char* name) {
  xmlNode* node = take(name, "str");
  if (node == nullptr) return std::nullopt;
  std::optional<std::string> value = xml_str_value(node);
  if (!value) xml_refuse(node, "\"value\" is missing");
  return value;
}

std::optional<TPoint3D> XMLFields::Point3D(const char* name) {
  xmlNode* node = take(name, "point3d");
  if (node == nullptr) return std::nullopt;
  std::optional<TPoint3D> value = xml_point3d_value(node);
  if (!value) xml_refuse(node, "a coordinate is not a finite number");
  return value;
}

xmlNode* XMLFields::Object(const char* name, const char* element) {
  return take(name, element);
}

void XMLFields::CheckAllUsed() const {
  // Must follow the last read, as fields not yet taken would be refused too. The map is sorted by
  // name, so with FP and FBulge left over the message names FBulge, whatever their order in the
  // document.
  if (!FFields.empty()) xml_refuse(FFields.begin()->second, "this field is not known here");
}

// ---- vertex lists ----

void xml_read_vertex_list_header(XMLFields& Fields, TVertexList& List) {
  // The condition tests presence, so an ID of 0 is stored, while an absent field leaves the list's
  // own value.
  if (auto id = Fields.Int("FID")) List.SetID(*id);
  if (auto parent = Fields.Int("FParentID")) List.SetParentID(*parent);
}

TOCVertex xml_read_vertex(xmlNode* Node, XMLReadContext& Context) {
  xml_require_element(Node, "ocvertex");
  XMLFields fields(Node, Context);
  TOCVertex v;
  if (auto handle = fields.Str("FHandle")) v.FHandle = *handle;
  // Targets and names are paired by index: both arrays must keep the same order and length, and
  // the loop bound must match, or a flag lands in the wrong member.
  int32_t* flags[] = {&v.FFlag70, &v.FFlag71, &v.FFlag72, &v.FFlag73, &v.FFlag74};
  const char* flag_names[] = {"FFlag70", "FFlag71", "FFlag72", "FFlag73", "FFlag74"};
  for (int i = 0; i < 5; ++i) {
    if (auto flag = fields.Int(flag_names[i])) *flags[i] = *flag;
  }
  double* floats[] = {&v.FStartwidth, &v.FEndwidth, &v.FBulge, &v.FTangente};
  const char* float_names[] = {"FStartwidth", "FEndwidth", "FBulge", "FTangente"};
  for (int i = 0; i < 4; ++i) {
    if (auto value = fields.Float(float_names[i])) *floats[i] = *value;
  }
  if (auto p = fields.Point3D("FP")) v.FP = xml_vertex_point(*p);
  if (auto extrusion = fields.Point3D("FExtrusion")) v.FExtrusion = xml_vertex_point(*extrusion);
  fields.CheckAllUsed();
  return v;
}

std::shared_ptr<TVertexList> xml_read_vertex_list_field(XMLFields& Fields, const char* Name) {
  xmlNode* list = Fields.Object(Name, "cadlist");
  // A missing field gives null, but a present list without vertices gives a pointer to an empty
  // list, so callers can tell the two apart.
  if (list == nullptr) return nullptr;
  return std::make_shared<TVertexList>(xml_read_vertex_list(list, Fields.Context()));
}

TVertexList xml_read_vertex_list(xmlNode* Node, XMLReadContext& Context) {
  xml_require_element(Node, "cadlist");
  XMLFields fields(Node, Context, "ocvertex");
  TVertexList list;
  xml_read_vertex_list_header(fields, list);
  fields.CheckAllUsed();
  // Counted before the first vertex is allocated, so an oversized list is refused cheaply. The
  // count runs on over all lists sharing Context: at the default limit of 524288, a second list of
  // 300000 fails because only 224288 are left.
  Context.CountVertices(static_cast<int64_t>(fields.Items().size()), Node);
  for (xmlNode* item : fields.Items()) {
    // Inserting at Count() appends, which keeps document order. If one vertex is refused, the
    // exception discards the partly filled local list and the caller receives nothing.
    list.Insert(list.Count(), std::make_unique<TOCVertex>(xml_read_vertex(item, Context)));
  }
  return list;
}

}  // namespace cad
