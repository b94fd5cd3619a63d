// The insert without drawing: its matrix, the block it finds, extents, hit tests and snaps of
// its cells, copies and its XML form.

#include "cad/entities/blocks/insert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/points/point_entity.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/entity_test_support.h"
#include "cad/entities/tests/xml_fuzz_support.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/xml/xml_document.h"

namespace cad {
namespace {

using test_support::FakeDocument;
using test_support::plan_pixel;
using test_support::RecordingEntity;
using test_support::saved_text;

constexpr double kQuarter = std::numbers::pi / 2;

// Compares within a tolerance because a turn by pi/2 is not exact in floating point: cos(kQuarter)
// is a tiny number rather than 0.
void ExpectPoint(const TPoint3D& actual, const TPoint3D& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

// A block entity that every window touches and whose snap raises; it notes the parent
// matrix its list had meanwhile.
class ThrowingEntity : public RecordingEntity {
 public:
  using RecordingEntity::RecordingEntity;
  bool IsTouchRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) override {
    return true;
  }
  void ClosestVertex(const TPoint&, const TFangContextInfo&, TFangResult&) override {
    // Taken before the throw, while the insert is still working on the block; once the exception
    // has left, the matrix is expected to be reset.
    seen = static_cast<TCAD_EntityList*>(GetParentEntityList())->GetParentMatrix();
    throw std::runtime_error("snap failed");
  }
  // Starts as the identity, so a snap that never reached this entity fails the test's check for
  // the moved origin.
  Matrix seen = IdentityMatrix;
};

class InsertTest : public ::testing::Test {
 protected:
  // Hit tests and snaps compare window pixels, so the context needs its mapping from drawing
  // points before any of them runs.
  void SetUp() override { context.map_fn = plan_pixel; }

  // The document's table owns the block. The reference is good until the table is cleared, or
  // until the block is removed and deleted.
  TCAD_Block& MakeBlock(const std::string& name, const TPoint3D& base = ZeroPoint3D) {
    TCAD_Block* block = document.blocks->NewItem();
    block->SetBlockName(name);
    block->SetBasePoint(base);
    return *block;
  }
  // A block "B" holding the unit box (0, 0, 0) .. (1, 1, 1).
  TCAD_EntityList& UnitBoxBlock() {
    TCAD_EntityList& entities = *MakeBlock("B").GetEntityList();
    entities.AddEntity(new RecordingEntity(entities, "box"));
    return entities;
  }
  // Uses one scale for all three axes and fixed cell distances, 10 between columns and 5 between
  // rows. By default there is a single cell.
  TInsert_* Insert(const std::string& name, const TPoint3D& at, double scale, double angle,
                   uint8_t columns = 1, uint8_t rows = 1) {
    return list.AddInsert(1, 1, 0, ZAxis3D, 0, angle, name, at, {scale, scale, scale}, 10, 5, 0,
                          columns, rows);
  }
  static std::pair<TPoint3D, TPoint3D> Extents(TInsert_& insert) {
    // The bounds start inside out, the maximum far below and the minimum far above, so the first
    // measured point replaces both.
    TPoint3D emax(-1e9, -1e9, -1e9), emin(1e9, 1e9, 1e9);
    EXPECT_TRUE(insert.Max_Min_Extents(emax, emin));
    return {emin, emax};
  }
  // The window reaches one pixel to each side of the point, so rounding to whole pixels cannot
  // make a hit miss.
  bool Touches(TInsert_& insert, platform::TPoint at) {
    return insert.IsTouchRect3D(context, {at.X - 1, at.Y - 1}, {at.X + 1, at.Y + 1});
  }

