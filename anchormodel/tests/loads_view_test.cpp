/*
 * Checks the loads view, which holds every action in two forms: one design value, or a permanent
 * and a variable part that are combined with safety factors. A flag selects the form that counts,
 * and the other form stays stored without effect. The tests also cover the temperatures, where a
 * getter may write to the object, and the test for pure tension. Tables of member function
 * pointers run the same checks on each component.
 */
#include "anchormodel/loads_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "project_test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using test_support::stored;

// Creates the loads on construction, so a test can use the view at once; emptying leaves the
// object in place with no properties.
struct Loads {
  Loads() { EXPECT_TRUE(view.CreateBelastung()); }
  void empty() { object()->GetShortProps()->Clear(); }
  TUniversalObject* object() { return view.GetUniObject(); }

  // Declared ahead of the view, which is given its address and must not outlive it.
  TUniversalList list;
  TCustomBelastung view{&list};
};

TEST(LoadsView, CreateWritesTheDefaultsInOrder) {
  Loads l;
  EXPECT_EQ(stored(*l.object()),
            (std::vector<std::string>{
                "14 double 0", "15 double 0",   "19 double 0",   "20 double 0",  "22 double 0",
                "23 double 0", "5 double 0",    "6 double 0",    "8 double 0",   "9 double 0",
                "11 double 0", "12 double 0",   "2 double 1.35", "3 double 1.5", "13 double 0",
                "18 double 0", "21 double 0",   "4 double 0",    "7 double 0",   "10 double 0",
                "1 bool true", "16 bool false", "26 long 0",     "27 long 0"}));
  EXPECT_EQ(l.view.GetFeuer(), 0);
}

// Each component in every load case, from characteristic parts and from design values.
TEST(LoadsView, DesignValuesPerLoadCase) {
  using Read = double (TCustomBelastung::*)(uint8_t) const;
  using Write = void (TCustomBelastung::*)(double);
  // All three setters are called for each component, so both forms hold values at once and a
  // getter that reads the wrong form is noticed.
  struct Component {
    const char* name;
    Read design;
    Write value, permanent, variable;
  } components[] = {
      {"N", &TCustomBelastung::GetNd, &TCustomBelastung::SetN, &TCustomBelastung::SetNg,
       &TCustomBelastung::SetNq},
      {"Vy", &TCustomBelastung::GetVyd, &TCustomBelastung::SetVy, &TCustomBelastung::SetVyg,
       &TCustomBelastung::SetVyq},
      {"Vz", &TCustomBelastung::GetVzd, &TCustomBelastung::SetVz, &TCustomBelastung::SetVzg,
       &TCustomBelastung::SetVzq},
      {"Mx", &TCustomBelastung::GetMxd, &TCustomBelastung::SetMx, &TCustomBelastung::SetMxg,
       &TCustomBelastung::SetMxq},
      {"My", &TCustomBelastung::GetMyd, &TCustomBelastung::SetMy, &TCustomBelastung::SetMyg,
       &TCustomBelastung::SetMyq},
      {"Mz", &TCustomBelastung::GetMzd, &TCustomBelastung::SetMz, &TCustomBelastung::SetMzg,
       &TCustomBelastung::SetMzq},
  };
  for (const Component& c : components) {
    SCOPED_TRACE(c.name);
    Loads l;
    (l.view.*c.value)(-4000);
    (l.view.*c.permanent)(10000);
    (l.view.*c.variable)(5000);
    // Design values: only load case 0 carries the action.
    for (uint8_t lf : {0, 1, 2, 3})
      EXPECT_EQ((l.view.*c.design)(lf), lf == 0 ? -4000.0 : 0.0) << int{lf};
    l.view.SetBemessungswerte(false);
    // The factors are the created 1.35 and 1.5. Case 0 is 1.35 x 10000 + 1.5 x 5000 = 21000, case
    // 1 takes the permanent part unfactored, 10000 + 7500 = 17500, and case 2 drops the variable
    // part, 13500. Cases 3 and 4 give 0. The stored -4000 must not appear.
    const double expected[] = {21000, 17500, 13500, 0, 0};
    for (uint8_t lf = 0; lf < 5; ++lf)
      EXPECT_DOUBLE_EQ((l.view.*c.design)(lf), expected[lf]) << int{lf};
  }
}

