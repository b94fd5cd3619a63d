#pragma once
// Tells the update client when this program starts and when it ends, so that the client knows
// which programs to ask the user to close before it installs. The client is started as a
// separate program with a switch and this program's path; nothing waits for it or checks on it.
// The program calls StartUpdateTracking before anything else and StopUpdateTracking after its
// event loop has ended, whether or not its window started properly.

#include <string>
#include <vector>

#include "update_client/update_records.h"

namespace app {

inline constexpr char kSwitchStarted[] = "-started";
inline constexpr char kSwitchClosed[] = "-closed";

// Whether the settings ask the client to know about running programs: a behaviour bound to
// system start, one bound to program start, or the client's autostart.
bool IsUpdateTrackingWanted(const update_client::TUpdateSettings& Settings);

// The client's arguments: the switch, then the executable path as one argument (blanks kept).
std::vector<std::string> UpdateClientArguments(const std::string& Switch,
                                               const std::string& ExePath);

// The client of the update paths' install folder; "" when it cannot be told.
std::string UpdateClientFile();

// Starts the update client with Switch and ExePath when its file exists; otherwise nothing.
void NotifyUpdateClient(const std::string& Switch, const std::string& ExePath);
// The same with the running program's own executable.
void NotifyUpdateClient(const std::string& Switch);

// Reads the update settings (with the autostart entry) and sends "-started" when they want it.
void StartUpdateTracking();
// Sends "-closed" exactly when "-started" was sent.
void StopUpdateTracking();
// Whether "-started" was sent by the last StartUpdateTracking.
bool IsUpdateTrackingStarted();

}  // namespace app
