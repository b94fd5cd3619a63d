// How the document serves its drawing tables: their standard entries and handles in a new
// document, which entries the drawing and its blocks use, and what a layer's visibility draws.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/document_doubles.h"
#include "cad/tables/cad_dim_styles.h"
#include "cad/tables/cad_layer.h"
#include "cad/tables/cad_ltype.h"
#include "cad/tables/cad_styles.h"
#include "cad/tables/tests/table_messages.h"

namespace cad {
namespace {

using test_support::add_entity;
using test_support::DimensionEntity;
using test_support::RecordingEntity;
using test_support::TableMessages;
using test_support::TextEntity;

// ---- layers ----

// A document after New (True): layer "0" only, and current.
class DocumentLayerTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so a test can add, hide or delete layers
  // without affecting the next one. The members exist before this body runs, so New already finds
  // the message double in place.
  DocumentLayerTest() { document.New(true); }

  // Looks the table up through the document on each call instead of keeping a pointer, so it still
  // gives the document's present table after a further New.
  TCAD_LayerList& layers() { return *document.Layers; }
  // The names come in table order, so comparing the result with a vector checks the order and the
  // absence of extra layers as well as the names.
  std::vector<std::string> names() {
    std::vector<std::string> result;
    for (int32_t i = 0; i < layers().Count(); ++i)
      result.push_back(layers().GetLayer(i)->GetName());
    return result;
  }

