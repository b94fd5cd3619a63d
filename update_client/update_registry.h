#pragma once
// The machine values the update client reads from the registry (platform/registry.h). Nothing
// in the update programs writes them: the setup program and the update service do. An absent
// key or value leaves the caller's default: the empty text, 0, ClientAutoStart false.

#include <string>

#include "platform/date_time.h"
#include "update_client/update_records.h"

namespace update_client {

// The registered install folder of the programs and of the update programs, ending with "/";
// empty when it is not registered.
std::string GetInstallDir();
std::string GetClientExePath();     // GetInstallDir + "Updora"
std::string GetInstallerExePath();  // GetInstallDir + "Relvane"
// "\"" GetClientExePath "\" -autostart": the command line of the client's autostart entry.
std::string GetAutoStartCommandLine();

// ClientAutoStart is true exactly when the autostart value "Brimlow Update" exists and equals
// GetAutoStartCommandLine, compared case-sensitively.
void ReadClientAutoStart(TUpdateSettings& Settings);

// End of the last file check and of the last install; 0 (never) when absent.
platform::TDateTime GetLastUpdateCheck();
platform::TDateTime GetLastUpdateInstalled();

}  // namespace update_client
