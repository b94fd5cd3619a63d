/*
 * Checks how service names become file names and what TServiceInfo reports from state files. The
 * fixture writes one word into a file named after the service, and the info object turns that word
 * into a numeric code, a state and a text. Errors are kept in the object as a set of flags and a
 * message. An object that has found its service missing goes on saying so until IsInstalled()
 * looks again, so the order of calls matters.
 */
#include "update_client/service_state.h"

#include <gtest/gtest.h>

#include <fstream>

#include "update_client/safe_file_name.h"
#include "update_client/tests/test_support.h"

namespace update_client {
namespace {

using test_support::ScopedEnv;
using test_support::TempFolder;

// Other bytes become "%" and two hex digits. The escape sign must be escaped too, or "a b" and
// "a%20b" would share a file. Only a leading dot is replaced: in "../x" the second one stays.
TEST(SafeFileNameTest, KeepsNamesApartAndInsideTheFolder) {
  const struct {
    const char* name;
    const char* file;
  } cases[] = {
      {"UpdoraSlot", "updoraslot"},  // case-insensitive like the names it stands for
      {"a b", "a%20b"},              // blank 0x20
      {"../x", "%2E.%2Fx"},          // leading "." 0x2E, "/" 0x2F
      {"a\\b", "a%5Cb"},             // "\" 0x5C
      {"%", "%25"},                  // the escape itself
      {"v1.2_x-y", "v1.2_x-y"},
      {"\xC3\xBC", "%C3%BC"},  // "ü" in UTF-8
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeFileName(c.name), c.file) << c.name;
}

TEST(ServiceInfoTest, StateTexts) {
  const struct {
    TServiceState state;
    const char* text;
  } cases[] = {
      {ssUnknown, "UNKNOWN"},
      {ssError, "ERROR"},
      {ssNotInstalled, "NOT INSTALLED"},
      {ssStopped, "SERVICE_STOPPED"},
      {ssStartPending, "SERVICE_START_PENDING"},
      {ssStopPending, "SERVICE_STOP_PENDING"},
      {ssRunning, "SERVICE_RUNNING"},
      {ssContinuePending, "SERVICE_CONTINUE_PENDING"},
      {ssPausePending, "SERVICE_PAUSE_PENDING"},
      {ssPaused, "SERVICE_PAUSED"},
      {static_cast<TServiceState>(42), "N/A"},
  };
  for (const auto& c : cases) EXPECT_EQ(TServiceInfo::ServiceStateToString(c.state), c.text);
}

class ServiceInfoFileTest : public ::testing::Test {
 protected:
  void WriteState(const std::string& name, const std::string& word) {
    // The temporary stream closes at the end of the statement, so the word is in the file before
    // anyone reads it. An earlier word is replaced.
    std::ofstream(folder_.path() + "/" + SafeFileName(name) + ".state") << word;
  }
  TempFolder folder_;
  ScopedEnv env_{"BRIMLOW_SERVICE_DIR", folder_.path()};
};

TEST_F(ServiceInfoFileTest, StatesOfAnInstalledService) {
  const struct {
    const char* word;
    int32_t code;
    TServiceState state;
    bool running;
  } cases[] = {
      {"stopped", 1, ssStopped, false},
      {"start-pending\n", 2, ssStartPending, false},
      {"stop-pending", 3, ssStopPending, false},
      {" running\n", 4, ssRunning, true},
      {"continue-pending", 5, ssContinuePending, false},
      {"pause-pending", 6, ssPausePending, false},
      {"paused", 7, ssPaused, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    WriteState("Brimlow Update", c.word);
    // Made anew for each word, after the file has been written.
    TServiceInfo info("Brimlow Update");
    EXPECT_TRUE(info.GetErrorState().Empty());
    EXPECT_EQ(info.GetStateCode(), c.code);
    EXPECT_EQ(info.GetState(), c.state);
    EXPECT_EQ(info.IsRunning(), c.running);
    EXPECT_EQ(info.GetStateString(), TServiceInfo::ServiceStateToString(c.state));
  }
}

TEST_F(ServiceInfoFileTest, UnreadableStateIsAnError) {
  WriteState("svc", "sleeping");
  TServiceInfo info("svc");
  // The service counts as installed, but its word is unknown. That gives ssError, not ssUnknown,
  // and the message names the status query as the step that failed.
  EXPECT_EQ(info.GetStateCode(), -1);
  EXPECT_EQ(info.GetState(), ssError);
  EXPECT_EQ(info.GetStateString(), "ERROR");
  // EBADMSG is 74 in glibc.
  EXPECT_EQ(info.GetLastErrorMessageFull(),
            "TServiceInfo.GetStatus(): QueryServiceStatus (74, Bad message)");
}

TEST_F(ServiceInfoFileTest, BlankNameMakesNoCall) {
  TServiceInfo info("  \t ");
  EXPECT_EQ(info.GetState(), ssUnknown);
  EXPECT_EQ(info.GetStateCode(), -1);
  TServiceStatus status;
  EXPECT_FALSE(info.GetStatus(status));
  EXPECT_TRUE(info.GetErrorState().Contains(seInvalidName));
  // The flags add up: the failed GetStatus() sets only the first, and IsInstalled() adds the
  // second without clearing it.
  EXPECT_FALSE(info.GetErrorState().Contains(seNotInstalled));
  EXPECT_FALSE(info.IsInstalled());
  EXPECT_TRUE(info.GetErrorState().Contains(seInvalidName));
  EXPECT_TRUE(info.GetErrorState().Contains(seNotInstalled));
  // A blank name is turned down before the system is asked, so there is no system error to report.
  EXPECT_EQ(info.GetLastError(), 0);
}

TEST_F(ServiceInfoFileTest, MissingServiceIsNotInstalledUntilFound) {
  TServiceInfo info("later");
  EXPECT_EQ(info.GetState(), ssNotInstalled);
  EXPECT_FALSE(info.IsRunning());
  EXPECT_EQ(info.GetLastErrorMessageFull(),
            "TServiceInfo.IsInstalled(): OpenService (2, No such file or directory)");

  WriteState("later", "stopped");
  TServiceStatus status;
  // The file exists by now, but GetStatus() relies on the earlier finding. Only IsInstalled()
  // looks again, after which the state is read as usual.
  EXPECT_FALSE(info.GetStatus(status));
  EXPECT_EQ(info.GetState(), ssNotInstalled);
  EXPECT_TRUE(info.IsInstalled());
  EXPECT_EQ(info.GetState(), ssStopped);
  EXPECT_EQ(info.GetStateString(), "SERVICE_STOPPED");
}

}  // namespace
}  // namespace update_client
