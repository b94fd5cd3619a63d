#pragma once
// The tray controller's decisions, from the service's state and progress and the update
// settings: what to do when a main program starts or ends, when the tray icon shows, and the
// texts and parameters the controller builds. Nothing here acts; the controller does.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "update_client/update_records.h"

namespace update_client {

// What the service mirrors and the settings say at the moment of a decision.
struct TTrayFacts {
  TUpdateProgress Progress;
  TUpdateState State;
  TUpdateSettings Settings;
  bool ClientVisible = false;  // the client window is on screen
  bool StartedByUser = false;
};

enum class TProgramStartStep {
  None,
  ConfirmInstall,  // after a short pause, ask whether to install now
  FileCheck,
  Download,            // in the background
  DownloadForeground,  // the user is there to watch it
};

// After a "-started". IsCheckDue is asked only when the answer depends on it (it reads the
// registry).
TProgramStartStep DecideProgramStart(const TTrayFacts& aFacts,
                                     const std::function<bool()>& aIsCheckDue);

// After a "-closed": the install is offered now (the service is idle, an install waits, the
// settings ask for it at program end and the client window is not on screen).
bool OffersInstallOnProgramEnd(const TTrayFacts& aFacts);
// With no program left: a download that only runs while a program runs is stopped.
bool StopsDownloadOnLastProgramEnd(const TTrayFacts& aFacts);
// With no program left: the client ends, unless the user started it (or took it over by the
// install offered at this end) or the settings need it running from the system's start.
bool EndsAfterLastProgramEnd(bool aEndAfterwards, const TUpdateSettings& aSettings);

// The service is idle and an update waits for the user: to download or to install.
bool NeedsUserInteraction(const TUpdateProgress& aProgress, const TUpdateState& aState);
bool IsTrayIconVisible(TSettings_TrayVisible aTrayVisible, const TUpdateProgress& aProgress,
                       const TUpdateState& aState);

// A text of the language library by id.
using TTextLookup = std::function<std::string(int32_t aId)>;

// The name the user knows a program by: the main program and the database editor by their
// texts (file names compared without letter case), any other by its whole path.
std::string GetProgramDisplayName(const std::string& aPath, const TTextLookup& aText);

// The request to close the programs before an install: the first text, one line " - <name>"
// per display name (trimmed, sorted, each once), an empty line and the last text.
std::string CloseProgramsMessage(const std::vector<std::string>& aRunningPaths,
                                 const TTextLookup& aText);

// The update installer's parameters that restart the client from its new executable.
std::vector<std::string> ClientUpdateParameters(const std::string& aClientExePath,
                                                const std::string& aClientTempPath,
                                                bool aStartedByUser);

}  // namespace update_client
