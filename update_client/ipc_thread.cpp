/*
 * Polls a node on a worker thread, gathers messages in a private vector, moves them to the shared
 * list when its monitor is free, and then queues the handler on the main thread. The worker sleeps
 * only when it holds no messages; Terminate cuts that sleep short.
 */
#include "update_client/ipc_thread.h"

#include <chrono>

namespace update_client {

TIPCThread::TIPCThread(TIPCNodeThreadSafe& aIPCNode, TIPCMessageList& aMessages,
                       TMainThreadQueue aQueue)
    : fIPCNode(aIPCNode), fMessages(aMessages), fQueue(std::move(aQueue)) {}

TIPCThread::~TIPCThread() {
  Terminate();
  if (fThread.joinable()) fThread.join();
}

void TIPCThread::Start() {
  if (!fThread.joinable() && !fTerminated) fThread = std::thread([this] { Execute(); });
}

void TIPCThread::Terminate() {
  {
    // Setting the flag under the lock keeps the wake-up from falling between the waiter's check
    // and its sleep, which would cost a whole interval.
    std::lock_guard lock(fStateLock);
    fTerminated = true;
  }
  fWake.notify_all();
}

void TIPCThread::SetOnMessages(std::function<void()> aHandler) {
  std::lock_guard lock(fStateLock);
  fOnMessages = std::move(aHandler);
}

void TIPCThread::Execute() {
  std::vector<TIPCMessage> own;
  while (!fTerminated) {
    fIPCNode.GetMessages(own);
    if (own.empty()) {
      std::unique_lock lock(fStateLock);
      fWake.wait_for(lock, std::chrono::milliseconds(fSleepIntervall.load()),
                     [this] { return fTerminated.load(); });
    } else if (!HandOver(own)) {
      std::this_thread::yield();  // the main thread holds the list: keep ours, poll again
    }
  }
}

bool TIPCThread::HandOver(std::vector<TIPCMessage>& aOwn) {
  {
    std::unique_lock lock(fMessages.Monitor, std::try_to_lock);
    if (!lock.owns_lock()) return false;
    for (TIPCMessage& message : aOwn) fMessages.Items.push_back(std::move(message));
  }
  // The moved-from elements still count as entries and would be handed over again.
  aOwn.clear();
  std::function<void()> handler;
  {
    std::lock_guard lock(fStateLock);
    handler = fOnMessages;
  }
  // Three messages in one batch queue one call, so the handler must not expect one call per
  // message.
  if (handler && fQueue) fQueue(std::move(handler));
  return true;
}

}  // namespace update_client
