/*
 * Checks condition properties: a yes/no value which, in the definition TPr_Condition, comes with a
 * type byte and an int32 format, while TPr_Condition_Short stores the value alone. The tests cover
 * which sources AssignValue accepts, the results of CompareValue, and the exact bytes written and
 * read.
 */
#include "objectlist/properties/pr_condition.h"

#include <gtest/gtest.h>

#include "objectlist/numbers/tests/number_list_test_support.h"
#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_text.h"
#include "table_test_support.h"

namespace objectlist {
namespace {

using test_support::Hex;
using test_support::value_block;

TEST(ConditionProperty, AssignValueTakesConditionsAndBooleans) {
  TPr_Condition definition(4, "Sichtbar", nullptr);
  TPr_Condition_Short value(&definition, nullptr, pkCondition);
  TPr_Boolean full_boolean(5, "B", nullptr);
  full_boolean.SetValue_Boolean(true);
  TPr_Boolean_Short short_boolean(nullptr, nullptr, pkBoolean);
  TPr_Text_Short text(nullptr, nullptr, pkText);

  value.ResetStatus(true, false);
  EXPECT_TRUE(value.AssignValue(&full_boolean));
  EXPECT_TRUE(value.GetValue_Condition());
  EXPECT_TRUE(value.GetStatus_Changed());
  // The short boolean was never set and is false, so the value must flip back from true.
  EXPECT_TRUE(value.AssignValue(&short_boolean));
  EXPECT_FALSE(value.GetValue_Condition());
  definition.ResetStatus(true, false);
  EXPECT_TRUE(definition.AssignValue(&full_boolean));
  EXPECT_TRUE(definition.GetValue_Condition());
  EXPECT_TRUE(definition.GetStatus_Changed());
  EXPECT_TRUE(value.AssignValue(&definition));
  EXPECT_TRUE(value.GetValue_Condition());
  EXPECT_FALSE(value.AssignValue(&text));
  EXPECT_FALSE(definition.AssignValue(&text));
  // Still "Ja": the refused text assignment left the value true.
  EXPECT_EQ(value.GetValueAsString(), "Ja");
}

TEST(ConditionProperty, CompareValue) {
  TPr_Condition_Short no(nullptr, nullptr, pkCondition);
  TPr_Condition_Short yes(nullptr, nullptr, pkCondition);
  yes.SetValue_Condition(true);
  TPr_Boolean_Short boolean(nullptr, nullptr, pkBoolean);
  // Here -1 and 1 do express an order: false comes before true.
  EXPECT_EQ(no.CompareValue(&yes), -1);
  EXPECT_EQ(yes.CompareValue(&no), 1);
  EXPECT_EQ(yes.CompareValue(&yes), 0);
  // A boolean can be assigned to a condition but not compared with it.
  EXPECT_EQ(no.CompareValue(&boolean), -2);
  TPr_Condition definition(4, "Sichtbar", nullptr);
  // A definition is not comparable at all, not even with itself.
  EXPECT_EQ(definition.CompareValue(&definition), -2);
}

TEST(ConditionProperty, ValueBlocks) {
  TPr_Condition definition(4, "Sichtbar", nullptr);
  // Value 0, type 1, format 0.
  EXPECT_EQ(value_block(definition), Hex("00 01 00000000"));
  definition.SetValue_Condition(true);
  definition.SetConditionTyp(3);
  // Four different bytes make the byte order visible: the low byte 04 is written first.
  definition.SetConditionFormat(0x01020304);
  EXPECT_EQ(value_block(definition), Hex("01 03 04030201"));
  EXPECT_EQ(definition.GetSaveSize(), definition.TPropertyObject::GetSaveSize() + 6);

  TPr_Condition read(0, "", nullptr);
  // The value byte 2 also reads as true. The trailing 99 does not belong to the block and stays
  // unread.
  EXPECT_EQ(test_support::read_value_block(read, Hex("02 05 FFFFFFFF 99"), 2), 1);
  EXPECT_TRUE(read.GetValue_Condition());
  EXPECT_EQ(read.GetConditionTyp(), 5);
  EXPECT_EQ(read.GetConditionFormat(), -1);

  TPr_Condition_Short value(&definition, nullptr, pkCondition);
  // The definition is already true, but a new value starts as false; SetStandardValue is what
  // copies the default.
  EXPECT_EQ(value_block(value), Hex("00"));
  value.SetStandardValue();
  EXPECT_EQ(value_block(value), Hex("01"));
  EXPECT_EQ(value.GetSaveSize(), value.TPropertyObject_Short::GetSaveSize() + 1);
  TPr_Condition_Short read_value(nullptr, nullptr, pkCondition);
  EXPECT_EQ(test_support::read_value_block(read_value, Hex("01")), 0);
  EXPECT_TRUE(read_value.GetValue_Condition());
  // An empty input is an error and not a silent false.
  EXPECT_THROW(test_support::read_value_block(read_value, Hex("")), platform::EReadError);
}

}  // namespace
}  // namespace objectlist
