/*
 * Checks a document's two style tables, for text and for dimensions, each on a fixture where
 * New(true) has left one current style, "Standard". Styles are added or replaced, looked up by
 * name, handle or ID, and deleted unless they are "Standard" or current. The tables differ in
 * their rules: text styles compare exactly, allow equal names and warn when a deletion is refused,
 * while dimension styles ignore case, turn down a name already taken and refuse silently. Usage is
 * searched in the drawing tree and in the blocks, by name for text styles and by handle for
 * dimension styles.
 */
#include "cad/tables/cad_styles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/document_doubles.h"
#include "cad/document/tests/table_messages.h"
#include "platform/exception.h"

namespace cad {
namespace {

using test_support::add_entity;
using test_support::DimensionEntity;
using test_support::TableMessages;
using test_support::TextEntity;

// ---- text styles ----

// A document after New (True): text style "Standard" only, and current.
class TextStyleTest : public ::testing::Test {
 protected:
  TextStyleTest() { document.New(true); }

  TCAD_StyleList& styles() { return *document.Styles; }
  // NewStyle picks the ID itself, so tests that need a certain one, or the same one twice, come
  // through here. The raw pointer is taken before the move, which leaves the unique_ptr empty.
  TCAD_Style* add_with_id(const std::string& name, int32_t id) {
    auto style = std::make_unique<TCAD_Style>(name, &styles());
    style->SetID(id);
    TCAD_Style* raw = style.get();
    styles().Add(std::move(style));
    return raw;
  }
  std::vector<std::string> names() {
    std::vector<std::string> result;
    for (int32_t i = 0; i < styles().Count(); ++i) result.push_back(styles().Get(i)->GetName());
    return result;
  }

  // Declared before the document, so it is in place from the document's construction until after
  // its destruction.
  TableMessages messages;
  TCAD_Document document;
};

TEST_F(TextStyleTest, NewDocumentHoldsTheCurrentStandardStyle) {
  ASSERT_EQ(styles().Count(), 1);
  const TCAD_Style* standard = styles().Get(0);
  EXPECT_EQ(standard->GetName(), "Standard");
  EXPECT_EQ(standard->GetID(), 0);
  EXPECT_EQ(standard->GetHandle(), "");
  EXPECT_EQ(standard->GetHeight(), 0);
  EXPECT_EQ(standard->GetWidthFactor(), 0);
  EXPECT_EQ(standard->GetObliqueAngle(), 0);
  EXPECT_EQ(standard->GetPrimaryFontFileName(), "");
  EXPECT_EQ(standard->GetBigFontFileName(), "");
  EXPECT_EQ(document.GetCurrentStyle(), standard);
  EXPECT_EQ(styles().GetUniObjectID(), -5);

  // This empties the table, so the pointer standard must not be used from here on. The document's
  // current style has to become null along with it.
  document.New(false);
  EXPECT_EQ(styles().Count(), 0);
  EXPECT_EQ(document.GetCurrentStyle(), nullptr);
}

TEST_F(TextStyleTest, LookupsCompareExactlyAndAnswerTheLastMatch) {
  TCAD_Style* first = styles().NewStyle("Norm");
  first->SetHandle("A1");
  TCAD_Style* second = styles().NewStyle("Norm");
  second->SetHandle("a1");
  struct Row {
    int32_t found;
    int32_t expected;
  };
  // The table now holds "Standard" at 0 and two styles named "Norm" at 1 and 2. The name therefore
  // answers 2, the later one, while the handles "A1" and "a1" differ in case and lead to separate
  // styles.
  const Row rows[] = {
      {styles().IndexOfName("Standard"), 0},
      {styles().IndexOfName("standard"), -1},
      {styles().IndexOfName("Norm"), 2},
      {styles().IndexOfHandle("A1"), 1},
      {styles().IndexOfHandle("a1"), 2},
      {styles().IndexOfHandle("B7"), -1},
      {styles().IndexOfID(1), 1},
      {styles().IndexOfID(9), -1},
  };
  for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].found, rows[i].expected) << i;

