#pragma once
// The folder of the mailslot sockets. It must be the user's own: whoever may write into it can
// bind the update client's socket first, or remove it, and so make every start of the client
// believe it is the first. Every program of the user makes the same choice from the same
// environment, so the main program and the client always meet in one folder.

#include <sys/types.h>

#include <string>

#include "platform/known_folders.h"

namespace platform {

// Where the sockets may go, in the order they are tried.
struct MailslotFolderPlaces {
  std::string overridden;  // BRIMLOW_MAILSLOT_DIR, the folder itself; "" when unset
  std::string runtime;     // $XDG_RUNTIME_DIR; "" when unset
  std::string home;        // the user's home
  uid_t user = 0;          // the effective user
};

// Why path is no private folder of user: "" when it is a real folder (no link), owned by the
// user and not writable by group or others, in a folder that nobody else may rename it out of.
std::string PrivateFolderFault(const std::string& path, uid_t user);

// The folder first found private, created 0700 when missing: the overridden folder when set,
// else runtime/brimlow, else /tmp/brimlow-<user>; when that one is not private (another user
// made it first, it is open to others, or a file stands in its place), home/.cache/brimlow/
// mailslots. EFolderError names both folders and why when neither can be had.
std::string ChooseMailslotFolder(const MailslotFolderPlaces& places);

// ChooseMailslotFolder for this process's environment and user.
std::string MailslotFolder();

}  // namespace platform
