/*
 * Collects the folders of the update programs from the platform's roots and the installation data,
 * and keeps one copy for the whole program.
 */
#include "update_client/update_paths.h"

#include "platform/known_folders.h"
#include "program_base/installation.h"
#include "update_client/update_registry.h"

namespace update_client {

namespace {

constexpr const char* kSharedFolderName = "Brimlow Shared";

// "/a/b" becomes "/a/b/" and "/a/b/" stays. The test for empty comes first because back() needs a
// character; an empty Dir becomes "/".
std::string AsFolder(std::string Dir) {
  if (Dir.empty() || Dir.back() != '/') Dir += '/';
  return Dir;
}

}  // namespace

TUpdatePaths ReadUpdatePaths() {
  using platform::FolderRoot;
  TUpdatePaths paths;
  program_base::GetCommonFilesDir(paths.CommonFilesDir);
  paths.CommonFilesCustomerDir = AsFolder(platform::RootFolder(FolderRoot::kShared));
  paths.ProgramFilesDir = AsFolder(platform::ProgramDir());
  paths.ProgramFilesCustomerDir = GetInstallDir();
  // Tested before AsFolder is applied, which would turn an empty result into "/" and hide it.
  if (paths.ProgramFilesCustomerDir.empty()) {
    paths.ProgramFilesCustomerDir = AsFolder(platform::InstallDir());
  }
  paths.TempDownloadDir = AsFolder(platform::PathUnder(FolderRoot::kShared, {"DownloadTemp"}));
  paths.LogDir = AsFolder(platform::PathUnder(FolderRoot::kShared, {"Logs"}));
  paths.CommonAppDataDir = AsFolder(platform::RootFolder(FolderRoot::kCommonAppData));
  paths.CommonAppDataCustomerDir =
      AsFolder(platform::PathUnder(FolderRoot::kCommonAppData, {kSharedFolderName}));
  paths.CommonAppDataUpdateDir = AsFolder(platform::UpdateConfigDir());
  return paths;
}

const TUpdatePaths& UpdatePaths() {
  // Later changes to the environment do not show here; ReadUpdatePaths reads afresh.
  static const TUpdatePaths paths = ReadUpdatePaths();
  return paths;
}

}  // namespace update_client
