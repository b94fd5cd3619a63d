// Hostile and corrupt XML against every loader: a clear refusal with the target unchanged, or
// a load whose saved form is stable; never a crash or a half-read target.

#include <gtest/gtest.h>

#include <string>

#include "cad/entities/tests/xml_fuzz_support.h"
#include "cad/xml/xml_fields.h"

namespace cad {
namespace {

using test_support::unsound_xml_load;

// Empty targets on a document of their own.
struct FakeDocumentHolder {
  // Declared first, so the document is built before the list and the table that hold its address,
  // and is destroyed after them.
  test_support::FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
  TCAD_BlockList table{&document};
};

// The corrupt variants are derived from these seeds, so a failure here should be looked at before
// failures in the variant test. An empty string is the oracle's verdict for a sound answer.
TEST(XMLCorruptCorpus, SeedsLoadAndSaveStably) {
  for (const std::string& seed : test_support::xml_seed_documents()) {
    EXPECT_EQ(unsound_xml_load(seed), "") << seed;
  }
}

TEST(XMLCorruptCorpus, FoundDocumentsLoadAndSaveStably) {
  for (const std::string& found : test_support::xml_found_documents()) {
    EXPECT_EQ(unsound_xml_load(found), "") << found;
  }
}

TEST(XMLCorruptCorpus, EveryCorruptVariantIsAnsweredSoundly) {
  for (const std::string& seed : test_support::xml_seed_documents()) {
    // The step is size / 97 + 1, so a seed gives at most 97 offsets whatever its length. A seed of
    // 970 bytes has step 11 and 89 offsets: 89 cuts, 89 * 9 = 801 byte changes, and up to 40
    // changed values for each of nine unfitting texts.
    const std::vector<std::string> corpus = test_support::xml_corrupt_corpus(seed);
    for (size_t i = 0; i < corpus.size(); ++i) {
      EXPECT_EQ(unsound_xml_load(corpus[i]), "") << "case " << i << ":\n" << corpus[i];
    }
  }
}

// Each is refused by the parser or by every loader.
TEST(XMLCorruptCorpus, HostileDocumentsAreRefused) {
  // The 5000 elements are opened and never closed, so the text is not well-formed at any nesting
  // depth.
  std::string nested;
  for (int i = 0; i < 5000; ++i) nested += "<entitylist>";
  // The entry with bytes FF FE is an ordinary literal, because a raw string would keep the escapes
  // as characters and the text would then be valid UTF-8.
  const std::string hostile[] = {
      // Entity expansion ("billion laughs") and external entities.
      R"(<?xml version="1.0"?><!DOCTYPE l [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">
         <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;">]>
         <entitylist><entity kind="12"><str name="FEntityHandle" value="&d;"/></entity></entitylist>)",
      R"(<!DOCTYPE e [<!ENTITY x SYSTEM "file:///etc/passwd">]><entity kind="12"><str name="FPrivateBrush" value="&x;"/></entity>)",
      R"(<!DOCTYPE e SYSTEM "http://example.invalid/e.dtd"><entitylist/>)",
      nested,
      R"(<entitylist><entity kind="12"><cadlist name="VertexList"><ocvertex><point3d name="FP" x="1e999"/></ocvertex></cadlist></entity></entitylist>)",
      R"(<entitylist><entity kind="12"><int name="FColIndex" value="40000"/></entity></entitylist>)",
      R"(<entitylist><entity kind="12"><int name="FTag" value="1"/><int name="FTag" value="2"/></entity></entitylist>)",
      R"(<entitylist><entity kind="12">text<int name="FTag" value="1"/></entity></entitylist>)",
      R"(<entitylist><x:entity xmlns:x="urn:x" kind="12"/></entitylist>)",
      R"(<entitylist><entity kind="12"><vector name="FExtrusion"/></entity></entitylist>)",
      R"(<entitylist><entity kind="12"><int value="1"/></entity></entitylist>)",
      R"(<entitylist><entity kind="12"><bool name="FVisibility" value="maybe"/></entity></entitylist>)",
      R"(<blocklist><block><entitylist name="FEntityList"><entity kind="12"><int name="FLineWidth" value="-1"/></entity></entitylist></block></blocklist>)",
      "<entitylist><entity kind=\"12\"><str name=\"FEntityHandle\" "
      "value=\"\xff\xfe\"/></entity></entitylist>",
      "<entitylist><entity kind=\"12\"",
  };
  for (const std::string& text : hostile) {
    // This verdict is also empty for a load that succeeds and saves stably, so it does not prove a
    // refusal. The checks below do that.
    EXPECT_EQ(unsound_xml_load(text), "") << text;
    // A holder of its own for each text, so that a count of zero speaks for this text alone.
    FakeDocumentHolder holder;
    std::string error;
    bool parsed = true;
    try {
      // The parser refuses by throwing, which skips the loader checks; the loaders refuse by
      // returning false. Either way satisfies the test.
      TXMLDocument document = ParseXMLDocument(text, "hostile");
      EXPECT_FALSE(holder.list.LoadFromXML(document.DocumentElement(), &error)) << text;
      EXPECT_FALSE(holder.table.LoadFromXML(document.DocumentElement(), &error)) << text;
      EXPECT_EQ(holder.list.Count(), 0);
    } catch (const ECADXMLError& e) {
      parsed = false;
      EXPECT_FALSE(e.Message().empty());
    }
    (void)parsed;
  }
}

TEST(XMLCorruptCorpus, DocumentTypesAreRefusedBeforeAnyExpansion) {
  try {
    ParseXMLDocument(R"(<!DOCTYPE e [<!ENTITY x "y">]><e>&x;</e>)", "dtd");
    // FAIL returns from the test and does not throw, so the handler below is entered only for a
    // real refusal.
    FAIL() << "a document type declaration was accepted";
  } catch (const ECADXMLError& e) {
    EXPECT_NE(e.Message().find("document type"), std::string::npos) << e.Message();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the name passed to the parser.
    EXPECT_EQ(e.Message().rfind("dtd: ", 0), 0u) << e.Message();
  }
}

TEST(XMLCorruptCorpus, LoadsHaveLimits) {
  // Many arcs at the full resolution ask for more outline points than one load allows.
  std::string text =
      R"(<entity kind="12"><int name="FSegments" value="255"/><cadlist name="VertexList">)";
  for (int i = 0; i < 9000; ++i) text += R"(<ocvertex><float name="FBulge" value="1"/></ocvertex>)";
  text += "</cadlist></entity>";
  TXMLDocument document = ParseXMLDocument(text, "big");
  FakeDocumentHolder holder;
  // Kind 12 has to yield a polyline, because the cast below relies on it.
  TCAD_Entity* p = holder.list.NewItem(12);
  std::string error;
  EXPECT_FALSE(p->LoadFromXML(document.DocumentElement(), &error));
  // The text also holds 9000 vertices, so the reason is checked to make sure that the outline
  // limit is the one that stopped the load.
  EXPECT_NE(error.find("outline points"), std::string::npos) << error;
  EXPECT_EQ(static_cast<TLWPolyline_*>(p)->GetVertexList().Count(), 0);
  // The same document against a budget of 100 vertices. ReadXML reports the excess by throwing,
  // where LoadFromXML returns false with a text.
  XMLReadContext few_vertices({.Vertices = 100});
  EXPECT_THROW(p->ReadXML(document.DocumentElement(), few_vertices), ECADXMLError);
  EXPECT_THROW(ParseXMLDocument(std::string(kMaxXMLDocumentBytes + 1, ' '), "huge"), ECADXMLError);
}

// Face lists: one face per child, four zeros for a child that is not a "polyface"; a vertex
// number that is not an integer, or more faces than one load accepts, refuse the whole list.
TEST(XMLCorruptCorpus, FaceListsAreReadStrictly) {
  // One face to begin with, so the size alone tells an untouched list (1) from a replaced one (0
  // or 2).
  const TFaceList kept{TPolyFace{{9, 9, 9, 9}}};
  struct Row {
    const char* text;
    bool refused;
    // The size expected after the call. In refused rows it is 1, the face that was there before.
    size_t faces;
  };
  // The second row has a valid face under a root with another name, which gives an empty list and
  // no refusal. The last number, 99999999999, lies beyond the 32-bit limit of 2147483647.
  const Row rows[] = {
      {R"(<facelist><polyface nf1="1" nf2="2" nf3="3" nf4="-4"/><other/></facelist>)", false, 2},
      {R"(<entities><polyface nf1="1" nf2="2" nf3="3" nf4="4"/></entities>)", false, 0},
      {R"(<facelist/>)", false, 0},
      {R"(<facelist><polyface nf1="x" nf2="2" nf3="3" nf4="4"/></facelist>)", true, 1},
      {R"(<facelist><polyface nf1="1" nf2="2" nf3="3"/></facelist>)", true, 1},
      {R"(<facelist><polyface nf1="1" nf2="2" nf3="3" nf4="99999999999"/></facelist>)", true, 1},
  };
  for (const Row& r : rows) {
    TXMLDocument document = ParseXMLDocument(r.text, "faces");
    TFaceList faces = kept;
    if (r.refused) {
      EXPECT_THROW(XMLGetFaceList(document.DocumentElement(), faces), ECADXMLError) << r.text;
    } else {
      XMLGetFaceList(document.DocumentElement(), faces);
    }
    EXPECT_EQ(faces.size(), r.faces) << r.text;
  }
  TXMLDocument document = ParseXMLDocument(rows[0].text, "faces");
  TFaceList faces;
  XMLGetFaceList(document.DocumentElement(), faces);
  // Fatal on purpose: the lines below index both faces.
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_EQ(faces[0].nf[3], -4);
  EXPECT_EQ(faces[1].nf[0], 0);
  // A null element empties the list, here from two faces to none, and is not an error.
  XMLGetFaceList(nullptr, faces);
  EXPECT_TRUE(faces.empty());

  std::string many = "<facelist>";
  for (int i = 0; i < 20; ++i) many += R"(<polyface nf1="1" nf2="2" nf3="3" nf4="4"/>)";
  many += "</facelist>";
  TXMLDocument big = ParseXMLDocument(many, "many faces");
  // A budget of 10 against 20 faces, so the read has to stop inside the list.
  XMLReadContext few({.Faces = 10});
  EXPECT_THROW(xml_read_face_list(big.DocumentElement(), few), ECADXMLError);
}

}  // namespace
}  // namespace cad
