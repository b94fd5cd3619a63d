#pragma once
// The folders of the update programs. Every folder ends with "/"; all come from the platform's
// folder roots (platform/known_folders.h), so their environment overrides hold here too.

#include <string>

namespace update_client {

struct TUpdatePaths {
  std::string CommonFilesDir;            // the folder that holds the shared folder
  std::string CommonFilesCustomerDir;    // the shared folder "Brimlow Shared"
  std::string ProgramFilesDir;           // "program files": the program's own folder
  std::string ProgramFilesCustomerDir;   // GetInstallDir, else the program's own folder
  std::string TempDownloadDir;           // CommonFilesCustomerDir + "DownloadTemp/"
  std::string LogDir;                    // CommonFilesCustomerDir + "Logs/"
  std::string CommonAppDataDir;          // application data of all users
  std::string CommonAppDataCustomerDir;  // CommonAppDataDir + "Brimlow Shared/"
  std::string CommonAppDataUpdateDir;    // CommonAppDataCustomerDir + "Update/"
  std::string WindowsDir;                // none on this platform: empty
  std::string SystemDir;                 // none on this platform: empty
  std::string fIPAddress;                // empty: the server address comes from the job
};

// The folders as the environment and the registry give them now.
TUpdatePaths ReadUpdatePaths();

// The one instance of the program, filled on first use and never changed afterwards.
const TUpdatePaths& UpdatePaths();

}  // namespace update_client