  EXPECT_EQ(styles().GetStyle_ByHandle("A1"), first);
  EXPECT_EQ(styles().GetStyle_ByHandle("B7"), nullptr);
  // The empty handle finds the last style without one.
  EXPECT_EQ(styles().GetStyle_ByHandle(""), styles().Get(0));
  // Three styles are in the table, so index 3 is one past the end. Get and Put throw on a bad
  // index here, where the dimension style table answers null or ignores the call.
  EXPECT_THROW((void)styles().Get(3), platform::EArgumentOutOfRangeException);
  EXPECT_THROW(styles().Put(-1, nullptr), platform::EArgumentOutOfRangeException);
}

TEST_F(TextStyleTest, NewStyleTakesTheSmallestFreeId) {
  struct Row {
    std::vector<int32_t> ids;
    int32_t expected;
  };
  // In the last row 0, 1 and 2 are taken in mixed order and 3 is the first gap. Using the number
  // of styles as the next ID would give 4, which is already taken.
  const Row rows[] = {{{}, 0}, {{1, 2}, 0}, {{0, 1}, 2}, {{2, 0, 1, 4}, 3}};
  for (const Row& row : rows) {
    // "Standard" has to go as well, since its ID 0 would spoil the rows that expect 0 to be free.
    styles().Clear(false);
    for (int32_t id : row.ids) add_with_id("s", id);
    EXPECT_EQ(styles().NewStyle("new")->GetID(), row.expected);
  }
}

TEST_F(TextStyleTest, DeletionOfStandardOrCurrentStyleIsRefusedWithWarning) {
  styles().NewStyle("A");
  TCAD_Style* current = styles().NewStyle("Current");
  styles().NewStyle("B");
  document.SetCurrentStyle(current);

  // Index 0 is "Standard" and 2 is the current style; both are refused with a warning. Index 7
  // does not exist and is refused without one, which is why two messages are expected from three
  // calls.
  EXPECT_FALSE(styles().Delete(0));
  EXPECT_FALSE(styles().Delete(2));
  EXPECT_FALSE(styles().Delete(7));
  EXPECT_EQ(TableMessages::texts(),
            (std::vector<std::string>{"Can not delete style", "Can not delete style"}));
  EXPECT_EQ(TableMessages::shown()[0].type, objectlist::mtWarning);
  EXPECT_EQ(TableMessages::shown()[0].buttons, objectlist::mbOK);
  EXPECT_EQ(names(), (std::vector<std::string>{"Standard", "A", "Current", "B"}));

  // "A" is neither "Standard" nor current, so it goes, and the styles behind it move up by one.
  EXPECT_TRUE(styles().Delete(1));
  EXPECT_EQ(names(), (std::vector<std::string>{"Standard", "Current", "B"}));
}

// Both styles have ID 4, with the current one at index 1 and its twin at 2. A check that went by
// ID could land on the twin and let the current style be deleted.
TEST_F(TextStyleTest, CurrentStyleSharingAnIdWithALaterOneIsNotDeleted) {
  TCAD_Style* current = add_with_id("Current", 4);
  add_with_id("Twin", 4);
  document.SetCurrentStyle(current);
  EXPECT_FALSE(styles().Delete(1));
  EXPECT_EQ(names(), (std::vector<std::string>{"Standard", "Current", "Twin"}));
}

// Put takes the old style out of the table while the document still points at it. The current
// pointer has to follow to the new style, or it would refer to one the table no longer holds.
TEST_F(TextStyleTest, ReplacingTheCurrentStyleMovesTheDocumentToTheNewOne) {
  auto replacement = std::make_unique<TCAD_Style>("Neu", &styles());
  TCAD_Style* raw = replacement.get();
  styles().Put(0, std::move(replacement));
  EXPECT_EQ(document.GetCurrentStyle(), raw);
  EXPECT_EQ(styles().Count(), 1);
}