  // Has to come before the list, whose inserts look up their blocks in it, so that it is destroyed
  // after them.
  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
  TFangContextInfo context;
};

TEST_F(InsertTest, TheMatrixScalesAndTurnsBeforeTheBasePointIsSubtracted) {
  MakeBlock("B", {1, 2, 0});
  MakeBlock("Origin");
  struct Row {
    const char* name;
    const char* block;
    double scale, angle;
    TPoint3D block_point, world;
  };
  // A block point is scaled and turned, then the unscaled base point is taken off and the
  // insertion point added. For scale 2: (1, 2) becomes (2, 4), less (1, 2) gives (1, 2), plus (10,
  // 0) gives (11, 2). Only at scale 1 without a turn does the base point land on the insertion
  // point.
  const Row rows[] = {
      {"base point onto the insertion point", "B", 1, 0, {1, 2, 0}, {10, 0, 0}},
      {"scale 2 moves the base point away", "B", 2, 0, {1, 2, 0}, {11, 2, 0}},
      {"pi/2 turns a quarter", "Origin", 1, kQuarter, {1, 0, 0}, {10, 1, 0}},
      {"a missing block has no base point", "Gone", 1, 0, {1, 2, 0}, {11, 2, 0}},
  };
  for (const Row& r : rows) {
    TInsert_* insert = Insert(r.block, {10, 0, 0}, r.scale, r.angle);
    ExpectPoint(TransformPoint3D(r.block_point, *insert->GetOCS_WCS()), r.world, r.name);
  }
}

TEST_F(InsertTest, TheFactoryMakesAnInsertOfScaleOne) {
  auto* insert = dynamic_cast<TInsert_*>(list.NewItem(entity_kind::kInsert));
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(insert->GetScale(), (TPoint3D{1, 1, 1}));
  EXPECT_EQ(insert->SortOrder(), 1);
  // A new insert has no block name yet, so callers must expect a null block.
  EXPECT_EQ(insert->Block(), nullptr);
}

TEST_F(InsertTest, ExtentsCoverTheFirstAndTheLastCell) {
  UnitBoxBlock();
  struct Row {
    const char* name;
    double angle;
    uint8_t columns, rows;
    TPoint3D min, max;
  };
  // With 3 x 2 cells the last one is shifted by (2 * 10, 1 * 5) = (20, 5), and the unit box there
  // ends at (21, 6, 1). In the turned array a quarter turn puts the box at x from -1 to 0 and the
  // second cell at (0, 10), so y ends at 11.
  const Row rows[] = {
      {"3 x 2 cells 10 and 5 apart", 0, 3, 2, {0, 0, 0}, {21, 6, 1}},
      {"no cell still measures one copy", 0, 0, 0, {0, 0, 0}, {1, 1, 1}},
      // The cells turn with the block, as they are drawn.
      {"a turned 2 x 1 array", kQuarter, 2, 1, {-1, 0, 0}, {0, 11, 1}},
  };
  for (const Row& r : rows) {
    TInsert_* insert = Insert("B", ZeroPoint3D, 1, r.angle, r.columns, r.rows);
    const auto [emin, emax] = Extents(*insert);
    ExpectPoint(emin, r.min, r.name);
    ExpectPoint(emax, r.max, r.name);
  }
}

TEST_F(InsertTest, AMissingBlockIsNeitherMeasuredNorHit) {
  TInsert_* insert = Insert("Gone", ZeroPoint3D, 1, 0);
  TPoint3D emax(-1e9, -1e9, -1e9), emin(1e9, 1e9, 1e9);
  EXPECT_FALSE(insert->Max_Min_Extents(emax, emin));
  EXPECT_FALSE(Touches(*insert, {0, 0}));
  // The name is set but finds no block, so even a window around everything must not select the
  // insert.
  EXPECT_FALSE(insert->IsInsideRect3D(context, {-100, -100}, {100, 100}));
  EXPECT_FALSE(insert->Is_Point_Inside_Object3D({0, 0}, context));
  // Only an insert without a block name lies in every window.
  insert->SetBlockName("");
  EXPECT_TRUE(insert->IsInsideRect3D(context, {-1, -1}, {1, 1}));
}

TEST_F(InsertTest, ATurnedArrayIsHitWhereItIsDrawn) {
  MakeBlock("P").GetEntityList()->AddPoint(1, 0, ZAxis3D, 0, 0, ZeroPoint3D);
  TInsert_* insert = Insert("P", ZeroPoint3D, 1, kQuarter, 2, 1);
  EXPECT_TRUE(Touches(*insert, {0, 0}));
  // The second column's shift of (10, 0) turns with the block and becomes (0, 10); the place where
  // it would lie unturned must stay empty.
  EXPECT_TRUE(Touches(*insert, {0, 10}));
  EXPECT_FALSE(Touches(*insert, {10, 0}));
}

TEST_F(InsertTest, WindowAndPixelTestsAskTheBlocksEntitiesThroughTheMatrix) {
  TCAD_EntityList& entities = *MakeBlock("P").GetEntityList();
  entities.AddPoint(1, 0, ZAxis3D, 0, 0, {1, 0, 0});
  // Definitions are not what a window selects.
  entities.AddAttdef(1, 1, 0, ZAxis3D, 0, 0, {50, 0, 0}, ZeroPoint3D, "v", "TAG", "?", "", 1, 0, 0,
                     0, 0, 0, 0, 0);
  TInsert_* insert = Insert("P", {100, 0, 0}, 1, 0);
  // The point lands at 100 + 1 = 101, inside the window. The definition would land at 150, so
  // counting it would make this fail.
  EXPECT_TRUE(insert->IsInsideRect3D(context, {100, -1}, {102, 1}));
  EXPECT_FALSE(insert->IsInsideRect3D(context, {90, -1}, {95, 1}));

  TCAD_EntityList& boxes = *MakeBlock("Box").GetEntityList();
  boxes.AddEntity(new RecordingEntity(boxes, "box"));
  TInsert_* box = Insert("Box", {10, 0, 0}, 1, 0);
  Extents(*box);  // the block's entities hit-test their measured box
  // The box spans 10..11 in x and 0..1 in y, so this point is its far corner and still counts as
  // inside.
  EXPECT_TRUE(box->Is_Point_Inside_Object3D({11, 1}, context));
  EXPECT_FALSE(box->Is_Point_Inside_Object3D({5, 5}, context));
}

TEST_F(InsertTest, SnapsTheInsertionPointAndEveryCellsBlockPoints) {
  MakeBlock("P").GetEntityList()->AddPoint(1, 0, ZAxis3D, 0, 0, {1, 0, 0});
  TInsert_* insert = Insert("P", {100, 0, 0}, 1, 0, 3, 2);
  context.Fangrectwidth = 4;
  struct Row {
    const char* name;
    int32_t os_mode;
    platform::TPoint cursor;
    int32_t flag;
    TPoint3D snapped;
  };
  // The node of cell 2, 1 lies at x = 100 + 1 + 2 * 10 = 121 and y = 5. In the last row both modes
  // are on: the cursor is 1 away from the insertion point and about 1.41 from the node at (101,
  // 0), so the nearer insertion point is expected.
  const Row rows[] = {
      {"node of cell 2, 1", 8, {121, 5}, 8, {121, 5, 0}},
      {"node of cell 0, 0", 8, {101, 0}, 8, {101, 0, 0}},
      {"insertion point", 64 | 8, {100, 1}, 64, {100, 0, 0}},
  };
  for (const Row& r : rows) {
    // The snap modes are read from the document rather than passed in, so they must be set before
    // the call.
    document.os_mode = r.os_mode;
    TFangResult result;
    // Starts large so that any candidate within reach counts as nearer.
    result.SquareDistance = 1e9;
    insert->ClosestVertex(r.cursor, context, result);
    EXPECT_EQ(result.OsModeFlag, r.flag) << r.name;
    ExpectPoint(result.closest_vertex, r.snapped, r.name);
    ASSERT_FALSE(result.EntityList.empty()) << r.name;
    // The first entry must be the insert itself and not the block's point, since the insert is
    // what the user picked in the drawing.
    EXPECT_EQ(result.EntityList.front(), insert) << r.name;
  }
}

TEST_F(InsertTest, TheParentMatrixIsTheIdentityAgainAfterABlockEntityRaises) {
  TCAD_EntityList& entities = *MakeBlock("T").GetEntityList();
  auto* thrower = new ThrowingEntity(entities, "thrower");
  entities.AddEntity(thrower);
  TInsert_* insert = Insert("T", {3, 4, 0}, 1, 0);
  TFangResult result;
  EXPECT_THROW(insert->ClosestVertex({0, 0}, context, result), std::runtime_error);
  ExpectPoint(TransformPoint3D(ZeroPoint3D, thrower->seen), {3, 4, 0}, "meanwhile");
  // The block's list is shared by all inserts of that block. A matrix left behind by the failed
  // snap would displace whatever uses the list next, so it has to be reset on the way out of an
  // exception too.
  const Matrix after = entities.GetParentMatrix();
  ExpectPoint(TransformPoint3D({1, 1, 1}, after), {1, 1, 1}, "afterwards");
}

TEST_F(InsertTest, ANewBlockNameFindsTheNewBlock) {
  MakeBlock("A");
  TCAD_Block& b = MakeBlock("B");
  TInsert_* insert = Insert("A", ZeroPoint3D, 1, 0);
  // Looks the block up once under the old name, so that a result kept from this call would show up
  // after the renaming.
  ASSERT_NE(insert->Block(), nullptr);
  int data = 0;
  insert->SetOnDataChange([&](TObject*) { ++data; });
  insert->SetBlockName("B");
  EXPECT_EQ(insert->Block(), &b);
  // One change of name must raise exactly one notification.
  EXPECT_EQ(data, 1);
}

TEST_F(InsertTest, ABlockHoldingItselfIsMeasuredHitAndSnappedOnce) {
  // "Self" holds a node and an insert of itself; "Ping" and "Pong" hold a node each and an
  // insert of the other, every insert 10 to the right. Each block shows once.
  for (const char* name : {"Self", "Ping", "Pong"})
    MakeBlock(name).GetEntityList()->AddPoint(1, 0, ZAxis3D, 0, 0, {1, 0, 0});
  const auto nest = [](TCAD_Block& block, const std::string& inner) {
    block.GetEntityList()->AddInsert(1, 1, 0, ZAxis3D, 0, 0, inner, {10, 0, 0}, {1, 1, 1}, 0, 0, 0,
                                     1, 1);
  };
  nest(*document.blocks->GetBlockByName("Self"), "Self");
  nest(*document.blocks->GetBlockByName("Ping"), "Pong");
  nest(*document.blocks->GetBlockByName("Pong"), "Ping");
  document.os_mode = 8;
  context.Fangrectwidth = 4;
  struct Row {
    const char* name;
    const char* block;
    double last_x;  // the node of the last block shown
  };
  // "Self" shows its own node at 1 and skips the inner insert. "Ping" shows its node at 1 and that
  // of "Pong" at 10 + 1 = 11, then skips the "Ping" inside "Pong".
  const Row rows[] = {{"self-containing", "Self", 1}, {"mutually containing", "Ping", 11}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TInsert_* insert = Insert(r.block, ZeroPoint3D, 1, 0);
    const auto [emin, emax] = Extents(*insert);
    ExpectPoint(emin, {1, 0, 0}, "min");
    ExpectPoint(emax, {r.last_x, 0, 0}, "max");
    EXPECT_TRUE(Touches(*insert, {1, 0}));
    // Ten further right is where one more round of the nesting would put a node: 11 for "Self" and
    // 21 for "Ping".
    EXPECT_FALSE(Touches(*insert, {static_cast<int32_t>(r.last_x) + 10, 0}));
    EXPECT_TRUE(insert->IsInsideRect3D(context, {-100, -100}, {100, 100}));
    // The smaller window ends at 5, which takes in the node at 1 but not the one at 11, so only
    // "Self" lies wholly inside.
    EXPECT_EQ(insert->IsInsideRect3D(context, {-100, -100}, {5, 5}), r.last_x < 5);
    TFangResult result;
    result.SquareDistance = 1e9;
    insert->ClosestVertex({static_cast<int32_t>(r.last_x), 1}, context, result);
    ExpectPoint(result.closest_vertex, {r.last_x, 0, 0}, "snap");
    insert->Move_({0, 1, 0});  // tells the block's entities, and theirs
    result.EntityList.push_back(insert);
    // Returning at all is half of this check, as a walk without an end would overflow the stack.
    EXPECT_FALSE(insert->IsIntersection({0, 0}, 0, context, result));
  }
}

TEST_F(InsertTest, AFreedBlockLeavesNoDanglingInsert) {
  TCAD_EntityList& entities = UnitBoxBlock();
  TInsert_* insert = Insert("B", ZeroPoint3D, 1, 0);
  // The copy refers to the same block, so both inserts have to notice when it goes away.
  TInsert_* copy = static_cast<TInsert_*>(list.CopyItem(insert));
  ASSERT_NE(insert->Block(), nullptr);
  ASSERT_EQ(copy->Block(), insert->Block());
  Extents(*insert);
  EXPECT_EQ(entities.Count(), 1);

  // Freed by the table.
  document.blocks->Clear();
  // The block is gone, and with it the list behind the entities reference above, which must not be
  // used from here on.
  TPoint3D emax(-1e9, -1e9, -1e9), emin(1e9, 1e9, 1e9);
  EXPECT_FALSE(insert->Max_Min_Extents(emax, emin));
  EXPECT_FALSE(Touches(*insert, {0, 0}));
  EXPECT_EQ(copy->Block(), nullptr);

  // Handed back by the table and freed by its taker.
  TCAD_Block& again = MakeBlock("B");
  again.GetEntityList()->AddEntity(new RecordingEntity(*again.GetEntityList(), "box"));
  EXPECT_EQ(insert->Block(), &again);
  // Remove takes the block out of the table without freeing it, so the delete that follows is the
  // caller's duty.
  ASSERT_TRUE(document.blocks->Remove(&again));
  delete &again;
  EXPECT_FALSE(insert->Max_Min_Extents(emax, emin));
  EXPECT_EQ(insert->Block(), nullptr);

  // Renamed: the name finds another block, or none.
  TCAD_Block& renamed = MakeBlock("B");
  EXPECT_EQ(insert->Block(), &renamed);
  renamed.SetBlockName("C");
  // The insert still carries the name "B", which no block has now. It must not hold on to the
  // renamed block although that one is still alive.
  EXPECT_EQ(insert->Block(), nullptr);
}

TEST_F(InsertTest, CopiesMovesAndTheXMLFormKeepTheFields) {
  UnitBoxBlock();
  TInsert_* source = Insert("B", {1, 2, 3}, 2, kQuarter, 3, 2);
  source->SetFlag66(1);
  TCAD_EntityList& attributes = source->NeedAttribList();
  attributes.AddAttrib(1, 1, 0, ZAxis3D, 0, 0, {1, 0, 0}, ZeroPoint3D, "v", "TAG", "", 1, 0, 0, 0,
                       0, 0, 0, 0);
  auto* copy = static_cast<TInsert_*>(list.CopyItem(source));
  EXPECT_EQ(copy->GetBlockName(), "B");
  EXPECT_EQ(copy->GetScale(), (TPoint3D{2, 2, 2}));
  EXPECT_DOUBLE_EQ(copy->GetAngle(), kQuarter);
  // The column count comes back as flag 70 and the row count as flag 71.
  EXPECT_EQ(copy->GetFlag70(), 3);
  EXPECT_EQ(copy->GetFlag71(), 2);
  EXPECT_EQ(copy->GetFlag66(), 1);
  EXPECT_EQ(copy->Block(), source->Block());
  ASSERT_NE(copy->GetAttribList(), nullptr);
  ASSERT_EQ(copy->GetAttribList()->Count(), 1);

  copy->Move_({1, 1, 0});
  // (1, 2, 3) moved by (1, 1, 0) gives (2, 3, 3). The attribute has its own position and must take
  // the same step, from (1, 0, 0) to (2, 1, 0).
  EXPECT_EQ(copy->GetP1(), (TPoint3D{2, 3, 3}));
  EXPECT_EQ(static_cast<TAttrib_*>(copy->GetAttribList()->GetItem(0))->GetP1(),
            (TPoint3D{2, 1, 0}));
  // The source's attribute stays put, which shows that the copy got attributes of its own and not
  // a shared list.
  EXPECT_EQ(static_cast<TAttrib_*>(attributes.GetItem(0))->GetP1(), (TPoint3D{1, 0, 0}));

  const std::string text = saved_text([&](xmlNode* n) { return source->SaveToXML(n, ""); });
  TXMLDocument parsed = ParseXMLDocument(text, "test");
  TCAD_Entity* back = list.NewItem(entity_kind::kInsert);
  std::string error;
  EXPECT_TRUE(back->LoadFromXML(parsed.DocumentElement(), &error)) << error;
  // Saving the loaded insert again and comparing the whole text covers each field the XML form
  // writes, attributes included, without naming them one by one. A field that SaveToXML leaves out
  // would go unnoticed here.
  EXPECT_EQ(saved_text([&](xmlNode* n) { return back->SaveToXML(n, ""); }), text);
  // The loaded insert finds its block by name in the same document, so it must arrive at the very
  // same object.
  EXPECT_EQ(static_cast<TInsert_*>(back)->Block(), source->Block());
}

}  // namespace
}  // namespace cad
