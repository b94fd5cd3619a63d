/*
 * Checks how parameters turn into an action, an exit code and an error text, by calling
 * DispatchCommandLine in this process on scripts in a temporary folder. Expand fills in the
 * folder's paths, and a hook replaces the client updater's sleep. The effects are read back from
 * files: the service's script and state, and the record the client writes. RunReportingExceptions,
 * which turns an escaping exception into an exit code and a line of output, is tested on its own.
 */
#include "update_installer/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "update_client/system_error.h"
#include "update_installer/tests/installer_test_support.h"

namespace update_installer {
namespace {

using test_support::Exists;
using test_support::ReadText;
using test_support::WaitUntil;
using test_support::WriteScript;

using test_support::kNew;
using test_support::kOld;

// Every case starts from the same installation: the script "svc" of a service "svc" that is not
// installed yet, a new script "svc.new" beside it, and a client "client" that records its start in
// "started".
class CommandLineTest : public test_support::ServiceFolderTest {
 protected:
  void SetUp() override {
    WriteScript(Path("svc"), "echo old");
    WriteScript(Path("svc.new"), "echo new");
    // "started" appears by renaming a finished file, so it can be read whole; the count tells no
    // argument ("0:") from an empty one ("1:").
    WriteScript(Path("client"), "echo \"$#:$*\" > '" + Path("started.part") + "' && mv '" +
                                    Path("started.part") + "' '" + Path("started") + "'");
  }
  // "$x" in a parameter stands for the path of file x in the installation.
  std::vector<std::string> Expand(std::vector<std::string> parameters) const {
    // "$svc.new" becomes the folder's path plus "/svc.new"; an empty parameter stays empty, which
    // the cases with empty paths rely on.
    for (std::string& p : parameters)
      if (p.starts_with("$")) p = Path(p.substr(1));
    return parameters;
  }
  int Run(const std::vector<std::string>& parameters, std::string& err) {
    std::ostringstream err_stream;
    InstallerHooks hooks;
    hooks.client_sleep = [](std::chrono::milliseconds) { FAIL() << "no wait expected"; };
    const int code = DispatchCommandLine(Expand(parameters), err_stream, hooks);
    err = err_stream.str();
    return code;
  }
};

TEST_F(CommandLineTest, DispatchTable) {
  enum Effect { kNothing, kServiceReplaced, kClientStarted };
  // Only the exact first words "-service" and "-client" are acted on; another first word, or none,
  // ends with kExitDone and no effect. A known word with a required parameter missing or empty is
  // a usage error, while a new service script or a client that does not exist is a failure. A
  // surplus parameter after those of "-service" is ignored.
  const struct {
    std::vector<std::string> parameters;
    int code;
    Effect effect;
    const char* client_arguments;  // when the client starts
  } cases[] = {
      {{"-service", "svc", "$svc", "$svc.new"}, kExitDone, kServiceReplaced, ""},
      {{"-service", "svc", "$svc", "$svc.new", "extra"}, kExitDone, kServiceReplaced, ""},
      {{"-client", "$client", "$absent.new", "-user"}, kExitDone, kClientStarted, "1:-user\n"},
      {{"-client", "$client", "$absent.new", ""}, kExitDone, kClientStarted, "0:\n"},
      {{"-client", "$client", "$absent.new"}, kExitDone, kClientStarted, "0:\n"},
      {{}, kExitDone, kNothing, ""},
      {{"-Service", "svc", "$svc", "$svc.new"}, kExitDone, kNothing, ""},
      {{"-CLIENT", "$client", "$absent.new"}, kExitDone, kNothing, ""},
      {{"service", "svc", "$svc", "$svc.new"}, kExitDone, kNothing, ""},
      {{"$svc.new"}, kExitDone, kNothing, ""},
      {{"-service", "svc", "$svc"}, kExitUsage, kNothing, ""},
      {{"-service", "svc", "", "$svc.new"}, kExitUsage, kNothing, ""},
      {{"-service"}, kExitUsage, kNothing, ""},
      {{"-client", "$client"}, kExitUsage, kNothing, ""},
      {{"-client", "", "$absent.new"}, kExitUsage, kNothing, ""},
      {{"-service", "svc", "$svc", "$absent"}, kExitFailed, kNothing, ""},
      {{"-client", "$absent", "$absent.new"}, kExitFailed, kNothing, ""},
  };
  for (const auto& c : cases) {
    std::string trace;
    for (const std::string& p : c.parameters) trace += "[" + p + "] ";
    SCOPED_TRACE(trace);
    // An earlier case may have replaced "svc" and used up "svc.new". Writing the scripts again and
    // removing the traces of a start or an installation keeps the cases independent of their
    // order.
    SetUp();
    ::unlink(Path("started").c_str());
    ::unlink(Path("svc.service").c_str());
    ::unlink(Path("svc.state").c_str());

    std::string err;
    EXPECT_EQ(Run(c.parameters, err), c.code);
    EXPECT_EQ(err.empty(), c.code == kExitDone) << err;
    EXPECT_EQ(ReadText(Path("svc")), c.effect == kServiceReplaced ? kNew : kOld);
    EXPECT_EQ(Exists(Path("svc.new")), c.effect != kServiceReplaced);
    EXPECT_EQ(Exists(Path("svc.state")), c.effect == kServiceReplaced);
    if (c.effect == kServiceReplaced) {
      EXPECT_EQ(ServiceState("svc"), "running");
    }
    if (c.effect == kClientStarted) {
      // The client is a process of its own and may write its record only after Run has returned.
      ASSERT_TRUE(WaitUntil([&] { return Exists(Path("started")); }));
      EXPECT_EQ(ReadText(Path("started")), c.client_arguments);
    }
  }
}

TEST_F(CommandLineTest, ClientWaitThatNeverEndsIsReportedAndTheClientStarted) {
  WriteScript(Path("client.new"), "echo new");
  InstallerHooks hooks;
  int waits = 0;
  hooks.client_sleep = [&](std::chrono::milliseconds) { ++waits; };
  std::ostringstream err;
  EXPECT_EQ(DispatchCommandLine(Expand({"-client", "$client", "$client.new", "-user"}), err, hooks),
            kExitFailed);
  // 10 minutes are 600 seconds, at one sleep of 1000 ms each.
  EXPECT_EQ(waits, 600);
  EXPECT_EQ(err.str(), "The new client \"" + Path("client.new") +
                           "\" was still there after 10 minutes; the client is started as it "
                           "stands.\n");
  ASSERT_TRUE(WaitUntil([&] { return Exists(Path("started")); }));
  EXPECT_EQ(ReadText(Path("started")), "1:-user\n");
}

TEST(RunReportingExceptionsTest, EscapingExceptionIsOneLineOnStandardOutput) {
  // The throwing bodies state their return type, as a lambda that only throws would return void
  // and not fit the field. The std::runtime_error is reported as plain "Exception", the other two
  // under their class names.
  const struct {
    std::function<int()> body;
    int code;
    const char* out;
  } cases[] = {
      {[] { return 0; }, kExitDone, ""},
      {[] { return kExitFailed; }, kExitFailed, ""},
      {[]() -> int { throw update_client::EWinAPIException("OpenService failed"); }, kExitException,
       "EWinAPIException: OpenService failed\n"},
      {[]() -> int { throw platform::EFOpenError("Cannot open file \"x\"."); }, kExitException,
       "EFOpenError: Cannot open file \"x\".\n"},
      {[]() -> int { throw std::runtime_error("not ours"); }, kExitException,
       "Exception: not ours\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    std::ostringstream out;
    EXPECT_EQ(RunReportingExceptions(c.body, out), c.code);
    EXPECT_EQ(out.str(), c.out);
  }
}

}  // namespace
}  // namespace update_installer