// Every value set here differs from that of a fresh style, so one that assign left out would show
// up. The target is built without a table while the source has one.
TEST_F(TextStyleTest, AssignCopiesEveryValueButTheTable) {
  TCAD_Style source("Schrift", &styles());
  source.SetHandle("2B");
  source.SetID(7);
  source.SetStyleflag(3);
  source.SetHeight(2.5);
  source.SetWidthFactor(0.8);
  source.SetObliqueAngle(15);
  source.SetTextGenerationFlag(2);
  source.SetLastHeight(3.5);
  source.SetPrimaryFontFileName("isocp.shx");
  source.SetBigFontFileName("big.shx");
  TCAD_Style target("x", nullptr);
  target.assign(source);
  EXPECT_EQ(target.GetName(), "Schrift");
  EXPECT_EQ(target.GetHandle(), "2B");
  EXPECT_EQ(target.GetID(), 7);
  EXPECT_EQ(target.GetStyleflag(), 3);
  EXPECT_EQ(target.GetHeight(), 2.5);
  EXPECT_EQ(target.GetWidthFactor(), 0.8);
  EXPECT_EQ(target.GetObliqueAngle(), 15);
  EXPECT_EQ(target.GetTextGenerationFlag(), 2);
  EXPECT_EQ(target.GetLastHeight(), 3.5);
  EXPECT_EQ(target.GetPrimaryFontFileName(), "isocp.shx");
  EXPECT_EQ(target.GetBigFontFileName(), "big.shx");
  // The table stays: a style without one is never reported used.
  EXPECT_FALSE(target.IsStyleUsed());
}

// A text entity refers to its style by name. One entity sits in the current construction and the
// other only in a block, so each style is found by a different part of the search and leaving out
// either part would fail.
TEST_F(TextStyleTest, UsageComesFromTheDrawingAndTheBlocksByName) {
  TCAD_Style* in_tree = styles().NewStyle("InTree");
  TCAD_Style* in_block = styles().NewStyle("InBlock");
  TCAD_Style* unused = styles().NewStyle("Unused");
  add_entity<TextEntity>(*document.GetCurrentConstruction(), "InTree");
  TCAD_Block* block = document.Blockliste->NewItem();
  block->GetEntityList()->AddEntity(new TextEntity(*block->GetEntityList(), "InBlock"));

  EXPECT_TRUE(in_tree->IsStyleUsed());
  EXPECT_TRUE(in_block->IsStyleUsed());
  EXPECT_FALSE(unused->IsStyleUsed());
  EXPECT_FALSE(styles().Get(0)->IsStyleUsed());
  // "InBlock" comes before "InTree" in the alphabet, so the -1 shows that the order is not
  // alphabetical. It agrees with the IDs, which are 1 for "InTree" and 2 for "InBlock".
  EXPECT_EQ(TCAD_StyleComparer().Compare(*in_tree, *in_block), -1);
  EXPECT_EQ(TCAD_StyleComparer().Compare(*in_block, *in_tree), 1);
  EXPECT_EQ(TCAD_StyleComparer().Compare(*in_tree, *in_tree), 0);
}

// ---- dimension styles ----

class DimStyleTest : public ::testing::Test {
 protected:
  DimStyleTest() { document.New(true); }

  TCAD_DimStyleList& dims() { return *document.DimStyles; }
  std::vector<std::string> names() {
    std::vector<std::string> result;
    for (int32_t i = 0; i < dims().Count(); ++i)
      result.push_back(dims().Get(i)->GetDimStyle_Name());
    return result;
  }

  TableMessages messages;
  TCAD_Document document;
};

