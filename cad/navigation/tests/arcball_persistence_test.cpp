/*
 * Checks that an arcball's state survives being written as short properties of a TUniversalObject
 * and read back. The tests drive arcballs with mouse moves and drags, save them, and in some cases
 * cut or damage the stored form before loading it. A load rebuilds the current matrix from the
 * fields and leaves the arcball not dragging; a refused load returns false and keeps the rotation.
 * Comparisons are exact, because the same singles must give the same matrix again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "cad/navigation/arcball.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "platform/stream.h"

namespace cad {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// An arcball turned by two finished drags and resting (start and current point coincide).
void turn(TArcball& b) {
  // The radii come first: they scale the mouse pixels, and changing one later drops the rotation.
  // With 400 and 300 the centre is pixel (400, 300), so (620, 180) becomes 220/400 = 0.55 and
  // 120/300 = 0.4, with Y up.
  b.SetXRadius(400);
  b.SetYRadius(300);
  b.MouseMove(400, 300);
  b.BeginDrag();
  b.MouseMove(620, 180);
  b.EndDrag();
  // With no mouse move in between, this drag starts where the first one stopped, at (620, 180).
  b.BeginDrag();
  b.MouseMove(300, 500);
  b.EndDrag();
}

float single_at(const TUniversalObject& o, int32_t id) {
  // If the id is missing, the check below fails without ending the test, and this unlikely start
  // value then shows up in the caller's comparison.
  float v = -12345;
  EXPECT_NE(o.GetShortPropValue_Single(id, v), nullptr) << "id " << id;
  return v;
}

TEST(ArcballPersistence, WritesFortySinglesWithTheMatrixColumnByColumn) {
  TArcball b;
  turn(b);
  TUniversalObject o(0, 0, 0, 0, 0, "", nullptr);
  b.SaveToUniObject(&o);
  ASSERT_NE(o.GetShortProps(), nullptr);
  EXPECT_EQ(o.GetShortProps()->GetCount(), 40);

  // Six groups of four singles take ids 1000 to 1023 and the matrix takes 1024 to 1039, which
  // makes the 40. Matrix element [i][j] has id 1024 + 4 * j + i, so [2][1] is 1024 + 4 + 2 = 1030.
  const struct {
    int32_t id;
    float value;
  } rows[] = {
      {1000, b.GetvDown().x},          {1003, b.GetvDown().w},
      {1004, b.GetvNow().x},           {1005, b.GetvNow().y},
      {1008, b.GetqDrag().x},          {1011, b.GetqDrag().w},
      {1012, b.GetqDown().x},          {1015, b.GetqDown().w},
      {1016, b.GetvrFrom().x},         {1021, b.GetvrTo().y},
      {1024, b.GetMatrixDown()[0][0]}, {1025, b.GetMatrixDown()[1][0]},
      {1027, b.GetMatrixDown()[3][0]}, {1028, b.GetMatrixDown()[0][1]},
      {1030, b.GetMatrixDown()[2][1]}, {1036, b.GetMatrixDown()[0][3]},
      {1039, b.GetMatrixDown()[3][3]},
  };
  for (const auto& r : rows) EXPECT_EQ(single_at(o, r.id), r.value) << "id " << r.id;
  // Distinct off-diagonal elements prove the column order.
  EXPECT_NE(b.GetMatrixDown()[1][0], b.GetMatrixDown()[0][1]);
  // Saving into nothing is allowed and does nothing.
  b.SaveToUniObject(nullptr);
}

TEST(ArcballPersistence, RoundTripThroughTheObjectListStream) {
  TArcball saved;
  turn(saved);

  TUniversalList list;
  TUniversalObject* item = list.NewItem(1, 0, 5, "view");
  saved.SaveToUniObject(item);
  platform::TMemoryStream stream;
  ASSERT_TRUE(list.SaveTo_ExternMemoryStream(stream, false, "", 15));

  TUniversalList back;
  // The stream goes straight from the save to the load without being repositioned here.
  ASSERT_TRUE(back.LoadFrom_ExternMemoryStream(stream, "", true));
  ASSERT_EQ(back.GetCount(), 1);

  TArcball loaded;
  ASSERT_TRUE(loaded.LoadFromUniobject(back.Get(0)));
  EXPECT_EQ(loaded.GetMatrixDown(), saved.GetMatrixDown());
  // At rest the current rotation is the accumulated one.
  EXPECT_EQ(loaded.GetMatrix(), saved.GetMatrixDown());
  EXPECT_EQ(loaded.GetMatrix(), saved.GetMatrix());
  EXPECT_FALSE(loaded.GetDragging());
}

TEST(ArcballPersistence, ATruncatedStreamLoadsNothingAndTheArcballKeepsItsRotation) {
  TArcball saved;
  turn(saved);
  TUniversalList list;
  saved.SaveToUniObject(list.NewItem(1, 0, 5, "view"));
  platform::TMemoryStream full;
  ASSERT_TRUE(list.SaveTo_ExternMemoryStream(full, false, "", 15));
  const std::vector<uint8_t> bytes = full.Bytes();

  objectlist::UniList_ShowLoadSaveErrors = false;  // failures raise instead of showing a box
  // The cuts range from a few bytes to all but the last nine. The saved stream must hold at least
  // 40 bytes, or the Write below would read past the vector.
  for (size_t keep : {size_t{6}, size_t{40}, bytes.size() / 2, bytes.size() - 9}) {
    platform::TMemoryStream cut;
    cut.Write(bytes.data(), static_cast<int64_t>(keep));
    // Back to the start, so that the load reads the bytes just written.
    cut.SetPosition(0);
    TUniversalList back;
    EXPECT_THROW(back.LoadFrom_ExternMemoryStream(cut, "", true), objectlist::EUniListError)
        << keep << " bytes";
    EXPECT_EQ(back.GetCount(), 0) << keep << " bytes";

    TArcball kept;
    turn(kept);
    // The failed load left the list empty, so this passes nullptr, which must be refused.
    EXPECT_FALSE(kept.LoadFromUniobject(back.GetCount() > 0 ? back.Get(0) : nullptr));
    // The same two drags turned both arcballs, so the saved matrix is also what this one must
    // still have.
    EXPECT_EQ(kept.GetMatrix(), saved.GetMatrix()) << keep << " bytes";
  }
  objectlist::UniList_ShowLoadSaveErrors = true;
}

// An object that is not a complete stored state must not turn the picture into a point (all
// matrix elements read as 0) or into NaNs: the arcball keeps its own state.
TEST(ArcballPersistence, IncompleteOrDamagedStateIsIgnored) {
  const struct {
    const char* name;
    std::function<void(TUniversalObject&)> damage;
  } rows[] = {
      {"empty object", [](TUniversalObject& o) { o.PreparePropertyListShort()->Clear(); }},
      {"last matrix element missing",
       [](TUniversalObject& o) {
         auto* list = o.PreparePropertyListShort();
         list->Delete(list->GetCount() - 1, true);
       }},
      {"element stored as a double",
       [](TUniversalObject& o) {
         o.PreparePropertyListShort()->Clear();
         // The ids are complete and the values finite, so only the wrong type can cause the
         // refusal.
         for (int32_t id = 1000; id < 1040; ++id) o.SetShortPropValue_Double(0.5, id);
       }},
      {"not a number",
       [](TUniversalObject& o) {
         o.SetShortPropValue_Single(std::numeric_limits<float>::quiet_NaN(), 1030);
       }},
      {"infinite mouse point",
       [](TUniversalObject& o) {
         // Id 1004 is the x of the current mouse point, so the check for finite values has to
         // cover more than the matrix.
         o.SetShortPropValue_Single(std::numeric_limits<float>::infinity(), 1004);
       }},
  };
  // A rotation different from the one turn() makes; if a damaged state were loaded after all, the
  // matrices compared below would change.
  TArcball other;
  other.SetXRadius(100);
  other.SetYRadius(100);
  other.MouseMove(100, 100);
  other.BeginDrag();
  other.MouseMove(160, 40);
  other.EndDrag();

  for (const auto& r : rows) {
    TUniversalObject o(0, 0, 0, 0, 0, "", nullptr);
    other.SaveToUniObject(&o);
    r.damage(o);

    TArcball b;
    turn(b);
    // A copy, since the load could change the matrix inside the arcball.
    const TMatrix4f before = b.GetMatrix();
    EXPECT_FALSE(b.LoadFromUniobject(&o)) << r.name;
    EXPECT_EQ(b.GetMatrix(), before) << r.name;
    EXPECT_EQ(b.GetMatrixDown(), before) << r.name;
    EXPECT_FALSE(b.GetDragging()) << r.name;
  }
}

TEST(ArcballPersistence, LoadingFromNullRecomputesFromTheCurrentFields) {
  TArcball b;
  b.SetXRadius(100);
  b.SetYRadius(100);
  b.MouseMove(100, 100);
  b.BeginDrag();
  b.MouseMove(150, 80);
  const TMatrix4f during_drag = b.GetMatrix();
  ASSERT_NE(during_drag, Matrix4fIdentity());

  EXPECT_FALSE(b.LoadFromUniobject(nullptr));
  EXPECT_FALSE(b.GetDragging());
  // The drag flag is gone but the two drag points are still there, so recomputing gives the same
  // matrix. The accumulated matrix stays the identity because EndDrag was never called.
  EXPECT_EQ(b.GetMatrix(), during_drag);
  EXPECT_EQ(b.GetMatrixDown(), Matrix4fIdentity());
}

TEST(ArcballPersistence, LoadingAMidDragStateRecomputesTheDrag) {
  TArcball dragging;
  dragging.SetXRadius(100);
  dragging.SetYRadius(100);
  dragging.MouseMove(100, 100);
  dragging.BeginDrag();
  dragging.MouseMove(170, 100);
  TUniversalObject o(0, 0, 0, 0, 0, "", nullptr);
  dragging.SaveToUniObject(&o);

  // This arcball gets no radii and no mouse moves, so its rotation can only come from the stored
  // values.
  TArcball b;
  ASSERT_TRUE(b.LoadFromUniobject(&o));
  EXPECT_FALSE(b.GetDragging());
  EXPECT_EQ(b.GetMatrix(), dragging.GetMatrix());
  // The drag began at the centre, pixel (100, 100), which maps to the front of the ball at z = 1.
  EXPECT_EQ(b.GetvFrom().z, 1.0f);
}

}  // namespace
}  // namespace cad
