/*
 * Exercises the tick list of nominal diameters, first on its own and then against the project's
 * set of diameters. The list is filled from the set by LoadFrom and written back by StoreTo; in
 * between, the ticks live only in the filter. A 0 in the set stands for all diameters, and
 * diameters that no entry names pass through untouched.
 */
#include "app/dialogs/nenndurchmesser_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/project_test_fixture.h"
#include "platform/exception.h"

namespace app {
namespace {

// Gathers the ticks in entry order, so one comparison covers the whole list and shows an unwanted
// change in any entry.
std::vector<bool> ticks(const TNenndurchmesserFilter& Filter) {
  std::vector<bool> entries;
  for (int32_t i = 0; i < TNenndurchmesserFilter::Count(); ++i)
    entries.push_back(Filter.EntryChecked(i));
  return entries;
}

// The length 12 must match TNenndurchmesserFilter::Count(), or every comparison with ticks()
// fails.
const std::vector<bool> kAll(12, true);
const std::vector<bool> kNone(12, false);

TEST(NenndurchmesserFilter, EntriesAndForm) {
  std::vector<std::string> texts;
  for (int32_t i = 0; i < TNenndurchmesserFilter::Count(); ++i)
    texts.push_back(TNenndurchmesserFilter::EntryText(i));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"8 mm", "10 mm", "12 mm", "14 mm", "16 mm", "20 mm", "24 mm",
                                      "25 mm", "27 mm", "28 mm", "30 mm", "32 mm"}));
  EXPECT_EQ(TNenndurchmesserFilter::FormHeight(13), 244);
  // The form stands on top of the given rectangle: it keeps left and right, its bottom is that
  // rectangle's top, 600, and its top is 600 - 244 = 356.
  const platform::TRect place = TNenndurchmesserFilter::FormRect({40, 600, 290, 640}, 244);
  EXPECT_EQ(place.Left, 40);
  EXPECT_EQ(place.Top, 356);
  EXPECT_EQ(place.Right, 290);
  EXPECT_EQ(place.Bottom, 600);
}

TEST(NenndurchmesserFilter, TheAllBoxAndTheEntriesStayInStep) {
  TNenndurchmesserFilter filter;
  filter.SetAllChecked(true);
  EXPECT_EQ(ticks(filter), kAll);

  filter.SetEntryChecked(3, false);
  EXPECT_FALSE(filter.AllChecked());
  std::vector<bool> expected = kAll;
  expected[3] = false;
  EXPECT_EQ(ticks(filter), expected) << "unticking one entry leaves the others";

  filter.SetEntryChecked(3, true);
  EXPECT_TRUE(filter.AllChecked()) << "the last unticked entry ticked again";

  filter.SetAllChecked(false);
  EXPECT_EQ(ticks(filter), kNone);
  // Eleven of the twelve ticks are not yet all; only the twelfth turns the box on.
  for (int32_t i = 0; i < 11; ++i) filter.SetEntryChecked(i, true);
  EXPECT_FALSE(filter.AllChecked());
  filter.SetEntryChecked(11, true);
  EXPECT_TRUE(filter.AllChecked());
}

// The unit may be missing, but if present it must be mm. The decimal separator comes from the
// format settings, so "12,5 mm" gives 12.5 in the German format while "12.5 mm" raises.
TEST(NenndurchmesserFilter, AnEntrysDiameterIsItsTextReadAsANumber) {
  const platform::TFormatSettings german = platform::TFormatSettings::German();
  const struct {
    const char* text;
    double diameter;
  } numbers[] = {{"8 mm", 8}, {"32 mm", 32}, {"12,5 mm", 12.5}, {"16", 16}};
  for (const auto& c : numbers) {
    EXPECT_EQ(TNenndurchmesserFilter::EntryDiameter(c.text, german), c.diameter) << c.text;
  }
  for (const char* text : {"zw\xc3\xb6lf mm", "12.5 mm", " mm", "12 cm"}) {
    EXPECT_THROW(TNenndurchmesserFilter::EntryDiameter(text, german), platform::EConvertError)
        << text;
  }
}

