/*
 * Tests the value elements in both directions and the rules that tie writing to reading. The
 * writers append to one scratch root, and their elements are compared as dumped text or handed
 * back to the readers. Texts that the writers would not produce are built by hand with
 * xml_add_element and xml_set_attribute, so that the readers' limits can be reached. Lists and
 * vertices are also checked for round trips, and a refused list must leave the target's vertices
 * in place.
 */
#include "cad/xml/cad_utilities_xml.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/format_settings.h"

namespace cad {
namespace {

// One scratch document; Add writes under its root, Text shows the last child written.
class XMLValueTest : public ::testing::Test {
 protected:
  TXMLDocument document;
  // Must stay declared after document: members are initialised in order, and the root is a node
  // inside that document's tree.
  xmlNode* root = document.SetDocumentElement("root");

  static std::string text(xmlNode* node) { return XMLNodeToText(node); }
};

TEST_F(XMLValueTest, WritersProduceTheValueElements) {
  struct Case {
    xmlNode* written;
    const char* expected;
  };
  // The elements are written under the same root, in order, while this array is initialised. 0.1 +
  // 0.2 is 0.30000000000000004 as a double, so 15 significant digits give "0.3". An empty name
  // leaves the attribute "name" out.
  const Case cases[] = {
      {XMLAddInt(-7, root, "FTag"), R"(<int name="FTag" value="-7"/>)"},
      {XMLAddInt(3, root, ""), R"(<int value="3"/>)"},
      {XMLAddFloat(root, "FThickness", 2.5), R"(<float name="FThickness" value="2.5"/>)"},
      {XMLAddFloat(root, "F", 0.1 + 0.2), R"(<float name="F" value="0.3"/>)"},
      {XMLAddFloat(root, "F", 1e-7), R"(<float name="F" value="1E-7"/>)"},
      {XMLAddBool(true, root, "FVisibility"), R"(<bool name="FVisibility" value="1"/>)"},
      {XMLAddBool(false, root, "B"), R"(<bool name="B" value="0"/>)"},
      {XMLAddStr("a<b>&\"c\"", root, "S"),
       R"(<str name="S" value="a&lt;b&gt;&amp;&quot;c&quot;"/>)"},
      {XMLAddPoint3D({0, 2.5, 0}, root, "P"), R"(<point3d name="P" y="2.5"/>)"},
      {XMLAddPoint3D({}, root, "O"), R"(<point3d name="O"/>)"},
      {XMLAddPoint3D({-1, 0, 3}, root, ""), R"(<point3d x="-1" z="3"/>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.written), c.expected);
}

TEST_F(XMLValueTest, FloatsUseAPointWhateverTheProcessSettings) {
  // The settings are process-wide, so they are put back before the first expectation. In German
  // notation 2.5 would be written as "2,5", which shows up if the writer consults them.
  const platform::TFormatSettings saved = platform::ProcessFormatSettings();
  platform::ProcessFormatSettings() = platform::TFormatSettings::German();
  xmlNode* written = XMLAddFloat(root, "F", 2.5);
  platform::ProcessFormatSettings() = saved;
  EXPECT_EQ(text(written), R"(<float name="F" value="2.5"/>)");
  EXPECT_EQ(XMLGetFloat(written, 0), 2.5);
}

// A float reads as the value its own saved text gives back, so that saving what was read
// writes the same text and loads the same value again.
TEST_F(XMLValueTest, FloatsReadAsTheValueTheirSavedTextHolds) {
  struct Case {
    const char* text;
    const char* saved;  // nullptr: refused
  };
  // The third text lies near 5.12E18, where 15 digits keep only 5124095576030430000, and that
  // rounded value is what must be read. The smallest positive double survives, because its
  // shortened text still parses to the same number.
  const Case cases[] = {
      {"2.5", "2.5"},
      {"0.30000000000000004", "0.3"},
      {"5124095576030431000.5", "5.12409557603043E18"},
      {"-1.2345678901234567e-5", "-1.23456789012346E-5"},
      {"4.9406564584124654e-324", "4.94065645841247E-324"},
      // The largest double rounds to 15 digits beyond the finite range: its text cannot be saved.
      {"1.7976931348623157e308", nullptr},
  };
  for (const Case& c : cases) {
    xmlNode* element = xml_add_element(root, "float", "F");
    // Set directly, because XMLAddFloat would already have rounded the value to 15 digits.
    xml_set_attribute(element, "value", c.text);
    const std::optional<double> value = xml_float_value(element);
    xmlNode* point = xml_add_element(root, "point3d", "P");
    xml_set_attribute(point, "y", c.text);
    const std::optional<TPoint3D> p = xml_point3d_value(point);
    if (c.saved == nullptr) {
      EXPECT_FALSE(value) << c.text;
      EXPECT_FALSE(p) << c.text;
      continue;
    }
    ASSERT_TRUE(value && p) << c.text;
    // Exact equality is intended: a coordinate must go through the same rounding as a float
    // element.
    EXPECT_EQ(p->y, *value) << c.text;
    xmlNode* saved = XMLAddFloat(root, "F", *value);
    EXPECT_EQ(text(saved), std::string(R"(<float name="F" value=")") + c.saved + "\"/>");
    // The saved text is a fixed point, so a second load gives exactly the first value.
    EXPECT_EQ(XMLGetFloat(saved, 0), *value) << c.text;
  }
}

// A vertex point the writer leaves out as the origin reads as the origin.
TEST_F(XMLValueTest, VertexPointsReadAsTheirSavedFormCarriesThem) {
  // The limit holds for the whole point and includes 1e-10 itself. In the second case y = 5 keeps
  // the point, so the tiny x of 1e-11 is kept too; in the third, 2e-10 on a single axis is enough.
  const std::pair<TPoint3D, TPoint3D> cases[] = {
      {{1e-11, -1e-11, 1e-10}, {0, 0, 0}},
      {{1e-11, 5, 0}, {1e-11, 5, 0}},
      {{2e-10, 0, 0}, {2e-10, 0, 0}},
  };
  for (const auto& [given, read] : cases) {
    xmlNode* element = xml_add_element(root, "ocvertex", "V");
    // XMLAddPoint3D leaves out only coordinates that are exactly 0, so the tiny values do reach
    // the element and the vertex reader has to drop them.
    XMLAddPoint3D(given, element, "FP");
    XMLAddPoint3D(given, element, "FExtrusion");
    TOCVertex back;
    ASSERT_TRUE(XMLGetVertex(back, element));
    EXPECT_TRUE(back.FP.x == read.x && back.FP.y == read.y && back.FP.z == read.z) << given.x;
    EXPECT_TRUE(back.FExtrusion.x == read.x && back.FExtrusion.y == read.y &&
                back.FExtrusion.z == read.z)
        << given.x;
  }
}

TEST_F(XMLValueTest, ForgivingReadersFallBackToTheDefault) {
  xmlNode* float_element = XMLAddFloat(root, "F", 1.5);
  EXPECT_EQ(XMLGetInt(float_element, 42), 42);
  EXPECT_EQ(XMLGetInt(XMLAddInt(9, root, "I"), 42), 9);
  // Types are not converted: an "int" element is refused as a float although 9 would parse as one.
  EXPECT_EQ(XMLGetFloat(XMLAddInt(9, root, "I"), -1), -1);
  EXPECT_EQ(XMLGetFloat(nullptr, -1), -1);
  std::string s;
  XMLGetStr(float_element, "fallback", s);
  EXPECT_EQ(s, "fallback");
  // Starts away from the origin so that the reset by a mistyped element can be seen. This reader
  // takes no default and always overwrites the point.
  TPoint3D p{1, 1, 1};
  XMLGetPoint3D(float_element, p);
  EXPECT_EQ(p.x, 0);
  XMLGetPoint3D(XMLAddPoint3D({0, 2.5, 0}, root, "P"), p);
  EXPECT_TRUE(p.x == 0 && p.y == 2.5 && p.z == 0);
}

TEST_F(XMLValueTest, BoolTextsReadAsTheFormDefines) {
  const std::pair<const char*, bool> cases[] = {{"True", true}, {"Wahr", true}, {"Ja", true},
                                                {"Yes", true},  {"1", true},    {"true", false},
                                                {"0", false},   {"", false},    {"JA", false}};
  for (const auto& [value, expected] : cases) {
    xmlNode* b = xml_add_element(root, "bool", "B");
    xml_set_attribute(b, "value", value);
    // The default is the opposite of the expected value, so falling back to it would fail. A text
    // that is present but unknown, such as "true" or an empty one, therefore reads as false and
    // not as the default.
    EXPECT_EQ(XMLGetBool(b, !expected), expected) << value;
    EXPECT_EQ(XMLTextToBool(value), expected) << value;
  }
  // Only here, with no "value" at all, does the default come through.
  EXPECT_TRUE(XMLGetBool(xml_add_element(root, "bool", "NoValue"), true));
}

TEST_F(XMLValueTest, NamesAndKinds) {
  xmlNode* e = xml_add_element(root, "entity", "");
  std::string name = "old";
  // The empty name given above set no attribute, and the old content of name must be cleared even
  // though the call fails.
  EXPECT_FALSE(XMLGetName(e, name));
  EXPECT_EQ(name, "");
  XMLSetName(e, "E");
  EXPECT_TRUE(XMLGetName(e, name));
  EXPECT_EQ(name, "E");
  int32_t kind = -1;
  EXPECT_FALSE(XMLGetKind(e, kind));
  XMLSetKind(e, 12);
  EXPECT_TRUE(XMLGetKind(e, kind));
  EXPECT_EQ(kind, 12);
  // One past the largest kind. XMLSetKind takes a uint8_t and could not write it.
  xml_set_attribute(e, "kind", "256");
  EXPECT_FALSE(XMLGetKind(e, kind));
  // Here "kind" is only the value of the attribute "name", and the element is an "int", not an
  // "entity".
  EXPECT_FALSE(XMLGetKind(XMLAddInt(12, root, "kind"), kind));
}

TEST_F(XMLValueTest, ValuesTheFormCannotCarryAreRefused) {
  EXPECT_THROW(XMLAddFloat(root, "F", NAN), ECADXMLError);
  EXPECT_THROW(XMLAddFloat(root, "F", INFINITY), ECADXMLError);
  EXPECT_THROW(XMLAddPoint3D({0, -INFINITY, 0}, root, "P"), ECADXMLError);
  // The literal is split because b is a hexadecimal digit: in one piece the escape would be read
  // as \x01b.
  EXPECT_THROW(XMLAddStr(std::string("a\x01"
                                     "b"),
                         root, "S"),
               ECADXMLError);
  // The byte C3 opens a two-byte UTF-8 sequence, and "(" cannot continue it.
  EXPECT_THROW(XMLAddStr("\xC3(", root, "S"), ECADXMLError);
  EXPECT_THROW(XMLAddInt(1, nullptr, "I"), ECADXMLError);
  // Line breaks and tabs are XML characters and come back as they were.
  xmlNode* s = XMLAddStr("a\tb\r\nc", root, "S");
  std::string back;
  XMLGetStr(s, "", back);
  EXPECT_EQ(back, "a\tb\r\nc");
}

TEST_F(XMLValueTest, AVertexWritesOnlyWhatDiffersFromZero) {
  TOCVertex plain;
  plain.FP = {4, 0, 0};
  // The comparison covers the layout as well: children are indented by two spaces. FExtrusion is
  // missing because a new vertex has it at zero.
  EXPECT_EQ(text(XMLAddVertex(plain, root, "VertexList")),
            R"(<ocvertex name="VertexList">
  <point3d name="FP" x="4"/>
</ocvertex>)");
  EXPECT_EQ(text(XMLAddVertex(TOCVertex(), root, "L")), R"(<ocvertex name="L"/>)");

  TOCVertex full;
  full.FHandle = "A1";
  full.FFlag72 = 5;
  full.FStartwidth = 0.5;
  full.FBulge = -1;
  full.FP = {1, 2, 3};
  full.FExtrusion = {0, 0, 1};
  // The fields must appear in this order. For the extrusion (0, 0, 1) only z is written, as the
  // zero rule applies to each coordinate again inside the point.
  EXPECT_EQ(text(XMLAddVertex(full, root, "L")), R"(<ocvertex name="L">
  <str name="FHandle" value="A1"/>
  <int name="FFlag72" value="5"/>
  <float name="FStartwidth" value="0.5"/>
  <float name="FBulge" value="-1"/>
  <point3d name="FP" x="1" y="2" z="3"/>
  <point3d name="FExtrusion" z="1"/>
</ocvertex>)");
}

TEST_F(XMLValueTest, VertexListsRoundTripAndRefusalsKeepTheList) {
  TVertexList list;
  list.SetID(7);
  list.SetParentID(-2);
  list.AddPoint({1, 2, 0}, 0.25);
  list.AddPoint({3, 4, 0}, 0);
  xmlNode* written = XMLAddVertexList(list, root, "VertexList");
  TVertexList back;
  // A vertex that must be gone afterwards: reading replaces the content and does not append to it.
  back.AddPoint({9, 9, 9}, 0);
  ASSERT_TRUE(XMLGetVertexList(back, written));
  EXPECT_EQ(back.GetID(), 7);
  EXPECT_EQ(back.GetParentID(), -2);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.GetItem(0)->FBulge, 0.25);
  EXPECT_EQ(back.GetItem(1)->FP.y, 4);
  // Writing the list that was read must reproduce the first text exactly.
  EXPECT_EQ(text(XMLAddVertexList(back, root, "VertexList")), text(written));

  // The writers add no whitespace nodes, so last is the second "ocvertex". The added point is the
  // origin and has no coordinates, yet its mere presence as a duplicate "FP" must make the strict
  // reader refuse the whole list.
  XMLAddPoint3D({}, written->last, "FP");  // a second point in the last vertex
  EXPECT_FALSE(XMLGetVertexList(back, written));
  EXPECT_EQ(back.Count(), 2);
  EXPECT_FALSE(XMLGetVertexList(back, nullptr));
  EXPECT_FALSE(XMLGetVertexList(back, XMLAddInt(1, root, "I")));
}

TEST(XMLDocumentTest, MissingFilesAreNotDocuments) {
  TXMLDocument document;
  xmlNode* element = nullptr;
  // An absent file is an ordinary answer, not an exception, and the element pointer stays null.
  EXPECT_FALSE(XMLLoadDocumentElement("/nonexistent/brimlow/none.xml", document, element));
  EXPECT_EQ(element, nullptr);
}

}  // namespace
}  // namespace cad
