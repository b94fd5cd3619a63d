/*
 * Checks the state behind the print options dialog: how it is read from the project parameters,
 * edited and written back. Tests plant values in a parameter object, load a
 * TPrintPreviewOptionsState from it, edit that copy, and compare the copy or the parameters. Edits
 * reach the project only through StoreToProject, so dropping the state acts as a cancel. The
 * fixture pins the clock, which gives dates that fall back to "now" an exact expected value. The
 * round trip through a file uses its own TParameters objects, and the dialog texts are checked
 * without a project.
 */
#include "report/print_preview_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "anchormodel/project_parameter_view.h"
#include "objectlist/core/universal_list.h"
#include "platform/date_time.h"
#include "platform/tests/test_support.h"

namespace report {
namespace {

using anchormodel::TCustomProjektParameter;

// A date is a day number plus a fraction of a day: .75 is 18:00, and .3125 is 7.5 / 24, so 07:30.
// Both fractions are exact in binary, which lets the tests compare dates with EXPECT_EQ instead of
// a tolerance.
constexpr platform::TDateTime kNow = 45123.75;       // 2023-07-16 18:00
constexpr platform::TDateTime kStored = 44927.3125;  // 2023-01-01 07:30

// A project-parameter object with its defaults, "now" pinned.
class PrintOptionsTest : public testing::Test {
 protected:
  // The clock must be pinned before CreateProjektParamter runs, because a new project's date is
  // expected to equal kNow. The check is an EXPECT since ASSERT macros return from the function
  // and do not compile in a constructor.
  PrintOptionsTest() {
    platform::SetClock([] { return kNow; });
    anchormodel::SetLoginNameSource([] { return std::string("tester"); });
    EXPECT_TRUE(parameter_.CreateProjektParamter());
  }
  // The two sources live outside the fixture object, so without this reset the lambdas would stay
  // installed for tests that run later in the same process.
  ~PrintOptionsTest() override {
    platform::SetClock(nullptr);
    anchormodel::SetLoginNameSource(nullptr);
  }

  // Goes through the parameter's own setters, not the state, so a test can plant values that
  // loading has to correct, such as start page 10001 or date type 2004.
  void Store(bool print, int32_t start, int32_t type, platform::TDateTime date) {
    parameter_.SetPrintProjektdaten(print);
    parameter_.SetStartPage(start);
    parameter_.SetPrintDateType(type);
    parameter_.SetAufstellerDatum(date);
  }

