#pragma once
// Mailslots: one-way datagram channels on the local machine. A server owns a slot and reads
// it; a client opens someone's slot, writes one datagram and closes it again. Failures are
// recorded (TWinAPIConsumerPublic) and answered as false; no mailslot raises by default.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "update_client/datagram_socket.h"
#include "update_client/system_error.h"

namespace update_client {

using TByteArrayList = std::vector<TBytes>;

class TMailslotBase : public TWinAPIConsumerPublic {
 public:
  explicit TMailslotBase(const std::string& aName);
  ~TMailslotBase() override;
  TMailslotBase(const TMailslotBase&) = delete;
  TMailslotBase& operator=(const TMailslotBase&) = delete;
  const char* ClassName() const override { return "TMailslotBase"; }

  const std::string& GetName() const { return fName; }
  bool GetReady() const { return fReady; }
  // "\\.\mailslot\<Name>", the name as the slot is known to its peers.
  std::string GetFullName() const;
  // The socket file that stands for the slot; empty when the name cannot have one.
  const std::string& GetSocketPath() const { return fSocketPath; }

 protected:
  std::string fName;
  int fHandle = -1;
  bool fReady = false;
  std::string fSocketPath;
  int fPathError = 0;  // why there is no socket path
};

class TMailslotServer : public TMailslotBase {
 public:
  // aMaxMessageSize 0: datagrams of any size; longer datagrams are discarded unread.
  TMailslotServer(const std::string& aName, uint32_t aMaxMessageSize);
  ~TMailslotServer() override;
  const char* ClassName() const override { return "TMailslotServer"; }

  uint32_t GetMaxMessageSize() const { return fMaxMessageSize; }
  bool GetUseDefaultSecurityAttributes() const { return fUseDefaultSecurityAttributes; }
  // False: every user may write to the slot.
  void SetUseDefaultSecurityAttributes(bool aValue) { fUseDefaultSecurityAttributes = aValue; }

  virtual bool Start();
  // Appends every waiting datagram to aList, in arrival order. A datagram longer than
  // MaxMessageSize is discarded and recorded as a failed read.
  virtual bool GetMessages(TByteArrayList& aList);

 protected:
  uint32_t fMaxMessageSize;
  bool fUseDefaultSecurityAttributes = true;

 private:
  BoundSocket fBound;
};

// A server whose own thread reads the slot and queues the datagrams, so that GetMessages
// never waits for the system.
class TMailslotServerNonBlocking : public TMailslotServer {
 public:
  class TServerThread;

  TMailslotServerNonBlocking(const std::string& aName, uint32_t aMaxMessageSize);
  // Stops and joins the thread before the slot is closed.
  ~TMailslotServerNonBlocking() override;
  const char* ClassName() const override { return "TMailslotServerNonBlocking"; }

  uint32_t GetSleepIntervall() const { return fSleepIntervall; }
  void SetSleepIntervall(uint32_t aValue);

  // Starts the slot and, whether that succeeded or not, the thread.
  bool Start() override;
  // Moves every queued datagram to aList; true when there was any.
  bool GetMessages(TByteArrayList& aList) override;

 private:
  std::unique_ptr<TServerThread> fThread;
  uint32_t fSleepIntervall = 500;
};

class TMailslotClient : public TMailslotBase {
 public:
  using TMailslotBase::TMailslotBase;
  const char* ClassName() const override { return "TMailslotClient"; }

  bool Connect();
  bool Send(const TBytes& aData);
  bool Send(const TBytes& aData, uint32_t& aBytesWritten);
};

}  // namespace update_client
