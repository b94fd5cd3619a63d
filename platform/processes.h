#pragma once
// The running programs of the system and starting a program. Programs are always started
// directly, never through a shell, so no argument is ever interpreted.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct RunningProgram {
  pid_t pid;
  std::string path;  // full path of the executable
};

// The executable of a process; nullopt when it has ended, is a zombie or is not ours to see.
// A program whose file was replaced while it runs still answers the path it was started from.
std::optional<std::string> ProcessExecutablePath(pid_t pid);

// Every process whose executable we may read, in no particular order.
std::vector<RunningProgram> ListRunningPrograms();

struct StartResult {
  pid_t pid = 0;      // > 0 when started
  std::string error;  // why not, when not
  bool Started() const { return pid > 0; }
};

// Starts the program at path with the arguments (not including the program name), inheriting
// the environment and the working folder; does not wait. A missing file, a folder or a file
// without execute permission is refused before anything is started.
StartResult StartProgram(const std::string& path, const std::vector<std::string>& arguments = {});

// Starts the program like StartProgram, but as a grandchild that the system adopts, with its
// standard streams on /dev/null: no zombie and none of our streams stay behind. Answers if started.
bool StartDetachedProgram(const std::string& path, const std::vector<std::string>& arguments = {});

struct ProgramOutput {
  int exit_code = -1;   // as WaitForProgram answers; -1 when it could not be started
  int start_error = 0;  // the error number when it could not be started
  std::string output;   // its standard output, cut after the limit
  bool Ran() const { return start_error == 0; }
};

// Runs the program named (looked up on PATH when the name holds no "/") with the arguments and
// waits for it to end. Its standard input is /dev/null and its standard output is read into
// the answer, of which at most output_limit bytes are kept (the rest is read and dropped, so a
// talkative program never blocks); its standard error stays ours.
ProgramOutput RunProgramForOutput(const std::string& name,
                                  const std::vector<std::string>& arguments,
                                  size_t output_limit = 1 << 16);

// Waits for a program we started to end: its exit code, 128 + the signal when a signal ended
// it, -1 when pid is not a child of ours.
int WaitForProgram(pid_t pid);

}  // namespace platform
