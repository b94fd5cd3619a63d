#pragma once
// The identity of the user the program runs as, from the system's user database.

#include <string>

namespace platform {

// The login name of the effective user; empty when the system has no entry for it.
std::string CurrentUserName();

// The home folder from the user database (not $HOME); empty when there is no entry.
std::string CurrentUserHomeDir();

}  // namespace platform
