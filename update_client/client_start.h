#pragma once
// The update client's first step: becoming the user's one client. A client that cannot have its
// socket cannot run at all; the main program starts it without a terminal, so the reason goes to
// the message dialog, where the user sees it, and not only to the standard error.

#include <functional>
#include <string>

#include "update_client/single_instance.h"

namespace update_client {

enum class TClientStart { kFirst, kHandedOver, kRefused };

// The fixed English opening of the refusal: no language library is loaded yet.
inline constexpr char kClientCannotStartMessage[] = "The update client cannot start.";

// TSingleInstance::Start for the command line. When it raises (no private socket folder, no
// socket), aPrepareMessages runs (the client shows no window before: it sets up the window
// system and the message dialog) and the message dialog shows kClientCannotStartMessage and,
// on a line of its own, the reason, which names the folders tried; the answer is kRefused.
TClientStart StartClientInstance(TSingleInstance& aInstance, const std::string& aCommandLine,
                                 const std::function<void()>& aPrepareMessages);

}  // namespace update_client
