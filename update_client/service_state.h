#pragma once
// Whether one service is installed, whether it runs, and in which state it is.

#include <cstdint>
#include <string>

#include "update_client/service_manager.h"
#include "update_client/system_error.h"

namespace update_client {

enum TServiceState : uint8_t {
  ssUnknown,
  ssError,
  ssNotInstalled,
  ssStopped,
  ssStartPending,
  ssStopPending,
  ssRunning,
  ssContinuePending,
  ssPausePending,
  ssPaused,
};

enum TServiceError : uint8_t { seInvalidName, seNotInstalled, seFileNotFound };

// A set of TServiceError.
class TServiceErrors {
 public:
  bool Contains(TServiceError e) const { return (bits_ & Bit(e)) != 0; }
  void Include(TServiceError e) { bits_ |= Bit(e); }
  void Exclude(TServiceError e) { bits_ &= ~Bit(e); }
  bool Empty() const { return bits_ == 0; }
  // Whether the set holds anything besides the given members.
  bool HoldsOtherThan(TServiceError a, TServiceError b) const {
    return (bits_ & ~(Bit(a) | Bit(b))) != 0;
  }
  bool HoldsOtherThan(TServiceError a) const { return (bits_ & ~Bit(a)) != 0; }
  bool operator==(const TServiceErrors&) const = default;

 private:
  static uint8_t Bit(TServiceError e) { return static_cast<uint8_t>(1u << e); }
  uint8_t bits_ = 0;
};

class TServiceInfo : public TWinAPIConsumerPublic {
 public:
  // RaiseExceptions is false; a name of blanks only is refused (seInvalidName), any other
  // name is looked up at once.
  explicit TServiceInfo(const std::string& aServiceName);
  const char* ClassName() const override { return "TServiceInfo"; }

  const std::string& GetName() const { return fName; }
  TServiceErrors GetErrorState() const { return fErrors; }

  bool IsInstalled();
  // Whether the last installation check got an answer from the service manager. Without one,
  // the service counts as not installed although it may well be installed and running.
  bool IsManagerReachable() const { return fManagerReachable; }
  bool GetStatus(TServiceStatus& aStatus);
  // The current state code of the status, -1 when it cannot be read.
  int32_t GetStateCode();
  TServiceState GetState();
  bool IsRunning();
  std::string GetStateString();
  static std::string ServiceStateToString(TServiceState aState);

 protected:
  std::string fName;
  TServiceErrors fErrors;
  bool fManagerReachable = true;
};

}  // namespace update_client
