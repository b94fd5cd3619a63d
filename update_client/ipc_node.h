#pragma once
// A participant of the update conversation: it owns a server mailslot named after itself and
// sends typed messages to other nodes by name, one client connection per message.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "update_client/ipc_message.h"
#include "update_client/json_object.h"
#include "update_client/mailslot.h"

namespace update_client {

class TIPCNode {
 public:
  // aIsService: every user may write to the node's mailslot. A start failure of the mailslot
  // is kept as the node's last error.
  TIPCNode(const std::string& aName, bool aIsService);
  virtual ~TIPCNode();
  TIPCNode(const TIPCNode&) = delete;
  TIPCNode& operator=(const TIPCNode&) = delete;

  const std::string& GetDefaultRecipient() const { return fDefaultRecipient; }
  // Also lifts the mark that the default recipient was unavailable.
  void SetDefaultRecipient(const std::string& aValue);
  int32_t GetLastError() const;
  std::string GetLastErrorMessage() const;
  bool GetRaiseExceptionsOnSend() const { return fRaiseExceptionsOnSend; }
  void SetRaiseExceptionsOnSend(bool aValue) { fRaiseExceptionsOnSend = aValue; }
  bool GetRaiseExceptionsOnReceive() const { return fServer->GetRaiseExceptions(); }
  void SetRaiseExceptionsOnReceive(bool aValue) { fServer->SetRaiseExceptions(aValue); }

  // The default send: to DefaultRecipient, unless an earlier default send to it failed.
  virtual bool Send(int32_t aMessageType, const TBytes& aData);
  // The addressed send: one datagram with the next message number. A recipient that cannot be
  // reached uses up no number.
  virtual bool Send(const std::string& aRecipient, int32_t aMessageType, const TBytes& aData);
  bool Send(int32_t aMessageType);
  bool Send(const std::string& aRecipient, int32_t aMessageType);

  // Appends every received message to aList in arrival order; true when there was any.
  // Datagrams that are no message are dropped.
  virtual bool GetMessages(std::vector<TIPCMessage>& aList);

 protected:
  void SetLastError(int32_t aCode, const std::string& aMessage);

  std::unique_ptr<TMailslotServerNonBlocking> fServer;
  uint32_t fCurrentID = 0;
  std::string fDefaultRecipient;
  bool fDefaultRecipientUnavailable = false;
  bool fRaiseExceptionsOnSend = false;

 private:
  // The last error is written by the polling thread and read by the main thread.
  mutable std::mutex fErrorLock;
  int32_t fLastErorr = 0;
  std::string fLastErrorMessage;
};

// Sends and polls may come from different threads: both run under one lock.
class TIPCNodeThreadSafe : public TIPCNode {
 public:
  using TIPCNode::Send;
  using TIPCNode::TIPCNode;
  bool Send(const std::string& aRecipient, int32_t aMessageType, const TBytes& aData) override;
  bool GetMessages(std::vector<TIPCMessage>& aList) override;

 private:
  std::mutex fLock;
};

class TUpdateIPCNode : public TIPCNodeThreadSafe {
 public:
  TUpdateIPCNode(const std::string& aName, bool aIsService);

  bool GetSendMessages() const { return fSendMessages; }
  // False: every send answers false without opening a mailslot.
  void SetSendMessages(bool aValue) { fSendMessages = aValue; }
  // Called with the node after a default send has found its recipient unavailable.
  void SetOnSendError(std::function<void(TUpdateIPCNode&)> aHandler) {
    fOnSendError = std::move(aHandler);
  }

  bool Send(int32_t aMessageType, const TBytes& aData) override;
  bool Send(const std::string& aRecipient, int32_t aMessageType, const TBytes& aData) override;

  // Typed sends: the forms without a recipient address DefaultRecipient directly (no
  // unavailable mark, no OnSendError).
  bool Send(int32_t aMessageType);
  template <typename B>
  requires std::same_as<B, bool>  // no pointer or number may pass as a Boolean
  bool Send(int32_t aMessageType, B aValue) {
    return Send(fDefaultRecipient, aMessageType, BoolPayload(aValue));
  }
  bool Send(int32_t aMessageType, int32_t aValue);
  bool Send(int32_t aMessageType, const std::string& aText);
  bool Send(int32_t aMessageType, const JsonObject* aJson);  // nullptr: empty payload

  bool Send(const std::string& aRecipient, int32_t aMessageType);
  template <typename B>
  requires std::same_as<B, bool>
  bool Send(const std::string& aRecipient, int32_t aMessageType, B aValue) {
    return Send(aRecipient, aMessageType, BoolPayload(aValue));
  }
  bool Send(const std::string& aRecipient, int32_t aMessageType, int32_t aValue);
  bool Send(const std::string& aRecipient, int32_t aMessageType, const std::string& aText);
  bool Send(const std::string& aRecipient, int32_t aMessageType, const JsonObject* aJson);

  // Whether a mailslot of that name is served now; nothing is sent.
  static bool CheckForServer(const std::string& aServerName);

 private:
  bool fSendMessages = true;
  std::function<void(TUpdateIPCNode&)> fOnSendError;
};

}  // namespace update_client
