#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include "update_client/mailslot.h"

namespace update_client {

// Waits on the slot for up to SleepIntervall at a time and queues every datagram at once.
// Its own event wakes it for termination, so that destruction never waits out an interval.
class TMailslotServerNonBlocking::TServerThread {
 public:
  TServerThread(int aServerHandle, uint32_t aMaxMessageSize, uint32_t aSleepIntervall)
      : fServerHandle(aServerHandle),
        fMaxMessageSize(aMaxMessageSize),
        fSleepIntervall(aSleepIntervall),
        fWakeEvent(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    fThread = std::thread([this] { Execute(); });
  }

  ~TServerThread() {
    fTerminated = true;
    if (fWakeEvent >= 0) {
      const uint64_t one = 1;
      [[maybe_unused]] const ssize_t written = write(fWakeEvent, &one, sizeof one);
    }
    fThread.join();
    if (fWakeEvent >= 0) close(fWakeEvent);
  }

  void SetSleepIntervall(uint32_t aValue) { fSleepIntervall = aValue; }

  size_t Count() const {
    std::shared_lock lock(fLock);
    return fList.size();
  }

  void MoveAllTo(TByteArrayList& aList) {
    std::unique_lock lock(fLock);
    for (auto& data : fList) aList.push_back(std::move(data));
    fList.clear();
  }

 private:
  void Execute() {
    while (!fTerminated) {
      if (!ReadAllWaiting()) Sleep();
    }
  }

  // Queues the waiting datagrams; false when nothing waited or the slot failed.
  bool ReadAllWaiting() {
    if (fServerHandle < 0) return false;
    bool any = false;
    for (;;) {
      TBytes data;
      int error = 0;
      switch (ReadNextDatagram(fServerHandle, fMaxMessageSize, data, error)) {
        case DatagramRead::kMessage: {
          std::unique_lock lock(fLock);
          fList.push_back(std::move(data));
          any = true;
          break;
        }
        case DatagramRead::kRefused:
        case DatagramRead::kReadFailed:
          any = true;
          break;  // next datagram at once
        case DatagramRead::kNone:
        case DatagramRead::kInfoFailed:
          return any;
      }
      if (fTerminated) return true;
    }
  }

  // Sleeps the interval, woken early by a datagram or by termination.
  void Sleep() {
    pollfd fds[2] = {{fWakeEvent, POLLIN, 0}, {fServerHandle, POLLIN, 0}};
    const nfds_t count = fServerHandle >= 0 && !fLastWaitFailed ? 2 : 1;
    const int ready = poll(fds, count, static_cast<int>(fSleepIntervall.load()));
    // A slot that reports an error without a datagram is not polled again: plain sleeps.
    fLastWaitFailed = ready > 0 && count == 2 && (fds[1].revents & (POLLERR | POLLNVAL)) != 0;
  }

  const int fServerHandle;  // shared with the server, not owned
  const uint32_t fMaxMessageSize;
  std::atomic<uint32_t> fSleepIntervall;
  TByteArrayList fList;
  mutable std::shared_mutex fLock;  // guards fList
  const int fWakeEvent;
  std::atomic<bool> fTerminated{false};
  bool fLastWaitFailed = false;
  std::thread fThread;
};

TMailslotServerNonBlocking::TMailslotServerNonBlocking(const std::string& aName,
                                                       uint32_t aMaxMessageSize)
    : TMailslotServer(aName, aMaxMessageSize) {}

TMailslotServerNonBlocking::~TMailslotServerNonBlocking() {
  fThread.reset();
}

void TMailslotServerNonBlocking::SetSleepIntervall(uint32_t aValue) {
  fSleepIntervall = aValue;
  if (fThread) fThread->SetSleepIntervall(aValue);
}

bool TMailslotServerNonBlocking::Start() {
  const bool started = TMailslotServer::Start();
  if (!fThread)
    fThread =
        std::make_unique<TServerThread>(fReady ? fHandle : -1, fMaxMessageSize, fSleepIntervall);
  return started;
}

bool TMailslotServerNonBlocking::GetMessages(TByteArrayList& aList) {
  if (!fThread || fThread->Count() == 0) return false;
  fThread->MoveAllTo(aList);
  return true;
}

}  // namespace update_client
