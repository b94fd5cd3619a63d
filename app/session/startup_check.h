#pragma once
// The installation check the main window makes before it loads anything. Its messages are fixed
// English texts: when they are shown, no language library may be loaded yet.

#include <string>

namespace program_base {
class TGetResources;
}

namespace app {

enum class TInstallationFault { None, NoLanguage, NoDatabase, NoCalculationModule };

inline constexpr char kNoLanguageMessage[] =
    "Could not find any language. Please perform an update or a new installation.";
inline constexpr char kNoDatabaseMessage[] =
    "Could not find database. Please perform an update or a new installation.";
// A language library that is there but does not load; the file's path follows on a line of
// its own.
inline constexpr char kBrokenLanguageMessage[] =
    "Could not load the language. Please perform an update or a new installation.";
inline constexpr char kNoCalculationModuleMessage[] =
    "Could not find calculation module. Please perform an update or a new installation.";

struct TInstallationFinding {
  TInstallationFault Fault = TInstallationFault::None;
  // The path of the file that was looked for and is missing; "" for none and for a language,
  // which may lie in more than one place.
  std::string MissingFile;
  friend bool operator==(const TInstallationFinding&, const TInstallationFinding&) = default;
};

// The first thing the installation lacks, in the order: a language library, the product
// database or the profile list, the further or the European calculation library. The TR 029
// library is not looked for: the calculation reports it when it is missing.
TInstallationFinding FindInstallationFault(const program_base::TGetResources& Languages);
// The fixed message of a fault; "" for none.
const char* InstallationFaultMessage(TInstallationFault Fault);

// A message of the start about a file of the installation, missing or damaged, in the message
// dialog (error, OK): the fixed text, then the file's path on a line of its own when there is one.
void ShowInstallationMessage(const char* Message, const std::string& FileName);

// The check: the first fault's message, naming the missing file, and false; true when nothing
// is missing.
bool CheckInstallation(const program_base::TGetResources& Languages);

}  // namespace app
