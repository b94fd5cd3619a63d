#include "platform/mailslot_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/environment_switches.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool WritableByOthers(const struct stat& info) {
  return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The folder and its parents are created when missing: the folder itself 0700, so that it is
// private from the moment it exists. Whatever was there before is judged as it is.
std::string MadePrivate(const std::string& path, uid_t user) {
  std::error_code ignored;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ignored);
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
    return path + " cannot be created: " + std::strerror(errno);
  const std::string fault = PrivateFolderFault(path, user);
  return fault.empty() ? fault : path + " " + fault;
}

}  // namespace

std::string PrivateFolderFault(const std::string& path, uid_t user) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0)
    return std::string("cannot be read: ") + std::strerror(errno);
  if (S_ISLNK(info.st_mode)) return "is a link";
  if (!S_ISDIR(info.st_mode)) return "is not a folder";
  if (info.st_uid != user) return "belongs to another user (" + std::to_string(info.st_uid) + ")";
  if (WritableByOthers(info)) return "may be written by other users";
  // Whoever may write into the parent could move the folder away and put another in its place,
  // unless the parent's sticky bit keeps each entry to its owner.
  fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) parent = ".";
  struct stat above {};
  if (::stat(parent.c_str(), &above) != 0)
    return std::string("lies in a folder that cannot be read: ") + std::strerror(errno);
  if ((above.st_uid != user && above.st_uid != 0) ||
      (WritableByOthers(above) && (above.st_mode & S_ISVTX) == 0))
    return "lies in a folder that other users may change";
  return "";
}

std::string ChooseMailslotFolder(const MailslotFolderPlaces& places) {
  std::string first = places.overridden;
  if (first.empty() && !places.runtime.empty()) first = places.runtime + "/brimlow";
  if (first.empty()) first = "/tmp/brimlow-" + std::to_string(places.user);
  const std::string first_fault = MadePrivate(first, places.user);
  if (first_fault.empty()) return first;
  const std::string own = places.home + "/.cache/brimlow/mailslots";
  const std::string own_fault =
      places.home.empty() ? "there is no home folder" : MadePrivate(own, places.user);
  if (own_fault.empty()) return own;
  throw EFolderError("No private folder for the program's sockets: " + first_fault + "; " +
                     own_fault);
}

std::string MailslotFolder() {
  return ChooseMailslotFolder({SwitchValue(EnvironmentSwitch::kMailslotDir),
                               EnvironmentValue("XDG_RUNTIME_DIR"), UserHomeDir(), ::geteuid()});
}

}  // namespace platform
