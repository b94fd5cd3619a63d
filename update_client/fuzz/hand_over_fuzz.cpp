// Datagrams of any content reaching the first client's socket, read as a later client's
// hand-overs: every command line handed over is split, and its "-started" and "-closed" go to a
// program tracker. The input is a run of datagrams, each one byte of length and that many
// bytes (the last one takes what is left). No datagram may crash the reader; a split line
// joined and split again gives the same parameters; the tracker never holds more paths than
// its bound, nor a path more often than it runs.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fuzz/scratch_file.h"
#include "update_client/client_command_line.h"
#include "update_client/program_tracker.h"
#include "update_client/single_instance.h"

namespace {

using namespace update_client;

// How many processes run a path, made up but fixed: 0 to 2.
int32_t Running(const std::string& path) {
  return static_cast<int32_t>(path.size() % 3);
}

// The first client, and a later one's connection to it, for the whole run.
struct HandOverLine {
  HandOverLine() {
    const std::string folder = platform::fuzz::ScratchPath("hand-over").string();
    setenv("BRIMLOW_MAILSLOT_DIR", folder.c_str(), 1);
    if (!first.Start("Updora", false)) std::abort();
    std::string path;
    int error = 0;
    if (!MailslotSocketPath(kSingleInstanceName, path, error)) std::abort();
    sender = ConnectDatagramSocket(path, error);
    if (sender < 0) std::abort();
  }
  TSingleInstance first;
  int sender = -1;
};

void CheckSplit(const std::vector<std::string>& params) {
  // Empty parameters do not survive the join.
  if (std::any_of(params.begin(), params.end(), [](const std::string& p) { return p.empty(); }))
    return;
  std::vector<std::string> arguments{"Updora"};
  arguments.insert(arguments.end(), params.begin(), params.end());
  std::vector<std::string> again;
  SplitParams(JoinCommandLine(arguments), again);
  if (again != params) std::abort();
}

void CheckTracker(const TProgramTracker& tracker) {
  std::vector<std::string> all, distinct;
  tracker.GetAllPaths(all);
  tracker.GetDistinctPaths(distinct);
  if (distinct.size() > TProgramTracker::kMaxPaths) std::abort();
  if (tracker.GetCountAll() != static_cast<int32_t>(all.size()) ||
      tracker.GetCountDistinct() != static_cast<int32_t>(distinct.size()))
    std::abort();
  for (const std::string& path : distinct) {
    if (std::count(all.begin(), all.end(), path) > std::max(Running(path), 1)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static HandOverLine line;
  TProgramTracker tracker([] { return TRunningProcessCount(Running); });
  size_t at = 0;
  do {
    const size_t length = at < size ? std::min<size_t>(data[at], size - at - 1) : 0;
    const size_t start = std::min(at + 1, size);
    const TBytes datagram(data + start, data + start + length);
    at = start + length;
    size_t written = 0;
    int error = 0;
    if (!SendDatagram(line.sender, datagram, written, error)) std::abort();
    line.first.Receive(
        [&](const std::string& command_line) {
          std::vector<std::string> params;
          SplitParams(command_line, params);
          CheckSplit(params);
          IsStartedByUser(command_line);
          const TClientCommand command = ParseClientCommand(params);
          if (command.Switch == TClientSwitch::Started) tracker.Add(command.ExePath);
          if (command.Switch == TClientSwitch::Closed) tracker.Remove(command.ExePath);
          CheckTracker(tracker);
        },
        [] {});
  } while (at < size);
  return 0;
}
