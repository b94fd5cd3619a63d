#pragma once
// A short-lived worker that waits a little for the update service: it looks up to three times
// whether the service runs and its mailslot can be opened, sleeping between the tries.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "update_client/ipc_thread.h"
#include "update_client/service_state.h"

namespace update_client {

class TCheckServiceThread {
 public:
  static constexpr int kTries = 3;

  // Created suspended. The service is looked up by a service object of its own, so a service
  // installed after the program started is found.
  explicit TCheckServiceThread(TMainThreadQueue aQueue);
  // Terminates the thread and waits for it.
  ~TCheckServiceThread();
  TCheckServiceThread(const TCheckServiceThread&) = delete;
  TCheckServiceThread& operator=(const TCheckServiceThread&) = delete;

  void Start();
  void Terminate();
  bool GetServiceAvailable() const { return fServiceAvailable; }
  // Milliseconds after each failed try, 5000 after construction.
  void SetSleepIntervall(uint32_t aValue) { fSleepIntervall = aValue; }
  // Queued on the main thread when the tries are over.
  void SetOnTerminate(std::function<void()> aHandler);

 private:
  void Execute();

  std::atomic<bool> fServiceAvailable{false};
  std::unique_ptr<TServiceInfo> fServiceInfo;  // used only by the worker once started
  const TMainThreadQueue fQueue;
  std::atomic<uint32_t> fSleepIntervall{5000};
  std::atomic<bool> fTerminated{false};
  std::mutex fStateLock;  // guards fOnTerminate and the sleep's wake-up
  std::condition_variable fWake;
  std::function<void()> fOnTerminate;
  std::thread fThread;
};

}  // namespace update_client
