#pragma once
// Temporary folders, environment variables, bounded waits and a stand-in for the main thread's
// event queue, for the update client's tests.

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/tests/test_support.h"
#include "update_client/ipc_thread.h"

namespace update_client::test_support {

// A short-lived folder for socket and state files, short enough for socket addresses.
class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/bcXXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Sets an environment variable for the life of the object.
using platform_test::ScopedEnv;

// Polls the condition until it holds or ten seconds have passed; answers whether it held.
// Only failing tests ever wait that long.
template <typename Condition>
bool WaitUntil(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A main thread's event queue: the test runs what the worker posted.
class PostedCalls {
 public:
  update_client::TMainThreadQueue Queue() {
    return [this](std::function<void()> call) {
      std::lock_guard lock(lock_);
      calls_.push_back(std::move(call));
    };
  }
  size_t RunAll() {
    std::vector<std::function<void()>> calls;
    {
      std::lock_guard lock(lock_);
      calls.swap(calls_);
    }
    for (auto& call : calls) call();
    return calls.size();
  }
  // Runs the oldest posted call; false when none was waiting.
  bool RunOne() {
    std::function<void()> call;
    {
      std::lock_guard lock(lock_);
      if (calls_.empty()) return false;
      call = std::move(calls_.front());
      calls_.erase(calls_.begin());
    }
    call();
    return true;
  }
  size_t Pending() {
    std::lock_guard lock(lock_);
    return calls_.size();
  }

 private:
  std::mutex lock_;
  std::vector<std::function<void()>> calls_;
};

}  // namespace update_client::test_support
