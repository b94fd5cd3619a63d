/*
 * Tests the client's connection to the update service from both ends: what each request puts on
 * the wire, and what each incoming message does to the stored progress, state and job and to the
 * reports. A fake service node receives the requests and can send messages back through real
 * mailslots, while many tests skip the transport and call HandleMessage directly. The notifier and
 * the tray write into one shared log, so the order of reports across both can be compared. Work
 * from background threads waits in a queue until the test runs it, which lets a test choose when
 * reports arrive.
 */
#include "update_client/update_service_interop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "program_base/language_manager.h"
#include "update_client/safe_file_name.h"
#include "update_client/tests/test_support.h"
#include "update_client/tests/update_test_support.h"
#include "update_client/update_files.h"
#include "update_client/update_messages.h"
#include "update_client/update_service.h"

namespace update_client {
namespace {

namespace m = messages;
namespace fs = std::filesystem;
using test_support::PostedCalls;
using test_support::ScopedEnv;
using test_support::TempFolder;
using test_support::WaitUntil;

// Every report and tray call in the order they came.
using Log = std::vector<std::string>;

// Defines an override that logs its own name, so the strings expected in the tests are the method
// names letter for letter.
#define RECORD(name)       \
  void name() override {   \
    log_.push_back(#name); \
  }

// The connection owns its notifier and destroys it, so the entries go to a log that belongs to the
// fixture and can still be read once the connection is gone.
class RecordingNotifier : public UpdateNotifierEvents {
 public:
  explicit RecordingNotifier(Log& log) : log_(log) {}
  RECORD(Complete_FileCheck)
  RECORD(Complete_Download)
  RECORD(Complete_Install)
  RECORD(UpdateDownloadable)
  RECORD(NoUpdateDownloadable)
  RECORD(UpdateInstallable)
  RECORD(LicenceChanged)
  RECORD(Error_Busy)
  RECORD(Error_FileCheck)
  RECORD(Error_Download)
  RECORD(Error_Install)
  RECORD(Error_NoInternetConnection)
  RECORD(Error_BITSUnavailabe)
  RECORD(Error_BITSVersion)
  RECORD(Error_ProxyAuthRequired)
  RECORD(Error_ServiceUnavailable)
  RECORD(ServiceAvailable)
  void StateChanged(const TUpdateState&) override { log_.push_back("StateChanged"); }
  // The value is not logged; tests read it back through GetProgress.
  void ProgressChanged(const TUpdateProgress&) override { log_.push_back("ProgressChanged"); }

 private:
  Log& log_;
};

// Shares the notifier's log, which is how a test can tell that TryProxyDetect comes after
// ProgressChanged.
class RecordingTray : public UpdateTrayEvents {
 public:
  explicit RecordingTray(Log& log) : log_(log) {}
  RECORD(UpdateStatus)
  bool TryProxyDetect() override {
    log_.push_back("TryProxyDetect");
    return proxy_found;
  }
  void Install_ClientNeedsUpdate(const std::string& aClientTempPath) override {
    log_.push_back("Install_ClientNeedsUpdate " + aClientTempPath);
  }
  // The answer TryProxyDetect gives. With the default of false, a lost internet connection does
  // not lead to a new file check.
  bool proxy_found = false;

 private:
  Log& log_;
};

#undef RECORD

// A message as the fake service sees it: number and payload.
using Sent = std::pair<int32_t, TBytes>;

TBytes Json(const JsonObject& json) {
  return JsonPayload(&json);
}

// The client's and the service's mailslots in a temporary folder, a file-based service
// manager, and a fake service node that sends to the client and records what it gets.
class UpdateServiceInteropTest : public test_support::UpdateFolderTest {
 protected:
  // The node is created in the body, when the environment variables set by the member initialisers
  // already point at the temporary folders. The default recipient lets tests call Send without
  // naming the client.
  UpdateServiceInteropTest() {
    service_.emplace(kServiceMailslot, true);
    service_->SetDefaultRecipient(kClientMailslot);
  }

  // Builds a connection whose background service check does not sleep, so that tests finish
  // quickly. Settings files, service state and a missing mailslot have to be arranged before this
  // call if the connection is to see them from its start.
  std::unique_ptr<TUpdateServiceInterop> Connect() {
    auto interop = std::make_unique<TUpdateServiceInterop>(
        tray_, posted_.Queue(),
        [this](TUpdateServiceInterop&) { return std::make_unique<RecordingNotifier>(log_); });
    interop->SetCheckServiceIntervall(0);
    return interop;
  }

  void SetServiceState(const std::string& word) {
    // The temporary stream is closed at the end of the statement, so the word is on disk before
    // anything looks up the service. Writing again replaces the earlier word.
    std::ofstream(services_.path() + "/" + SafeFileName(kServiceName) + ".state") << word;
  }

  // Waits for count messages at the fake service.
  std::vector<TIPCMessage> Received(size_t count) {
    std::vector<TIPCMessage> messages;
    // A timeout is recorded as a failure but does not end the test, so the result can be shorter
    // than count. It can also be longer, and a comparison with the full expected list then shows
    // the surplus.
    EXPECT_TRUE(WaitUntil([&] {
      service_->GetMessages(messages);
      return messages.size() >= count;
    }));
    return messages;
  }
  // Drops number and sender, leaving what a test can write down as an expected value.
  std::vector<Sent> ReceivedSends(size_t count) {
    std::vector<Sent> sends;
    for (const TIPCMessage& message : Received(count))
      sends.emplace_back(message.MessageType, message.Data);
    return sends;
  }

  // Runs the calls posted for the main thread until the condition holds.
  template <typename Condition>
  bool PumpUntil(Condition condition) {
    // Posted calls run on the test's own thread, just before the condition is looked at, so the
    // condition can read the log without a lock.
    return WaitUntil([&] {
      posted_.RunAll();
      return condition();
    });
  }
  bool Logged(const std::string& entry) const {
    return std::find(log_.begin(), log_.end(), entry) != log_.end();
  }

  // Declaration order matters here: the folders come before the variables that hold their paths,
  // and the log before the tray that refers to it. Destruction runs backwards, so the service node
  // closes while its folder and variables still exist.
  TempFolder sockets_;
  TempFolder services_;
  ScopedEnv mailslot_env_{"BRIMLOW_MAILSLOT_DIR", sockets_.path()};
  ScopedEnv service_env_{"BRIMLOW_SERVICE_DIR", services_.path()};
  PostedCalls posted_;
  Log log_;
  RecordingTray tray_{log_};
  std::optional<TUpdateIPCNode> service_;
};

TEST_F(UpdateServiceInteropTest, StartsFromDefaultsAndTheStoredSettingsWithoutSending) {
  // Names two settings only, so the others have to come from the defaults. The file must exist
  // before the connection is made.
  WriteUpdateFile(kSettingsFileName, R"({"NotificationStyle":1,"TrayVisible":4})");
  auto interop = Connect();
  TUpdateSettings stored;
  LoadSettings(true, stored);
  EXPECT_EQ(interop->GetSettings(), stored);
  EXPECT_EQ(interop->GetSettings().NotificationStyle, nsMessageBox);
  EXPECT_EQ(interop->GetProgress(), TUpdateProgress{});
  EXPECT_EQ(interop->GetJob(), TUpdateJob{});
  EXPECT_FALSE(interop->GetState().GetCanInstall());
  EXPECT_FALSE(interop->GetCriticalError());

  interop->Query_Job();  // the first message the service gets carries number 1
  const std::vector<TIPCMessage> messages = Received(1);
  // Stops the test before messages[0] is read from an empty list.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].ID, 1u);
  EXPECT_EQ(messages[0].Sender, kClientMailslot);
  EXPECT_TRUE(log_.empty());
}

TEST_F(UpdateServiceInteropTest, EveryRequestSendsItsMessageAndStartsAskForStateAndProgress) {
  auto interop = Connect();
  TUpdateSettings settings;
  settings.TrayVisible = tvNever;
  // Changes the local settings without sending anything; it is Set_Settings further down that
  // transmits them. A message sent here would come first and shift the whole expected list.
  interop->SetSettings(settings);
  const TProxySettings proxy{true, "proxy.example", 8080, true, "user", "secret"};
  TUpdateJob job;
  job.Programs = "A,B,";

  const Sent state{m::Query_State, {}};
  const Sent progress{m::Query_Progress, {}};
  using Call = std::function<void(TUpdateServiceInterop&)>;
  // Pairs each request with everything it should send, in order. The start and cancel calls are
  // followed by a query for state and one for progress, so the display catches up; plain queries
  // and setters send one message each.
  const struct {
    Call call;
    std::vector<Sent> sent;
  } cases[] = {
      {[](auto& i) { i.Start_FileCheck(); }, {{m::Start_FileCheck, {}}, state, progress}},
      {[](auto& i) { i.Start_Download(); }, {{m::Start_Download, {}}, state, progress}},
      {[](auto& i) { i.Start_DownloadForeground(); },
       {{m::Start_DownloadForeground, {}}, state, progress}},
      {[](auto& i) { i.Start_Install(); }, {{m::Start_Install, {}}, state, progress}},
      {[](auto& i) { i.Cancel_All(); }, {{m::Cancel_All, {}}, state, progress}},
      {[](auto& i) { i.Cancel_StopDownload(); }, {{m::Cancel_StopDownload, {}}, state, progress}},
      {[](auto& i) { i.Query_Status(); }, {{m::Query_Status, {}}}},
      {[](auto& i) { i.Query_ProgressDone(); }, {{m::Query_ProgressDone, {}}}},
      {[](auto& i) { i.Query_ProgressTotal(); }, {{m::Query_ProgressTotal, {}}}},
      {[](auto& i) { i.Query_BytesDone(); }, {{m::Query_BytesDone, {}}}},
      {[](auto& i) { i.Query_BytesTotal(); }, {{m::Query_BytesTotal, {}}}},
      {[](auto& i) { i.Query_State(); }, {state}},
      {[](auto& i) { i.Query_Progress(); }, {progress}},
      {[](auto& i) { i.Query_Job(); }, {{m::Query_Job, {}}}},
      {[](auto& i) { i.Set_ProgramsParameter("P,"); },
       {{m::Set_ProgramsParameter, TextPayload("P,")}}},
      {[](auto& i) { i.Set_IPAddress("host/path"); },
       {{m::Set_IPAddress, TextPayload("host/path")}}},
      {[](auto& i) { i.Set_LicencePacked("L.zlf"); },
       {{m::Set_LicencePacked, TextPayload("L.zlf")}}},
      {[](auto& i) { i.Set_LicenceUnpacked("L.rtf"); },
       {{m::Set_LicenceUnpacked, TextPayload("L.rtf")}}},
      {[](auto& i) { i.Set_DownloadForeground(true); }, {{m::Set_DownloadForeground, {0x01}}}},
      {[](auto& i) { i.Set_DownloadForeground(false); }, {{m::Set_DownloadForeground, {0x00}}}},
      {[](auto& i) { i.Set_Settings(); }, {{m::Set_Settings, Json(SettingsToJson(settings))}}},
      {[&](auto& i) { i.Set_ProxySettings(proxy); },
       {{m::Set_ProxySettings, Json(ProxySettingsToJson(proxy))}}},
      {[&](auto& i) { i.Set_Job(job); }, {{m::Set_Job, Json(JobToJson(job))}}},
  };
  std::vector<Sent> expected;
  for (const auto& c : cases) {
    // All calls go out before anything is read, so the comparison also covers the order across
    // requests. The table adds up to 35 messages: six calls with three each and seventeen with
    // one.
    c.call(*interop);
    expected.insert(expected.end(), c.sent.begin(), c.sent.end());
  }
  const std::vector<TIPCMessage> messages = Received(expected.size());
  std::vector<Sent> sends;
  for (const TIPCMessage& message : messages) sends.emplace_back(message.MessageType, message.Data);
  EXPECT_EQ(sends, expected);
  // Running numbers without a gap: nothing else was sent in between.
  for (size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(messages[i].ID, i + 1);
  EXPECT_TRUE(log_.empty());
}

TEST_F(UpdateServiceInteropTest, RequestsToAMissingServiceFailQuietly) {
  // Closing the fake node before connecting leaves no mailslot to write to.
  service_.reset();
  auto interop = Connect();
  interop->Start_FileCheck();
  interop->Set_Settings();
  interop->Set_DownloadForeground(true);
  EXPECT_TRUE(log_.empty());  // unavailability shows through the availability check only
}

// Fills the aggregate by position, with zero for whatever a case does not name.
TUpdateProgress ProgressOf(TUpdateStatus action, int32_t files_done = 0, int32_t files_total = 0,
                           int64_t bytes_done = 0, int64_t bytes_total = 0) {
  return {action, files_done, files_total, bytes_done, bytes_total};
}

TEST_F(UpdateServiceInteropTest, EachServiceMessageReachesItsReport) {
  const TUpdateProgress idle;
  const TUpdateProgress error = ProgressOf(usError);
  // Each row gives the message, the reports in order and the resulting progress. Failures log
  // their own report first and ProgressChanged second, because they also switch the action to
  // usError. Reply_Progress carries its byte counts as JSON numbers, so 5000000000 fits there,
  // although it is beyond the 2147483647 that a status message can hold.
  const struct {
    int32_t type;
    TBytes data;
    Log log;
    TUpdateProgress progress;
  } cases[] = {
      {m::Complete_FileCheck, {}, {"Complete_FileCheck"}, idle},
      {m::Complete_Download, {}, {"Complete_Download"}, idle},
      {m::Complete_Install, {}, {"Complete_Install"}, idle},
      {m::UpdateDownloadable, {}, {"UpdateDownloadable"}, idle},
      {m::NoUpdateDownloadable, {}, {"NoUpdateDownloadable"}, idle},
      {m::UpdateInstallable, {}, {"UpdateInstallable"}, idle},
      {m::LicenceChanged, {}, {"LicenceChanged"}, idle},
      {m::Error_Busy, {}, {"Error_Busy"}, idle},
      {m::Status_CurrentAction, {0x02}, {"ProgressChanged"}, ProgressOf(usDownloading)},
      {m::Status_FilesDone, Int32Payload(3), {"ProgressChanged"}, ProgressOf(usIdle, 3)},
      {m::Status_FilesTotal, Int32Payload(9), {"ProgressChanged"}, ProgressOf(usIdle, 0, 9)},
      // The byte counts are signed 32-bit on the wire.
      {m::Status_BytesDone, Int32Payload(-2), {"ProgressChanged"}, ProgressOf(usIdle, 0, 0, -2)},
      {m::Status_BytesTotal,
       Int32Payload(0x7FFFFFFF),
       {"ProgressChanged"},
       ProgressOf(usIdle, 0, 0, 0, 0x7FFFFFFF)},
      {m::Error_FileCheck, {}, {"Error_FileCheck", "ProgressChanged"}, error},
      {m::Error_Download, {}, {"Error_Download", "ProgressChanged"}, error},
      {m::Error_Install, {}, {"Error_Install", "ProgressChanged"}, error},
      {m::Error_BITSUnavailabe, {}, {"Error_BITSUnavailabe", "ProgressChanged"}, error},
      {m::Error_BITSVersion, {}, {"Error_BITSVersion", "ProgressChanged"}, error},
      {m::Error_ProxyAuthRequired, {}, {"Error_ProxyAuthRequired", "ProgressChanged"}, error},
      {m::Error_NoInternetConnection,
       {},
       {"Error_NoInternetConnection", "ProgressChanged", "TryProxyDetect"},
       error},
      {m::Reply_Progress,
       TextPayload(R"({"CurrentAction":3,"FilesDone":1,"FilesTotal":2,"BytesDone":5000000000,)"
                   R"("BytesTotal":6000000000})"),
       {"ProgressChanged"},
       ProgressOf(usInstalling, 1, 2, 5000000000, 6000000000)},
      {m::ClientNeedsUpdate,
       TextPayload("/tmp/new client/Updora"),
       {"Install_ClientNeedsUpdate /tmp/new client/Updora"},
       idle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    log_.clear();
    // A new connection for each row, as progress stays in the object and one row's error would
    // otherwise show up in the next.
    auto interop = Connect();
    // Calling the handler directly bypasses the batches, which is why no UpdateStatus entry is
    // expected in these logs.
    EXPECT_TRUE(interop->HandleMessage({1, kServiceMailslot, kClientMailslot, c.type, c.data}));
    EXPECT_EQ(log_, c.log);
    EXPECT_EQ(interop->GetProgress(), c.progress);
  }
}

TEST_F(UpdateServiceInteropTest, RepliesReplaceStateAndJob) {
  auto interop = Connect();
  TUpdateState state;
  state.SetCanInstall(true);
  // The reply carries the state in the form the class itself saves, so this also covers reading
  // that form back.
  const JsonObject state_json = state.SaveToSuperObject();
  EXPECT_TRUE(interop->HandleMessage({1, "", "", m::Reply_State, Json(state_json)}));
  EXPECT_TRUE(interop->GetState().GetCanInstall());
  EXPECT_EQ(log_, Log{"StateChanged"});

  TUpdateJob job;
  job.IPAddress = "mirror.example/brimlow";
  EXPECT_TRUE(interop->HandleMessage({2, "", "", m::Reply_Job, Json(JobToJson(job))}));
  EXPECT_EQ(interop->GetJob(), job);
  EXPECT_EQ(log_, Log{"StateChanged"});  // a new job is not reported
}

// Anyone on the machine may write to the client's mailslot: a payload that does not fit its
// message never leaves a value outside its range, and replies that do not read restore the
// defaults and are reported all the same.
TEST_F(UpdateServiceInteropTest, PayloadsThatDoNotFitAreRefusedOrReadAsDefaults) {
  // All five values differ from the defaults, so a field that was reset cannot be mistaken for one
  // left alone.
  const TUpdateProgress busy = ProgressOf(usDownloading, 4, 5, 6, 7);
  // A row with handled false expects no report and no change. A count that is too short is
  // accepted and read as 0, so FilesDone drops from 4 to 0 while its neighbours stay. A progress
  // reply is taken whole or not at all: with action 9 out of range, its valid FilesDone of 1 is
  // dropped as well.
  const struct {
    const char* what;
    int32_t type;
    TBytes data;
    bool handled;
    Log log;
    TUpdateProgress progress;
  } cases[] = {
      {"status without byte", m::Status_CurrentAction, {}, false, {}, busy},
      {"status past the last", m::Status_CurrentAction, {0x06}, false, {}, busy},
      {"status 0xFF", m::Status_CurrentAction, {0xFF}, false, {}, busy},
      {"status with trailing bytes",
       m::Status_CurrentAction,
       {0x03, 0x09},
       true,
       {"ProgressChanged"},
       ProgressOf(usInstalling, 4, 5, 6, 7)},
      {"count of two bytes",
       m::Status_FilesDone,
       {0x01, 0x02},
       true,
       {"ProgressChanged"},
       ProgressOf(usDownloading, 0, 5, 6, 7)},
      {"progress no JSON",
       m::Reply_Progress,
       TextPayload("{\"CurrentAction\":"),
       true,
       {"ProgressChanged"},
       TUpdateProgress{}},
      {"progress action out of range",
       m::Reply_Progress,
       TextPayload(R"({"CurrentAction":9,"FilesDone":1})"),
       true,
       {"ProgressChanged"},
       TUpdateProgress{}},
      {"progress odd byte count",
       m::Reply_Progress,
       {'{', 0, '}'},
       true,
       {"ProgressChanged"},
       TUpdateProgress{}},
      {"state no JSON", m::Reply_State, {0xFF, 0xFE, 0x00}, true, {"StateChanged"}, busy},
      {"job not an object", m::Reply_Job, TextPayload("[1,2]"), true, {}, busy},
      {"unknown number", 200100013, {}, false, {}, busy},
      {"client request", m::Start_Install, {}, false, {}, busy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto interop = Connect();
    // Only the first pair spells out its type, and the loop takes the type of the list from it.
    // The enum value is converted to int32_t so that the counts fit the same pair type.
    for (const auto& [type, value] : {std::pair{m::Status_CurrentAction, int32_t{usDownloading}},
                                      {m::Status_FilesDone, 4},
                                      {m::Status_FilesTotal, 5},
                                      {m::Status_BytesDone, 6},
                                      {m::Status_BytesTotal, 7}}) {
      // The action travels as a single byte, the counts as 32-bit numbers.
      const TBytes data = type == m::Status_CurrentAction ? TBytes{static_cast<uint8_t>(value)}
                                                          : Int32Payload(value);
      ASSERT_TRUE(interop->HandleMessage({0, "", "", type, data}));
    }
    TUpdateState state;
    // State and job also start with something other than their defaults, otherwise a reset by a
    // bad reply would go unnoticed.
    state.SetCanDownload(true);
    ASSERT_TRUE(
        interop->HandleMessage({0, "", "", m::Reply_State, Json(state.SaveToSuperObject())}));
    TUpdateJob job;
    job.Programs = "X,";
    ASSERT_TRUE(interop->HandleMessage({0, "", "", m::Reply_Job, Json(JobToJson(job))}));
    // Forgets the reports caused by the preparation, so the log holds just those of the message
    // under test.
    log_.clear();

    EXPECT_EQ(interop->HandleMessage({1, "", "", c.type, c.data}), c.handled);
    EXPECT_EQ(log_, c.log);
    EXPECT_EQ(interop->GetProgress(), c.progress);
    // An unreadable state reply restores the default, which turns the flag off; other messages
    // must leave it on. The job is checked the same way on the next line.
    EXPECT_EQ(interop->GetState().GetCanDownload(), c.type != m::Reply_State);
    EXPECT_EQ(interop->GetJob(), c.type == m::Reply_Job ? TUpdateJob{} : job);
  }
}

TEST_F(UpdateServiceInteropTest, IdleProgressShowsAnErrorWhileACriticalErrorIsSet) {
  // The critical error replaces the idle action only: a running download still shows as
  // usDownloading, and the file counts come through unchanged.
  const struct {
    bool critical;
    int action;
    TUpdateStatus shown;
  } cases[] = {
      {true, usIdle, usError},
      {true, usDownloading, usDownloading},
      {false, usIdle, usIdle},
  };
  for (const auto& c : cases) {
    auto interop = Connect();
    interop->SetCriticalError(c.critical);
    const JsonObject progress = {{"CurrentAction", c.action}, {"FilesDone", 1}};
    ASSERT_TRUE(interop->HandleMessage({1, "", "", m::Reply_Progress, Json(progress)}));
    EXPECT_EQ(interop->GetProgress().CurrentAction, c.shown);
    EXPECT_EQ(interop->GetProgress().FilesDone, 1);
  }
}

TEST_F(UpdateServiceInteropTest, TheSystemProxyIsTriedOncePerRun) {
  // The second pass makes a new connection and expects a detection again, so the memory of having
  // tried belongs to the connection and not to the program.
  for (const bool found : {true, false}) {
    SCOPED_TRACE(found);
    log_.clear();
    tray_.proxy_found = found;
    auto interop = Connect();
    const TIPCMessage no_internet{1, "", "", m::Error_NoInternetConnection, {}};
    ASSERT_TRUE(interop->HandleMessage(no_internet));
    // The repeated message is reported in full but must not ask the tray again. Otherwise a proxy
    // that does not help would lead from error to file check and back without end.
    ASSERT_TRUE(interop->HandleMessage(no_internet));
    EXPECT_EQ(log_, (Log{"Error_NoInternetConnection", "ProgressChanged", "TryProxyDetect",
                         "Error_NoInternetConnection", "ProgressChanged"}));
    EXPECT_EQ(interop->GetProgress().CurrentAction, usError);

    // With a proxy found, a new file check; without, nothing. Query_Job marks the end.
    interop->Query_Job();
    std::vector<Sent> expected;
    if (found) expected = {{m::Start_FileCheck, {}}, {m::Query_State, {}}, {m::Query_Progress, {}}};
    expected.push_back({m::Query_Job, {}});
    // Without a proxy, Query_Job has to be the first message to arrive; a file check sent by
    // mistake would stand in front of it and fail the comparison.
    EXPECT_EQ(ReceivedSends(expected.size()), expected);
  }
}

// Batches come through the real mailslots and the polling thread; however the thread splits
// them, each batch with known messages ends in exactly one tray update, after all its reports.
TEST_F(UpdateServiceInteropTest, EachBatchUpdatesTheTrayOnceAfterItsMessages) {
  auto interop = Connect();
  ASSERT_TRUE(service_->Send(m::Status_FilesDone, int32_t{1}));
  ASSERT_TRUE(service_->Send(m::Status_FilesTotal, int32_t{2}));
  ASSERT_TRUE(service_->Send(424242));  // unknown: ignored
  ASSERT_TRUE(service_->Send(m::Status_BytesDone, int32_t{3}));
  ASSERT_TRUE(service_->Send(m::Status_BytesTotal, int32_t{4}));
  // The action goes last, so the expected progress is complete only when the earlier counts have
  // been handled too.
  ASSERT_TRUE(service_->Send(m::Status_CurrentAction, TBytes{usDownloading}));

  const TUpdateProgress expected = ProgressOf(usDownloading, 1, 2, 3, 4);
  EXPECT_TRUE(WaitUntil([&] {
    while (true) {
      // Runs one posted call at a time and cuts out the entries it added, which are the reports of
      // one batch. A batch holding nothing but the unknown message adds none and is skipped.
      const size_t before = log_.size();
      if (!posted_.RunOne()) break;
      const Log batch(log_.begin() + static_cast<std::ptrdiff_t>(before), log_.end());
      if (batch.empty()) continue;
      EXPECT_EQ(batch.back(), "UpdateStatus");
      EXPECT_EQ(std::count(batch.begin(), batch.end(), "UpdateStatus"), 1);
    }
    // Looked at only after the queue has been drained, so a batch still under way on the polling
    // thread just leads to another round.
    return interop->GetProgress() == expected;
  }));
  // Six messages were sent and five are known, so the unknown one left no report.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "ProgressChanged"), 5);
}

TEST_F(UpdateServiceInteropTest, ServiceAvailableOnlyWhileRunningWithItsMailslotOpen) {
  const struct {
    const char* state;  // nullptr: not installed
    bool mailslot;
    bool available;
  } cases[] = {
      {nullptr, true, false},
      {"stopped", true, false},
      {"running", false, false},
      {"running", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state ? c.state : "not installed") +
                 (c.mailslot ? " with mailslot" : ""));
    // Clears the state file of the previous row. The folder is made again under the same path
    // because the environment variable still refers to it.
    fs::remove_all(services_.path());
    fs::create_directories(services_.path());
    if (c.state) SetServiceState(c.state);
    // Has to happen before connecting, so that a service marked as running is met without an open
    // mailslot.
    if (!c.mailslot) service_.reset();
    auto interop = Connect();
    EXPECT_EQ(interop->IsServiceAvailable(), c.available);
    // Reopens the mailslot for the next row. The new node has no default recipient, which does not
    // matter as this test sends nothing through it.
    if (!service_) service_.emplace(kServiceMailslot, true);
  }
}

TEST_F(UpdateServiceInteropTest, StoppedServiceEndsInATransientErrorReportedOnce) {
  SetServiceState("stopped");
  auto interop = Connect();
  interop->CheckServiceAvailable();
  interop->CheckServiceAvailable();  // the first check still runs: no second one
  // The failure is found in the background and posted, so it shows up only once the queue is run.
  EXPECT_TRUE(PumpUntil([&] { return !log_.empty(); }));
  EXPECT_EQ(log_, (Log{"Error_ServiceUnavailable", "ProgressChanged"}));
  EXPECT_EQ(interop->GetProgress().CurrentAction, usErrorTransient);

  // Once the service runs, the next check finds it at once and asks for everything.
  log_.clear();
  SetServiceState("running");
  // With the service running, the answer comes within the call itself, which is why the log is
  // compared without pumping. The transient error is cleared back to idle at the same time.
  interop->CheckServiceAvailable();
  EXPECT_EQ(log_, Log{"ServiceAvailable"});
  EXPECT_EQ(interop->GetProgress().CurrentAction, usIdle);
  const std::vector<Sent> expected = {
      {m::Query_State, {}}, {m::Query_Progress, {}}, {m::Query_Job, {}}};
  // These are the first messages the fake service gets, so the failed check before them sent none.
  EXPECT_EQ(ReceivedSends(expected.size()), expected);
}

TEST_F(UpdateServiceInteropTest, ServiceInstalledAfterStartIsFoundByTheBackgroundCheck) {
  auto interop = Connect();  // not installed yet
  // Written after connecting on purpose: the connection has already looked the service up and
  // found nothing.
  SetServiceState("running");
  EXPECT_FALSE(interop->IsServiceAvailable());  // the connection's own lookup keeps "not installed"
  interop->CheckServiceAvailable();
  // Nothing is reported within the call, as the quick lookup still fails. The report comes from
  // the background check through the queue.
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(PumpUntil([&] { return !log_.empty(); }));
  EXPECT_EQ(log_, Log{"ServiceAvailable"});
  EXPECT_EQ(ReceivedSends(3).size(), 3u);
}

TEST_F(UpdateServiceInteropTest, WorkQueuedForAClosedConnectionIsDropped) {
  SetServiceState("stopped");
  auto interop = Connect();
  // Long enough that the check is still asleep when the connection is destroyed, so destruction
  // has to end the sleep rather than sit it out.
  interop->SetCheckServiceIntervall(60000);
  interop->CheckServiceAvailable();  // waits in its sleep until the connection ends
  ASSERT_TRUE(service_->Send(m::Error_Download));
  // Makes sure a call really is queued before the connection goes; with an empty queue the test
  // would pass without proving anything.
  ASSERT_TRUE(WaitUntil([&] { return posted_.Pending() > 0; }));
  interop.reset();
  // The queue outlives the connection, so the leftover call runs now and must notice that its
  // target is gone, neither touching it nor reporting the download error.
  posted_.RunAll();
  EXPECT_TRUE(log_.empty());
}

// An install may replace the language library: the client runs on a temporary copy from the
// request until the service reports the install complete.
TEST_F(UpdateServiceInteropTest, InstallRunsOnACopyOfTheLanguageLibrary) {
  // Declared first so that the folders are deleted last, after the connection and the language
  // manager that uses files in them.
  TempFolder program, shared, temp;
  fs::copy_file(TEST_LANGUAGE_LIBRARY, shared.path() + "/Brimlow.en_GB.so");
  program_base::CreateLanguageManager(program_base::lng_eng,
                                      {program.path(), shared.path(), temp.path()});
  // Frees the global language manager even when an ASSERT leaves the test early, so it does not
  // leak into later tests.
  struct FreeManager {
    ~FreeManager() { program_base::FreeLanguageManager(); }
  } free_manager;
  const auto temp_files = [&] {
    return std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator());
  };

  auto interop = Connect();
  interop->Start_Install();
  // The copy must exist as soon as the call returns, because the service may begin replacing the
  // original once it has the request.
  EXPECT_EQ(temp_files(), 1);
  // Looks at the first message only; the state and progress queries that follow a start are left
  // out of account.
  EXPECT_EQ(ReceivedSends(1).front().first, m::Start_Install);
  ASSERT_TRUE(interop->HandleMessage({1, "", "", m::Complete_Install, {}}));
  // The completion message ends the use of the copy, and its file is removed. The error state
  // checked below shows that the manager went through both switches without an error.
  EXPECT_EQ(temp_files(), 0);
  EXPECT_EQ(log_, Log{"Complete_Install"});
  EXPECT_EQ(program_base::LanguageManager()->GetErrorState(), program_base::esNoError);
}

}  // namespace
}  // namespace update_client
