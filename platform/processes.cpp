#include "platform/processes.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>

extern char** environ;

namespace platform {

namespace {

// The kernel marks the link of a replaced or deleted executable; the program is still the one
// started from that path, which is what callers look for (an update replaces running files).
constexpr std::string_view kDeletedMark = " (deleted)";

std::optional<pid_t> ParsePid(std::string_view name) {
  pid_t pid = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (ec != std::errc() || end != name.data() + name.size() || pid <= 0) return std::nullopt;
  return pid;
}

std::string ErrnoText(int error) {
  return std::strerror(error);
}

// Refuses what exec would refuse, before a child exists.
std::string CheckStartable(const std::string& path) {
  struct stat info {};
  if (path.empty() || stat(path.c_str(), &info) != 0) {
    return "Program not found: " + path;
  }
  if (!S_ISREG(info.st_mode)) return "Program is not a file: " + path;
  if (access(path.c_str(), X_OK) != 0) return "Program is not executable: " + path;
  return {};
}

// The arguments and attributes of one posix_spawn call, prepared in full beforehand.
class SpawnRequest {
 public:
  // WithoutOurStreams puts the child's standard input, output and error on /dev/null.
  SpawnRequest(const std::string& path, const std::vector<std::string>& arguments,
               bool WithoutOurStreams = false)
      : path_(path) {
    argv_.reserve(arguments.size() + 2);
    argv_.push_back(const_cast<char*>(path_.c_str()));
    for (const std::string& argument : arguments) {
      argv_.push_back(const_cast<char*>(argument.c_str()));
    }
    argv_.push_back(nullptr);

    // The child starts with no blocked signals and default handlers, whatever our threads
    // had set up.
    posix_spawnattr_init(&attributes_);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes_, &none);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    posix_spawn_file_actions_init(&file_actions_);
    if (WithoutOurStreams) {
      posix_spawn_file_actions_addopen(&file_actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
      posix_spawn_file_actions_addopen(&file_actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&file_actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
  }
  ~SpawnRequest() {
    posix_spawn_file_actions_destroy(&file_actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnRequest(const SpawnRequest&) = delete;
  SpawnRequest& operator=(const SpawnRequest&) = delete;

  // The child reads /dev/null and writes its standard output into the descriptor.
  void SendOutputTo(int fd) {
    posix_spawn_file_actions_addopen(&file_actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&file_actions_, fd, STDOUT_FILENO);
  }

  // 0 or the error number of posix_spawn; SearchPath looks a bare name up on PATH.
  int Spawn(pid_t& pid, bool SearchPath = false) {
    return (SearchPath ? posix_spawnp : posix_spawn)(&pid, path_.c_str(), &file_actions_,
                                                     &attributes_, argv_.data(), environ);
  }

 private:
  const std::string& path_;  // and the arguments: the caller's, alive for the whole call
  std::vector<char*> argv_;
  posix_spawnattr_t attributes_;
  posix_spawn_file_actions_t file_actions_;
};

}  // namespace

std::optional<std::string> ProcessExecutablePath(pid_t pid) {
  std::string link = "/proc/" + std::to_string(pid) + "/exe";
  char buffer[PATH_MAX + 1];
  ssize_t length = readlink(link.c_str(), buffer, sizeof(buffer));
  if (length <= 0 || static_cast<size_t>(length) >= sizeof(buffer)) return std::nullopt;
  std::string path(buffer, static_cast<size_t>(length));
  if (path.ends_with(kDeletedMark)) path.resize(path.size() - kDeletedMark.size());
  return path;
}

std::vector<RunningProgram> ListRunningPrograms() {
  std::vector<RunningProgram> programs;
  std::error_code ec;
  std::filesystem::directory_iterator entries("/proc", ec);
  if (ec) return programs;
  for (const auto& entry : entries) {
    std::optional<pid_t> pid = ParsePid(entry.path().filename().native());
    if (!pid) continue;
    if (std::optional<std::string> path = ProcessExecutablePath(*pid)) {
      programs.push_back({*pid, std::move(*path)});
    }
  }
  return programs;
}

StartResult StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
  StartResult result;
  result.error = CheckStartable(path);
  if (!result.error.empty()) return result;

  SpawnRequest request(path, arguments);
  pid_t pid = 0;
  int rc = request.Spawn(pid);
  if (rc != 0) {
    result.error = "Program could not be started: " + path + ": " + ErrnoText(rc);
    return result;
  }
  result.pid = pid;
  return result;
}

bool StartDetachedProgram(const std::string& path, const std::vector<std::string>& arguments) {
  if (!CheckStartable(path).empty()) return false;

  // Everything that allocates happens before the fork: the intermediate child of a program
  // with threads may only spawn and exit. The program outlives us: holding on to our standard
  // streams it would keep a pipe that a script reads our output from open after we ended.
  SpawnRequest request(path, arguments, true);
  pid_t intermediate = fork();
  if (intermediate < 0) return false;
  if (intermediate == 0) {
    pid_t pid = 0;
    _exit(request.Spawn(pid) == 0 ? 0 : 1);
  }
  return WaitForProgram(intermediate) == 0;
}

ProgramOutput RunProgramForOutput(const std::string& name,
                                  const std::vector<std::string>& arguments, size_t output_limit) {
  ProgramOutput result;
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
    result.start_error = errno;
    return result;
  }
  SpawnRequest request(name, arguments);
  request.SendOutputTo(pipe_ends[1]);
  pid_t pid = 0;
  const int rc = request.Spawn(pid, true);
  ::close(pipe_ends[1]);
  if (rc != 0) {
    ::close(pipe_ends[0]);
    result.start_error = rc;
    return result;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(pipe_ends[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    const size_t room = output_limit - std::min(output_limit, result.output.size());
    result.output.append(buffer, std::min(room, static_cast<size_t>(got)));
  }
  ::close(pipe_ends[0]);
  result.exit_code = WaitForProgram(pid);
  return result;
}

int WaitForProgram(pid_t pid) {
  int status = 0;
  pid_t rc;
  do {
    rc = waitpid(pid, &status, 0);
  } while (rc < 0 && errno == EINTR);
  if (rc != pid) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace platform
