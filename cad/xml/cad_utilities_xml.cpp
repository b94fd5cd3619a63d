// The value elements of the entities' XML form and the vertex-list elements.

#include "cad/xml/cad_utilities_xml.h"

#include <libxml/chvalid.h>
#include <libxml/tree.h>
#include <libxml/xmlstring.h>

#include <cmath>
#include <filesystem>

#include "cad/xml/xml_fields.h"
#include "platform/number_text.h"

namespace cad {

namespace {

constexpr double kVertexPointEpsilon = 1e-10;

const xmlChar* xml_text(const char* s) {
  return reinterpret_cast<const xmlChar*>(s);
}

// Whether the text is UTF-8 made only of characters XML 1.0 allows: anything else would be
// written into a document that no parser reads back.
bool is_xml_text(const std::string& text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  size_t left = text.size();
  while (left > 0) {
    // Goes in as the bytes available, at most the four of the longest UTF-8 sequence, and comes
    // back as the bytes used. A two-byte character takes 2 off what is left.
    int length = static_cast<int>(left < 4 ? left : 4);
    const int c = xmlGetUTF8Char(p, &length);
    // Malformed or cut-off sequences give a negative code. A zero byte is no XML character and is
    // refused too, which matters because xml_set_attribute passes the text on as a C string that
    // would end there.
    if (c < 0 || length <= 0 || !xmlIsCharQ(c)) return false;
    p += length;
    left -= static_cast<size_t>(length);
  }
  return true;
}

std::string float_text(double value) {
  // NaN and the infinities are refused here, so every writer of floats shares this rule. The
  // invariant settings keep the text independent of the user's locale.
  if (!std::isfinite(value)) throw ECADXMLError("A float that is not finite cannot be written");
  return platform::FloatToStr(value, platform::TFormatSettings::Invariant());
}

// Each coordinate is tested alone and the bound is included. One larger coordinate makes the whole
// point count as not zero.
bool is_zero_point(const TPoint3D& p) {
  return std::fabs(p.x) <= kVertexPointEpsilon && std::fabs(p.y) <= kVertexPointEpsilon &&
         std::fabs(p.z) <= kVertexPointEpsilon;
}

}  // namespace

// ---- element and attribute helpers ----

bool xml_is_element(const xmlNode* node, const char* name) {
  // An element in a namespace does not match, even if its local name is the same.
  return node != nullptr && node->type == XML_ELEMENT_NODE && node->ns == nullptr &&
         xmlStrEqual(node->name, xml_text(name));
}

std::optional<std::string> xml_attribute(const xmlNode* node, const char* name) {
  if (node == nullptr || node->type != XML_ELEMENT_NODE) return std::nullopt;
  xmlAttr* attribute = xmlHasProp(node, xml_text(name));
  // xmlHasProp can also return a default declared in a DTD, which is a node of another type; only
  // attributes really written on the element count.
  if (attribute == nullptr || attribute->type != XML_ATTRIBUTE_NODE) return std::nullopt;
  // libxml2 returns an allocated copy, which is copied into the string and then freed with
  // xmlFree. An attribute that is present but empty gives an empty string, a missing one gives
  // nullopt.
  xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attribute));
  if (value == nullptr) return std::string();
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

void xml_set_attribute(xmlNode* node, const char* attribute, const std::string& value) {
  // Checked before the node is touched, so refused text leaves an earlier value of the attribute
  // in place.
  if (!is_xml_text(value)) {
    throw ECADXMLError(std::string("The text of \"") + attribute +
                       "\" is not UTF-8 or holds a character XML cannot carry");
  }
  if (xmlSetProp(node, xml_text(attribute), xml_text(value.c_str())) == nullptr) {
    throw ECADXMLError("No memory for an XML attribute");
  }
}

// The child is attached to the node at once and belongs to its tree. An empty name writes no name
// attribute.
xmlNode* xml_add_element(xmlNode* node, const char* element, const std::string& name) {
  if (node == nullptr) throw ECADXMLError("No XML element to write into");
  xmlNode* child = xmlNewChild(node, nullptr, xml_text(element), nullptr);
  if (child == nullptr) throw ECADXMLError("No memory for an XML element");
  if (!name.empty()) xml_set_attribute(child, "name", name);
  return child;
}

