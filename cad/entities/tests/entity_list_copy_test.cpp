/*
 * Checks how one entity list takes over the contents of another, through assign, CopyEntityList
 * and CopyItem. The source lies on a second document and has different settings, so each test can
 * tell what was taken over and what was kept. Assign replaces the entities and settings, while
 * CopyEntityList appends. Entities the factory can make are copied deeply under new handles;
 * others are refused with an exception that leaves the target as it was. Two counters fed by the
 * target's callbacks show how often a change was announced.
 */
#include <gtest/gtest.h>

#include "cad/entities/entity_list.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/tests/entity_list_doubles.h"

namespace cad {
namespace {

using test_support::FakeDocument;
using test_support::RecordingEntity;

// A list that copies, with its own settings, and a source list on another document.
class EntityListCopyTest : public ::testing::Test {
 protected:
  EntityListCopyTest() {
    target.SetOnChange([this](TObject*) { ++changes; });
    target.SetOnDataChange([this](TObject*) { ++data_changes; });
    target.SetListFlag(4);
    source.SetListFlag(1);
    source.SetBlockColInx(7);
    source.SetDrawStyle(sdHighlighted);
  }

  FakeDocument target_document;
  FakeDocument source_document;
  TCAD_EntityList target{&target_document, eltStandard};
  // Its type differs from the target's, so a test can see that assign does not carry the type
  // over.
  TCAD_EntityList source{&source_document, eltBlock};
  int changes = 0;
  int data_changes = 0;
};

TEST_F(EntityListCopyTest, AssignFromAnEmptySourceTakesOverItsSettings) {
  target.AddEntity(new RecordingEntity(target, "held"));  // freed, not leaked
  // Cleared after the setup, so the counts cover the assign call alone.
  changes = data_changes = 0;
  target.assign(&source);
  EXPECT_EQ(target.Count(), 0);
  EXPECT_EQ(target.GetDocument(), &source_document);
  EXPECT_EQ(target.GetDrawStyle(), sdHighlighted);
  EXPECT_EQ(target.GetBlockColInx(), 7);
  EXPECT_EQ(target.GetListFlag(), 1);
  EXPECT_EQ(target.GetListType(), eltStandard);  // not taken over
  // Emptying the list and taking over the settings are announced together, once per callback.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(data_changes, 1);
}

TEST_F(EntityListCopyTest, AssignFromNothingEmptiesAndNotifies) {
  target.AddEntity(new RecordingEntity(target, "held"));
  changes = data_changes = 0;
  // A null source still frees the entities and notifies, but there are no settings to take over,
  // so document and flag stay the target's own.
  target.assign(nullptr);
  EXPECT_EQ(target.Count(), 0);
  EXPECT_EQ(target.GetDocument(), &target_document);
  EXPECT_EQ(target.GetListFlag(), 4);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(data_changes, 1);
}

TEST_F(EntityListCopyTest, AssignToItselfKeepsTheEntities) {
  auto* held = new RecordingEntity(target, "held");
  target.AddEntity(held);
  // An assign that emptied the target before reading the source would lose everything here, since
  // both are the same list.
  target.assign(&target);
  ASSERT_EQ(target.Count(), 1);
  EXPECT_EQ(target.GetItem(0), held);
}

// A kind that neither the factory makes nor takes over another's data (a dimension) cannot be
// copied: the copy operations refuse it before they change anything.
TEST_F(EntityListCopyTest, UncopyableKindsAreRefusedWithTheListUnchanged) {
  // This entity must survive: it would be gone if assign cleared the list before checking whether
  // the source can be copied.
  auto* held = new RecordingEntity(target, "held");
  target.AddEntity(held);
  source.AddEntity(new RecordingEntity(source, "dimension", 27));
  changes = data_changes = 0;

  EXPECT_THROW(target.assign(&source), EEntityCopyError);
  EXPECT_THROW(target.CopyEntityList(&source), EEntityCopyError);
  try {
    target.CopyItem(source.GetItem(0));
    FAIL() << "copied a kind the factory does not make";
  } catch (const EEntityCopyError& error) {
    EXPECT_STREQ(error.what(), "An entity of kind 27 cannot be copied");
  }
  ASSERT_EQ(target.Count(), 1);
  EXPECT_EQ(target.GetItem(0), held);
  EXPECT_EQ(target.GetDocument(), &target_document);
  EXPECT_EQ(target.GetListFlag(), 4);
  EXPECT_EQ(changes + data_changes, 0);
  EXPECT_EQ(target.GetAccessflag(), 0);
}

// Lightweight polylines are made by the factory, so lists of them copy entity by entity.
TEST_F(EntityListCopyTest, ListsOfPolylinesCopyEveryEntityDeeply) {
  const TPointList square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  TLWPolyline_* plate = source.AddLWPolyLine(1, 1, 0, ZAxis3D, 2, square, {}, 1, 0, 0);
  plate->SetOCFlag(7);
  plate->SetSegments(40);
  TLWPolyline_* arc =
      source.AddLWPolyLine(3, 2, 1, {0, 0, -1}, 0, {{0, 0, 0}, {4, 0, 0}}, {1}, 0, 5, 0.5);
  // Assign drops this entity, leaving the 2 copies; the append then adds 2 more, which makes 4.
  // The rows share one target, so their order matters.
  target.AddEntity(new RecordingEntity(target, "held"));

  struct Row {
    const char* name;
    void (*copy)(TCAD_EntityList& target, const TCAD_EntityList& source);
    int32_t count;  // entities afterwards
  };
  const Row rows[] = {
      {"assign", [](TCAD_EntityList& t, const TCAD_EntityList& s) { t.assign(&s); }, 2},
      {"CopyEntityList appends",
       [](TCAD_EntityList& t, const TCAD_EntityList& s) { t.CopyEntityList(&s); }, 4},
  };
  for (const Row& r : rows) {
    r.copy(target, source);
    ASSERT_EQ(target.Count(), r.count) << r.name;
    for (int32_t i = 0; i < 2; ++i) {
      auto* original = dynamic_cast<TLWPolyline_*>(source.GetItem(i));
      // The newest copies are the last two entities. After the append, 4 - 2 + i addresses items 2
      // and 3.
      auto* copy = dynamic_cast<TLWPolyline_*>(target.GetItem(r.count - 2 + i));
      ASSERT_NE(copy, nullptr) << r.name;
      EXPECT_NE(copy, original);
      EXPECT_NE(copy->GetEntityhandle(), original->GetEntityhandle()) << r.name;
      EXPECT_EQ(copy->GetParentEntityList(), &target);
      EXPECT_EQ(copy->GetFlag70(), original->GetFlag70());
      EXPECT_EQ(copy->GetFlag38(), original->GetFlag38());
      EXPECT_EQ(copy->GetFlag43(), original->GetFlag43());
      EXPECT_EQ(copy->GetSegments(), original->GetSegments());
      EXPECT_EQ(copy->GetThickness(), original->GetThickness());
      EXPECT_EQ(copy->GetOCFlag(), original->GetOCFlag());
      EXPECT_EQ(copy->GetVisibility(), original->GetVisibility());
      EXPECT_EQ(copy->GetExtrusion(), original->GetExtrusion());
      EXPECT_EQ(copy->GetVirtualPoints().Count(), original->GetVirtualPoints().Count());
      ASSERT_EQ(copy->GetVertexList().Count(), original->GetVertexList().Count());
      // Moving the copy's first vertex must not move the original's. Both source polylines start
      // at the origin, so one comparison serves for each.
      copy->GetVertexList().GetItem(0)->FP = {-9, -9, 0};
      EXPECT_EQ(original->GetVertexList().GetItem(0)->FP, ZeroPoint3D) << r.name;
    }
  }
  EXPECT_EQ(plate->GetSegments(), 40);
  EXPECT_EQ(arc->GetVertexList().GetItem(0)->FBulge, 1);
  EXPECT_EQ(target.GetAccessflag(), 0);
}

TEST_F(EntityListCopyTest, CopiesOfNothing) {
  EXPECT_EQ(target.CopyItem(nullptr), nullptr);
  // Null and an empty list differ: null leaves the document alone, whereas an empty source
  // replaces it.
  target.CopyEntityList(nullptr);
  EXPECT_EQ(target.GetDocument(), &target_document);
  target.CopyEntityList(&source);  // empty: takes over the document only
  EXPECT_EQ(target.GetDocument(), &source_document);
  EXPECT_EQ(target.Count(), 0);
}

}  // namespace
}  // namespace cad
