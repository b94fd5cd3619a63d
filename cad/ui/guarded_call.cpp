#include "cad/ui/guarded_call.h"

#include <exception>
#include <string>

#include "platform/exception.h"
#include "platform/message_hook.h"

namespace cad::ui {
namespace {

void show(const std::string& text) noexcept {
  try {
    platform::ReportMessage(text);
  } catch (...) {
    // Nothing is left to tell the user with; the event loop must still not see it.
  }
}

}  // namespace

void RunGuarded(const std::function<void()>& work) noexcept {
  try {
    work();
  } catch (const platform::Exception& e) {
    show(e.Message());
  } catch (const std::exception& e) {
    show(e.what());
  } catch (...) {
    show("Unknown error");
  }
}

}  // namespace cad::ui
