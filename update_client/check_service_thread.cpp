/*
 * Polls for the update service on a worker thread and reports through the queue when it stops.
 * Execute ends on success, after the last failed try or after Terminate, and queues a set handler
 * in each case, so the handler has to ask GetServiceAvailable for the outcome.
 */
#include "update_client/check_service_thread.h"

#include <chrono>

#include "update_client/ipc_node.h"
#include "update_client/update_service.h"

namespace update_client {

TCheckServiceThread::TCheckServiceThread(TMainThreadQueue aQueue)
    : fServiceInfo(std::make_unique<TServiceInfo>(kServiceName)), fQueue(std::move(aQueue)) {}

TCheckServiceThread::~TCheckServiceThread() {
  Terminate();
  if (fThread.joinable()) fThread.join();
}

void TCheckServiceThread::Start() {
  if (!fThread.joinable() && !fTerminated) fThread = std::thread([this] { Execute(); });
}

void TCheckServiceThread::Terminate() {
  {
    // Setting the flag under the lock keeps the worker from missing the wake-up between testing
    // the flag and falling asleep.
    std::lock_guard lock(fStateLock);
    fTerminated = true;
  }
  fWake.notify_all();
}

void TCheckServiceThread::SetOnTerminate(std::function<void()> aHandler) {
  std::lock_guard lock(fStateLock);
  fOnTerminate = std::move(aHandler);
}

void TCheckServiceThread::Execute() {
  for (int attempt = 0; attempt < kTries && !fTerminated; ++attempt) {
    if (fServiceInfo->IsRunning() && TUpdateIPCNode::CheckForServer(kServiceMailslot)) {
      fServiceAvailable = true;
      break;
    }
    // The last failed try is followed by a sleep too: three failures at 5000 ms take about 15
    // seconds.
    std::unique_lock lock(fStateLock);
    fWake.wait_for(lock, std::chrono::milliseconds(fSleepIntervall.load()),
                   [this] { return fTerminated.load(); });
  }
  std::function<void()> handler;
  {
    // Copied under the lock and queued outside it, so the queue call does not hold up
    // SetOnTerminate or Terminate.
    std::lock_guard lock(fStateLock);
    handler = fOnTerminate;
  }
  if (handler && fQueue) fQueue(std::move(handler));
}

}  // namespace update_client
