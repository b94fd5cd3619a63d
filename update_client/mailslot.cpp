/*
 * Carries mailslot traffic over local datagram sockets: the base turns the name into a socket
 * path, the server binds it and reads, the client connects to it and writes. Start or Connect must
 * succeed before data can flow, and system failures go to HandleError under the matching Windows
 * call's name.
 */
#include "update_client/mailslot.h"

#include <unistd.h>

namespace update_client {

TMailslotBase::TMailslotBase(const std::string& aName) : fName(aName) {
  SetRaiseExceptions(false);
  // A name without a path does not fail here; fPathError keeps the reason until Start or Connect
  // reports it.
  if (!MailslotSocketPath(fName, fSocketPath, fPathError)) fSocketPath.clear();
}

TMailslotBase::~TMailslotBase() {
  if (fHandle >= 0) close(fHandle);
}

std::string TMailslotBase::GetFullName() const {
  return "\\\\.\\mailslot\\" + fName;
}

TMailslotServer::TMailslotServer(const std::string& aName, uint32_t aMaxMessageSize)
    : TMailslotBase(aName), fMaxMessageSize(aMaxMessageSize) {}

TMailslotServer::~TMailslotServer() {
  // The base must not close the handle a second time.
  CloseBoundSocket(fSocketPath, fBound);
  fHandle = -1;
}

bool TMailslotServer::Start() {
  if (fReady) return true;
  int error = fPathError;
  if (fSocketPath.empty() ||
      !BindDatagramSocket(fSocketPath, !fUseDefaultSecurityAttributes, fBound, error)) {
    fReady = false;
    HandleError(error, "StartServer", "CreateMailslot", "");
    return false;
  }
  // This is a second copy of the descriptor; fBound remains its owner and closes it.
  fHandle = fBound.fd;
  fReady = true;
  return true;
}

bool TMailslotServer::GetMessages(TByteArrayList& aList) {
  if (!fReady) return false;
  for (;;) {
    TBytes data;
    int error = 0;
    switch (ReadNextDatagram(fHandle, fMaxMessageSize, data, error)) {
      case DatagramRead::kNone:
        return true;
      case DatagramRead::kMessage:
        aList.push_back(std::move(data));
        break;
      case DatagramRead::kInfoFailed:
        HandleError(error, "Read", "GetMailslotInfo", "");
        // Datagrams appended before the failure stay in aList, so false does not mean that the
        // list is unchanged.
        return false;
      case DatagramRead::kRefused:
      case DatagramRead::kReadFailed:
        HandleError(error, "Read", "ReadFile", "");
        return false;
    }
  }
}

bool TMailslotClient::Connect() {
  int error = fPathError;
  const int fd = fSocketPath.empty() ? -1 : ConnectDatagramSocket(fSocketPath, error);
  if (fd < 0) {
    fReady = false;
    HandleError(error, "Connect", "CreateFile", "");
    return false;
  }
  // The old socket is closed only once its replacement exists; after a failed Connect it stays
  // open but unused, since fReady is false.
  if (fHandle >= 0) close(fHandle);
  fHandle = fd;
  fReady = true;
  return true;
}

bool TMailslotClient::Send(const TBytes& aData) {
  uint32_t written = 0;
  return Send(aData, written);
}

bool TMailslotClient::Send(const TBytes& aData, uint32_t& aBytesWritten) {
  aBytesWritten = 0;
  // Sending without a connection answers false and records no new error.
  if (!fReady) return false;
  size_t written = 0;
  int error = 0;
  const bool sent = SendDatagram(fHandle, aData, written, error);
  aBytesWritten = static_cast<uint32_t>(written);
  if (!sent) HandleError(error, "Send", "WriteFile", "");
  return sent;
}

}  // namespace update_client