// A missing temperature is worked out from property 17 on the first read and then stored, so these
// getters change the object.
TEST(LoadsView, TemperaturesAreDerivedFromTheOldFlagAndStored) {
  struct Case {
    const char* name;
    int flag;  // -1 absent
    int32_t short_term, long_term;
  } cases[] = {{"no flag", -1, 0, 0}, {"flag on", 1, 120, 72}, {"flag off", 0, 80, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loads l;
    l.empty();
    if (c.flag >= 0) l.object()->SetShortPropValue_Boolean(c.flag == 1, 17);
    // The short-term value is read first, which fixes the order in the expected list: the flag if
    // present, then 26, then 27.
    EXPECT_EQ(l.view.GetTemperaturShort(), c.short_term);
    EXPECT_EQ(l.view.GetTemperaturLong(), c.long_term);
    std::vector<std::string> expected;
    if (c.flag >= 0) expected.push_back(c.flag == 1 ? "17 bool true" : "17 bool false");
    expected.push_back("26 long " + std::to_string(c.short_term));
    expected.push_back("27 long " + std::to_string(c.long_term));
    EXPECT_EQ(stored(*l.object()), expected);
    // Stored now: the flag no longer matters.
    l.object()->SetShortPropValue_Boolean(c.flag != 1, 17);
    EXPECT_EQ(l.view.GetTemperaturShort(), c.short_term);
  }
}

// Property 26 holds a double here, which the getter neither accepts nor overwrites. Nothing gets
// stored, so the result follows the flag each time, 120 and then 80. Reading the short-term value
// does not create property 27 either.
TEST(LoadsView, TemperatureOfAnotherKindIsRecomputedOnEveryRead) {
  Loads l;
  l.empty();
  l.object()->SetShortPropValue_Double(40.0, 26);
  l.object()->SetShortPropValue_Boolean(true, 17);
  EXPECT_EQ(l.view.GetTemperaturShort(), 120);
  l.object()->SetShortPropValue_Boolean(false, 17);
  EXPECT_EQ(l.view.GetTemperaturShort(), 80);
  EXPECT_EQ(stored(*l.object()), (std::vector<std::string>{"26 double 40", "17 bool false"}));
  // A stored temperature is returned as it is, negative ones included, and the flag, which is
  // still false, no longer supplies 50.
  l.view.SetTemperaturLong(-5);
  EXPECT_EQ(l.view.GetTemperaturLong(), -5);
}

// Any component besides N ends pure tension once its size passes a small tolerance: 1e-13 still
// counts as zero, -1e-11 does not. The second value is negative so that a comparison without the
// absolute value would fail.
TEST(LoadsView, PureTension) {
  using Write = void (TCustomBelastung::*)(double);
  struct Component {
    const char* name;
    Write value, permanent;
  } components[] = {
      {"Vy", &TCustomBelastung::SetVy, &TCustomBelastung::SetVyg},
      {"Vz", &TCustomBelastung::SetVz, &TCustomBelastung::SetVzg},
      {"Mx", &TCustomBelastung::SetMx, &TCustomBelastung::SetMxg},
      {"My", &TCustomBelastung::SetMy, &TCustomBelastung::SetMyg},
      {"Mz", &TCustomBelastung::SetMz, &TCustomBelastung::SetMzg},
  };
  for (const Component& c : components) {
    for (bool design : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (design ? " design" : " characteristic"));
      Loads l;
      // N is set in both forms, so tension is present whichever one the flag selects.
      l.view.SetN(50000);
      l.view.SetNg(50000);
      l.view.SetBemessungswerte(design);
      l.view.SetGammag(1.0);
      // Picks the setter of the form in use; further down the setter of the other form is called,
      // with 1000, to show that it has no influence.
      Write write = design ? c.value : c.permanent;
      (l.view.*write)(1e-13);
      EXPECT_TRUE(l.view.IsReineZugkraft());
      (l.view.*write)(-1e-11);
      EXPECT_FALSE(l.view.IsReineZugkraft());
      // Values the other form holds do not count.
      (l.view.*write)(0);
      (l.view.*(design ? c.permanent : c.value))(1000);
      EXPECT_TRUE(l.view.IsReineZugkraft());
    }
  }
}

}  // namespace
}  // namespace anchormodel