  // Members are built in declaration order and destroyed in reverse, so declaring this before the
  // document keeps it alive from before the document's construction until after its destruction.
  // Swapping the two would break that.
  TableMessages messages;
  TCAD_Document document;
};

// Pins both outcomes of New: with true the table holds the one standard layer, with false it is
// empty and there is no current layer. In between, Clear(true) must lead back to the standard
// state.
TEST_F(DocumentLayerTest, StandardLayerZeroIsTheCurrentLayer) {
  ASSERT_EQ(layers().Count(), 1);
  const TCAD_Layer* zero = layers().GetLayer(0);
  EXPECT_EQ(zero->GetName(), "0");
  EXPECT_EQ(zero->GetID(), 0);
  EXPECT_TRUE(zero->GetVisible());
  EXPECT_EQ(zero->GetColIndex(), 7);
  EXPECT_EQ(zero->GetLinetypeIndex(), 0);
  EXPECT_EQ(zero->GetLay_Eigenschaften(), 0);
  // New gives this layer no handle, unlike the standard line types and the standard dimension
  // style, which draw theirs from the handle seed.
  EXPECT_EQ(zero->GetHandle(), "");
  EXPECT_EQ(zero->GetParentLayerList(), &layers());
  EXPECT_EQ(document.GetCurrentLayer(), zero);
  EXPECT_EQ(layers().GetUniObjectID(), -2);

  // The extra layer shows that Clear(true) really empties the table before leaving layer "0". The
  // checks below fetch layer 0 afresh instead of reusing the earlier pointer, so they hold whether
  // Clear keeps that object or builds another.
  layers().NewLayer("A");
  layers().Clear(true);
  EXPECT_EQ(names(), std::vector<std::string>{"0"});
  EXPECT_EQ(document.GetCurrentLayer(), layers().GetLayer(0));

  // From here on there is no current layer, so callers of GetCurrentLayer must expect null after
  // New(false).
  document.New(false);
  EXPECT_EQ(layers().Count(), 0);
  EXPECT_EQ(document.GetCurrentLayer(), nullptr);
}

// Seven layers stand in the table, but questions come up for C, D and E alone. "in tree" and "in
// block" carry entities, while "0" and "current" are passed over although nothing lies on them. C
// and D are neighbours on purpose: a forward loop that steps on after deleting C would skip D and
// ask one question too few.
TEST_F(DocumentLayerTest, RemoveEmptyLayersAsksAboutEveryUnusedLayerOnce) {
  const int32_t tree_id = layers().NewLayer("in tree")->GetID();
  layers().NewLayer("C");
  layers().NewLayer("D");
  const int32_t block_id = layers().NewLayer("in block")->GetID();
  layers().NewLayer("E");
  TCAD_Layer* current = layers().NewLayer("current");
  document.SetCurrentLayer(current);
  add_entity(*document.GetCurrentConstruction(), "line", 2, tree_id);
  // No entity inserts this block into the drawing, yet its content is enough to keep the layer:
  // what counts is that the block's own entity list refers to the layer id.
  TCAD_Block* block = document.Blockliste->NewItem();
  block->GetEntityList()->AddEntity(
      new RecordingEntity(*block->GetEntityList(), "line", 2, block_id));

  // The answers are matched to the questions in order: yes for C, yes for D, no for E. That is why
  // E is still in the list of names below, between "in block" and "current".
  TableMessages::answers() = {objectlist::mrYes, objectlist::mrYes, objectlist::mrNo};
  // The result is 0 although two layers are deleted, so it must not be read as the number of
  // removed layers.
  EXPECT_EQ(layers().Remove_Empty_Layers(), 0);
  EXPECT_EQ(TableMessages::texts(), (std::vector<std::string>{
                                        "Soll der Layer C wirklich gelöscht werden ?",
                                        "Soll der Layer D wirklich gelöscht werden ?",
                                        "Soll der Layer E wirklich gelöscht werden ?",
                                    }));
  EXPECT_EQ(TableMessages::shown()[0].type, objectlist::mtConfirmation);
  EXPECT_EQ(TableMessages::shown()[0].buttons, objectlist::mbYes | objectlist::mbNo);
  EXPECT_EQ(names(), (std::vector<std::string>{"0", "in tree", "in block", "E", "current"}));
  EXPECT_EQ(document.GetCurrentLayer(), current);
}

TEST_F(DocumentLayerTest, UsageComesFromTheTreeOrTheBlocks) {
  TCAD_Layer* in_tree = layers().NewLayer("in tree");
  TCAD_Layer* in_block = layers().NewLayer("in block");
  TCAD_Layer* unused = layers().NewLayer("unused");
  add_entity(*document.GetCurrentConstruction(), "line", 2, in_tree->GetID());
  TCAD_Block* block = document.Blockliste->NewItem();
  block->GetEntityList()->AddEntity(
      new RecordingEntity(*block->GetEntityList(), "line", 2, in_block->GetID()));

  // One layer per source, plus one without entities, so a lookup that forgets the tree or the
  // blocks fails on its own line.
  EXPECT_TRUE(in_tree->IsLayerUsed());
  EXPECT_TRUE(in_block->IsLayerUsed());
  EXPECT_FALSE(unused->IsLayerUsed());
  // A layer without a parent list has no way to reach a document, so the answer must be false and
  // the null list must not be followed.
  EXPECT_FALSE(TCAD_Layer("loose", nullptr).IsLayerUsed());
}

TEST_F(DocumentLayerTest, VisibilityDecidesWhatTheDocumentDraws) {
  TCAD_Layer* hidden = layers().NewLayer("hidden");
  hidden->SetVisible(false);
  EXPECT_TRUE(document.IsLayerVisible(0));
  EXPECT_FALSE(document.IsLayerVisible(hidden->GetID()));
  // No layer has the id 42. An unknown id counts as not visible, so an entity whose layer is
  // missing is treated like one on a hidden layer.
  EXPECT_FALSE(document.IsLayerVisible(42));
}

// ---- line types ----

std::vector<double> dash_lengths_of(const TLinestyle& pattern) {
  // Copies the lengths into a standard vector so that a whole pattern can be compared in one
  // expectation, with the differing values printed on failure.
  std::vector<double> result;
  for (int32_t i = 0; i < pattern.Getdashlength().GetCount(); ++i) {
    result.push_back(pattern.Getdashlength().Get(i));
  }
  return result;
}

// A document after New (True): the five standard line types, "Continuous" current.
class DocumentLTypeTest : public ::testing::Test {
 protected:
  DocumentLTypeTest() { document.New(true); }

  TCAD_LTypeList& ltypes() { return *document.LTypes; }
  // Builds a line type outside the table, so it enters with a chosen id and no handle. The plain
  // pointer has to be taken before the move, because the unique_ptr is null afterwards; the table
  // then owns the object.
  TCAD_LType* add_with_id(const std::string& name, int32_t id) {
    auto ltype = std::make_unique<TCAD_LType>(name, nullptr);
    ltype->SetID(id);
    TCAD_LType* raw = ltype.get();
    ltypes().Add(std::move(ltype));
    return raw;
  }

