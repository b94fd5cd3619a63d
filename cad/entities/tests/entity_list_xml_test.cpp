// The entities, entity lists, blocks and block tables in the XML form.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/xml_fuzz_support.h"
#include "cad/xml/cad_utilities_xml.h"

namespace cad {
namespace {

using test_support::add_sample_polylines;
using test_support::FakeDocument;
using test_support::saved_text;

// The document element of the text; the document lives as long as the fixture.
class XMLFormTest : public ::testing::Test {
 protected:
  // The returned node belongs to the document held in the parsed member. Each call assigns a new
  // document over the previous one, so finish with a node before parsing the next text.
  xmlNode* parse(const std::string& text) {
    parsed = ParseXMLDocument(text, "test");
    return parsed.DocumentElement();
  }
  // Saving with an empty name leaves the name attribute off the element, so the text can go
  // straight back into LoadFromXML as a document element.
  std::string list_text(const TCAD_EntityList& l) {
    return saved_text([&](xmlNode* n) { return l.SaveToXML(n, ""); });
  }
  std::string table_text(const TCAD_BlockList& t) {
    return saved_text([&](xmlNode* n) { return t.SaveToXML(n, ""); });
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
  TXMLDocument parsed;
};

// The whole text is compared, so this pins the order of the fields as well as their values. A new
// or moved field has to be reflected here.
TEST_F(XMLFormTest, PolylineElementHasTheBaseFieldsThenItsOwn) {
  // There are two vertices but only one bulge. The second vertex gets bulge 0, which is why its
  // element below has no FBulge.
  TLWPolyline_* p =
      list.AddLWPolyLine(1, 2.5, 0, ZAxis3D, 0, {{0, 0, 0}, {10, 0, 0}}, {0.5}, 0, 0, 0);
  // Zero coordinates are left out of points: the extrusion (0, 0, 1) shows only z, and the first
  // vertex, at the origin, has no FP at all. Plain number fields such as FThickness are written
  // even when 0. FMaxExtent is empty although the polyline reaches x 10, because the extents are
  // not measured by adding the entity.
  EXPECT_EQ(saved_text([&](xmlNode* n) { return p->SaveToXML(n, "E"); }),
            R"(<entity name="E" kind="12">
  <int name="FColIndex" value="256"/>
  <int name="FLayerID" value="0"/>
  <int name="FLineTypID" value="0"/>
  <float name="FLineTypScale" value="2.5"/>
  <bool name="FVisibility" value="1"/>
  <int name="FLineWidth" value="1"/>
  <str name="FEntityHandle" value="2A"/>
  <int name="FOCFlag" value="0"/>
  <int name="FTag" value="0"/>
  <float name="FThickness" value="0"/>
  <str name="FPrivateBrush" value=""/>
  <point3d name="FExtrusion" z="1"/>
  <point3d name="FMaxExtent"/>
  <point3d name="FMinExtent"/>
  <int name="FFlag70" value="0"/>
  <float name="FFlag38" value="0"/>
  <float name="FFlag43" value="0"/>
  <int name="FSegments" value="32"/>
  <cadlist name="VertexList">
    <int name="FID" value="0"/>
    <int name="FParentID" value="0"/>
    <ocvertex name="VertexList">
      <float name="FBulge" value="0.5"/>
      <point3d name="FExtrusion" z="1"/>
    </ocvertex>
    <ocvertex name="VertexList">
      <point3d name="FP" x="10"/>
      <point3d name="FExtrusion" z="1"/>
    </ocvertex>
  </cadlist>
</entity>)");
}

// The header fields come before the blocks, and in each block the name comes before its entity
// list. The list headers write their zeros in full, while a block with nothing but a name set
// writes only that name and its list.
TEST_F(XMLFormTest, ListAndBlockHeadersHaveTheirFieldsFirst) {
  TCAD_BlockList table(&document);
  table.NewItem()->SetBlockName("D1");
  EXPECT_EQ(table_text(table), R"(<blocklist>
  <int name="FUpdateNr" value="0"/>
  <int name="FSecurityValue" value="0"/>
  <int name="FSortOrder" value="0"/>
  <int name="FStatusDef" value="0"/>
  <int name="FUniObjectID" value="-4"/>
  <int name="FCustomStatus" value="8"/>
  <int name="FServerinfo" value="0"/>
  <block>
    <str name="FBlockName" value="D1"/>
    <entitylist name="FEntityList">
      <int name="accessflag" value="0"/>
      <int name="FBlockcolinx" value="0"/>
      <int name="FListFlag" value="0"/>
      <int name="FDrawStyle" value="0"/>
      <int name="FListType" value="1"/>
    </entitylist>
  </block>
</blocklist>)");
}

TEST_F(XMLFormTest, EntityListRoundTripKeepsEverythingAndIsByteStable) {
  add_sample_polylines(list);
  list.SetBlockColInx(5);
  list.SetListFlag(1);
  // This text is taken before any load, so its extents may differ from those in the second text.
  // That is why the first and second texts are not compared with each other.
  const std::string first = list_text(list);

  // A load measures the extents again; from then on the form is stable.
  TCAD_EntityList back(&document, eltStandard);
  add_sample_polylines(back);  // replaced by the load
  std::string error;
  ASSERT_TRUE(back.LoadFromXML(parse(first), &error)) << error;
  const std::string second = list_text(back);
  EXPECT_NE(second.find(R"(<point3d name="FMaxExtent" x="112.5" y="50" z="18"/>)"),
            std::string::npos);
  // Stability is checked one generation later: the second text is loaded into a third list, and
  // saving that list must give the same bytes.
  TCAD_EntityList again(&document, eltStandard);
  ASSERT_TRUE(again.LoadFromXML(parse(second), &error)) << error;
  EXPECT_EQ(list_text(again), second);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.GetBlockColInx(), 5);
  EXPECT_EQ(back.GetListFlag(), 1);

