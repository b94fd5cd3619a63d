#include "update_client/tray_rules.h"

#include <gtest/gtest.h>

#include "language/text_ids.h"

namespace update_client {
namespace {

// The service's state: which steps ran and what can be done now.
struct ServiceStateCase {
  bool can_download = false;
  bool can_install = false;
  bool download_started = false;
  bool download_finished = false;
  bool install_started = false;
};

TUpdateState MakeState(const ServiceStateCase& given) {
  JsonObject json = JsonObject::object();
  if (given.download_started) {
    json["fDownload"] = {{"StartTime", 45000.0},
                         {"EndTime", given.download_finished ? 45000.5 : 0.0},
                         {"Error", false}};
  }
  if (given.install_started) json["fInstall"] = {{"StartTime", 45000.0}, {"EndTime", 0.0}};
  json["fCanDownload"] = given.can_download;
  json["fCanInstall"] = given.can_install;
  TUpdateState state;
  state.LoadFromSuperObject(&json);
  return state;
}

TUpdateSettings MakeSettings(TSettings_AllowCheckForUpdates check, TSettings_AllowDownload download,
                             TSettings_AskInstall ask, bool auto_start = false) {
  TUpdateSettings settings;
  settings.AllowCheckForUpdates = check;
  settings.AllowDownload = download;
  settings.AskInstall = ask;
  settings.ClientAutoStart = auto_start;
  return settings;
}

TEST(TrayRulesTest, ProgramStartChecksDownloadsOrOffersTheInstall) {
  using S = TProgramStartStep;
  const ServiceStateCase none;
  const ServiceStateCase installable{.can_install = true};
  const ServiceStateCase downloadable{.can_download = true};
  const struct {
    TUpdateStatus action;
    ServiceStateCase state;
    TUpdateSettings settings;
    bool client_visible;
    bool by_user;
    bool check_due;
    S expected;
  } cases[] = {
      // Busy: nothing, whatever waits.
      {usDownloading, installable,
       MakeSettings(acAutoOnProgramStart, adOnRequest, {aiOnProgramStart}), false, false, true,
       S::None},
      {usError, none, MakeSettings(acAutoOnProgramStart, adOnRequest, {}), false, false, true,
       S::None},
      // An install waits and is to be offered at program start, unless the window shows.
      {usIdle, installable, MakeSettings(acOnRequest, adOnRequest, {aiOnProgramStart}), false,
       false, false, S::ConfirmInstall},
      {usIdle, installable, MakeSettings(acAutoOnProgramStart, adOnRequest, {aiOnProgramStart}),
       true, false, true, S::None},
      // An install not to be offered now falls through to the check.
      {usIdle, installable, MakeSettings(acAutoOnProgramStart, adOnRequest, {aiOnProgramEnd}),
       false, false, true, S::FileCheck},
      // A download waits and may run while a program runs: foreground for the user.
      {usIdle, downloadable, MakeSettings(acAutoOnProgramStart, adAutoWhileProgramRunning, {}),
       false, false, true, S::Download},
      {usIdle, downloadable, MakeSettings(acOnRequest, adAutoWhileProgramRunning, {}), false, true,
       false, S::DownloadForeground},
      {usIdle, downloadable, MakeSettings(acAutoOnProgramStart, adAutoAlways, {}), false, false,
       true, S::FileCheck},
      // The check runs only at program start and when it is due.
      {usIdle, none, MakeSettings(acAutoOnProgramStart, adOnRequest, {}), false, false, true,
       S::FileCheck},
      {usIdle, none, MakeSettings(acAutoOnProgramStart, adOnRequest, {}), false, false, false,
       S::None},
      {usIdle, none, MakeSettings(acAutoOnSystemStart, adOnRequest, {}), false, false, true,
       S::None},
      {usIdle, none, MakeSettings(acOnRequest, adOnRequest, {}), false, true, true, S::None},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const TTrayFacts facts{{c.action}, MakeState(c.state), c.settings, c.client_visible, c.by_user};
    int due_asked = 0;
    const S step = DecideProgramStart(facts, [&] {
      ++due_asked;
      return c.check_due;
    });
    EXPECT_EQ(step, c.expected) << "case " << i;
    // The registry is read only when the check could follow.
    if (c.settings.AllowCheckForUpdates != acAutoOnProgramStart) {
      EXPECT_EQ(due_asked, 0) << i;
    }
  }
}

TEST(TrayRulesTest, ProgramEndOffersInstallStopsDownloadsAndEnds) {
  const struct {
    TUpdateStatus action;
    ServiceStateCase state;
    TUpdateSettings settings;
    bool client_visible;
    bool offers;
    bool stops;
  } cases[] = {
      {usIdle,
       {.can_install = true},
       MakeSettings(acOnRequest, adOnRequest, {aiOnProgramEnd}),
       false,
       true,
       false},
      {usIdle,
       {.can_install = true},
       MakeSettings(acOnRequest, adOnRequest, {aiOnProgramEnd}),
       true,
       false,
       false},
      {usIdle,
       {.can_install = true},
       MakeSettings(acOnRequest, adOnRequest, {aiOnProgramStart}),
       false,
       false,
       false},
      {usInstalling,
       {.can_install = true},
       MakeSettings(acOnRequest, adOnRequest, {aiOnProgramEnd}),
       false,
       false,
       false},
      // A running download that only runs alongside a program stops with the last one.
      {usDownloading,
       {.download_started = true},
       MakeSettings(acOnRequest, adAutoWhileProgramRunning, {}),
       false,
       false,
       true},
      {usIdle,
       {.download_started = true, .download_finished = true},
       MakeSettings(acOnRequest, adAutoWhileProgramRunning, {}),
       false,
       false,
       false},
      {usDownloading,
       {.download_started = true},
       MakeSettings(acOnRequest, adAutoAlways, {}),
       false,
       false,
       false},
      {usIdle, {}, MakeSettings(acOnRequest, adAutoWhileProgramRunning, {}), false, false, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const TTrayFacts facts{{c.action}, MakeState(c.state), c.settings, c.client_visible, false};
    EXPECT_EQ(OffersInstallOnProgramEnd(facts), c.offers) << "case " << i;
    EXPECT_EQ(StopsDownloadOnLastProgramEnd(facts), c.stops) << "case " << i;
  }
}

TEST(TrayRulesTest, TheClientEndsOnlyWhenNothingNeedsItRunning) {
  const struct {
    bool end_afterwards;
    TUpdateSettings settings;
    bool ends;
  } cases[] = {
      {true, MakeSettings(acAutoOnProgramStart, adOnRequest, {aiOnProgramStart}), true},
      {false, MakeSettings(acAutoOnProgramStart, adOnRequest, {aiOnProgramStart}), false},
      {true, MakeSettings(acAutoOnProgramStart, adOnRequest, {aiOnProgramStart}, true), false},
      {true, MakeSettings(acAutoOnSystemStart, adOnRequest, {}), false},
      {true, MakeSettings(acOnRequest, adAutoAlways, {}), false},
      {true, MakeSettings(acOnRequest, adOnRequest, {aiWhenAvailable}), false},
      {true, MakeSettings(acOnRequest, adAutoWhileProgramRunning, {aiOnProgramEnd}), true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(EndsAfterLastProgramEnd(cases[i].end_afterwards, cases[i].settings), cases[i].ends)
        << "case " << i;
  }
}

TEST(TrayRulesTest, TrayIconShowsByTheSettingAndTheServiceState) {
  const ServiceStateCase waiting_download{.can_download = true};
  const ServiceStateCase started_download{.can_download = true, .download_started = true};
  const ServiceStateCase waiting_install{.can_install = true};
  const ServiceStateCase started_install{.can_install = true, .install_started = true};
  const struct {
    TUpdateStatus action;
    ServiceStateCase state;
    bool needs_user;
    bool always, activity, interaction, error, never;
  } cases[] = {
      {usIdle, {}, false, true, false, false, false, false},
      {usIdle, waiting_download, true, true, false, true, false, false},
      {usIdle, started_download, false, true, false, false, false, false},
      {usIdle, waiting_install, true, true, false, true, false, false},
      {usIdle, started_install, false, true, false, false, false, false},
      {usFileChecking, waiting_install, false, true, true, false, false, false},
      {usError, {}, false, true, true, false, true, false},
      {usErrorTransient, waiting_download, false, true, true, false, true, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const TUpdateProgress progress{c.action};
    const TUpdateState state = MakeState(c.state);
    EXPECT_EQ(NeedsUserInteraction(progress, state), c.needs_user) << i;
    EXPECT_EQ(IsTrayIconVisible(tvAlways, progress, state), c.always) << i;
    EXPECT_EQ(IsTrayIconVisible(tvOnActivity, progress, state), c.activity) << i;
    EXPECT_EQ(IsTrayIconVisible(tvOnUserInteractionRequired, progress, state), c.interaction) << i;
    EXPECT_EQ(IsTrayIconVisible(tvOnError, progress, state), c.error) << i;
    EXPECT_EQ(IsTrayIconVisible(tvNever, progress, state), c.never) << i;
  }
}

std::string FakeText(int32_t id) {
  switch (id) {
    case text_id::kMainProgramName:
      return "Brimlow Seltra ";
    case text_id::kDatabaseEditorName:
      return "Datenbankeditor";
    case text_id::kUpdateCloseProgramsFirst:
      return "First:";
    case text_id::kUpdateCloseProgramsLast:
      return "Last.";
  }
  return "?";
}

TEST(TrayRulesTest, ProgramsAreNamedByTheirFileNameWithoutLetterCase) {
  const struct {
    std::string path;
    std::string name;
  } cases[] = {
      {"/opt/brimlow/Fastenra", "Brimlow Seltra "},
      {"/other/FASTENRA", "Brimlow Seltra "},
      {"/opt/brimlow/tessivo", "Datenbankeditor"},
      {"/opt/brimlow/Fastenra2", "/opt/brimlow/Fastenra2"},
      {"/opt/Fastenra/other", "/opt/Fastenra/other"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetProgramDisplayName(c.path, FakeText), c.name);
}

TEST(TrayRulesTest, CloseProgramsMessageListsEachNameOnceSorted) {
  // Two copies of the main program in different folders share one display name.
  EXPECT_EQ(CloseProgramsMessage({"/z/Zeta", "/a/Fastenra", "/b/Fastenra", "/c/Tessivo"}, FakeText),
            "First:\n"
            " - /z/Zeta\n"
            " - Brimlow Seltra\n"
            " - Datenbankeditor\n"
            "\n"
            "Last.");
}

TEST(TrayRulesTest, ClientUpdateParametersMarkAUserStart) {
  EXPECT_EQ(ClientUpdateParameters("/opt/b/Updora", "/tmp/new Updora", false),
            (std::vector<std::string>{"-client", "/opt/b/Updora", "/tmp/new Updora"}));
  EXPECT_EQ(ClientUpdateParameters("/opt/b/Updora", "/tmp/u", true),
            (std::vector<std::string>{"-client", "/opt/b/Updora", "/tmp/u", "-user"}));
}

}  // namespace
}  // namespace update_client
