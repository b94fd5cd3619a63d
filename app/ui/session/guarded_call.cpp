#include "app/ui/session/guarded_call.h"

#include <exception>
#include <string>

#include "anchormodel/message_dialog.h"
#include "platform/exception.h"

namespace app {
namespace {

void Show(const std::string& text) noexcept {
  try {
    anchormodel::MyMessageDlg(text, objectlist::mtError, objectlist::mbOK, 0);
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
