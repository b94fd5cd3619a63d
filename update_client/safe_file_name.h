#pragma once
// System object names (mailslots, services) as file names: case-insensitive like the names
// they stand for, and never a path of their own.

#include <string>
#include <string_view>

namespace update_client {

// ASCII letters are lowered; letters, digits, "-", "_" and a "." that is not the first
// character are kept; every other byte becomes "%" and two upper-case hex digits. So "/",
// "\", ".." and control characters never reach the file system, and different names stay
// different file names. An empty name stays empty.
std::string SafeFileName(std::string_view name);

}  // namespace update_client