class NenndurchmesserProjectTest : public app_test::ProjectTest {
 protected:
  // Replaces the project's set by Values.
  void set_diameters(const std::vector<double>& Values) {
    // Deletes 0, the twelve nominal diameters and 36. A test that adds a diameter outside this
    // list must extend it here and in diameters(), or the value is neither cleared nor seen.
    for (double d : {0, 8, 10, 12, 14, 16, 20, 24, 25, 27, 28, 30, 32, 36}) {
      params_.DeleteDurchmesser(d);
    }
    for (double d : Values) params_.AddDurchmesser(d);
  }
  // Probes the project with an ascending list, so expected sets must be written in ascending order
  // too.
  std::vector<double> diameters() {
    std::vector<double> values;
    for (double d : {0, 8, 10, 12, 14, 16, 20, 24, 25, 27, 28, 30, 32, 36}) {
      if (params_.IsDurchmesserEnabled(d)) values.push_back(d);
    }
    return values;
  }
};

// A set holding just 0 ticks every entry although it names no single diameter, while an empty set
// ticks none.
TEST_F(NenndurchmesserProjectTest, LoadsTheTicksFromTheProjectsSet) {
  struct Case {
    std::vector<double> set;
    bool all;
    std::vector<bool> entries;
  } cases[] = {
      {{0}, true, kAll},
      {{12, 16},
       false,
       {false, false, true, false, true, false, false, false, false, false, false, false}},
      {{}, false, kNone},
  };
  for (const Case& c : cases) {
    set_diameters(c.set);
    TNenndurchmesserFilter filter;
    filter.LoadFrom(params_);
    EXPECT_EQ(filter.AllChecked(), c.all);
    EXPECT_EQ(ticks(filter), c.entries);
  }
}

TEST_F(NenndurchmesserProjectTest, StoresTheTicksIntoTheProjectsSet) {
  set_diameters({0, 36});  // 36 is no nominal diameter of the list: it stays
  TNenndurchmesserFilter filter;
  filter.SetEntryChecked(0, true);
  filter.SetEntryChecked(11, true);
  filter.StoreTo(params_);
  // Two ticks are not all, so the 0 is removed; 8 and 32 come from entries 0 and 11.
  EXPECT_EQ(diameters(), (std::vector<double>{8, 32, 36}));

  filter.SetAllChecked(true);
  filter.StoreTo(params_);
  // With all ticked, the 0 is stored along with each single diameter, not instead of them.
  EXPECT_EQ(diameters(),
            (std::vector<double>{0, 8, 10, 12, 14, 16, 20, 24, 25, 27, 28, 30, 32, 36}));
}

TEST_F(NenndurchmesserProjectTest, TheEntriesTextsNameTheDiametersAndABadTextChangesNothing) {
  const platform::TFormatSettings german = platform::TFormatSettings::German();
  std::vector<std::string> texts;
  for (int32_t i = 0; i < TNenndurchmesserFilter::Count(); ++i)
    texts.push_back(TNenndurchmesserFilter::EntryText(i));
  // Entry 0 now names 36, so a project set of 36 must tick it; that shows the diameters come from
  // the texts passed in.
  texts[0] = "36 mm";
  set_diameters({36});
  TNenndurchmesserFilter filter;
  filter.ReadDiameters(texts, german);
  filter.LoadFrom(params_);
  EXPECT_TRUE(filter.EntryChecked(0));

  texts[0] = "8 mm";
  // The bad text follows a good one on purpose: had "8 mm" been taken over before the failure,
  // entry 0 would name 8 and the store below would leave 36 in the set.
  texts[1] = "zehn mm";
  EXPECT_THROW(filter.ReadDiameters(texts, german), platform::EConvertError);
  filter.SetEntryChecked(0, false);
  filter.StoreTo(params_);
  EXPECT_EQ(diameters(), std::vector<double>{}) << "the first entry still names 36";
}

}  // namespace
}  // namespace app
