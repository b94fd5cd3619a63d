#include "platform/ui/guarded_call.h"

#include <exception>
#include <string>

#include "platform/message_hook.h"

namespace platform::ui {
namespace {

void Report(const std::exception_ptr& error) noexcept {
  try {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      // The program's own exceptions too: the user reads the message, not the class name.
      ReportMessage(e.what());
    } catch (...) {
      ReportMessage("Unknown error");
    }
  } catch (...) {
    // Nothing is left to tell the user with; the event loop must still not see it.
  }
}

}  // namespace

bool RunGuarded(const std::function<void()>& work) noexcept {
  try {
    work();
    return true;
  } catch (...) {
    Report(std::current_exception());
    return false;
  }
}

}  // namespace platform::ui