  TableMessages messages;
  TCAD_Document document;
};

TEST_F(DocumentLTypeTest, StandardLineTypes) {
  struct Row {
    const char* name;
    const char* description;
    double pattern_length;
    std::vector<double> dashes;
  };
  // The position in this array is the expected id. A positive number is a drawn dash, a negative
  // one a gap and 0 a dot, and the pattern length is the sum of the magnitudes: 5 + 5 + 0 + 5
  // gives 15 for the dash-dotted line.
  const Row rows[] = {
      {"Continuous", "Solid __________", 0, {}},
      {"Dashed line", "Dashed line - - - - - ", 10, {5, -5}},
      {"Dotted line", "Dotted line . . . . . . .", 5, {-5, 0}},
      {"Dash-dotted line", "Dash-dotted line - . - . - . - ", 15, {5, -5, 0, -5}},
      {"Dash-dot-dotted line", "Dash-dot-dotted line - . . - . .", 20, {5, -5, 0, -5, 0, -5}},
  };
  // This has to stop the test on failure, since the loop below dereferences the entries 0 to 4
  // without checking them.
  ASSERT_EQ(ltypes().Count(), 5);
  std::set<std::string> handles;
  for (int32_t id = 0; id < 5; ++id) {
    const Row& row = rows[id];
    const TCAD_LType& ltype = *ltypes().GetItem(id);
    const TLinestyle& pattern = ltype.GetLinestyle();
    EXPECT_EQ(ltype.GetID(), id);
    EXPECT_EQ(ltype.GetName(), row.name);
    EXPECT_EQ(ltype.GetDescription(), row.description);
    EXPECT_EQ(ltype.GetFlag70(), 0);
    EXPECT_EQ(ltype.GetFlag72(), 0);
    EXPECT_EQ(ltype.GetParentList(), &ltypes());
    EXPECT_EQ(pattern.GetPatternLength(), row.pattern_length) << row.name;
    EXPECT_EQ(dash_lengths_of(pattern), row.dashes) << row.name;
    // Flag 73 carries the number of dash elements, so it is 0 for the solid line and 6 for the
    // last row. It must change together with the dash list.
    EXPECT_EQ(pattern.GetFlag73(), row.dashes.size()) << row.name;
    EXPECT_EQ(pattern.Getcomplexelement().Count(), static_cast<int32_t>(row.dashes.size()));
    EXPECT_EQ(pattern.GetGlobalScale(), 0);
    EXPECT_EQ(pattern.GetColor(), 0u);
    // The seed restarts at "01" (the default dimension style's), so the table takes 2 to 6.
    EXPECT_EQ(ltype.GetHandle(), std::to_string(id + 2));
    handles.insert(ltype.GetHandle());
  }
  // A set drops duplicates, so five members prove that no two standard line types share a handle.
  EXPECT_EQ(handles.size(), 5u);
  EXPECT_EQ(document.GetCurrentLType(), ltypes().GetItem(0));
  // "7" went to the standard dimension style, made after the line types.
  EXPECT_EQ(document.Globals->GetHandseed(), "8");

  document.New(false);
  EXPECT_EQ(ltypes().Count(), 0);
  EXPECT_EQ(document.GetCurrentLType(), nullptr);
}

// Separates the rules behind the answer. A line type with a handle counts as used when an entity
// in the tree refers to its id; one without a handle counts as used whenever its id is below 5,
// even if nothing refers to it.
TEST_F(DocumentLTypeTest, UsageProtectsLineTypesWithoutHandleInTheStandardRange) {
  TCAD_LType* dashed = ltypes().GetItem(1);
  TCAD_LType* dotted = ltypes().GetItem(2);
  // Id 4 is the last one inside the protected range and id 5 the first outside it, so the pair
  // fixes the boundary. Neither is assigned to an entity.
  TCAD_LType* bare_low = add_with_id("bare", 4);
  TCAD_LType* bare_high = add_with_id("bare high", 5);
  TCAD_LType* in_block = ltypes().NewLType("in block");
  // With a handle set, the rule for line types without one cannot decide this case, which leaves
  // the reference from the block as the only possible reason for use.
  in_block->SetHandle("A0");
  add_entity(*document.GetCurrentConstruction(), "line", 2)->SetLineTypeID(dashed->GetID());
  TCAD_Block* block = document.Blockliste->NewItem();
  auto* block_entity = new RecordingEntity(*block->GetEntityList(), "line", 2);
  block->GetEntityList()->AddEntity(block_entity);
  block_entity->SetLineTypeID(in_block->GetID());

  struct Row {
    const char* what;
    bool answer;
    bool expected;
  };
  // The answers are computed while this array is being filled, so the entities and their line
  // types must be in place before it.
  const Row rows[] = {
      {"standard, used in the tree", dashed->IsLTypeUsed(), true},
      {"standard, unused", dotted->IsLTypeUsed(), false},
      {"no handle, id below 5", bare_low->IsLTypeUsed(), true},
      {"no handle, id 5", bare_high->IsLTypeUsed(), false},
      {"used only in a block", in_block->IsLTypeUsed(), false},
  };
  for (const Row& row : rows) EXPECT_EQ(row.answer, row.expected) << row.what;
}

// ---- text styles ----

// A document after New (True): text style "Standard" only, and current.
class DocumentTextStyleTest : public ::testing::Test {
 protected:
  DocumentTextStyleTest() { document.New(true); }

