#pragma once
// Waiting for a service to reach the state a start or stop request asked for.

#include <cstdint>
#include <functional>

#include "update_client/service_manager.h"

namespace update_installer {

// Reads the service's status again; false when that fails.
using StatusQuery = std::function<bool(update_client::TServiceStatus&)>;
// Sleeps the given number of milliseconds (tests pass one that does not).
using Sleeper = std::function<void(uint32_t)>;

void SleepMilliseconds(uint32_t milliseconds);

// Starting from aStatus, the first status read after the request: while the state is not
// aTargetState, sleeps the service's wait hint and reads the status again. Gives up when a read
// fails or the service made no progress in that time (its check point did not grow), so a
// service that hangs never keeps the caller waiting. aStatus ends as the last status read.
void WaitForServiceState(update_client::TServiceStatus& aStatus, uint32_t aTargetState,
                         const StatusQuery& aQuery, const Sleeper& aSleep);

}  // namespace update_installer
