/*
 * Checks the material view: which properties creation writes, in which order, and what the getters
 * return once those properties are gone. A fallback often differs from the created value; the
 * modulus Es, for instance, is created as 210000 but reads 0 when absent.
 */
#include "anchormodel/material_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "project_test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using test_support::stored;

TEST(MaterialView, CreateWritesTheValuesOfC20_25InOrder) {
  TUniversalList list;
  TCustomMaterial m(&list);
  ASSERT_TRUE(m.CreateMaterial());
  EXPECT_EQ(stored(*m.GetUniObject()),
            (std::vector<std::string>{"200 long 30000", "202 bool false", "203 bool false",
                                      "205 double 1", "208 bool true", "206 byte 1",
                                      "201 double 25", "204 text \"C20/25\"", "207 byte 1",
                                      "211 bool false", "212 long 210000"}));
}

TEST(MaterialView, AbsentValuesReadAsTheirFallbacks) {
  TUniversalList list;
  TCustomMaterial m(&list);
  ASSERT_TRUE(m.CreateMaterial());
  m.GetUniObject()->GetShortProps()->Clear();
  EXPECT_EQ(m.GetBaustoffguete(), "C20/25");
  EXPECT_EQ(m.GetRandbewehrung(), 1);
  EXPECT_TRUE(m.GetBewehrungRBO3vorh());
  EXPECT_EQ(m.GetEb(), 0);
  EXPECT_EQ(m.GetFck_cube(), 0.0);
  EXPECT_EQ(m.GetPsiBeton(), 0.0);
  EXPECT_EQ(m.GetAPMaterialID(), 0);
  EXPECT_EQ(m.GetEs(), 0);
  EXPECT_FALSE(m.GetGerissen());

  // These setters work on the emptied object and have to add the properties again. Each value
  // differs from its fallback (C50/60 against C20/25, 3 against 1, false against true), so a
  // setter without effect would be noticed.
  m.SetBaustoffguete("C50/60");
  m.SetRandbewehrung(3);
  m.SetBewehrungRBO3vorh(false);
  EXPECT_EQ(m.GetBaustoffguete(), "C50/60");
  EXPECT_EQ(m.GetRandbewehrung(), 3);
  EXPECT_FALSE(m.GetBewehrungRBO3vorh());
}

}  // namespace
}  // namespace anchormodel
