#pragma once
// Restarts the update client once the update service has put its new executable in place.

#include <chrono>
#include <functional>
#include <string>

namespace update_installer {

class TClientUpdater {
 public:
  const std::string& GetClientPath() const { return fClientPath; }
  void SetClientPath(const std::string& aValue) { fClientPath = aValue; }
  // The new client executable; the service removes it once the new client stands at
  // ClientPath.
  const std::string& GetClientPathTemp() const { return fClientPathTemp; }
  void SetClientPathTemp(const std::string& aValue) { fClientPathTemp = aValue; }
  // "-user" when the user started the client that is being replaced, else empty.
  const std::string& GetStartedByUserParam() const { return fStartedByUserParam; }
  void SetStartedByUserParam(const std::string& aValue) { fStartedByUserParam = aValue; }

  // Waits while a file stands at ClientPathTemp, at most kLongestWait, then starts the client
  // with StartedByUserParam. Answers whether the client started. A service that never takes
  // the new file away must not leave the user without a client and this process waiting for
  // ever: the client then starts as it stands, and GetGaveUpWaiting tells so.
  bool Update();
  bool GetGaveUpWaiting() const { return fGaveUpWaiting; }

  static constexpr std::chrono::milliseconds kPollInterval{1000};
  static constexpr std::chrono::milliseconds kLongestWait{10 * 60 * 1000};

  // How long to sleep between two looks at ClientPathTemp; tests pass their own.
  using Sleeper = std::function<void(std::chrono::milliseconds)>;
  void SetSleeper(Sleeper aSleep) { fSleep = std::move(aSleep); }

 private:
  std::string fClientPath;
  std::string fClientPathTemp;
  std::string fStartedByUserParam;
  Sleeper fSleep;
  bool fGaveUpWaiting = false;
};

}  // namespace update_installer
