#pragma once
// The Unix datagram sockets that stand in for mailslots: one socket file per slot name in the
// mailslot folder, message boundaries kept. Every call answers errno codes instead of raising.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace update_client {

using TBytes = std::vector<uint8_t>;

// The user's private folder of the socket files (platform::MailslotFolder), created when
// missing; EFolderError when there is none.
std::string MailslotDir();

// The socket file of a slot name in the mailslot folder. False with an errno code when the
// name is empty (EINVAL), there is no private folder (EACCES) or the path does not fit a socket
// address (ENAMETOOLONG).
bool MailslotSocketPath(const std::string& aName, std::string& aPath, int& aError);

// A bound receiving socket and the identity of its file, so that only that file is removed.
struct BoundSocket {
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
};

// Binds a socket file at aPath (in MailslotDir), readable by its owner only
// or, with aEveryUserMayWrite, writable by every user. A socket file left by a server that
// ended is replaced; one that a live server holds is refused (EADDRINUSE).
bool BindDatagramSocket(const std::string& aPath, bool aEveryUserMayWrite, BoundSocket& aSocket,
                        int& aError);
// Closes the socket and removes its file when it is still the one bound.
void CloseBoundSocket(const std::string& aPath, BoundSocket& aSocket);

// A socket connected to the server at aPath; -1 with ENOENT when no such slot exists and
// ECONNREFUSED when its server has ended.
int ConnectDatagramSocket(const std::string& aPath, int& aError);

// Sends one datagram; a full receiver is waited for at most a few seconds (EAGAIN then).
bool SendDatagram(int aFd, const TBytes& aData, size_t& aBytesWritten, int& aError);

enum class DatagramRead {
  kNone,        // nothing waits
  kMessage,     // aData holds the next datagram, exactly its size
  kRefused,     // the next datagram was longer than aMaxSize: it was discarded (EMSGSIZE)
  kInfoFailed,  // asking for the next datagram failed (aError)
  kReadFailed,  // reading it failed (aError)
};
// Reads the next waiting datagram without waiting. aMaxSize 0 takes any size (bounded by
// what the system accepted into the socket's queue).
DatagramRead ReadNextDatagram(int aFd, uint32_t aMaxSize, TBytes& aData, int& aError);

}  // namespace update_client
