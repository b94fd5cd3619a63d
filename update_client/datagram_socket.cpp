/*
 * Maps slot names to socket files and carries datagrams between them. A receiver resolves its path
 * with MailslotSocketPath, binds it, polls with ReadNextDatagram and ends with CloseBoundSocket; a
 * sender resolves the same path, connects and sends. Binding uses the sender's connect as a probe
 * to tell a live server from a leftover file. BoundSocket carries the descriptor and file identity
 * from bind to close.
 */
#include "update_client/datagram_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/mailslot_folder.h"
#include "update_client/safe_file_name.h"

namespace update_client {

namespace {

constexpr int kSendTimeoutSeconds = 5;

bool FillAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // The terminating zero must fit too: with the 108-byte sun_path of Linux, a path of 107 bytes
  // passes and one of 108 is refused.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// The folder is the user's private one (MailslotDir). A slot every user may write to needs the
// folder open for others to pass through; they still cannot write into it.
bool OpenFolderToEveryUser(const std::string& dir, int& error) {
  struct stat info {};
  if (stat(dir.c_str(), &info) != 0) {
    error = errno;
    return false;
  }
  if ((info.st_mode & 0055) == 0055) return true;
  // 0055 is read and search permission for group and others, so 0700 becomes 0755; no write
  // permission is added.
  if (chmod(dir.c_str(), (info.st_mode & 0777) | 0055) != 0) {
    error = errno;
    return false;
  }
  return true;
}

// A socket file whose server has ended refuses connections.
bool IsStaleSocket(const std::string& path) {
  struct stat info {};
  // lstat does not follow a symbolic link, so a link or an ordinary file at the path is never
  // taken for a stale socket.
  if (lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return false;
  int error = 0;
  const int fd = ConnectDatagramSocket(path, error);
  if (fd >= 0) {
    close(fd);
    return false;
  }
  // Other failures, such as a denied permission, do not prove that the server has ended, so the
  // file stays.
  return error == ECONNREFUSED;
}

}  // namespace

std::string MailslotDir() {
  return platform::MailslotFolder();
}

bool MailslotSocketPath(const std::string& aName, std::string& aPath, int& aError) {
  const std::string file_name = SafeFileName(aName);
  if (file_name.empty()) {
    aError = EINVAL;
    return false;
  }
  try {
    aPath = MailslotDir() + "/" + file_name;
  } catch (const platform::EFolderError&) {
    aError = EACCES;
    return false;
  }
  sockaddr_un address;
  // The address itself is discarded; filling it only tests the length. aPath is already set when
  // this fails.
  if (!FillAddress(aPath, address)) {
    aError = ENAMETOOLONG;
    return false;
  }
  return true;
}

bool BindDatagramSocket(const std::string& aPath, bool aEveryUserMayWrite, BoundSocket& aSocket,
                        int& aError) {
  sockaddr_un address;
  if (!FillAddress(aPath, address)) {
    aError = ENAMETOOLONG;
    return false;
  }
  if (aEveryUserMayWrite &&
      !OpenFolderToEveryUser(std::filesystem::path(aPath).parent_path().string(), aError))
    return false;
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    aError = errno;
    return false;
  }
  auto fail = [&](int error) {
    aError = error;
    close(fd);
    return false;
  };
  auto bind_once = [&] { return bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address); };
  if (bind_once() != 0) {
    // Saved at once, because the probe and the close in fail can change errno.
    const int error = errno;
    if (error != EADDRINUSE || !IsStaleSocket(aPath)) return fail(error);
    unlink(aPath.c_str());
    // Tried only once more: if another process has bound the path meanwhile, its EADDRINUSE goes
    // to the caller.
    if (bind_once() != 0) return fail(errno);
  }
  struct stat info {};
  // bind creates the file under the process's umask, so the mode is set explicitly. Connecting
  // needs write permission on the file, hence 0666 for every user.
  if (chmod(aPath.c_str(), aEveryUserMayWrite ? 0666 : 0600) != 0 ||
      lstat(aPath.c_str(), &info) != 0) {
    const int error = errno;
    unlink(aPath.c_str());
    return fail(error);
  }
  // The descriptor passes to the caller here. aSocket must not hold an open one, which would be
  // overwritten without being closed.
  aSocket = {fd, info.st_dev, info.st_ino};
  return true;
}

void CloseBoundSocket(const std::string& aPath, BoundSocket& aSocket) {
  if (aSocket.fd < 0) return;
  struct stat info {};
  // Another server may have put its own file at this path, so device and inode must both match.
  // The unlink precedes the close because, while the descriptor is open, another binder's probe
  // still connects and leaves the file alone.
  if (lstat(aPath.c_str(), &info) == 0 && info.st_dev == aSocket.device &&
      info.st_ino == aSocket.inode)
    unlink(aPath.c_str());
  close(aSocket.fd);
  // Resets fd to -1, which makes a second call do nothing.
  aSocket = {};
}

int ConnectDatagramSocket(const std::string& aPath, int& aError) {
  sockaddr_un address;
  if (!FillAddress(aPath, address)) {
    aError = ENAMETOOLONG;
    return -1;
  }
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    aError = errno;
    return -1;
  }
  const timeval timeout{kSendTimeoutSeconds, 0};
  // Set once here, the timeout covers later sends on this descriptor, which the caller has to
  // close.
  if (setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    aError = errno;
    close(fd);
    return -1;
  }
  return fd;
}

bool SendDatagram(int aFd, const TBytes& aData, size_t& aBytesWritten, int& aError) {
  aBytesWritten = 0;
  // MSG_NOSIGNAL turns a broken connection into an error code instead of a SIGPIPE that could end
  // the process.
  const ssize_t sent = send(aFd, aData.data(), aData.size(), MSG_NOSIGNAL);
  if (sent < 0) {
    aError = errno;
    return false;
  }
  aBytesWritten = static_cast<size_t>(sent);
  if (aBytesWritten != aData.size()) {
    aError = EMSGSIZE;
    return false;
  }
  return true;
}

DatagramRead ReadNextDatagram(int aFd, uint32_t aMaxSize, TBytes& aData, int& aError) {
  uint8_t probe = 0;
  // MSG_TRUNC makes the peek answer the datagram's whole length.
  const ssize_t size = recv(aFd, &probe, 1, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
  if (size < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK) return DatagramRead::kNone;
    aError = errno;
    return DatagramRead::kInfoFailed;
  }
  // With aMaxSize 400, a waiting datagram of 500 bytes is dropped, so that it cannot block those
  // queued behind it.
  if (aMaxSize > 0 && static_cast<size_t>(size) > aMaxSize) {
    // A short read discards the rest of a datagram.
    if (recv(aFd, &probe, 1, MSG_DONTWAIT) < 0) {
      aError = errno;
      return DatagramRead::kReadFailed;
    }
    aError = EMSGSIZE;
    return DatagramRead::kRefused;
  }
  TBytes data(static_cast<size_t>(size), 0);
  // An empty datagram must be received as well, or it would stay first in the queue. The probe's
  // address stands in because an empty vector's data() may be null.
  const ssize_t read = recv(aFd, size > 0 ? data.data() : &probe, data.size(), MSG_DONTWAIT);
  // The size comes from the earlier peek, so a second reader on the same socket could make the two
  // differ.
  if (read != size) {
    aError = read < 0 ? errno : EIO;
    return DatagramRead::kReadFailed;
  }
  aData = std::move(data);
  return DatagramRead::kMessage;
}

}  // namespace update_client
