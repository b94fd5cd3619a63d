#include "app/ui/session/guarded_call.h"

#include <exception>
#include <string>

#include "platform/exception.h"
#include "program_base/message_dialog.h"

namespace app {
namespace {

void Show(const std::string& text) noexcept {
  try {
    program_base::MyMessageDlg(text, objectlist::mtError, objectlist::mbOK, 0);
  } catch (...) {
    // Nothing is left to tell the user with; the event loop must still not see it.
  }
}

}  // namespace

void RunGuarded(const std::function<void()>& work) noexcept {
  try {
    work();
  } catch (const platform::Exception& e) {
    Show(e.Message());
  } catch (const std::exception& e) {
    Show(e.what());
  } catch (...) {
    Show("Unknown error");
  }
}

}  // namespace app
