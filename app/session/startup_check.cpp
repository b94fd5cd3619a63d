/*
 * Looks for what the program needs on disk and reports the first thing missing. CheckInstallation
 * runs the search, turns the fault into its fixed message and shows it; the search itself shows
 * nothing, so it can be used without a dialog.
 */
#include "app/session/startup_check.h"

#include <string>
#include <string_view>

#include "platform/data_files.h"
#include "platform/file_util.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app {

TInstallationFinding FindInstallationFault(const program_base::TGetResources& Languages) {
  if (Languages.GetFirstAvailableLanguage() == program_base::kMissingLanguageId)
    return {TInstallationFault::NoLanguage, ""};
  // The search stops at the first missing file, so one path is reported even when several are
  // gone. Only existence is tested, not whether a file can be read or loaded.
  for (const platform::DataFile file :
       {platform::DataFile::kAnchors, platform::DataFile::kSteelProfiles}) {
    const std::string path = platform::DataFilePath(file);
    if (!platform::FileExists(path)) return {TInstallationFault::NoDatabase, path};
  }
  for (const std::string_view name :
       {platform::kAnchorForcesLibrary, platform::kEuropeanMethodLibrary}) {
    const std::string path = platform::LibraryPath(name);
    if (!platform::FileExists(path)) return {TInstallationFault::NoCalculationModule, path};
  }
  return {};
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
  // Reached for None, and for a value outside the enumeration.
  return "";
}

void ShowInstallationMessage(const char* Message, const std::string& FileName) {
  // The parentheses build a std::string first; Message + "\n" alone would add two pointers and not
  // compile.
  const std::string text = FileName.empty() ? std::string(Message) : Message + ("\n" + FileName);
  program_base::MyMessageDlg(text, objectlist::mtError, objectlist::mbOK, 0);
}

bool CheckInstallation(const program_base::TGetResources& Languages) {
  const TInstallationFinding finding = FindInstallationFault(Languages);
  if (finding.Fault == TInstallationFault::None) return true;
  ShowInstallationMessage(InstallationFaultMessage(finding.Fault), finding.MissingFile);
  return false;
}

}  // namespace app
