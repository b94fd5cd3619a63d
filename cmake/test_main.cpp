// The main of every GoogleTest program. Its cases mostly share one process and run in a
// shuffled order, so a failure may depend on the cases before it: a failed run ends with the
// line that replays the same order, and a case that ends the whole process (a sanitizer's
// report, an abort) is named before the process goes.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

// The death callback lives in the sanitizer's runtime, which only a sanitized build links: the
// header alone is there in every build.
#if defined(__SANITIZE_ADDRESS__)
#define BRIMLOW_TEST_MAIN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRIMLOW_TEST_MAIN_ASAN 1
#endif
#endif
#if defined(BRIMLOW_TEST_MAIN_ASAN) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define BRIMLOW_TEST_MAIN_SANITIZER_CALLBACK 1
#endif

namespace {

const char* g_program = "";

void NameTheRunningCase(const char* How) {
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  const testing::TestInfo* info = unit.current_test_info();
  if (info == nullptr) {
    // At the exit: a leak report's allocation stacks name the case.
    std::fprintf(stderr, "[ %s ] no case: the process ended after its cases\n", How);
    std::fflush(stderr);
    return;
  }
  std::fprintf(stderr, "[ %s ] %s.%s\n", How, info->test_suite_name(), info->name());
  std::fflush(stderr);
}

// The seed this run shuffled with. GoogleTest moves on to the next iteration's seed before the
// end-of-program hook runs, so it is taken when the iteration starts.
int g_seed = 0;

// A word the shell takes as it is written.
std::string ShellQuoted(const std::string& Text) {
  std::string quoted = "'";
  for (const char c : Text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The command that runs the same cases in the same order: the shards, the program, the seed and
// the filter of this run.
void ReplayLine() {
  if (!GTEST_FLAG_GET(shuffle)) return;
  std::string line = "To replay this order:";
  for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"}) {
    if (const char* value = std::getenv(name))
      line += std::string(" ") + name + "=" + ShellQuoted(value);
  }
  line += " " + ShellQuoted(g_program) +
          " --gtest_shuffle --gtest_random_seed=" + std::to_string(g_seed) +
          " --gtest_filter=" + ShellQuoted(GTEST_FLAG_GET(filter)) + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

#ifdef BRIMLOW_TEST_MAIN_SANITIZER_CALLBACK
void OnSanitizerDeath() {
  NameTheRunningCase("DIED IN ");
  ReplayLine();
}
#endif

extern "C" void OnAbort(int Signal) {
  NameTheRunningCase("ABORTED ");
  ReplayLine();
  std::signal(Signal, SIG_DFL);
  std::raise(Signal);
}

class ReplayOnFailure : public testing::EmptyTestEventListener {
  void OnTestIterationStart(const testing::UnitTest& Unit, int) override {
    g_seed = Unit.random_seed();
  }
  void OnTestProgramEnd(const testing::UnitTest& Unit) override {
    if (!Unit.Passed()) ReplayLine();
  }
};

bool AcceptsConnections(const std::string& Socket) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, Socket.c_str(), sizeof(address.sun_path) - 1);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

// A case on the X server fails when its first connection is refused, so the program waits until
// the server of DISPLAY takes connections (it may still be starting) instead of failing at once.
// It waits on that condition, up to a minute, and then lets Qt report what it finds.
void WaitForTheXServer() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  if (platform == nullptr || std::strcmp(platform, "xcb") != 0) return;
  if (display == nullptr || display[0] != ':') return;
  const std::string number(display + 1, std::strcspn(display + 1, "."));
  const std::string socket = "/tmp/.X11-unix/X" + number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!AcceptsConnections(socket)) {
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr, "The X server of DISPLAY=%s took no connection for a minute\n", display);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  g_program = argv[0];
  testing::UnitTest::GetInstance()->listeners().Append(new ReplayOnFailure);
#ifdef BRIMLOW_TEST_MAIN_SANITIZER_CALLBACK
  __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
  std::signal(SIGABRT, OnAbort);
  WaitForTheXServer();
  return RUN_ALL_TESTS();
}
