#include "anchormodel/ankerplattenmaterial.h"

#include <gtest/gtest.h>

namespace anchormodel {
namespace {

TEST(AnkerplattenmaterialTest, HoldsTheFourGradesInOrder) {
  const TAnkerplattenmaterial table;
  struct Row {
    const char* name;
    int32_t id, fyk;
  } rows[] = {{"S235", 1, 235}, {"S355", 2, 355}, {"A4-S235", 3, 235}, {"A4-S355", 4, 355}};
  ASSERT_EQ(table.Getcount(), 4);
  for (int32_t i = 0; i < 4; ++i) {
    const TAnkerplattenmaterialItem* item = table.Getitem(i);
    ASSERT_NE(item, nullptr) << i;
    EXPECT_EQ(item->name, rows[i].name);
    EXPECT_EQ(item->ID, rows[i].id);
    EXPECT_EQ(item->fyk, rows[i].fyk);
  }
  for (const int32_t outside : {-1, 4, 100}) EXPECT_EQ(table.Getitem(outside), nullptr) << outside;
}

TEST(AnkerplattenmaterialTest, LookupsByNumber) {
  const TAnkerplattenmaterial table;
  struct Case {
    int32_t id;
    int32_t index;           // IndexOfID
    const char* item_by_id;  // ItemById: unknown numbers fall back to the first grade
  } cases[] = {{1, 0, "S235"},  {2, 1, "S355"},  {3, 2, "A4-S235"}, {4, 3, "A4-S355"},
               {0, -1, "S235"}, {9, -1, "S235"}, {-1, -1, "S235"}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.IndexOfID(c.id), c.index) << c.id;
    ASSERT_NE(table.ItemById(c.id), nullptr) << c.id;
    EXPECT_EQ(table.ItemById(c.id)->name, c.item_by_id) << c.id;
  }
}

TEST(AnkerplattenmaterialTest, LookupsByNameAreExactAndCaseSensitive) {
  const TAnkerplattenmaterial table;
  struct Case {
    const char* name;
    int32_t id;                // IDByName
    const char* item_by_name;  // ItemByName: unknown names fall back to the first grade
  } cases[] = {{"S355", 2, "S355"},   {"A4-S355", 4, "A4-S355"}, {"s235", -1, "S235"},
               {"S235 ", -1, "S235"}, {"", -1, "S235"},          {"A4-S235", 3, "A4-S235"}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.IDByName(c.name), c.id) << c.name;
    ASSERT_NE(table.ItemByName(c.name), nullptr) << c.name;
    EXPECT_EQ(table.ItemByName(c.name)->name, c.item_by_name) << c.name;
  }
}

}  // namespace
}  // namespace anchormodel
