#include "platform/known_folders.h"

#include <unistd.h>

#include <filesystem>

#include "platform/data_files.h"
#include "platform/environment_switches.h"
#include "platform/file_util.h"
#include "platform/processes.h"
#include "platform/user.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSharedFolderName = "Brimlow Shared";

fs::path ProgramFolder() {
  // The executable does not move while it runs; asking once also keeps the answer when an
  // update replaces the file.
  static const fs::path folder = [] {
    std::optional<std::string> exe = ProcessExecutablePath(getpid());
    if (!exe) throw EFolderError("The program's own folder cannot be determined");
    return fs::path(*exe).parent_path();
  }();
  return folder;
}

fs::path RootPath(FolderRoot root) {
  switch (root) {
    case FolderRoot::kShared: {
      std::string dir = SwitchValue(EnvironmentSwitch::kSharedDir);
      if (!dir.empty()) return dir;
      return (ProgramFolder() / ".." / "share" / kSharedFolderName).lexically_normal();
    }
    case FolderRoot::kUserAppData: {
      // Relative values are invalid by the XDG rules and are ignored.
      std::string dir = EnvironmentValue("XDG_CONFIG_HOME");
      if (!dir.empty() && dir.front() == '/') return dir;
      return fs::path(UserHomeDir()) / ".config";
    }
    case FolderRoot::kCommonAppData: {
      std::string dir = SwitchValue(EnvironmentSwitch::kCommonDataDir);
      if (!dir.empty()) return dir;
      return "/var/lib";
    }
    case FolderRoot::kProgram:
      return ProgramFolder();
  }
  throw EInvalidArgument("Unknown folder root");
}

std::string WithoutTrailingSeparator(fs::path path) {
  std::string text = path.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

std::string UserHomeDir() {
  std::string home = EnvironmentValue("HOME");
  if (home.empty()) home = CurrentUserHomeDir();
  return home.empty() ? "/" : home;
}

std::string RootFolder(FolderRoot root) {
  return WithoutTrailingSeparator(RootPath(root));
}

std::string PathUnder(FolderRoot root, std::initializer_list<std::string_view> parts) {
  fs::path path = RootPath(root);
  for (std::string_view part : parts) path /= fs::path(part).relative_path();
  return WithoutTrailingSeparator(path);
}

std::string WritableFolder(FolderRoot root, std::initializer_list<std::string_view> parts) {
  std::string folder = PathUnder(root, parts);
  if (!ForceDirectories(folder)) throw EFolderError("The folder " + folder + " cannot be created");
  return folder;
}

std::string ProgramDir() {
  return RootFolder(FolderRoot::kProgram);
}
std::string InstallDir() {
  return RootFolder(FolderRoot::kProgram);
}
std::string SharedDataDir() {
  return PathUnder(FolderRoot::kShared, {kDataFolderName});
}
std::string SharedLibraryDir() {
  return PathUnder(FolderRoot::kShared, {kLibraryFolderName});
}
std::string ProductImagesDir() {
  return PathUnder(FolderRoot::kShared, {"products", "images"});
}
std::string ProductDocumentsDir() {
  return PathUnder(FolderRoot::kShared, {"products", "pdf"});
}
std::string UserSettingsDir() {
  return WritableFolder(FolderRoot::kUserAppData, {"Brimlow", "Calvetta"});
}
std::string UpdateConfigDir() {
  return PathUnder(FolderRoot::kCommonAppData, {kSharedFolderName, "Update"});
}

}  // namespace platform
