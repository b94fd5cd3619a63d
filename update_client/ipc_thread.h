#pragma once
// The worker that polls a node and hands the received messages to the main thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "update_client/ipc_node.h"

namespace update_client {

// The list the worker fills and the main thread empties, each under Monitor.
struct TIPCMessageList {
  std::mutex Monitor;
  std::vector<TIPCMessage> Items;
};

// Runs a function later on the program's main thread, without waiting for it (the program's
// event loop; a queue in tests).
using TMainThreadQueue = std::function<void(std::function<void()>)>;

class TIPCThread {
 public:
  // Created suspended: configure, then Start. Node and list are not owned and must outlive
  // the thread.
  TIPCThread(TIPCNodeThreadSafe& aIPCNode, TIPCMessageList& aMessages, TMainThreadQueue aQueue);
  // Terminates the thread and waits for it.
  ~TIPCThread();
  TIPCThread(const TIPCThread&) = delete;
  TIPCThread& operator=(const TIPCThread&) = delete;

  void Start();
  void Terminate();
  bool GetTerminated() const { return fTerminated; }
  uint32_t GetSleepIntervall() const { return fSleepIntervall; }
  void SetSleepIntervall(uint32_t aValue) { fSleepIntervall = aValue; }
  // Queued on the main thread after messages were added to the list.
  void SetOnMessages(std::function<void()> aHandler);

 private:
  void Execute();
  // Moves aOwn to the shared list when its monitor is free at once; answers whether it was.
  bool HandOver(std::vector<TIPCMessage>& aOwn);

  TIPCNodeThreadSafe& fIPCNode;
  TIPCMessageList& fMessages;
  const TMainThreadQueue fQueue;
  std::atomic<uint32_t> fSleepIntervall{1000};
  std::atomic<bool> fTerminated{false};
  std::mutex fStateLock;  // guards fOnMessages and the sleep's wake-up
  std::condition_variable fWake;
  std::function<void()> fOnMessages;
  std::thread fThread;
};

}  // namespace update_client