// Unless Keep was called, the element is taken out of the tree and freed, also when an exception
// unwinds past the draft. It has to be unlinked first, because xmlFreeNode leaves the pointers of
// parent and siblings as they are.
XMLElementDraft::~XMLElementDraft() {
  if (FElement != nullptr) {
    xmlUnlinkNode(FElement);
    xmlFreeNode(FElement);
  }
}

// Clearing the field is what stops the destructor from freeing the element; a second call returns
// null.
xmlNode* XMLElementDraft::Keep() {
  xmlNode* element = FElement;
  FElement = nullptr;
  return element;
}

// ---- names and kinds ----

void XMLSetName(xmlNode* node, const std::string& name) {
  // A null node or an empty name is passed over without an error, whereas xml_add_element throws
  // on a null node.
  if (node != nullptr && !name.empty()) xml_set_attribute(node, "name", name);
}

bool XMLGetName(xmlNode* node, std::string& name) {
  // Cleared first, so after a failure the caller does not keep an old name. A name that is present
  // but empty still returns true.
  name.clear();
  std::optional<std::string> value = xml_attribute(node, "name");
  if (!value) return false;
  name = *value;
  return true;
}

void XMLSetKind(xmlNode* node, uint8_t kind) {
  if (node != nullptr) xml_set_attribute(node, "kind", std::to_string(kind));
}

bool XMLGetKind(xmlNode* node, int32_t& kind) {
  if (!xml_is_element(node, "entity")) return false;
  std::optional<std::string> text = xml_attribute(node, "kind");
  int32_t value = 0;
  // Only values that fit the uint8_t of XMLSetKind pass: 255 is taken, 256 and -1 are refused. The
  // caller's kind is then left unchanged.
  if (!text || !platform::TryStrToInt(*text, value) || value < 0 || value > 255) return false;
  kind = value;
  return true;
}

// ---- strict values ----

std::optional<int64_t> xml_int_value(xmlNode* node) {
  if (!xml_is_element(node, "int")) return std::nullopt;
  std::optional<std::string> text = xml_attribute(node, "value");
  // Parsed as 32 bits although the result type is wider, so the cast in XMLGetInt loses nothing.
  int32_t value = 0;
  if (!text || !platform::TryStrToInt(*text, value)) return std::nullopt;
  return value;
}