  auto* plate = dynamic_cast<TLWPolyline_*>(back.GetItem(0));
  ASSERT_NE(plate, nullptr);
  // A load keeps the stored handle. This differs from copying through assign, where the copy gets
  // a handle of its own.
  EXPECT_EQ(plate->GetEntityhandle(), list.GetItem(0)->GetEntityhandle());
  EXPECT_EQ(plate->GetLineTypeScale(), 2.5);
  EXPECT_EQ(plate->GetOCFlag(), 7);
  EXPECT_EQ(plate->GetFlag38(), 3);
  EXPECT_EQ(plate->GetVertexList().GetItem(1)->FBulge, 0.5);
  // The virtual points are not among the saved fields, so the load has to rebuild them from the
  // vertices. Equal counts show that it did.
  EXPECT_EQ(plate->GetVirtualPoints().Count(),
            static_cast<const TLWPolyline_*>(list.GetItem(0))->GetVirtualPoints().Count());
  // Loaded entities belong to the list and hold their colour entry like constructed ones.
  EXPECT_EQ(plate->GetParentEntityList(), &back);
  EXPECT_NE(plate->GetEntityGLColor(), nullptr);
  EXPECT_EQ(plate->GetOnChange() != nullptr, true);
  // The material library is not part of the XML either. The loaded entity must get it from the
  // document of the list it was loaded into.
  EXPECT_EQ(plate->GetMaterialInfo().MaterialLibrary, document.materials.get());
}

// The first entity names only its kind, so everything else falls back to defaults, including the
// 32 segments. Its handle is the first one a new FakeDocument gives out, the same 2A as in the
// first test. The second entity keeps its stored 7F.
TEST_F(XMLFormTest, EntitiesWithoutAStoredHandleGetAFreshOne) {
  std::string error;
  ASSERT_TRUE(list.LoadFromXML(parse(R"(<entitylist><entity kind="12"/><entity kind="12">
      <str name="FEntityHandle" value="7F"/></entity></entitylist>)"),
                               &error))
      << error;
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetItem(0)->GetEntityhandle(), "2A");
  EXPECT_EQ(list.GetItem(1)->GetEntityhandle(), "7F");
  EXPECT_EQ(static_cast<TLWPolyline_*>(list.GetItem(0))->GetSegments(), 32);
}

TEST_F(XMLFormTest, RefusedListsStayAsTheyWere) {
  add_sample_polylines(list);
  // Keeping the pointer lets the loop check identity, not just equal content. A refused load must
  // leave the very same entity objects in place, so pointers held elsewhere stay valid.
  TCAD_Entity* first = list.GetItem(0);
  const std::string before = list_text(list);
  // Each text breaks one rule: a wrong element name, a kind the list does not build, a missing
  // kind, a line width beyond 255, an unknown field, and a draw style outside the accepted values.
  const char* refused[] = {
      "<entities/>",
      R"(<entitylist><entity kind="26"/></entitylist>)",
      R"(<entitylist><entity/></entitylist>)",
      R"(<entitylist><entity kind="12"><int name="FLineWidth" value="256"/></entity></entitylist>)",
      R"(<entitylist><entity kind="12"><int name="FNew" value="1"/></entity></entitylist>)",
      R"(<entitylist><int name="FDrawStyle" value="3"/></entitylist>)",
  };
  for (const char* text : refused) {
    std::string error;
    EXPECT_FALSE(list.LoadFromXML(parse(text), &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(list.GetItem(0), first) << text;
    EXPECT_EQ(list_text(list), before) << text;
  }
  // A null node is refused like a bad text. The call also shows that the error argument may be
  // left out.
  EXPECT_FALSE(list.LoadFromXML(nullptr));
}

TEST_F(XMLFormTest, AnEntityReadsOnlyItsOwnKindAndReportsTheChange) {
  TLWPolyline_* p = list.AddLWPolyLine(1, 1, 0, ZAxis3D, 0, {{0, 0, 0}}, {}, 0, 0, 0);
  int changes = 0;
  // The handler is set on the list, not on the polyline, so the count also shows that a change in
  // an entity reaches its list.
  list.SetOnChange([&](TObject*) { ++changes; });
  std::string error;
  // The kind is checked before anything is changed: the error names the kind it found, and no
  // notification goes out.
  EXPECT_FALSE(p->LoadFromXML(parse(R"(<entity kind="2"/>)"), &error));
  EXPECT_NE(error.find("kind 2"), std::string::npos) << error;
  EXPECT_EQ(changes, 0);
  ASSERT_TRUE(p->LoadFromXML(parse(R"(<entity kind="12"><int name="FFlag70" value="1"/>
      <float name="FLineTypScale" value="2.5"/></entity>)"),
                             &error))
      << error;
  EXPECT_EQ(p->GetFlag70(), 1);
  EXPECT_EQ(p->GetLineTypeScale(), 2.5);
  EXPECT_EQ(p->GetVertexList().Count(), 1);  // absent fields keep their values
  // Only a lower bound is checked, because the number of notifications for one load is not part of
  // the contract.
  EXPECT_GE(changes, 1);
}

TEST_F(XMLFormTest, BlocksKeepHandleAndBasePointAndTheTranslationFollows) {
  TCAD_BlockList table(&document);
  TCAD_Block* block = table.NewItem();
  block->SetBlockName("Plate");
  block->SetHandle("1F");
  block->SetBasePoint({1, 2, 3});
  block->SetBlockFlag(4);
  add_sample_polylines(*block->GetEntityList());
  table.SetUpdateNr(9);
  table.SetServerinfo(objectlist::siPrivateNew);
  const std::string first = table_text(table);

  TCAD_BlockList back(&document);
  // A load replaces the contents instead of adding to them. This block has to be gone afterwards,
  // so the count below is 1 and not 2.
  back.NewItem()->SetBlockName("replaced");
  std::string error;
  ASSERT_TRUE(back.LoadFromXML(parse(first), &error)) << error;
  const std::string second = table_text(back);
  TCAD_BlockList again(&document);
  ASSERT_TRUE(again.LoadFromXML(parse(second), &error)) << error;
  EXPECT_EQ(table_text(again), second);
  ASSERT_EQ(back.Count(), 1);
  TCAD_Block* b = back.GetItem(0);
  EXPECT_EQ(b->GetHandle(), "1F");
  EXPECT_EQ(b->GetBlockFlag(), 4);
  // The translation is the negated base point, kept in the last row of the matrix: for the base
  // point (1, 2, 3) the z entry val[3][2] is -3.
  EXPECT_EQ(b->GetTranslationMatrix().val[3][2], -3);
  EXPECT_EQ(b->GetEntityList()->Count(), 2);
  EXPECT_EQ(b->GetEntityList()->GetListType(), eltBlock);
  EXPECT_EQ(back.GetUpdateNr(), 9);
  EXPECT_EQ(back.GetServerinfo(), objectlist::siPrivateNew);
  // The handle was stored as 1F and is looked up as 1f, so the search ignores case.
  EXPECT_EQ(back.GetBlockByHandle("1f"), b);
}

TEST_F(XMLFormTest, RefusedBlocksLeaveTheTableAlone) {
  TCAD_BlockList table(&document);
  table.NewItem()->SetBlockName("Kept");
  // Clearing the flag after the setup lets the loop notice a refused load that marks the table as
  // changed.
  table.SetChanged(false);
  const std::string before = table_text(table);
  // The errors sit at different depths: an unknown entity kind inside a block's list, a server
  // info value out of range, a negative block flag, and a list field stored as a string element.
  const char* refused[] = {
      R"(<blocklist><block><entitylist name="FEntityList"><entity kind="99"/></entitylist></block></blocklist>)",
      R"(<blocklist><int name="FServerinfo" value="22"/></blocklist>)",
      R"(<blocklist><block><int name="FBlockFlag" value="-1"/></block></blocklist>)",
      R"(<blocklist><block><str name="FEntityList" value=""/></block></blocklist>)",
  };
  for (const char* text : refused) {
    std::string error;
    EXPECT_FALSE(table.LoadFromXML(parse(text), &error)) << text;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(table_text(table), before) << text;
    EXPECT_FALSE(table.GetChanged()) << text;
  }
  std::string error;
  // The field name is right but the element type is wrong, bool instead of str. The refused block
  // must not stay in the table, so the count remains 1.
  EXPECT_EQ(
      table.NewItemFromXML(parse(R"(<block><bool name="FBlockName" value="1"/></block>)"), &error),
      nullptr);
  EXPECT_EQ(table.Count(), 1);
  TCAD_Block* added =
      table.NewItemFromXML(parse(R"(<block><str name="FBlockName" value="New"/></block>)"));
  ASSERT_NE(added, nullptr);
  // A block read on its own is appended after the existing ones, where loading a whole table
  // replaces them.
  EXPECT_EQ(table.GetItem(1), added);
  EXPECT_EQ(added->GetBlockName(), "New");
}

TEST_F(XMLFormTest, BlocksFromFiles) {
  // The process id in the directory name keeps test runs that overlap on one machine from sharing
  // files.
  const auto dir =
      std::filesystem::temp_directory_path() / ("brimlow_cad_xml_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller gets the path to read. Binary mode keeps the line ends as given.
    std::ofstream((dir / name).string(), std::ios::binary) << text;
    return (dir / name).string();
  };
  TCAD_BlockList table(&document);
  std::string error;
  EXPECT_EQ(table.NewItemFromXMLFile((dir / "missing.xml").string(), &error), nullptr);
  EXPECT_NE(error.find("does not exist"), std::string::npos);
  // The text stops in the middle of an attribute. The error must name the file, so that a user can
  // tell which one is broken.
  EXPECT_EQ(table.NewItemFromXMLFile(write("cut.xml", "<block><str name="), &error), nullptr);
  EXPECT_NE(error.find("cut.xml"), std::string::npos) << error;
  TCAD_Block* block = table.NewItemFromXMLFile(
      write("good.xml",
            "<?xml version=\"1.0\"?>\n<block><str name=\"FBlockName\" value=\"F\"/></block>"),
      &error);
  ASSERT_NE(block, nullptr) << error;
  EXPECT_EQ(block->GetBlockName(), "F");
  // Neither failed read left a block behind, so the good file's block is the only one.
  EXPECT_EQ(table.Count(), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cad
