#pragma once
// A named event of this process: set, reset and waited on from any thread, found again by its
// name. Manual reset: once set it stays set until reset. StopDrawingEvent, "Zelb Stop Drawing",
// exists from program start, not signalled; a view sets it when it gets StopDrawingMessage.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

namespace cad {

class TNamedEvent {
 public:
  // Registers the event under Name; a name already registered raises std::logic_error.
  TNamedEvent(std::string Name, bool ManualReset, bool InitialState);
  ~TNamedEvent();
  TNamedEvent(const TNamedEvent&) = delete;
  TNamedEvent& operator=(const TNamedEvent&) = delete;

  void SetEvent();
  void ResetEvent();
  [[nodiscard]] bool IsSet() const;
  // True when the event was or became set within Timeout; an auto-reset event is then reset.
  bool WaitFor(std::chrono::milliseconds Timeout);
  [[nodiscard]] const std::string& Name() const { return FName; }

 private:
  const std::string FName;
  const bool FManualReset;
  mutable std::mutex FMutex;
  std::condition_variable FChanged;
  bool FSet;
};

// The live event of that name, or null.
TNamedEvent* OpenNamedEvent(const std::string& Name);

extern TNamedEvent StopDrawingEvent;

}  // namespace cad
