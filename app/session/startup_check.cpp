#include "app/session/startup_check.h"

#include <string>

#include "platform/data_files.h"
#include "platform/file_util.h"
#include "platform/known_folders.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app {
namespace {

bool SharedFileExists(const std::string& Folder, const char* Name) {
  return platform::FileExists(Folder + "/" + Name);
}

bool DataFileExists(platform::DataFile File) {
  return platform::FileExists(platform::DataFilePath(File));
}

}  // namespace

TInstallationFault FindInstallationFault(const program_base::TGetResources& Languages) {
  if (Languages.GetFirstAvailableLanguage() == -1) return TInstallationFault::NoLanguage;
  if (!DataFileExists(platform::DataFile::kAnchors) ||
      !DataFileExists(platform::DataFile::kSteelProfiles)) {
    return TInstallationFault::NoDatabase;
  }
  const std::string libraries = platform::SharedLibraryDir();
  if (!SharedFileExists(libraries, "Kalmendo.so") || !SharedFileExists(libraries, "Kalvento.so")) {
    return TInstallationFault::NoCalculationModule;
  }
  return TInstallationFault::None;
}

const char* InstallationFaultMessage(TInstallationFault Fault) {
  switch (Fault) {
    case TInstallationFault::NoLanguage:
      return kNoLanguageMessage;
    case TInstallationFault::NoDatabase:
      return kNoDatabaseMessage;
    case TInstallationFault::NoCalculationModule:
      return kNoCalculationModuleMessage;
    case TInstallationFault::None:
      break;
  }
  return "";
}

bool CheckInstallation(const program_base::TGetResources& Languages) {
  const TInstallationFault fault = FindInstallationFault(Languages);
  if (fault == TInstallationFault::None) return true;
  program_base::MyMessageDlg(InstallationFaultMessage(fault), objectlist::mtError, objectlist::mbOK,
                             0);
  return false;
}

}  // namespace app