// Every variable with a default, as a fresh style must have it.
void ExpectDefaults(const TCAD_DimStyle& s, int16_t dimtdec = 2) {
  // Integer and real variables share one table as doubles. The 16-bit values convert without loss,
  // so exact comparison still works.
  struct Number {
    const char* name;
    double value;
    double expected;
  };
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

TEST_F(DimStyleTest, NewDocumentHoldsTheCurrentStandardStyleWithDefaults) {
  ASSERT_EQ(dims().Count(), 1);
  const TCAD_DimStyle* standard = dims().Get(0);
  EXPECT_EQ(standard->GetDimStyle_Name(), "Standard");
  EXPECT_EQ(standard->GetDimStyle_ID(), 0);
  // After the globals' default style ("01") and the standard line types ("2" to "6").
  EXPECT_EQ(standard->GetDimStyle_Handle(), "7");
  ExpectDefaults(*standard);
  EXPECT_EQ(document.GetCurrentDimStyle(), standard);
  // The table counts as changed right after New(true), so tests of the flag have to clear it
  // first.
  EXPECT_TRUE(dims().GetChanged());
  EXPECT_EQ(dims().GetUniObjectID(), -10);
  EXPECT_EQ(standard->GetSavesize(), 256 + 1);

  // Without any style the table still reports a save size of 2, while a single style accounts for
  // 257.
  document.New(false);
  EXPECT_EQ(dims().Count(), 0);
  EXPECT_EQ(document.GetCurrentDimStyle(), nullptr);
  EXPECT_EQ(dims().GetSavesize(), 2);
}

// The style in the globals belongs to no table, which shows in its null parent and its ID of -1.
// Setters normally mark the parent table as changed, so they have to cope with a style that has
// none.
TEST_F(DimStyleTest, TheGlobalsDefaultStyleHasDefaultsButNoTable) {
  const TCAD_DimStyle& fallback = document.Globals->GetDimstyle();
  // The document's variables differ from a fresh style only in the tolerance decimals.
  ExpectDefaults(fallback, 4);
  EXPECT_EQ(fallback.GetDimStyle_Name(), "Standard");
  EXPECT_EQ(fallback.GetDimStyle_Handle(), "01");
  EXPECT_EQ(fallback.GetDimStyle_ID(), -1);
  EXPECT_EQ(fallback.GetParentDimstylelist(), nullptr);
  TCAD_DimStyle loose("Lose");
  EXPECT_EQ(loose.GetDimStyle_Handle(), "");
  loose.SetDIMASZ(5);  // no table to mark: must not crash
  EXPECT_EQ(loose.GetDIMASZ(), 5);
}

// One number and one text are changed to show that New(true) refills both kinds. DIMTDEC must come
// back as 4: filling in only the defaults of a fresh table style would leave it at 2.
TEST_F(DimStyleTest, ANewDocumentGivesTheGlobalsStyleItsValuesBack) {
  document.Globals->GetDimstyle().SetDIMASZ(7);
  document.Globals->GetDimstyle().SetDIMTXSTY("OTHER");
  document.New(true);
  EXPECT_EQ(document.Globals->GetDimstyle().GetDIMASZ(), 2.5);
  EXPECT_EQ(document.Globals->GetDimstyle().GetDIMTXSTY(), "STANDARD");
  EXPECT_EQ(document.Globals->GetDimstyle().GetDIMTDEC(), 4);
}

TEST_F(DimStyleTest, NamesAndHandlesMatchRegardlessOfCase) {
  // A taken name makes NewDimStyle answer -1 and NewDimStyleEx answer null, and nothing is added.
  // On success NewDimStyle answers the index, here 1.
  EXPECT_EQ(dims().NewDimStyle("standard"), -1);
  EXPECT_EQ(dims().NewDimStyleEx("STANDARD"), nullptr);
  EXPECT_EQ(dims().NewDimStyle("Bemaßung"), 1);
  TCAD_DimStyle* bem = dims().Get(1);
  bem->SetDimStyle_Handle("3af");
  struct Row {
    int32_t found;
    int32_t expected;
  };
  // Handles match as a whole, so "77" does not find "7". In "BEMAßUNG" only the plain letters
  // change case and the ß stays as it is. Create_Or_Find_DimStyle finds that style at 1 instead of
  // adding another.
  const Row rows[] = {
      {dims().IndexOfName("STANDARD"), 0},
      {dims().IndexOfName("bemaßung"), 1},
      {dims().IndexOfName("none"), -1},
      {dims().IndexOfHandle("3AF"), 1},
      {dims().IndexOfHandle("7"), 0},
      {dims().IndexOfHandle("77"), -1},
      {dims().IndexOfID(1), 1},
      {dims().IndexOfID(5), -1},
      {dims().Create_Or_Find_DimStyle("BEMAßUNG"), 1},
  };
  for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].found, rows[i].expected) << i;
  EXPECT_EQ(dims().GetDimStyle_ByHandle("3AF"), bem);
  EXPECT_EQ(dims().GetDimStyle_ByID(1), bem);
  EXPECT_EQ(dims().GetDimStyle("standard"), dims().Get(0));
  EXPECT_EQ(dims().GetDimStyle_ByName("x"), nullptr);
  // The answer is the name as stored, not in the spelling of the query. An unknown ID gives an
  // empty name, so a caller cannot expect an error.
  EXPECT_EQ(dims().GetDimStyleNameByHandle("3aF"), "Bemaßung");
  EXPECT_EQ(dims().GetDimStyleNameByID(9), "");
  EXPECT_EQ(dims().GetDimStyleHandleByName("Standard"), "7");
  EXPECT_EQ(dims().Get(-1), nullptr);
  EXPECT_EQ(dims().Get(2), nullptr);
}