namespace {

bool parse_finite(const std::string& text, double& value) {
  return platform::TryStrToFloat(text, value, platform::TFormatSettings::Invariant()) &&
         std::isfinite(value);
}

// A float is read as the value its own saved text gives: the writer keeps 15 significant
// digits, so a value read from a longer text would be saved as another one, and what the
// object derives from it (its outline, its extents) would change from one load to the load of
// its saved form. A value that rounds beyond the finite range cannot be saved and is refused.
std::optional<double> parse_float(const std::optional<std::string>& text) {
  double value = 0;
  // The conditions run from left to right and the last one overwrites value with what the saved
  // text gives. With 15 digits, 0.1234567890123456789 becomes 0.123456789012346. float_text cannot
  // throw here for a value that is not finite, because the parse before it has ruled that out.
  if (!text || !parse_finite(*text, value) || !parse_finite(float_text(value), value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<double> xml_float_value(xmlNode* node) {
  if (!xml_is_element(node, "float")) return std::nullopt;
  return parse_float(xml_attribute(node, "value"));
}

// Uses the same test by which XMLAddVertex leaves a point out. (1e-11, 0, 0) becomes the zero
// point, while (1e-11, 5, 0) is returned unchanged, small coordinate included.
TPoint3D xml_vertex_point(const TPoint3D& point) {
  return is_zero_point(point) ? TPoint3D() : point;
}

std::optional<bool> xml_bool_value(xmlNode* node) {
  if (!xml_is_element(node, "bool")) return std::nullopt;
  std::optional<std::string> text = xml_attribute(node, "value");
  if (!text) return std::nullopt;
  if (XMLTextToBool(*text)) return true;
  // Words are compared exactly, including case. A text in neither list gives nullopt, so a strict
  // reader can tell it from a false.
  for (const char* no : {"False", "Falsch", "Nein", "No", "0"}) {
    if (*text == no) return false;
  }
  return std::nullopt;
}

std::optional<std::string> xml_str_value(xmlNode* node) {
  if (!xml_is_element(node, "str")) return std::nullopt;
  return xml_attribute(node, "value");
}

std::optional<TPoint3D> xml_point3d_value(xmlNode* node) {
  if (!xml_is_element(node, "point3d")) return std::nullopt;
  TPoint3D p;
  double* coordinates[3] = {&p.x, &p.y, &p.z};
  const char* names[3] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    std::optional<std::string> text = xml_attribute(node, names[i]);
    // A missing coordinate is no error, since XMLAddPoint3D leaves out zeros. One that is present
    // but unreadable makes the whole point fail.
    if (!text) continue;
    std::optional<double> value = parse_float(text);
    if (!value) return std::nullopt;
    *coordinates[i] = *value;
  }
  return p;
}

// ---- writers ----

xmlNode* XMLAddInt(int32_t value, xmlNode* node, const std::string& name) {
  xmlNode* element = xml_add_element(node, "int", name);
  xml_set_attribute(element, "value", std::to_string(value));
  return element;
}

xmlNode* XMLAddFloat(xmlNode* node, const std::string& name, double value) {
  // Converted before the element is made, so a value that is not finite throws without leaving an
  // empty element in the tree.
  const std::string text = float_text(value);
  xmlNode* element = xml_add_element(node, "float", name);
  xml_set_attribute(element, "value", text);
  return element;
}

xmlNode* XMLAddBool(bool value, xmlNode* node, const std::string& name) {
  xmlNode* element = xml_add_element(node, "bool", name);
  xml_set_attribute(element, "value", BoolToXMLText(value));
  return element;
}

xmlNode* XMLAddStr(const std::string& text, xmlNode* node, const std::string& name) {
  // xml_set_attribute would find bad text only once the element is in the tree. Checking first
  // leaves the tree untouched and lets the message give the field's name.
  if (!is_xml_text(text)) {
    throw ECADXMLError("The text of \"" + name +
                       "\" is not UTF-8 or holds a character XML cannot carry");
  }
  xmlNode* element = xml_add_element(node, "str", name);
  xml_set_attribute(element, "value", text);
  return element;
}

xmlNode* XMLAddPoint3D(const TPoint3D& point, xmlNode* node, const std::string& name) {
  const double coordinates[3] = {point.x, point.y, point.z};
  const char* names[3] = {"x", "y", "z"};
  std::string texts[3];
  for (int i = 0; i < 3; ++i) {
    // An empty text marks a zero coordinate, which is not written. NaN compares unequal to 0 and
    // so reaches float_text, which throws before any element exists.
    if (coordinates[i] != 0) texts[i] = float_text(coordinates[i]);
  }
  xmlNode* element = xml_add_element(node, "point3d", name);
  for (int i = 0; i < 3; ++i) {
    if (!texts[i].empty()) xml_set_attribute(element, names[i], texts[i]);
  }
  return element;
}

std::string BoolToXMLText(bool value) {
  return value ? "1" : "0";
}

bool XMLTextToBool(const std::string& text) {
  // Anything not in this list is false, "true" in lower case included.
  for (const char* yes : {"True", "Wahr", "Ja", "Yes", "1"}) {
    if (text == yes) return true;
  }
  return false;
}

// ---- forgiving readers ----

int32_t XMLGetInt(xmlNode* node, int32_t default_) {
  return static_cast<int32_t>(xml_int_value(node).value_or(default_));
}

double XMLGetFloat(xmlNode* node, double default_) {
  return xml_float_value(node).value_or(default_);
}

bool XMLGetBool(xmlNode* node, bool default_) {
  if (!xml_is_element(node, "bool")) return default_;
  std::optional<std::string> text = xml_attribute(node, "value");
  // The default applies only if the element or its value is missing. An unknown word such as
  // "maybe" gives false, not the default, unlike the number readers, which fall back to it.
  return text ? XMLTextToBool(*text) : default_;
}

void XMLGetStr(xmlNode* node, const std::string& default_, std::string& text) {
  text = xml_str_value(node).value_or(default_);
}

void XMLGetPoint3D(xmlNode* node, TPoint3D& point) {
  // On failure the point is reset to TPoint3D(); the caller's earlier coordinates are not kept.
  point = xml_point3d_value(node).value_or(TPoint3D());
}

// ---- vertex lists ----

xmlNode* XMLAddVertexListHeader(const TVertexList& list, xmlNode* node, const std::string& name) {
  xmlNode* element = xml_add_element(node, "cadlist", name);
  // Both IDs are written even when they are 0, unlike the fields of a vertex.
  XMLAddInt(list.GetID(), element, "FID");
  XMLAddInt(list.GetParentID(), element, "FParentID");
  return element;
}

xmlNode* XMLAddVertex(const TOCVertex& vertex, xmlNode* listNode, const std::string& name) {
  xmlNode* element = xml_add_element(listNode, "ocvertex", name);
  if (!vertex.FHandle.empty()) XMLAddStr(vertex.FHandle, element, "FHandle");
  const std::pair<const char*, int32_t> flags[] = {{"FFlag70", vertex.FFlag70},
                                                   {"FFlag71", vertex.FFlag71},
                                                   {"FFlag72", vertex.FFlag72},
                                                   {"FFlag73", vertex.FFlag73},
                                                   {"FFlag74", vertex.FFlag74}};
  for (const auto& [field, value] : flags) {
    // Zero fields are left out, so a reader has to take a missing field as 0. A vertex with only
    // FFlag70 set gets a single int child.
    if (value != 0) XMLAddInt(value, element, field);
  }
  const std::pair<const char*, double> floats[] = {{"FStartwidth", vertex.FStartwidth},
                                                   {"FEndwidth", vertex.FEndwidth},
                                                   {"FBulge", vertex.FBulge},
                                                   {"FTangente", vertex.FTangente}};
  for (const auto& [field, value] : floats) {
    if (value != 0) XMLAddFloat(element, field, value);
  }
  // Points are left out by tolerance, not by an exact comparison with 0 as for the numbers above.
  if (!is_zero_point(vertex.FP)) XMLAddPoint3D(vertex.FP, element, "FP");
  if (!is_zero_point(vertex.FExtrusion)) XMLAddPoint3D(vertex.FExtrusion, element, "FExtrusion");
  return element;
}

xmlNode* XMLAddVertexList(const TVertexList& list, xmlNode* node, const std::string& name) {
  xmlNode* element = XMLAddVertexListHeader(list, node, name);
  // Each vertex element carries the name of the list, so the name does not tell the vertices
  // apart; their order does.
  for (int32_t i = 0; i < list.Count(); ++i) XMLAddVertex(*list.GetItem(i), element, name);
  return element;
}

bool XMLGetVertexList(TVertexList& list, xmlNode* node) {
  try {
    XMLReadContext context;
    // The assignment happens only after the read has succeeded, so the list keeps its contents
    // when the read throws. Exceptions other than ECADXMLError pass through to the caller.
    list = xml_read_vertex_list(node, context);
    return true;
  } catch (const ECADXMLError&) {
    return false;
  }
}

bool XMLGetVertexListHeader(TVertexList& list, xmlNode* node) {
  try {
    xml_require_element(node, "cadlist");
    XMLReadContext context;
    XMLFields fields(node, context, "ocvertex");
    // Read into a list of its own, so that only the two IDs are taken over: the vertices of the
    // caller's list stay, and a failed read changes nothing.
    TVertexList header;
    xml_read_vertex_list_header(fields, header);
    list.SetID(header.GetID());
    list.SetParentID(header.GetParentID());
    return true;
  } catch (const ECADXMLError&) {
    return false;
  }
}

bool XMLGetVertex(TOCVertex& vertex, xmlNode* node) {
  try {
    XMLReadContext context;
    // As with the list, a read that throws leaves the caller's vertex as it was.
    vertex = xml_read_vertex(node, context);
    return true;
  } catch (const ECADXMLError&) {
    return false;
  }
}

// ---- files ----

bool XMLLoadDocumentElement(const std::string& FileName, TXMLDocument& Document,
                            xmlNode*& Element) {
  std::error_code error;
  // With the error code, a path that cannot be examined gives false instead of an exception, just
  // like a missing file or a directory. Document and Element are then unchanged.
  if (!std::filesystem::is_regular_file(FileName, error)) return false;
  Document = LoadXMLDocumentFile(FileName);
  // The element is a node in the tree of Document and must not be used after that document is gone
  // or replaced.
  Element = Document.DocumentElement();
  return true;
}

}  // namespace cad
