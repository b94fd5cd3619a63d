/*
 * Starts the single instance and turns the outcome into one of three answers, showing a dialog
 * when the start raises a platform exception.
 */
#include "update_client/client_start.h"

#include "objectlist/core/unilist_errors.h"
#include "platform/exception.h"
#include "program_base/message_dialog.h"
#include "update_client/client_command_line.h"

namespace update_client {

TClientStart StartClientInstance(TSingleInstance& aInstance, const std::string& aCommandLine,
                                 const std::function<void()>& aPrepareMessages) {
  std::string reason;
  try {
    return aInstance.Start(aCommandLine, IsStartedByUser(aCommandLine)) ? TClientStart::kFirst
                                                                        : TClientStart::kHandedOver;
  } catch (const platform::Exception& e) {
    // The message is copied because the exception object ends with this handler, before the dialog
    // is built.
    reason = e.Message();
  }
  // Must come before the dialog, which relies on this setup; an empty function is skipped.
  if (aPrepareMessages) aPrepareMessages();
  program_base::MyMessageDlg(std::string(kClientCannotStartMessage) + "\n" + reason,
                             objectlist::mtError, objectlist::mbOK, 0);
  return TClientStart::kRefused;
}

}  // namespace update_client