TEST_F(DimStyleTest, DeletionRefusesStandardCurrentAndBadIndexWithoutDialog) {
  dims().NewDimStyle("A");
  dims().NewDimStyle("B");
  TCAD_DimStyle* current = dims().NewDimStyleEx("Current");
  document.SetCurrentDimStyle(current);

  // The table holds "Standard", "A", "B" and "Current" at 0 to 3. The first two calls hit the
  // protected styles and the other two lie outside the table; all four answer false and show no
  // message.
  EXPECT_FALSE(dims().Delete(0));
  EXPECT_FALSE(dims().Delete(3));
  EXPECT_FALSE(dims().Delete(5));
  EXPECT_FALSE(dims().Delete(-1));
  EXPECT_TRUE(TableMessages::shown().empty());
  EXPECT_EQ(dims().Count(), 4);

  // Adding the styles has already marked the table, so the flag is cleared to show that Delete
  // sets it by itself.
  dims().SetChanged(false);
  EXPECT_TRUE(dims().Delete(1));
  EXPECT_TRUE(dims().GetChanged());
  EXPECT_EQ(names(), (std::vector<std::string>{"Standard", "B", "Current"}));
  // Remove answers the index where it found the name, ignoring case, and -1 when there is none.
  // For "STANDARD" it answers 0 although the style stays, so the result does not tell whether
  // anything was deleted.
  EXPECT_EQ(dims().Remove("b"), 1);
  EXPECT_EQ(dims().Remove("none"), -1);
  EXPECT_EQ(dims().Remove("STANDARD"), 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"Standard", "Current"}));
}

TEST_F(DimStyleTest, SettersMarkTheTableOnlyOnRealChanges) {
  TCAD_DimStyle* standard = dims().Get(0);
  dims().SetChanged(false);
  dims().SetStatus_Changed(false);
  // These are the default values already in the style, so writing them again is no change and must
  // leave the table unmarked.
  standard->SetDIMASZ(2.5);
  standard->SetDIMBLK("00");
  EXPECT_FALSE(dims().GetChanged());
  standard->SetDIMTXT(3.5);
  EXPECT_TRUE(dims().GetChanged());
  EXPECT_TRUE(dims().GetStatus_Changed());
  dims().SetChanged(false);
  EXPECT_TRUE(dims().GetStatus_Changed());  // clearing Changed leaves the status bit
  // DIMTXT goes from 3.5 back to 2.5 here, yet the table stays unmarked: unlike the setters,
  // FillWithDefault does not report to it. A caller who needs the mark has to set it.
  standard->FillWithDefault();
  EXPECT_FALSE(dims().GetChanged());
  EXPECT_EQ(standard->GetDIMTXT(), 2.5);
  dims().SetStatus_Deleted(true);
  EXPECT_TRUE(dims().GetStatus_Deleted());
}