  TCAD_StyleList& styles() { return *document.Styles; }

  TableMessages messages;
  TCAD_Document document;
};

// As with layers, New(true) leaves one standard entry that is also current, and New(false) leaves
// neither an entry nor a current style.
TEST_F(DocumentTextStyleTest, NewDocumentHoldsTheCurrentStandardStyle) {
  ASSERT_EQ(styles().Count(), 1);
  const TCAD_Style* standard = styles().Get(0);
  EXPECT_EQ(standard->GetName(), "Standard");
  EXPECT_EQ(standard->GetID(), 0);
  // No handle is drawn for the text style either. Giving it one would shift the handles "2" to "7"
  // that the line type and dimension style tests expect.
  EXPECT_EQ(standard->GetHandle(), "");
  EXPECT_EQ(standard->GetHeight(), 0);
  EXPECT_EQ(standard->GetWidthFactor(), 0);
  EXPECT_EQ(standard->GetObliqueAngle(), 0);
  EXPECT_EQ(standard->GetPrimaryFontFileName(), "");
  EXPECT_EQ(standard->GetBigFontFileName(), "");
  EXPECT_EQ(document.GetCurrentStyle(), standard);
  EXPECT_EQ(styles().GetUniObjectID(), -5);

  document.New(false);
  EXPECT_EQ(styles().Count(), 0);
  EXPECT_EQ(document.GetCurrentStyle(), nullptr);
}

// A text entity refers to its style by name, not by id or handle, so the entities here are built
// with the style's name.
TEST_F(DocumentTextStyleTest, UsageComesFromTheDrawingAndTheBlocksByName) {
  TCAD_Style* in_tree = styles().NewStyle("InTree");
  TCAD_Style* in_block = styles().NewStyle("InBlock");
  TCAD_Style* unused = styles().NewStyle("Unused");
  add_entity<TextEntity>(*document.GetCurrentConstruction(), "InTree");
  TCAD_Block* block = document.Blockliste->NewItem();
  block->GetEntityList()->AddEntity(new TextEntity(*block->GetEntityList(), "InBlock"));

  EXPECT_TRUE(in_tree->IsStyleUsed());
  EXPECT_TRUE(in_block->IsStyleUsed());
  EXPECT_FALSE(unused->IsStyleUsed());
  // Being the standard and current style does not count as use; no text entity names it here.
  EXPECT_FALSE(styles().Get(0)->IsStyleUsed());
  // The comparer does not sort by ascending name: "InBlock" would come before "InTree"
  // alphabetically, yet "InTree", which was created first, compares as the smaller one.
  EXPECT_EQ(TCAD_StyleComparer().Compare(*in_tree, *in_block), -1);
  EXPECT_EQ(TCAD_StyleComparer().Compare(*in_block, *in_tree), 1);
  EXPECT_EQ(TCAD_StyleComparer().Compare(*in_tree, *in_tree), 0);
}

// ---- dimension styles ----

class DocumentDimStyleTest : public ::testing::Test {
 protected:
  DocumentDimStyleTest() { document.New(true); }

