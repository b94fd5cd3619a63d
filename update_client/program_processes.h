#pragma once
// Which programs run: the update client follows the starts and ends of the main programs.

#include <cstdint>
#include <string>

namespace update_client {

// The long form of the path (absolute, links resolved); the path unchanged when that fails,
// for instance when the file does not exist.
std::string GetLongPath(const std::string& Path);

// A running process has an executable of the same file name as GetLongPath(ExePath), the
// names compared ignoring case; the folder does not count.
bool IsProgramRunning(const std::string& ExePath);
// How many running processes IsProgramRunning would find for ExePath.
int32_t CountRunningProcesses(const std::string& ExePath);

}  // namespace update_client
