#pragma once
// The update service: a system service outside the delivered programs that checks the update
// server, downloads and installs. The update client drives it and the update installer replaces
// its executable; neither does any of its work. What both rely on:
//   - it runs as the service kServiceName; the client counts it as available only while the
//     service manager reports it running and its mailslot can be opened;
//   - it reads messages from kServiceMailslot and sends its own to kClientMailslot;
//   - it answers Query_State, Query_Progress and Query_Job with Reply_State, Reply_Progress and
//     Reply_Job (the JSON forms of update_records.h) and reports its work with the 2001xxxxx and
//     2002xxxxx messages; Status_CurrentAction always carries one byte;
//   - it stores the records of Set_Settings, Set_ProxySettings and Set_Job in the files named
//     below, in the update folder, from which the client reads them back (the client never
//     writes them), and it writes the registry values LastUpdateCheck and LastUpdateInstalled;
//   - on Start_Install it may replace every installed file, the language libraries included
//     (the client has switched to a temporary copy of its language library before);
//   - to replace the client it puts the new executable in a temporary folder and sends
//     ClientNeedsUpdate with that path; the new client must stand at the client's path by the
//     time the temporary file is gone, because the installer then restarts the client;
//   - to replace its own executable it starts the installer with "-service", its service name,
//     the path of its executable and the path of the new executable.
// Its inner working, its talk with the update server and every other format are its own.

namespace update_client {

inline constexpr const char* kServiceName = "BrimlowUpdateSvc";
inline constexpr const char* kServiceMailslot = "Brimlow\\UpdateService\\Main";
inline constexpr const char* kClientMailslot = "Brimlow\\UpdateClient\\Main";

// The configuration files in UpdatePaths().CommonAppDataUpdateDir.
inline constexpr const char* kSettingsFileName = "Settings.json";
inline constexpr const char* kProxySettingsFileName = "ProxySettings.json";
inline constexpr const char* kUpdateJobFileName = "UpdateJob.json";

}  // namespace update_client
