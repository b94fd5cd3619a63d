#pragma once
// One update client per user. The first client process binds a socket named after its main
// window in the mailslot folder; a later process finds it bound, hands its command line to the
// first (and, when the user started it, the notice to show the client window) and ends.
// Each hand-over is one datagram: the kind as 4 bytes little-endian, then the payload.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/exception.h"
#include "update_client/datagram_socket.h"

namespace update_client {

BRIMLOW_DECLARE_EXCEPTION(ESingleInstanceError, platform::Exception);

inline constexpr const char* kSingleInstanceName = "TBrimlowUpdateTray";
inline constexpr uint32_t kCopyDataCommandLine = 31808;  // payload: the command line, UTF-8
inline constexpr uint32_t kUserStartNotification = 100;  // no payload

class TSingleInstance {
 public:
  explicit TSingleInstance(std::string aName = kSingleInstanceName);
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // True when this process is the first instance and goes on; it then receives what later
  // ones send. False when another instance runs: it has been handed the command line (and the
  // user notification for a user start), and this process should end. When the socket cannot
  // be set up at all, it raises (EFolderError, ESingleInstanceError): a client that went on
  // without it would be joined by another resident client at every later start.
  bool Start(const std::string& aCommandLine, bool aStartedByUser);

  // The socket the event loop watches for hand-overs; -1 unless Start answered true.
  int GetHandle() const { return fBound.fd; }

  // Handles every waiting hand-over in arrival order. Datagrams shorter than a kind, and
  // kinds other than the two above, are dropped.
  void Receive(const std::function<void(const std::string&)>& aOnCommandLine,
               const std::function<void()>& aOnUserStart);

 private:
  bool HandOver(const std::string& aCommandLine, bool aStartedByUser);

  std::string fName;
  std::string fSocketPath;
  BoundSocket fBound;
};

}  // namespace update_client
