/*
 * Keeps a process-wide map from name to live event, filled by the constructor and emptied by the
 * destructor. The registry lock guards the map alone; each event's own mutex guards its flag, so
 * waiting on one event never blocks a lookup.
 */
#include "cad/document/named_event.h"

#include <map>
#include <stdexcept>

namespace cad {

namespace {

struct EventRegistry {
  std::mutex lock;
  std::map<std::string, TNamedEvent*> events;
};

// Function-local so that events made during static initialisation find it ready.
EventRegistry& registry() {
  static EventRegistry instance;
  return instance;
}

}  // namespace

TNamedEvent::TNamedEvent(std::string Name, bool ManualReset, bool InitialState)
    : FName(std::move(Name)), FManualReset(ManualReset), FSet(InitialState) {
  EventRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  // A throw here leaves the object unconstructed, so its destructor does not run and the earlier
  // event keeps its entry.
  if (!r.events.try_emplace(FName, this).second) {
    throw std::logic_error("event \"" + FName + "\" exists already");
  }
}

TNamedEvent::~TNamedEvent() {
  EventRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = r.events.find(FName);
  if (it != r.events.end() && it->second == this) r.events.erase(it);
}

void TNamedEvent::SetEvent() {
  {
    // Changing the flag under the mutex keeps a waiter from missing it between its test and its
    // sleep.
    std::lock_guard<std::mutex> guard(FMutex);
    FSet = true;
  }
  FChanged.notify_all();
}

void TNamedEvent::ResetEvent() {
  std::lock_guard<std::mutex> guard(FMutex);
  FSet = false;
}

bool TNamedEvent::IsSet() const {
  std::lock_guard<std::mutex> guard(FMutex);
  return FSet;
}

bool TNamedEvent::WaitFor(std::chrono::milliseconds Timeout) {
  std::unique_lock<std::mutex> guard(FMutex);
  if (!FChanged.wait_for(guard, Timeout, [this] { return FSet; })) return false;
  // Still under the mutex, so one SetEvent lets a single waiter through an auto-reset event; the
  // others wait on.
  if (!FManualReset) FSet = false;
  return true;
}

// The pointer is not owned and holds only while the event lives.
TNamedEvent* OpenNamedEvent(const std::string& Name) {
  EventRegistry& r = registry();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = r.events.find(Name);
  return it == r.events.end() ? nullptr : it->second;
}

TNamedEvent StopDrawingEvent("Zelb Stop Drawing", true, false);

}  // namespace cad
