#pragma once
// The folders and machine settings of an installation, and the start of its update client:
// what the main program and the update client both need to find their way. Folder answers end
// with "/".

#include <cstdint>
#include <string>

namespace program_base {

// The folder that holds the shared folder (data, libraries, products) of the installation.
void GetCommonFilesDir(std::string& Dir);
// The user's application-data folder.
void GetAppDataDir(std::string& Dir);
// The registered install folder; empty when it is not registered.
void GetInstallDir(std::string& Dir);
// The language id chosen at installation; -1 when it is not registered.
int32_t GetSetupLanguage();
// The folder of the update client: the registered install folder, else this program's own
// folder (the programs are installed together), with a trailing slash.
std::string UpdateClientFolder();
// Starts the update client of that folder, when there is one, and does not wait for it.
void StartUpdateClient();

}  // namespace program_base
