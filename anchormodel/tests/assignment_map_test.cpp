/*
 * Checks TZuordnung, a list of distinct int32 key/value pairs that can be searched in both
 * directions, in memory and through a file. Maps are built through Add, so expected lists show
 * both the order and the dropping of repeats. The file tests reopen the stored data as a
 * TUniversalList, or write such a list by hand, which pins the format separately from the map's
 * own save and load.
 */
#include "anchormodel/assignment_map.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "anchormodel/tests/product_fixtures.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace anchormodel {
namespace {

using anchormodel_test::SharedFolder;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using Pairs = std::vector<TZuordnung::Pair>;

TZuordnung map_of(const Pairs& pairs) {
  TZuordnung map;
  for (const auto& [key, value] : pairs) map.Add(key, value);
  return map;
}

TEST(AssignmentMapTest, PairsKeepTheirOrderAndAreAddedOnce) {
  // Seven pairs go in and five stay: the second {1, 10} and the second {2, 20} are dropped, while
  // the first occurrence keeps its place.
  const TZuordnung map = map_of({{1, 10}, {2, 20}, {1, 12}, {1, 10}, {3, 10}, {1, 11}, {2, 20}});

  EXPECT_EQ(map.GetPairs(), (Pairs{{1, 10}, {2, 20}, {1, 12}, {3, 10}, {1, 11}}));
  EXPECT_EQ(map.GetCount(), 5);
  const struct {
    int32_t key;
    std::vector<int32_t> values;
  } keys[] = {{1, {10, 12, 11}}, {2, {20}}, {3, {10}}, {4, {}}};
  for (const auto& k : keys) {
    EXPECT_EQ(map.GetValues(k.key), k.values) << k.key;
    EXPECT_EQ(map.ContainsKey(k.key), !k.values.empty()) << k.key;
  }
  // The reverse lookup also answers in insertion order: value 10 came first with key 1, later with
  // key 3.
  EXPECT_EQ(map.GetKeys(10), (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(map.GetKeys(99).empty());
  EXPECT_TRUE(map.ContainsValue(12));
  EXPECT_FALSE(map.ContainsValue(1));
  EXPECT_TRUE(map.ContainsPair(3, 10));
  EXPECT_FALSE(map.ContainsPair(3, 20));
  EXPECT_FALSE(map.ContainsPair(10, 1));
}

TEST(AssignmentMapTest, FileRoundTripKeepsThePairsInOrder) {
  SharedFolder folder;
  // Values 503, 501, 502 are unsorted and one pair has a negative key and a zero value, so sorting
  // on save or skipping zeros would break the comparison.
  const Pairs pairs = {{101, 503}, {101, 501}, {102, 501}, {-5, 0}, {101, 502}};
  ASSERT_TRUE(map_of(pairs).SaveToFile(folder.file("map.db")));

  TZuordnung loaded;
  loaded.LoadFromFile(folder.file("map.db"));
  EXPECT_EQ(loaded.GetPairs(), pairs);
  EXPECT_EQ(loaded.GetValues(101), (std::vector<int32_t>{503, 501, 502}));

  // The stored form: version 17, one "Zuordnung" object of type 0 per pair, each with the next
  // free id as the list gives it (-2, -3, ...), key and value as LongInt 0 and 1.
  TUniversalList list;
  int32_t version = 0;
  ASSERT_TRUE(list.LoadFrom_FileEx(folder.file("map.db"), "", version, false));
  EXPECT_EQ(version, 17);
  // Must stop the test on a mismatch, because the loop indexes pairs by the object's position.
  ASSERT_EQ(list.GetCount(), static_cast<int32_t>(pairs.size()));
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    const TUniversalObject* object = list.Get(i);
    EXPECT_EQ(object->GetTypID(), 0);
    EXPECT_EQ(object->GetName(), "Zuordnung");
    int32_t key = 0, value = 0;
    // The returned pointer proves the property is stored; the value alone could not, since the 0
    // of {-5, 0} equals the preset.
    EXPECT_NE(object->GetShortPropValue_LongInt(0, key), nullptr);
    EXPECT_NE(object->GetShortPropValue_LongInt(1, value), nullptr);
    EXPECT_EQ(std::make_pair(key, value), pairs[i]);
    EXPECT_EQ(object->GetID(), -2 - i);
    EXPECT_EQ(object->GetID2(), 0);
  }
  // Packed: the bytes are those of the same list saved with the packer, not without it.
  const std::vector<uint8_t> stored = folder.bytes("map.db");
  EXPECT_EQ(stored, list.SaveTo_OleVariant(true, "", 17));
  EXPECT_NE(stored, list.SaveTo_OleVariant(false, "", 17));
}

TEST(AssignmentMapTest, LoadingAddsToTheMapAndReadsAbsentValuesAsZero) {
  SharedFolder folder;
  TUniversalList list;
  const struct {
    bool has_key, has_value;
    int32_t key, value;
  } objects[] = {{true, true, 7, 70},
                 {true, false, 8, 0},
                 {false, true, 0, 90},
                 {false, false, 0, 0},
                 {true, true, 1, 10}};
  for (const auto& o : objects) {
    TUniversalObject* pair = list.NewItem(nullptr, 0, "Zuordnung");
    if (o.has_key) pair->SetShortPropValue_LongInt(o.key, 0);
    if (o.has_value) pair->SetShortPropValue_LongInt(o.value, 1);
  }
  folder.save(list, "map.db");

  TZuordnung map = map_of({{1, 10}, {5, 50}});
  map.LoadFromFile(folder.file("map.db"));
  // The stored {1, 10} is already in the map, so it adds nothing, whereas the object with neither
  // property still yields {0, 0}.
  EXPECT_EQ(map.GetPairs(), (Pairs{{1, 10}, {5, 50}, {7, 70}, {8, 0}, {0, 90}, {0, 0}}));
}

}  // namespace
}  // namespace anchormodel
