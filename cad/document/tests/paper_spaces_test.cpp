/*
 * Checks paper spaces, first one alone, then the list that owns them, then that list inside a
 * document. Entities and paper spaces are built through small helpers, and a recorder hooked to
 * the change event collects the sender of each notification, so the tests can tell whether
 * something fired and also who fired. Many checks compare pointers rather than values, because
 * keeping or replacing an object is part of the behaviour under test. The recorder is reset, or
 * hooked up late, after setup so that only the tested call is counted. Failing copies must leave
 * the target untouched, and a document must not keep a freed paper space as its current space.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/tests/change_recorder.h"
#include "cad/entities/tests/entity_list_doubles.h"

namespace cad {
namespace {

using test_support::ChangeRecorder;
using test_support::RecordingEntity;

// An entity the factory cannot make again, so no list holding it can be copied.
constexpr uint8_t kUncopyableKind = 27;

// Puts a new entity into the paper space's own list and returns the raw pointer, which the tests
// use for identity checks and do not delete. Passing kUncopyableKind makes any later copy of that
// list fail.
RecordingEntity* add_entity(TCAD_PaperSpace& paper_space, const std::string& handle,
                            uint8_t kind = 3) {
  TCAD_EntityList& list = paper_space.GetEntityList();
  auto* entity = new RecordingEntity(list, handle, kind, 0, true, handle);
  list.AddEntity(entity);
  return entity;
}

TEST(TCAD_PaperSpace, StartsWithAnEmptyStandardListAndAHalfTurnAboutX) {
  TCAD_Document document;
  TCAD_PaperSpace paper_space(&document);
  EXPECT_EQ(paper_space.GetEntityList().Count(), 0);
  EXPECT_EQ(paper_space.GetEntityList().GetListType(), eltStandard);
  EXPECT_EQ(paper_space.GetEntityList().GetDocument(), &document);
  struct Case {
    TPoint3D in, out;
  };
  // A half turn about X keeps x and negates y and z, so (1, 2, 3) becomes (1, -2, -3), while the
  // origin stays where it is.
  for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{1, 2, 3}, {1, -2, -3}},
                        Case{{-4, 0.5, -6}, {-4, -0.5, 6}}}) {
    EXPECT_EQ(TransformPoint3D(c.in, paper_space.GetOCS()), c.out);
  }
  // The box starts inside out, with the maximum at the lowest coordinate and the minimum at the
  // highest, so that the first measured point replaces both. With no entity the call returns
  // false.
  TPoint3D emax(CADMinCoord, CADMinCoord, CADMinCoord);
  TPoint3D emin(CADMaxCoord, CADMaxCoord, CADMaxCoord);
  EXPECT_FALSE(paper_space.max_min_extents(emax, emin)) << "nothing to measure";
}

TEST(TCAD_PaperSpace, FindsAndMeasuresItsEntities) {
  TCAD_PaperSpace paper_space(nullptr);
  RecordingEntity* entity = add_entity(paper_space, "2A");
  entity->offset = {1, 2, 3};
  EXPECT_EQ(paper_space.GetEntityByHandle("2A"), entity);
  EXPECT_EQ(paper_space.GetEntityByHandle("2a"), nullptr) << "handles compare exactly";
  TPoint3D emax(CADMinCoord, CADMinCoord, CADMinCoord);
  TPoint3D emin(CADMaxCoord, CADMaxCoord, CADMaxCoord);
  ASSERT_TRUE(paper_space.max_min_extents(emax, emin));
  // The recording entity measures as a unit cube at its offset: (1, 2, 3) gives a box from there
  // to (2, 3, 4).
  EXPECT_EQ(emin, TPoint3D(1, 2, 3));
  EXPECT_EQ(emax, TPoint3D(2, 3, 4));
}

TEST(TCAD_PaperSpace, SettingTheEntityListCopiesIntoTheOwnList) {
  TCAD_PaperSpace paper_space(nullptr);
  // The address is kept to show that setting a list replaces the contents only. References
  // obtained earlier from GetEntityList stay valid.
  TCAD_EntityList* own = &paper_space.GetEntityList();
  add_entity(paper_space, "1");
  paper_space.SetEntityList(nullptr);
  EXPECT_EQ(paper_space.GetEntityList().Count(), 1) << "null is ignored";

  // Unlike null, an empty list is a real source: copying it removes the entity added above.
  TCAD_EntityList empty(nullptr, eltBlock);
  paper_space.SetEntityList(&empty);
  EXPECT_EQ(&paper_space.GetEntityList(), own);
  EXPECT_EQ(paper_space.GetEntityList().Count(), 0);
}

// A copy that fails changes nothing: neither the values nor the entities.
TEST(TCAD_PaperSpace, AnAssignThatCannotCopyTheEntitiesLeavesThePaperSpaceAsItWas) {
  TCAD_PaperSpace source(nullptr);
  source.SetName("Quelle");
  add_entity(source, "9", kUncopyableKind);
  TCAD_PaperSpace target(nullptr);
  target.SetName("Ziel");
  // The pointer is compared after the failed copy. An equal entity made anew would not do; the
  // very same object has to survive.
  RecordingEntity* kept = add_entity(target, "1");
  ChangeRecorder changes;
  // Hooked up after the target is filled, so the zero expected below speaks for assign alone.
  target.SetOnChange(changes.Handler());

  EXPECT_THROW(target.assign(source), EEntityCopyError);
  EXPECT_EQ(target.GetName(), "Ziel");
  ASSERT_EQ(target.GetEntityList().Count(), 1);
  EXPECT_EQ(target.GetEntityList().GetItem(0), kept);
  EXPECT_EQ(changes.Count(), 0u);
}

// Fixture with an empty table that belongs to no document and a recorder on its change event.
// Tests that need contents call fill first and then start from a recorder with no entries.
class PaperSpaceListTest : public ::testing::Test {
 protected:
  PaperSpaceListTest() { table.SetOnChange(changes.Handler()); }
  // Appends named paper spaces with the handles "H0", "H1", ... without firing.
  void fill(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      // Count must already include the new paper space: the first one makes it 1 and gets "H0".
      // This relies on the call left of the arrow being evaluated before the argument, which C++17
      // guarantees.
      table.NewPaperSpace(name)->SetPaperSpaceHandle("H" + std::to_string(table.Count() - 1));
    }
    // Drops whatever setup reported, so later counts cover the test's own calls only.
    changes.Reset();
  }
  TCAD_PaperSpaceList table{nullptr};
  ChangeRecorder changes;
};

TEST_F(PaperSpaceListTest, StartsEmptyWithItsBookkeepingValues) {
  EXPECT_EQ(table.Count(), 0);
  // An index outside the table yields null rather than an exception.
  EXPECT_EQ(table.Get(0), nullptr);
  EXPECT_EQ(table.GetUniObjectID(), -6);
  EXPECT_EQ(table.GetSecurityValue(), 2147483647);
  EXPECT_EQ(table.GetServerinfo(), objectlist::siNone);
  EXPECT_EQ(table.GetSortOrder(), 0);
  EXPECT_EQ(table.GetUpdateNr(), 0);
  EXPECT_FALSE(table.GetStatus_Changed());
  EXPECT_FALSE(table.GetStatus_Deleted());
}

TEST_F(PaperSpaceListTest, WaysOfAddingAndWhichOfThemFireTheTablesChange) {
  TCAD_PaperSpace* made = table.NewPaperSpace("Blatt 1");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), "Blatt 1");
  EXPECT_EQ(changes.Count(), 0u) << "NewPaperSpace does not fire";

  // Null is refused with -1, and the table neither grows nor fires.
  EXPECT_EQ(table.Add(nullptr), -1);
  EXPECT_EQ(changes.Count(), 0u);
  auto owned = std::make_unique<TCAD_PaperSpace>(nullptr);
  TCAD_PaperSpace* added = owned.get();
  // The result is the index of the new entry: "Blatt 1" holds 0, so this one gets 1.
  EXPECT_EQ(table.Add(std::move(owned)), 1);
  EXPECT_EQ(changes.senders, std::vector<TObject*>{&table}) << "Add fires";

  changes.Reset();
  // The search ignores case, so this finds "Blatt 1" at index 0. The next name is unknown, so it
  // is appended at index 2 and the table fires.
  EXPECT_EQ(table.Create_Or_Find_PaperSpace("BLATT 1"), 0);
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(changes.Count(), 0u) << "found: nothing made";
  EXPECT_EQ(table.Create_Or_Find_PaperSpace("Blatt 2"), 2);
  EXPECT_EQ(table.Get(2)->GetName(), "Blatt 2");
  EXPECT_EQ(changes.senders, std::vector<TObject*>{&table});

  // Every way wires the paper space to the table.
  for (TCAD_PaperSpace* paper_space : {made, added, table.Get(2)}) {
    changes.Reset();
    paper_space->SetFlag(5);
    // A change inside a paper space reaches the table's handler with the paper space as sender,
    // not the table.
    EXPECT_EQ(changes.senders, std::vector<TObject*>{paper_space});
  }
}

TEST_F(PaperSpaceListTest, LookupsByNameIgnoreCaseByHandleDoNot) {
  // The first and third names differ in case only. A name lookup returns the first match, so
  // "BLATT" gives 0 and never 2.
  fill({"Blatt", "Plan", "blatt"});
  struct Case {
    const char* key;
    int32_t by_name;
    int32_t by_handle;
  };
  for (const Case& c : {Case{"BLATT", 0, -1}, Case{"plan", 1, -1}, Case{"H1", -1, 1},
                        Case{"h1", -1, -1}, Case{"Schnitt", -1, -1}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(table.IndexOfName(c.key), c.by_name);
    EXPECT_EQ(table.IndexOfHandle(c.key), c.by_handle);
    // On a miss the expected index is -1, so the pointer lookup has to agree with Get(-1).
    EXPECT_EQ(table.GetPaperSpace(c.key), table.Get(c.by_name));
    EXPECT_EQ(table.GetPaperSpace_ByHandle(c.key), table.Get(c.by_handle));
  }
}

TEST_F(PaperSpaceListTest, EntitiesAreFoundAcrossThePaperSpacesInOrder) {
  EXPECT_EQ(table.GetEntityByHandle("2A"), nullptr) << "no paper spaces";
  fill({"A", "B"});
  RecordingEntity* first = add_entity(*table.Get(0), "2A");
  // Both paper spaces hold a "2A". The lower index wins until that paper space is deleted, and
  // then the twin is found.
  RecordingEntity* second_twin = add_entity(*table.Get(1), "2A");
  RecordingEntity* second_only = add_entity(*table.Get(1), "2B");
  EXPECT_EQ(table.GetEntityByHandle("2A"), first);
  EXPECT_EQ(table.GetEntityByHandle("2B"), second_only);
  EXPECT_EQ(table.GetEntityByHandle("2C"), nullptr);
  table.Delete(0);
  EXPECT_EQ(table.GetEntityByHandle("2A"), second_twin);
}

TEST_F(PaperSpaceListTest, DeleteRemoveAndClear) {
  fill({"A", "B", "C"});
  EXPECT_FALSE(table.Delete(1)) << "false although it deleted";
  EXPECT_EQ(table.Count(), 2);
  // Later entries move down: "C" goes from index 2 to 1, which makes index 2 invalid for the next
  // call.
  EXPECT_EQ(table.Get(1)->GetName(), "C");
  // An invalid index also returns false, so the result cannot tell success from failure; only
  // Count shows it.
  EXPECT_FALSE(table.Delete(2));
  EXPECT_FALSE(table.Delete(-1));
  EXPECT_EQ(table.Count(), 2);

  // Remove searches without regard to case and returns the index the entry had, or -1 when there
  // is none.
  EXPECT_EQ(table.Remove("c"), 1);
  EXPECT_EQ(table.Remove("C"), -1);
  EXPECT_EQ(table.Count(), 1);
  EXPECT_EQ(changes.Count(), 0u) << "deleting does not fire";

  table.Clear();
  EXPECT_EQ(table.Count(), 0);
  // The recorder was not reset since fill, so the single entry also shows that the deletions above
  // stayed silent.
  EXPECT_EQ(changes.senders, std::vector<TObject*>{&table});
}

TEST_F(PaperSpaceListTest, PutReplacesAValidIndexOnly) {
  fill({"A"});
  TCAD_PaperSpace* before = table.Get(0);
  // Index 1 equals Count here, and Put does not append. A negative index and a null paper space
  // are ignored as well, all without firing.
  table.Put(1, std::make_unique<TCAD_PaperSpace>(nullptr));
  table.Put(-1, std::make_unique<TCAD_PaperSpace>(nullptr));
  table.Put(0, nullptr);
  EXPECT_EQ(table.Get(0), before);
  EXPECT_EQ(changes.Count(), 0u);

  auto owned = std::make_unique<TCAD_PaperSpace>(nullptr);
  TCAD_PaperSpace* replacement = owned.get();
  table.Put(0, std::move(owned));
  EXPECT_EQ(table.Get(0), replacement);
  EXPECT_EQ(changes.senders, std::vector<TObject*>{&table});
  replacement->SetName("B");
  // The replacement is wired to the table like an added paper space, so its own change is reported
  // too.
  EXPECT_EQ(changes.senders.back(), replacement);
}

TEST_F(PaperSpaceListTest, AssignCopiesThePaperSpacesAndTheBookkeeping) {
  TCAD_Document other_document;
  TCAD_PaperSpaceList other(&other_document);
  TCAD_PaperSpace* original = other.NewPaperSpace("Blatt");
  original->SetPaperSpaceHandle("4D");
  original->SetBasePoint({1, 2, 3});
  original->SetLayoutObjHandle("5E");
  other.NewPaperSpace("Plan");
  // These values differ from the ones a new table starts with, so each comparison below proves a
  // real copy.
  other.SetUniObjectID(-60);
  other.SetLastUpdate(45000.5);
  other.SetUpdateNr(7);
  other.SetServerinfo(objectlist::siPrivateChanged);
  other.SetSecurityValue(3);
  other.SetSortOrder(9);
  other.SetStatus_Changed(true);
  fill({"alt"});

  table.Assign(other);
  ASSERT_EQ(table.Count(), 2);
  const TCAD_PaperSpace& copy = *table.Get(0);
  EXPECT_NE(&copy, original);
  EXPECT_EQ(copy.GetName(), "Blatt");
  EXPECT_EQ(copy.GetPaperSpaceHandle(), "4D");
  EXPECT_EQ(copy.GetBasePoint(), TPoint3D(1, 2, 3));
  EXPECT_EQ(copy.GetLayoutObjHandle(), "5E");
  // The copied entity lists belong to the source's document, which the table itself takes over as
  // well.
  EXPECT_EQ(copy.GetEntityList().GetDocument(), &other_document);
  EXPECT_EQ(table.Get(1)->GetName(), "Plan");
  EXPECT_EQ(table.GetDocument(), &other_document);
  EXPECT_EQ(table.GetUniObjectID(), -60);
  EXPECT_EQ(table.GetLastUpdate(), 45000.5);
  EXPECT_EQ(table.GetUpdateNr(), 7);
  EXPECT_EQ(table.GetServerinfo(), objectlist::siPrivateChanged);
  EXPECT_EQ(table.GetSecurityValue(), 3);
  EXPECT_EQ(table.GetSortOrder(), 9);
  EXPECT_TRUE(table.GetStatus_Changed());
  EXPECT_FALSE(table.GetStatus_Deleted());
  // The table reports first, then each copied paper space in index order.
  EXPECT_EQ(changes.senders, (std::vector<TObject*>{&table, table.Get(0), table.Get(1)}));

  changes.Reset();
  table.Get(1)->SetFlag(1);
  EXPECT_EQ(changes.senders, std::vector<TObject*>{table.Get(1)}) << "copies report here";
  other.Clear();
  EXPECT_EQ(table.Count(), 2) << "the copies are the table's own";
}

TEST_F(PaperSpaceListTest, AnAssignThatCannotCopyLeavesTheTableAsItWas) {
  fill({"bleibt"});
  TCAD_PaperSpace* kept = table.Get(0);
  TCAD_PaperSpaceList other(nullptr);
  other.NewPaperSpace("gut");
  // The copyable paper space comes first, so the failure strikes when part of the work may be
  // done. Nothing of it may show in the target.
  add_entity(*other.NewPaperSpace("schlecht"), "1", kUncopyableKind);
  other.SetUniObjectID(-61);

  EXPECT_THROW(table.Assign(other), EEntityCopyError);
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.Get(0), kept);
  // Still the starting value, not the source's -61: the bookkeeping is not taken over before the
  // copy succeeds.
  EXPECT_EQ(table.GetUniObjectID(), -6);
  EXPECT_EQ(changes.Count(), 0u);
}

TEST_F(PaperSpaceListTest, AssigningTheTableItselfKeepsItsPaperSpaces) {
  fill({"A", "B"});
  TCAD_PaperSpace* first = table.Get(0);
  // Clearing the target before copying would destroy the source here, so the same objects must
  // remain and nothing fires.
  table.Assign(table);
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Get(0), first);
  EXPECT_EQ(changes.Count(), 0u);
}

TEST(PaperSpaceListStatus, TheTwoStatusBitsAreIndependent) {
  TCAD_PaperSpaceList table(nullptr);
  table.SetStatus_Deleted(true);
  EXPECT_TRUE(table.GetStatus_Deleted());
  EXPECT_FALSE(table.GetStatus_Changed());
  // One bit is set while the other is on, then the other is cleared, so a setter that overwrote
  // the whole status would be caught.
  table.SetStatus_Changed(true);
  table.SetStatus_Deleted(false);
  EXPECT_TRUE(table.GetStatus_Changed());
  EXPECT_FALSE(table.GetStatus_Deleted());
}

// A paper space that is the document's current space and is freed by its table leaves the
// document on its standard model space, never on the freed sheet.
TEST(PaperSpacesOfADocument, FreeingTheCurrentPaperSpaceReturnsToTheModelSpace) {
  struct Case {
    const char* how;
    void (*free)(TCAD_PaperSpaceList&);
  };
  // Each entry frees the paper space at index 0 in a different way. The lambdas capture nothing
  // and so convert to plain function pointers. Assign copies an empty temporary table of the same
  // document, which removes everything.
  const Case cases[] = {
      {"Delete", [](TCAD_PaperSpaceList& t) { t.Delete(0); }},
      {"Remove", [](TCAD_PaperSpaceList& t) { t.Remove("Blatt"); }},
      {"Clear", [](TCAD_PaperSpaceList& t) { t.Clear(); }},
      {"Put", [](TCAD_PaperSpaceList& t) { t.Put(0, std::make_unique<TCAD_PaperSpace>(nullptr)); }},
      {"Assign", [](TCAD_PaperSpaceList& t) { t.Assign(TCAD_PaperSpaceList(t.GetDocument())); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TCAD_Document document;
    document.New(true);
    TCAD_PaperSpaceList& table = document.GetPaperSpaces();
    document.SetCurrentSpace(table.NewPaperSpace("Blatt"));
    // A second paper space follows the current one, so the document could wrongly move on to a
    // neighbour instead of the model space.
    table.NewPaperSpace("Plan");
    c.free(table);
    EXPECT_EQ(document.GetCurrentSpace(), document.GetModelSpaces().Get(0));
  }
}

TEST(PaperSpacesOfADocument, FreeingAnotherPaperSpaceKeepsTheCurrentOne) {
  TCAD_Document document;
  document.New(true);
  TCAD_PaperSpaceList& table = document.GetPaperSpaces();
  table.NewPaperSpace("Blatt");
  TCAD_PaperSpace* current = table.NewPaperSpace("Plan");
  document.SetCurrentSpace(current);
  // The current paper space moves from index 1 to 0. The document must go on naming the same
  // object, whatever its index.
  table.Delete(0);
  EXPECT_EQ(document.GetCurrentSpace(), current);
}

TEST(PaperSpacesOfADocument, NewRemovesEveryPaperSpace) {
  TCAD_Document document;
  document.New(true);
  add_entity(*document.GetPaperSpaces().NewPaperSpace("Blatt"), "2F");
  document.SetCurrentSpace(document.GetPaperSpaces().Get(0));
  // The second call meets a current paper space with an entity in it. It has to empty the table
  // and also move the current space to the new first model space.
  document.New(true);
  EXPECT_EQ(document.GetPaperSpaces().Count(), 0);
  EXPECT_EQ(document.GetCurrentSpace(), document.GetModelSpaces().Get(0));
}

}  // namespace
}  // namespace cad
