#include "update_client/single_instance.h"

#include <errno.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <utility>

#include "platform/byte_reader.h"
#include "platform/mailslot_folder.h"

namespace update_client {

namespace {

TBytes Datagram(uint32_t kind, const std::string& payload = {}) {
  const std::array<uint8_t, 4> kind_bytes = platform::ToLittleEndian(kind);
  TBytes data(kind_bytes.begin(), kind_bytes.end());
  data.insert(data.end(), payload.begin(), payload.end());
  return data;
}

[[noreturn]] void Refuse(const std::string& socket, int error) {
  throw ESingleInstanceError("The update client cannot open its socket " + socket + ": " +
                             std::strerror(error));
}

}  // namespace

TSingleInstance::TSingleInstance(std::string aName) : fName(std::move(aName)) {}

TSingleInstance::~TSingleInstance() {
  if (fBound.fd >= 0) CloseBoundSocket(fSocketPath, fBound);
}

bool TSingleInstance::Start(const std::string& aCommandLine, bool aStartedByUser) {
  if (fBound.fd >= 0) return true;
  platform::MailslotFolder();  // raises, naming why, when there is no private folder
  int error = 0;
  if (!MailslotSocketPath(fName, fSocketPath, error)) Refuse(fName, error);
  // The other instance may end between our failed bind and the hand-over: then try again to
  // become the first one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (BindDatagramSocket(fSocketPath, false, fBound, error)) return true;
    if (error != EADDRINUSE) Refuse(fSocketPath, error);
    if (HandOver(aCommandLine, aStartedByUser)) return false;
  }
  return false;
}

bool TSingleInstance::HandOver(const std::string& aCommandLine, bool aStartedByUser) {
  int error = 0;
  const int fd = ConnectDatagramSocket(fSocketPath, error);
  if (fd < 0) return false;
  size_t written = 0;
  bool sent = SendDatagram(fd, Datagram(kCopyDataCommandLine, aCommandLine), written, error);
  if (sent && aStartedByUser)
    sent = SendDatagram(fd, Datagram(kUserStartNotification), written, error);
  close(fd);
  return sent;
}

void TSingleInstance::Receive(const std::function<void(const std::string&)>& aOnCommandLine,
                              const std::function<void()>& aOnUserStart) {
  if (fBound.fd < 0) return;
  for (;;) {
    TBytes data;
    int error = 0;
    const DatagramRead read = ReadNextDatagram(fBound.fd, 0, data, error);
    if (read == DatagramRead::kNone || read == DatagramRead::kInfoFailed ||
        read == DatagramRead::kReadFailed) {
      return;
    }
    if (read != DatagramRead::kMessage || data.size() < 4) continue;
    platform::ByteReader reader(data);
    const uint32_t kind = reader.read_u32();
    if (kind == kCopyDataCommandLine) {
      aOnCommandLine(reader.read_string(reader.remaining()));
    } else if (kind == kUserStartNotification) {
      aOnUserStart();
    }
  }
}

}  // namespace update_client
