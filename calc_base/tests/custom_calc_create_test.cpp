/*
 * Checks what CreateCalc requires of a parameter set and what a calc it returns is bound to. An
 * incomplete set, wrongly numbered anchors or a null list must end in ECalcParameterError.
 * CreateCalc also changes global error switches, so each test declares a SwitchGuard ahead of the
 * call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "calc_base/custom_calc.h"
#include "objectlist/core/unilist_errors.h"
#include "payload_builder.h"

namespace calc_base {
namespace {

using test_support::ParameterSet;
using test_support::ProductRecord;

using SwitchGuard = test_support::ErrorSwitchGuard;

TEST(CustomCalcCreate, SwitchesErrorsToExceptionsAndBindsEveryView) {
  SwitchGuard guard;
  // All three start as true, so finding them false afterwards proves that CreateCalc cleared them.
  objectlist::UniList_ShowLoadSaveErrors = true;
  objectlist::UniList_ShowIndexErrors = true;
  objectlist::UniList_ShowValueMessages = true;
  ParameterSet set;
  set.add_anchor(-50, 0);
  set.add_anchor(50, 0);
  ProductRecord record;

  const auto calc = CreateCalc<TCustomCalc>(set.list(), record.get());

  EXPECT_FALSE(objectlist::UniList_ShowLoadSaveErrors);
  EXPECT_FALSE(objectlist::UniList_ShowIndexErrors);
  EXPECT_FALSE(objectlist::UniList_ShowValueMessages);
  EXPECT_EQ(calc->Duebel(), record.get());
  // Comparing the underlying objects, not their values, shows that the calc reads the set's own
  // data: a copy with equal contents would fail.
  EXPECT_EQ(calc->Belastung().GetUniObject(), set.loads().GetUniObject());
  EXPECT_EQ(calc->Geometrie().GetUniObject(), set.geometry().GetUniObject());
  EXPECT_EQ(calc->Material().GetUniObject(), set.material().GetUniObject());
  EXPECT_EQ(calc->Ergebnis().GetUniObject(), set.result().GetUniObject());
  EXPECT_EQ(calc->Duebellist().GetUniObject(), set.anchors().GetUniObject());
  // Stops the test here if an anchor is missing, since the next line dereferences the one at index
  // 1.
  ASSERT_EQ(calc->Duebellist().GetCount(), 2);
  EXPECT_EQ(calc->Duebellist().GeTCustomPrivateDuebel(1)->GetDPoint().x, 50);
}

TEST(CustomCalcCreate, RefusesAParameterSetWithoutAViewsObject) {
  // 104 and 108 are not opened, so their absence is no fault.
  const struct {
    // ID of the object taken out of an otherwise complete set.
    int32_t Removed;
    bool Refused;
  } kCases[] = {{101, true}, {102, true},  {103, true}, {105, true},
                {107, true}, {104, false}, {108, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Removed);
    SwitchGuard guard;
    // Built anew for each case, because remove_object would otherwise carry over into the next
    // one.
    ParameterSet set;
    set.add_anchor(0, 0);
    set.remove_object(c.Removed);
    ProductRecord record;
    if (c.Refused)
      EXPECT_THROW(CreateCalc<TCustomCalc>(set.list(), record.get()), ECalcParameterError);
    else
      EXPECT_NO_THROW(CreateCalc<TCustomCalc>(set.list(), record.get()));
  }
}

TEST(CustomCalcCreate, RefusesAnchorsNotNumberedOneToN) {
  const struct {
    const char* Name;
    // Counts from 0 while the IDs count from 1: index 2 with NewID 4 turns 1, 2, 3 into 1, 2, 4.
    int32_t RenumberIndex;  // -1: keep
    int32_t NewID;
    bool Refused;
  } kCases[] = {
      {"1, 2, 3", -1, 0, false}, {"1, 2, 4", 2, 4, true}, {"1, 1, 3", 1, 1, true},
      {"0, 2, 3", 0, 0, true},   {"3, 2, 3", 0, 3, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    SwitchGuard guard;
    ParameterSet set;
    // Yields the IDs 1, 2, 3, which the unchanged first case relies on to be accepted.
    for (int i = 0; i < 3; ++i) set.add_anchor(i, 0);
    if (c.RenumberIndex >= 0)
      set.anchors().GetUniObject()->GetChildList()->Get(c.RenumberIndex)->SetID(c.NewID);
    ProductRecord record;
    if (c.Refused)
      EXPECT_THROW(CreateCalc<TCustomCalc>(set.list(), record.get()), ECalcParameterError);
    else
      EXPECT_NO_THROW(CreateCalc<TCustomCalc>(set.list(), record.get()));
  }
}

TEST(CustomCalcCreate, RefusesNoList) {
  SwitchGuard guard;
  EXPECT_THROW(CreateCalc<TCustomCalc>(nullptr, nullptr), ECalcParameterError);
}

}  // namespace
}  // namespace calc_base