TEST_F(DimStyleTest, AddAndAssignCopyVariablesNameAndHandle) {
  TCAD_DimStyle source("Eigen");
  source.SetDimStyle_Handle("AB");
  source.SetDIMASZ(4);
  source.SetDIMBLK("Pfeil");
  source.SetDIMFIT(3);
  // Add stores a copy and leaves the source with the caller. The copy gets an ID from the table,
  // here 1, but keeps the source's handle. A second Add of the same source meets a taken name and
  // answers -1.
  const int32_t index = dims().Add(source);
  ASSERT_EQ(index, 1);
  const TCAD_DimStyle* added = dims().Get(1);
  EXPECT_NE(added, &source);
  EXPECT_EQ(added->GetDimStyle_ID(), 1);
  EXPECT_EQ(added->GetDimStyle_Handle(), "AB");
  EXPECT_EQ(added->GetDIMASZ(), 4);
  EXPECT_EQ(added->GetDIMBLK(), "Pfeil");
  EXPECT_EQ(added->GetDIMFIT(), 3);
  EXPECT_EQ(dims().Add(source), -1);

  // Two names equal but for case: the copy keeps the first and a matching count.
  dims().NewDimStyle("Zwei");
  // Rename accepts a name that is already taken, which is how the table comes to hold "Eigen" at 1
  // and "EIGEN" at 2. Assign then copies two of the three styles.
  dims().Rename(*dims().Get(2), "EIGEN");
  dims().SetDimStylelistflag(6);
  TCAD_Document other;
  // New(false) leaves the other table empty, so both styles counted below come from Assign.
  other.New(false);
  other.DimStyles->Assign(dims());
  EXPECT_EQ(other.DimStyles->Count(), 2);
  EXPECT_EQ(other.DimStyles->Get(1)->GetDIMASZ(), 4);
  EXPECT_EQ(other.DimStyles->Get(1)->GetDimStyle_Handle(), "AB");
  EXPECT_EQ(other.DimStyles->GetDimStylelistflag(), 6);
  EXPECT_TRUE(other.DimStyles->GetChanged());
}

// As with text styles, the document's current pointer has to move on when its style is replaced.
// An index past the end changes nothing here.
TEST_F(DimStyleTest, ReplacingTheCurrentStyleMovesTheDocumentToTheNewOne) {
  auto replacement = std::make_unique<TCAD_DimStyle>("Neu", &dims());
  TCAD_DimStyle* raw = replacement.get();
  dims().Put(0, std::move(replacement));
  EXPECT_EQ(document.GetCurrentDimStyle(), raw);
  dims().Put(4, std::make_unique<TCAD_DimStyle>("Weg"));  // ignored, freed
  EXPECT_EQ(dims().Count(), 1);
}

TEST_F(DimStyleTest, UsageComesFromTheDrawingAndTheBlocksByHandle) {
  TCAD_DimStyle* in_tree = dims().NewDimStyleEx("InTree");
  TCAD_DimStyle* in_block = dims().NewDimStyleEx("InBlock");
  TCAD_DimStyle* unused = dims().NewDimStyleEx("Unused");
  // A dimension refers to its style by handle. The test therefore relies on NewDimStyleEx giving
  // every style a handle of its own: if "Unused" shared one with the others, it would count as
  // used too.
  add_entity<DimensionEntity>(*document.GetCurrentConstruction(), in_tree->GetDimStyle_Handle());
  TCAD_Block* block = document.Blockliste->NewItem();
  // This dimension is in the block's list only, so "InBlock" is found only if the blocks are
  // searched as well as the drawing tree.
  block->GetEntityList()->AddEntity(
      new DimensionEntity(*block->GetEntityList(), in_block->GetDimStyle_Handle()));

  EXPECT_TRUE(dims().Get(0)->IsDimStyleUsed());  // "Standard" in a drawing without dimensions
  EXPECT_TRUE(in_tree->IsDimStyleUsed());
  EXPECT_TRUE(in_block->IsDimStyleUsed());
  EXPECT_FALSE(unused->IsDimStyleUsed());
}

}  // namespace
}  // namespace cad
