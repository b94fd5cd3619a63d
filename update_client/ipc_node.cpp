/*
 * Wraps each payload in a numbered TIPCMessage, writes it as one datagram, and turns queued
 * datagrams back into messages. Every send passes through the addressed Send with a TBytes
 * payload: the default and typed forms call it virtually, TUpdateIPCNode applies its on/off switch
 * there, TIPCNodeThreadSafe takes its lock, and TIPCNode connects and writes. Failures in either
 * direction end up in one last-error pair with its own mutex.
 */
#include "update_client/ipc_node.h"

namespace update_client {

namespace {
constexpr uint32_t kNodeSleepIntervall = 500;
}

TIPCNode::TIPCNode(const std::string& aName, bool aIsService)
    : fServer(std::make_unique<TMailslotServerNonBlocking>(aName, 0)) {
  fServer->SetRaiseExceptions(false);
  // These settings must precede Start, which binds the slot with this access and hands the
  // interval to the reading thread it creates.
  fServer->SetUseDefaultSecurityAttributes(!aIsService);
  fServer->SetSleepIntervall(kNodeSleepIntervall);
  // A failed start does not end construction: the node can still send, while its polls find an
  // empty queue.
  if (!fServer->Start()) SetLastError(fServer->GetLastError(), fServer->GetLastErrorMessage());
}

TIPCNode::~TIPCNode() = default;

void TIPCNode::SetDefaultRecipient(const std::string& aValue) {
  fDefaultRecipient = aValue;
  fDefaultRecipientUnavailable = false;
}

int32_t TIPCNode::GetLastError() const {
  std::lock_guard lock(fErrorLock);
  return fLastErorr;
}

std::string TIPCNode::GetLastErrorMessage() const {
  std::lock_guard lock(fErrorLock);
  return fLastErrorMessage;
}

void TIPCNode::SetLastError(int32_t aCode, const std::string& aMessage) {
  // This needs a mutex of its own: sends and polls get here while TIPCNodeThreadSafe holds fLock,
  // which one thread must not lock twice.
  std::lock_guard lock(fErrorLock);
  fLastErorr = aCode;
  fLastErrorMessage = aMessage;
}

bool TIPCNode::Send(int32_t aMessageType, const TBytes& aData) {
  if (fDefaultRecipientUnavailable) return false;
  // The virtual call reaches the derived override, which brings the lock; locking this form as
  // well would take fLock twice.
  const bool sent = Send(fDefaultRecipient, aMessageType, aData);
  if (!sent) fDefaultRecipientUnavailable = true;
  return sent;
}

bool TIPCNode::Send(const std::string& aRecipient, int32_t aMessageType, const TBytes& aData) {
  TMailslotClient client(aRecipient);
  client.SetRaiseExceptions(fRaiseExceptionsOnSend);
  bool sent = false;
  if (client.Connect()) {
    // Once connected, the number is used up even if the write fails: from 4, a failed Connect
    // leaves 4 and the next connected send carries 5.
    ++fCurrentID;
    const TIPCMessage message{fCurrentID, fServer->GetName(), aRecipient, aMessageType, aData};
    sent = client.Send(MessageToBytes(message));
  }
  if (!sent) SetLastError(client.GetLastError(), client.GetLastErrorMessage());
  return sent;
}

bool TIPCNode::Send(int32_t aMessageType) {
  return Send(aMessageType, TBytes{});
}

bool TIPCNode::Send(const std::string& aRecipient, int32_t aMessageType) {
  return Send(aRecipient, aMessageType, TBytes{});
}

bool TIPCNode::GetMessages(std::vector<TIPCMessage>& aList) {
  TByteArrayList datagrams;
  bool any = false;
  if (fServer->GetMessages(datagrams)) {
    for (const TBytes& datagram : datagrams) {
      TIPCMessage message;
      // A malformed datagram does not cost the rest of the batch; a batch of nothing else counts
      // as no message.
      if (!MessageFromBytes(datagram, message)) continue;
      aList.push_back(std::move(message));
      any = true;
    }
  }
  if (!any) SetLastError(fServer->GetLastError(), fServer->GetLastErrorMessage());
  return any;
}

bool TIPCNodeThreadSafe::Send(const std::string& aRecipient, int32_t aMessageType,
                              const TBytes& aData) {
  std::lock_guard lock(fLock);
  return TIPCNode::Send(aRecipient, aMessageType, aData);
}

bool TIPCNodeThreadSafe::GetMessages(std::vector<TIPCMessage>& aList) {
  std::lock_guard lock(fLock);
  return TIPCNode::GetMessages(aList);
}

TUpdateIPCNode::TUpdateIPCNode(const std::string& aName, bool aIsService)
    : TIPCNodeThreadSafe(aName, aIsService) {}

bool TUpdateIPCNode::Send(int32_t aMessageType, const TBytes& aData) {
  const bool sent = TIPCNodeThreadSafe::Send(aMessageType, aData);
  // The test is on the mark, so the handler also runs for sends refused without a try. fLock is
  // free by now, so the handler may send; a default send from inside it returns here unless
  // SetDefaultRecipient has lifted the mark first.
  if (fDefaultRecipientUnavailable && fOnSendError) fOnSendError(*this);
  return sent;
}

bool TUpdateIPCNode::Send(const std::string& aRecipient, int32_t aMessageType,
                          const TBytes& aData) {
  if (!fSendMessages) return false;
  return TIPCNodeThreadSafe::Send(aRecipient, aMessageType, aData);
}

bool TUpdateIPCNode::Send(int32_t aMessageType) {
  return Send(fDefaultRecipient, aMessageType, TBytes{});
}
bool TUpdateIPCNode::Send(int32_t aMessageType, int32_t aValue) {
  return Send(fDefaultRecipient, aMessageType, Int32Payload(aValue));
}
bool TUpdateIPCNode::Send(int32_t aMessageType, const std::string& aText) {
  return Send(fDefaultRecipient, aMessageType, TextPayload(aText));
}
bool TUpdateIPCNode::Send(int32_t aMessageType, const JsonObject* aJson) {
  return Send(fDefaultRecipient, aMessageType, JsonPayload(aJson));
}

bool TUpdateIPCNode::Send(const std::string& aRecipient, int32_t aMessageType) {
  return Send(aRecipient, aMessageType, TBytes{});
}
bool TUpdateIPCNode::Send(const std::string& aRecipient, int32_t aMessageType, int32_t aValue) {
  return Send(aRecipient, aMessageType, Int32Payload(aValue));
}
bool TUpdateIPCNode::Send(const std::string& aRecipient, int32_t aMessageType,
                          const std::string& aText) {
  return Send(aRecipient, aMessageType, TextPayload(aText));
}
bool TUpdateIPCNode::Send(const std::string& aRecipient, int32_t aMessageType,
                          const JsonObject* aJson) {
  return Send(aRecipient, aMessageType, JsonPayload(aJson));
}

bool TUpdateIPCNode::CheckForServer(const std::string& aServerName) {
  TMailslotClient client(aServerName);
  // The connection closes with the local client, so the answer holds for this moment only.
  return client.Connect();
}

}  // namespace update_client
