#include "app/session/startup_check.h"

#include <string>

#include "platform/file_util.h"
#include "platform/known_folders.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app {
namespace {

bool SharedFileExists(const std::string& Folder, const char* Name) {
  return platform::FileExists(Folder + "/" + Name);
}

}  // namespace

TInstallationFault FindInstallationFault(const program_base::TGetResources& Languages) {
  if (Languages.GetFirstAvailableLanguage() == -1) return TInstallationFault::NoLanguage;
  const std::string data = platform::SharedDataDir();
  if (!SharedFileExists(data, "Duebel.db") || !SharedFileExists(data, "Profiles.db")) {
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
