#pragma once
// Replaces the update service's executable by a new one and (re)starts the service; the service
// cannot do that itself while it runs.

#include <string>

namespace update_installer {

class TServiceUpdater {
 public:
  const std::string& GetServiceName() const { return fServiceName; }
  void SetServiceName(const std::string& aValue) { fServiceName = aValue; }
  const std::string& GetServiceExePath() const { return fServiceExePath; }
  void SetServiceExePath(const std::string& aValue) { fServiceExePath = aValue; }
  // The new executable; deleted once it has been copied into place.
  const std::string& GetServiceExePathTemp() const { return fServiceExePathTemp; }
  void SetServiceExePathTemp(const std::string& aValue) { fServiceExePathTemp = aValue; }

  // Stops the service, copies the new executable over the old one, installs the service when
  // it is not installed and starts it. Stops at the first step that fails (a service stopped
  // for a copy that failed runs again on its old executable); a new executable that is
  // missing, empty or no file changes nothing. Answers whether every step succeeded.
  bool Update();

  // After a failed Update: which step failed and the system's error line.
  const std::string& GetFailure() const { return fFailure; }

 private:
  std::string fServiceName;
  std::string fServiceExePath;
  std::string fServiceExePathTemp;
  std::string fFailure;
};

}  // namespace update_installer
