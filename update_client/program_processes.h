#pragma once
// Which programs run: the update client follows the starts and ends of the main programs.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace update_client {

// The long form of the path (absolute, links resolved); the path unchanged when that fails,
// for instance when the file does not exist.
std::string GetLongPath(const std::string& Path);

// The executables of the system's processes as one look at them saw them, each with how many
// processes run it. A process runs a program when it runs the file of the program's whole path:
// a program of the same name in another folder is another program. One look serves any number
// of questions, so a question costs no look of its own.
class TRunningExecutables {
 public:
  // Looks at the system's processes now.
  TRunningExecutables();
  // How many of the processes run the executable at GetLongPath(ExePath). A process whose file
  // was replaced or deleted since its start still runs from the path it was started from.
  int32_t Count(const std::string& ExePath) const;

 private:
  std::unordered_map<std::string, int32_t> fCounts;
};

// A running process has GetLongPath(ExePath) as its executable.
bool IsProgramRunning(const std::string& ExePath);

}  // namespace update_client
