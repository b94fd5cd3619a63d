#include "report/ui/guarded_slot.h"

#include <exception>
#include <string>

#include "platform/exception.h"
#include "program_base/message_dialog.h"

namespace report {
namespace {

void ShowError(const std::string& Text) noexcept {
  try {
    program_base::MyMessageDlg(Text, objectlist::mtError, objectlist::mbOK, 0);
  } catch (...) {
    // The dialog itself failed; there is nowhere left to report to.
  }
}

}  // namespace

void RunGuarded(const std::function<void()>& Work) noexcept {
  try {
    Work();
  } catch (const platform::Exception& e) {
    ShowError(e.Message());
  } catch (const std::exception& e) {
    ShowError(e.what());
  } catch (...) {
    ShowError("Unknown error");
  }
}

}  // namespace report