  // Must stay declared before parameter_, which takes its address: members are built in
  // declaration order and destroyed in reverse, so the list outlives its user.
  objectlist::TUniversalList list_;
  TCustomProjektParameter parameter_{&list_};
};

TEST_F(PrintOptionsTest, ANewProjectOpensWithProjectDataFirstPageOneAndTodaysDate) {
  const auto state = TPrintPreviewOptionsState::LoadFromProject(parameter_);
  EXPECT_TRUE(state.PrintProjektdaten);
  EXPECT_EQ(state.StartPage, 1);
  EXPECT_EQ(state.PrintDateType, kPrintDateNow);
  EXPECT_EQ(state.AufstellerDatum, kNow);
}

TEST_F(PrintOptionsTest, LoadsTheStoredOptionsKeepingTheStartPageInRange) {
  // The first four fields are stored in the project, the shown_ fields are what loading must give.
  // The print flag has no shown_ twin because it has to come back unchanged.
  struct Case {
    bool print;
    int32_t start_page, date_type;
    platform::TDateTime date;
    int32_t shown_start_page, shown_date_type;
    platform::TDateTime shown_date;
  };
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Both page limits are inclusive: 0 and 10000 stay, -4 becomes 0 and 10001 becomes 10000. The
  // date 2958465.5 is noon, so the last day has to be accepted beyond its midnight.
  const Case cases[] = {
      {false, 3, kPrintDateSpecific, kStored, 3, kPrintDateSpecific, kStored},
      {true, 0, kPrintDateNone, kStored, 0, kPrintDateNone, kStored},
      {true, 10000, kPrintDateNow, kStored, 10000, kPrintDateNow, kStored},
      {true, 10001, kPrintDateNow, kStored, 10000, kPrintDateNow, kStored},
      {true, -4, kPrintDateNow, kStored, 0, kPrintDateNow, kStored},
      // A date type the dialog does not know chooses none of the three.
      {true, 1, 0, kStored, 1, 0, kStored},
      {true, 1, 2004, kStored, 1, 0, kStored},
      // The first and last day the picker shows are kept; a date it cannot show becomes now.
      {true, 1, kPrintDateSpecific, platform::MinDateTime, 1, kPrintDateSpecific,
       platform::MinDateTime},
      {true, 1, kPrintDateSpecific, 2958465.5, 1, kPrintDateSpecific, 2958465.5},
      {true, 1, kPrintDateSpecific, platform::MinDateTime - 1, 1, kPrintDateSpecific, kNow},
      {true, 1, kPrintDateSpecific, 3e6, 1, kPrintDateSpecific, kNow},
      {true, 1, kPrintDateSpecific, kNaN, 1, kPrintDateSpecific, kNow},
      {true, 1, kPrintDateSpecific, -kInf, 1, kPrintDateSpecific, kNow},
  };
  for (const Case& c : cases) {
    Store(c.print, c.start_page, c.date_type, c.date);
    const auto state = TPrintPreviewOptionsState::LoadFromProject(parameter_);
    SCOPED_TRACE(testing::Message()
                 << "start " << c.start_page << ", type " << c.date_type << ", date " << c.date);
    EXPECT_EQ(state.PrintProjektdaten, c.print);
    EXPECT_EQ(state.StartPage, c.shown_start_page);
    EXPECT_EQ(state.PrintDateType, c.shown_date_type);
    // Exact comparison also covers the NaN row: NaN equals nothing, not even itself, so the row
    // passes only if loading really put kNow in its place.
    EXPECT_EQ(state.AufstellerDatum, c.shown_date);
  }
}

TEST_F(PrintOptionsTest, StoreWritesEveryOptionAndTheDateWhicheverTypeIsChosen) {
  struct Case {
    int32_t chosen_type;
    int32_t stored_type;  // the project's type after OK
  };
  const Case cases[] = {{kPrintDateNone, kPrintDateNone},
                        {kPrintDateNow, kPrintDateNow},
                        {kPrintDateSpecific, kPrintDateSpecific},
                        // None chosen: the project's type stays as it was.
                        {0, 2004}};
  for (const Case& c : cases) {
    // Repeated each round because the previous StoreToProject overwrote the parameters. Loading
    // type 2004 gives 0 in the state; the last row stores that 0 and expects 2004 to survive.
    Store(true, 1, 2004, kStored);
    auto state = TPrintPreviewOptionsState::LoadFromProject(parameter_);
    state.PrintProjektdaten = false;
    state.SetStartPage(7);
    state.PrintDateType = c.chosen_type;
    ASSERT_TRUE(state.SetDay(2024, 2, 29));
    state.StoreToProject(parameter_);
    SCOPED_TRACE(testing::Message() << "chosen type " << c.chosen_type);
    EXPECT_FALSE(parameter_.GetPrintProjektdaten());
    EXPECT_EQ(parameter_.GetStartPage(), 7);
    EXPECT_EQ(parameter_.GetPrintDateType(), c.stored_type);
    // The day comes from SetDay and 07:30 from kStored. The expectation is the same for every row,
    // so the date is written even when no date is to be printed.
    EXPECT_EQ(parameter_.GetAufstellerDatum(), platform::EncodeDateTime(2024, 2, 29, 7, 30, 0, 0));
  }
}

TEST_F(PrintOptionsTest, CurrentDateChoosesTheTypeAndTakesNow) {
  Store(true, 1, kPrintDateSpecific, kStored);
  auto state = TPrintPreviewOptionsState::LoadFromProject(parameter_);
  state.UseCurrentDate();
  EXPECT_EQ(state.PrintDateType, kPrintDateNow);
  EXPECT_EQ(state.AufstellerDatum, kNow);
  state.StoreToProject(parameter_);
  EXPECT_EQ(parameter_.GetPrintDateType(), kPrintDateNow);
  EXPECT_EQ(parameter_.GetAufstellerDatum(), kNow);
}

TEST_F(PrintOptionsTest, ChangingTheDayKeepsTheTimeOfDayAndRefusesDaysThatDoNotExist) {
  struct Case {
    platform::TDateTime before;
    int year, month, day;
    std::optional<platform::TDateTime> after;  // nullopt: refused, unchanged
  };
  // In -1.25 the whole part is the day and the fraction .25 is 06:00 on it. Taking the floor
  // instead would give -2 and .75, hence 18:00, and fail this row.
  const Case cases[] = {
      {kStored, 2024, 2, 29, platform::EncodeDateTime(2024, 2, 29, 7, 30, 0, 0)},
      {kStored, 1, 1, 1, platform::EncodeDateTime(1, 1, 1, 7, 30, 0, 0)},
      // Before 1899-12-30 the time still counts forward from midnight.
      {-1.25, 1850, 6, 1, platform::EncodeDateTime(1850, 6, 1, 6, 0, 0, 0)},
      {kStored, 2023, 2, 29, std::nullopt},
      {kStored, 2023, 13, 1, std::nullopt},
      {kStored, 0, 1, 1, std::nullopt},
      {kStored, 10000, 1, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    TPrintPreviewOptionsState state;
    state.AufstellerDatum = c.before;
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(state.SetDay(c.year, c.month, c.day), c.after.has_value());
    // For a refused day value_or falls back to the starting date, so the row also proves that a
    // failed SetDay changed nothing.
    EXPECT_EQ(state.AufstellerDatum, c.after.value_or(c.before));
  }
}

TEST_F(PrintOptionsTest, EditingTheStateLeavesTheProjectUntilStored) {
  Store(true, 2, kPrintDateSpecific, kStored);
  auto state = TPrintPreviewOptionsState::LoadFromProject(parameter_);
  state.PrintProjektdaten = false;
  state.SetStartPage(9);
  state.UseCurrentDate();
  ASSERT_TRUE(state.SetDay(2020, 5, 5));
  // The dialog was cancelled: nothing is stored.
  EXPECT_TRUE(parameter_.GetPrintProjektdaten());
  EXPECT_EQ(parameter_.GetStartPage(), 2);
  EXPECT_EQ(parameter_.GetPrintDateType(), kPrintDateSpecific);
  EXPECT_EQ(parameter_.GetAufstellerDatum(), kStored);
}

TEST_F(PrintOptionsTest, StoredOptionsTravelWithTheProjectFile) {
  platform_test::TempFolder folder;
  platform_test::ScopedEnv registry("BRIMLOW_REGISTRY_FILE", folder.str() + "/registry.json");
  platform_test::ScopedEnv config("XDG_CONFIG_HOME", folder.str() + "/config");
  const std::string file = folder.str() + "/options.prx";
  {
    // This project is destroyed at the end of the block, so the values read below can come only
    // from the saved file. Each one differs from a new project's default, which a load that
    // skipped them would show.
    anchormodel::TParameters project;
    auto state = TPrintPreviewOptionsState::LoadFromProject(*project.GetProjektParameter());
    state.PrintProjektdaten = false;
    state.SetStartPage(3);
    state.PrintDateType = kPrintDateSpecific;
    state.AufstellerDatum = kStored;
    state.StoreToProject(*project.GetProjektParameter());
    ASSERT_TRUE(project.SaveProject(file));
  }
  anchormodel::TParameters project;
  ASSERT_TRUE(project.LoadProject(file));
  const auto state = TPrintPreviewOptionsState::LoadFromProject(*project.GetProjektParameter());
  EXPECT_FALSE(state.PrintProjektdaten);
  EXPECT_EQ(state.StartPage, 3);
  EXPECT_EQ(state.PrintDateType, kPrintDateSpecific);
  EXPECT_EQ(state.AufstellerDatum, kStored);
}

TEST(PrintOptionsTextsTest, TextsComeByIdAndTheStartPageLabelEndsInAColon) {
  // The lookup wraps each id in angle brackets, so a result reveals which id was asked for and
  // that the colon in "<200030>:" was added afterwards.
  const auto texts =
      PrintPreviewOptionsTexts([](int32_t id) { return "<" + std::to_string(id) + ">"; });
  const std::pair<std::string, std::string> expected[] = {
      {texts.Caption, "<50028>"},
      {texts.Allgemein, "<20020>"},
      {texts.ShowProjectData, "<170023>"},
      {texts.StartPage, "<200030>:"},
      {texts.Datum, "<50010>"},
      {texts.DateNone, "<160002>"},
      {texts.DateNow, "<20017>"},
      {texts.DateSpecific, "<230016>"},
      {texts.Ok, "<160004>"},
      {texts.Cancel, "<20002>"},
  };
  for (const auto& [shown, text] : expected) EXPECT_EQ(shown, text);
  // Without a language library every text is empty.
  EXPECT_EQ(PrintPreviewOptionsTexts(nullptr).StartPage, ":");
}

}  // namespace
}  // namespace report
