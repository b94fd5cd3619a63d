#include "app/ui/session/slot_guard.h"

#include <exception>
#include <string>

#include "platform/exception.h"
#include "program_base/message_dialog.h"

namespace app_ui {

namespace {

void show_error(const std::string& Text) noexcept {
  try {
    program_base::MyMessageDlg(Text, objectlist::mtError, objectlist::mbOK, 0);
  } catch (...) {
    // The dialog itself failed; there is nowhere left to report to.
  }
}

}  // namespace

bool run_guarded(const std::function<void()>& Action) noexcept {
  try {
    Action();
    return true;
  } catch (const platform::Exception& e) {
    show_error(e.Message());
  } catch (const std::exception& e) {
    show_error(e.what());
  } catch (...) {
    show_error("Unknown exception");
  }
  return false;
}

}  // namespace app_ui
