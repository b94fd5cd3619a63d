/*
 * Checks the rules that decide when an update check is due and which settings count as automatic
 * update or call for auto start. The due tests pin the platform clock and write the last check
 * into the fixture's registry file before they ask, because IsCheckDue is handed nothing but the
 * settings. The settings test needs neither clock nor registry, so it runs without the fixture.
 * Limits are covered by table rows that hold the inputs next to the expected answer.
 */
#include "update_client/update_rules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "update_client/tests/update_test_support.h"

namespace update_client {
namespace {

class RulesTest : public test_support::UpdateFolderTest {
 protected:
  static void WriteLastCheck(double LastCheck) {
    char text[128];
    // Seventeen significant digits bring a double back unchanged from text; with fewer, the rows
    // one millisecond off a limit could land on the limit itself. The doubled backslash is JSON's
    // escape for a single one.
    std::snprintf(text, sizeof text, R"({"Software\\Brimlow":{"LastUpdateCheck":%.17g}})",
                  LastCheck);
    WriteRegistry(text);
  }
};

bool CheckDue(TSettings_IntervalCheckForUpdates Interval) {
  TUpdateSettings settings;
  settings.IntervalCheckForUpdates = Interval;
  return IsCheckDue(settings);
}

TEST_F(RulesTest, CheckIsDueWithoutALastCheck) {
  const test_support::ScopedClock clock(45000.5);
  // The first pass starts without a registry file, since the fixture deletes it; each pass then
  // leaves the key without its value for the next interval.
  for (auto interval : {icWeekly, icMonthly, icDaily, icAlways}) {
    EXPECT_TRUE(CheckDue(interval)) << int{interval};  // no value
    WriteLastCheck(0);
    EXPECT_TRUE(CheckDue(interval)) << int{interval};
    WriteRegistry(R"({"Software\\Brimlow":{}})");
  }
}

TEST_F(RulesTest, CheckIntervals) {
  // Times count in days, so 45007.5 - 45000.5 is exactly one week and a millisecond is 1/86400000.
  const double ms = 1.0 / 86400000;
  const double minute = 1.0 / 1440;
  struct Case {
    TSettings_IntervalCheckForUpdates interval;
    double last, now;
    bool due;
  };
  const Case cases[] = {
      // A week is 604800000 ms.
      {icWeekly, 45000.5, 45007.5, true},        // exactly one week
      {icWeekly, 45000.5 + ms, 45007.5, false},  // one millisecond short
      {icWeekly, 45001.5, 45007.5, false},       // six days
      {icWeekly, 45015.5, 45007.5, true},        // 8 days in the future: the distance counts
      {icWeekly, 45000.5, 45000.5, false},
      // An average month is 30.4375 days = 2629800000 ms, counted rounded: half a month is
      // 15.21875 days = 1314900000 ms; 45100 - 15.21875 = 45084.78125.
      {icMonthly, 45084.78125, 45100.0, false},      // exactly half: 0.5 rounds to even 0
      {icMonthly, 45084.78125 - ms, 45100.0, true},  // one millisecond more rounds to 1
      {icMonthly, 45090.0, 45100.0, false},          // 10 days
      {icMonthly, 45115.5, 45100.0, true},           // 15.5 days in the future
      // A later calendar day.
      {icDaily, 44999.0 + 1439 * minute, 45000.0 + minute, true},   // 23:59 yesterday, 00:01
      {icDaily, 45000.0 + minute, 45000.0 + 1439 * minute, false},  // 00:01 and 23:59 today
      {icDaily, 45001.5, 45000.5, false},                           // tomorrow
      {icAlways, 45000.5, 45000.5, true},
      // A last check outside the range of dates counts as none.
      {icDaily, 1e300, 45000.5, true},
      {icWeekly, -700000.0, 45000.5, true},
  };
  for (const Case& c : cases) {
    const test_support::ScopedClock clock(c.now);
    WriteLastCheck(c.last);
    EXPECT_EQ(CheckDue(c.interval), c.due)
        << int{c.interval} << " last " << c.last << " now " << c.now;
  }
}

TEST(UpdateRulesTest, AutoUpdateAndAutoStart) {
  struct Case {
    TUpdateSettings settings;
    bool auto_update, auto_start;
  };
  // The braces fill the settings by position, so reordering the struct's members changes what a
  // row means. Auto update takes all three steps: row 4 passes, while row 3 fails on its empty
  // install set alone. For auto start one value is enough, such as adAutoAlways in row 1 or
  // aiWhenAvailable in row 7.
  const Case cases[] = {
      {{}, true, true},  // the defaults
      {{acOnRequest, icWeekly, adAutoAlways, {aiOnProgramEnd}, nsBalloonHint, tvAlways, true},
       false,
       true},
      {{acAutoOnProgramStart,
        icWeekly,
        adOnRequest,
        {aiOnProgramEnd},
        nsBalloonHint,
        tvAlways,
        true},
       false,
       false},
      {{acAutoOnProgramStart,
        icWeekly,
        adAutoWhileProgramRunning,
        {},
        nsBalloonHint,
        tvAlways,
        true},
       false,
       false},
      {{acAutoOnProgramStart,
        icWeekly,
        adAutoWhileProgramRunning,
        {aiOnProgramStart},
        nsBalloonHint,
        tvAlways,
        true},
       true,
       false},
      {{acAutoOnSystemStart, icWeekly, adOnRequest, {}, nsBalloonHint, tvAlways, true},
       false,
       true},
      {{acOnRequest, icWeekly, adOnRequest, {aiOnSystemStart}, nsBalloonHint, tvAlways, true},
       false,
       true},
      {{acOnRequest, icWeekly, adOnRequest, {aiWhenAvailable}, nsBalloonHint, tvAlways, true},
       false,
       true},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(IsAutoUpdateEnabled(cases[k].settings), cases[k].auto_update) << k;
    EXPECT_EQ(RequiresAutoStart(cases[k].settings), cases[k].auto_start) << k;
  }
}

}  // namespace
}  // namespace update_client
