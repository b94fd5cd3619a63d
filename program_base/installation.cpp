#include "program_base/installation.h"

#include <filesystem>
#include <string_view>

#include "platform/file_util.h"
#include "platform/known_folders.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "program_base/language_manager.h"

namespace program_base {

namespace {

constexpr std::string_view kBrimlowKey = "Software\\Brimlow";

std::string with_trailing_slash(std::string Dir) {
  if (!Dir.empty() && Dir.back() != '/') Dir += '/';
  return Dir;
}

}  // namespace

void GetCommonFilesDir(std::string& Dir) {
  // The shared folder lies in the common-files folder; its own paths come from the platform
  // folders, so an overridden shared folder may carry another name.
  std::filesystem::path shared = platform::RootFolder(platform::FolderRoot::kShared);
  Dir = with_trailing_slash(shared.parent_path().string());
}

void GetAppDataDir(std::string& Dir) {
  Dir = with_trailing_slash(platform::RootFolder(platform::FolderRoot::kUserAppData));
}

void GetInstallDir(std::string& Dir) {
  Dir = with_trailing_slash(platform::ReadRegistryString(kBrimlowKey, "InstallDir").value_or(""));
}

int32_t GetSetupLanguage() {
  return platform::ReadRegistryInteger(kBrimlowKey, "SetupLanguage").value_or(kMissingLanguageId);
}

std::string UpdateClientFolder() {
  std::string dir;
  GetInstallDir(dir);
  // An installation without the registry value (a copied or unpacked one) still has its client
  // beside the program, where the update paths look for it too.
  if (dir.empty()) dir = with_trailing_slash(platform::InstallDir());
  return dir;
}

void StartUpdateClient() {
  const std::string client = UpdateClientFolder() + "Updora";
  // The result is not looked at: the update client reports its own troubles.
  if (platform::FileExists(client)) platform::StartDetachedProgram(client);
}

}  // namespace program_base
