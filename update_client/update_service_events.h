#pragma once
// What the update-service connection tells the layers above it. The notifier and the tray
// controller implement these; every call comes on the main thread. The bodies do nothing, so
// an implementation overrides only what it acts on.

#include <string>

#include "update_client/update_records.h"

namespace update_client {

// The user-facing reports of the service's work.
class UpdateNotifierEvents {
 public:
  virtual ~UpdateNotifierEvents() = default;

  virtual void Complete_FileCheck() {}
  virtual void Complete_Download() {}
  virtual void Complete_Install() {}
  virtual void UpdateDownloadable() {}
  virtual void NoUpdateDownloadable() {}
  virtual void UpdateInstallable() {}
  virtual void LicenceChanged() {}

  virtual void Error_Busy() {}
  virtual void Error_FileCheck() {}
  virtual void Error_Download() {}
  virtual void Error_Install() {}
  virtual void Error_NoInternetConnection() {}
  virtual void Error_BITSUnavailabe() {}
  virtual void Error_BITSVersion() {}
  virtual void Error_ProxyAuthRequired() {}
  // The service is not running or its mailslot cannot be opened.
  virtual void Error_ServiceUnavailable() {}
  virtual void ServiceAvailable() {}

  virtual void StateChanged(const TUpdateState& /*aState*/) {}
  virtual void ProgressChanged(const TUpdateProgress& /*aProgress*/) {}
};

// What the connection asks of the tray controller.
class UpdateTrayEvents {
 public:
  virtual ~UpdateTrayEvents() = default;

  // Once after every batch of messages from the service.
  virtual void UpdateStatus() {}
  // The service cannot reach the internet: try the system's proxy. True when new proxy
  // settings were sent to the service.
  virtual bool TryProxyDetect() { return false; }
  // The service has put a new client executable at aClientTempPath.
  virtual void Install_ClientNeedsUpdate(const std::string& /*aClientTempPath*/) {}
};

}  // namespace update_client