  TCAD_DimStyleList& dims() { return *document.DimStyles; }

  TableMessages messages;
  TCAD_Document document;
};

// Every variable with a default, as a fresh style must have it.
void ExpectDimStyleDefaults(const TCAD_DimStyle& s, int16_t dimtdec = 2) {
  // The getters return integers as well as floating-point values. Converting them to double lets
  // one table check them all, and the name tells which variable failed.
  struct Number {
    const char* name;
    double value;
    double expected;
  };
  // The comparison is exact. Small integers and values such as 0.625 have exact doubles, but
  // 0.0394 does not, so it matches only while the style holds the very double this literal gives.
  // DIMTDEC is the one expectation the caller can change.
  const Number numbers[] = {
      {"DIMADEC", double(s.GetDIMADEC()), 0},
      {"DIMALTD", double(s.GetDIMALTD()), 4},
      {"DIMALTF", s.GetDIMALTF(), 0.0394},
      {"DIMALTTD", double(s.GetDIMALTTD()), 4},
      {"DIMALTU", double(s.GetDIMALTU()), 8},
      {"DIMASZ", s.GetDIMASZ(), 2.5},
      {"DIMATFIT", double(s.GetDIMATFIT()), 3},
      {"DIMCEN", s.GetDIMCEN(), 2.5},
      {"DIMDEC", double(s.GetDIMDEC()), 2},
      {"DIMDLI", s.GetDIMDLI(), 3.75},
      {"DIMEXE", s.GetDIMEXE(), 1.25},
      {"DIMEXO", s.GetDIMEXO(), 0.625},
      {"DIMGAP", s.GetDIMGAP(), 0.625},
      {"DIMLFAC", s.GetDIMLFAC(), 1.0},
      {"DIMLWD", double(s.GetDIMLWD()), -2},
      {"DIMLWE", double(s.GetDIMLWE()), -2},
      {"DIMSCALE", s.GetDIMSCALE(), 1.0},
      {"DIMTAD", double(s.GetDIMTAD()), 1},
      {"DIMTDEC", double(s.GetDIMTDEC()), double(dimtdec)},
      {"DIMTFAC", s.GetDIMTFAC(), 1.0},
      {"DIMTOFL", double(s.GetDIMTOFL()), 1},
      {"DIMTOLJ", double(s.GetDIMTOLJ()), 1},
      {"DIMTXT", s.GetDIMTXT(), 2.5},
      {"DIMZIN", double(s.GetDIMZIN()), 8},
      {"DIMTM", s.GetDIMTM(), 0},
      {"DIMSE1", double(s.GetDIMSE1()), 0},
      {"DIMFIT", double(s.GetDIMFIT()), 0},
      {"DIMLUNIT", double(s.GetDIMLUNIT()), 0},
      {"DIMUNIT", double(s.GetDIMUNIT()), 0},
  };
  for (const Number& n : numbers) EXPECT_EQ(n.value, n.expected) << n.name;
  struct Text {
    const char* name;
    const std::string& value;
    const char* expected;
  };
  const Text texts[] = {
      {"DIMBLK", s.GetDIMBLK(), "00"},           {"DIMBLK1", s.GetDIMBLK1(), "00"},
      {"DIMBLK2", s.GetDIMBLK2(), "00"},         {"DIMLDRBLK", s.GetDIMLDRBLK(), "00"},
      {"DIMTXSTY", s.GetDIMTXSTY(), "STANDARD"}, {"DIMAPOST", s.GetDIMAPOST(), ""},
      {"DIMPOST", s.GetDIMPOST(), ""},
  };
  for (const Text& t : texts) EXPECT_EQ(t.value, t.expected) << t.name;
}

TEST_F(DocumentDimStyleTest, NewDocumentHoldsTheCurrentStandardStyleWithDefaults) {
  ASSERT_EQ(dims().Count(), 1);
  const TCAD_DimStyle* standard = dims().Get(0);
  EXPECT_EQ(standard->GetDimStyle_Name(), "Standard");
  EXPECT_EQ(standard->GetDimStyle_ID(), 0);
  // After the globals' default style ("01") and the standard line types ("2" to "6").
  EXPECT_EQ(standard->GetDimStyle_Handle(), "7");
  ExpectDimStyleDefaults(*standard);
  EXPECT_EQ(document.GetCurrentDimStyle(), standard);
  // Creating the standard style already marks the table as changed, so a new document does not
  // start with an unmarked table.
  EXPECT_TRUE(dims().GetChanged());
  EXPECT_EQ(dims().GetUniObjectID(), -10);
  EXPECT_EQ(standard->GetSavesize(), 256 + 1);

  // The standard pointer must not be used after this call, because the table no longer holds that
  // entry.
  document.New(false);
  EXPECT_EQ(dims().Count(), 0);
  EXPECT_EQ(document.GetCurrentDimStyle(), nullptr);
  EXPECT_EQ(dims().GetSavesize(), 2);
}

TEST_F(DocumentDimStyleTest, TheGlobalsDefaultStyleHasDefaultsButNoTable) {
  // This style lives in the globals rather than in the table: its id is -1 and its parent list is
  // null. Its handle "01" also differs from the "7" of the table's entry, although both are named
  // "Standard".
  const TCAD_DimStyle& fallback = document.Globals->GetDimstyle();
  // The document's variables differ from a fresh style only in the tolerance decimals.
  ExpectDimStyleDefaults(fallback, 4);
  EXPECT_EQ(fallback.GetDimStyle_Name(), "Standard");
  EXPECT_EQ(fallback.GetDimStyle_Handle(), "01");
  EXPECT_EQ(fallback.GetDimStyle_ID(), -1);
  EXPECT_EQ(fallback.GetParentDimstylelist(), nullptr);
  TCAD_DimStyle loose("Lose");
  EXPECT_EQ(loose.GetDimStyle_Handle(), "");
  loose.SetDIMASZ(5);  // no table to mark: must not crash
  EXPECT_EQ(loose.GetDIMASZ(), 5);
}

// The constructor has already run New once, so this covers a second New on a used document: values
// changed in the globals' style must not carry over into the next drawing.
TEST_F(DocumentDimStyleTest, ANewDocumentGivesTheGlobalsStyleItsValuesBack) {
  document.Globals->GetDimstyle().SetDIMASZ(7);
  document.Globals->GetDimstyle().SetDIMTXSTY("OTHER");
  document.New(true);
  EXPECT_EQ(document.Globals->GetDimstyle().GetDIMASZ(), 2.5);
  EXPECT_EQ(document.Globals->GetDimstyle().GetDIMTXSTY(), "STANDARD");
  // The value is 4, not the 2 of a fresh style, which shows that New restores the document's own
  // defaults instead of merely putting a newly built style in place.
  EXPECT_EQ(document.Globals->GetDimstyle().GetDIMTDEC(), 4);
}

// Dimensions refer to their style by handle, whereas texts use the name and layers the id. The
// handles that NewDimStyleEx assigns are therefore passed to the entities, and the two styles must
// not share one.
TEST_F(DocumentDimStyleTest, UsageComesFromTheDrawingAndTheBlocksByHandle) {
  TCAD_DimStyle* in_tree = dims().NewDimStyleEx("InTree");
  TCAD_DimStyle* in_block = dims().NewDimStyleEx("InBlock");
  TCAD_DimStyle* unused = dims().NewDimStyleEx("Unused");
  add_entity<DimensionEntity>(*document.GetCurrentConstruction(), in_tree->GetDimStyle_Handle());
  TCAD_Block* block = document.Blockliste->NewItem();
  block->GetEntityList()->AddEntity(
      new DimensionEntity(*block->GetEntityList(), in_block->GetDimStyle_Handle()));

  EXPECT_TRUE(dims().Get(0)->IsDimStyleUsed());  // "Standard" in a drawing without dimensions
  EXPECT_TRUE(in_tree->IsDimStyleUsed());
  EXPECT_TRUE(in_block->IsDimStyleUsed());
  EXPECT_FALSE(unused->IsDimStyleUsed());
}

}  // namespace
}  // namespace cad
