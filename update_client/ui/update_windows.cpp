/*
 * Supplies the inert defaults of the window factory: do-nothing windows, an install dialog that
 * declines without asking, and no notifier; a derived factory overrides what it wants to open.
 */
#include "update_client/ui/update_windows.h"

#include "objectlist/core/unilist_errors.h"

namespace update_client {

std::unique_ptr<TUpdateClientWindow> TUpdateWindowFactory::CreateClientWindow(
    TBrimlowUpdateTray& /*aTray*/) {
  return std::make_unique<TUpdateClientWindow>();
}

std::unique_ptr<TUpdateOptionsWindow> TUpdateWindowFactory::CreateOptionsWindow(
    TBrimlowUpdateTray& /*aTray*/) {
  return std::make_unique<TUpdateOptionsWindow>();
}

int32_t TUpdateWindowFactory::ShowInstallDialog(TBrimlowUpdateTray& /*aTray*/) {
  // Returns at once, without a modal loop.
  return objectlist::mrNo;
}

std::unique_ptr<UpdateNotifierEvents> TUpdateWindowFactory::CreateNotifier(
    TBrimlowUpdateTray& /*aTray*/, TUpdateServiceInterop& /*aInterop*/) {
  return nullptr;
}

}  // namespace update_client
