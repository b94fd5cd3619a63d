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

  // Waits, without limit, while a file stands at ClientPathTemp, then starts the client with
  // StartedByUserParam. Answers whether the client started.
  bool Update();

  // How long to sleep between two looks at ClientPathTemp; tests pass their own.
  using Sleeper = std::function<void(std::chrono::milliseconds)>;
  void SetSleeper(Sleeper aSleep) { fSleep = std::move(aSleep); }

 private:
  std::string fClientPath;
  std::string fClientPathTemp;
  std::string fStartedByUserParam;
  Sleeper fSleep;
};

}  // namespace update_installer
