/*
 * Polls a service's status between sleeps as long as the service itself hints at, until it reaches
 * a state or stalls.
 */
#include "update_installer/service_wait.h"

#include <chrono>
#include <thread>

namespace update_installer {

void SleepMilliseconds(uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void WaitForServiceState(update_client::TServiceStatus& aStatus, uint32_t aTargetState,
                         const StatusQuery& aQuery, const Sleeper& aSleep) {
  while (aStatus.CurrentState != aTargetState) {
    const uint32_t last_check_point = aStatus.CheckPoint;
    aSleep(aStatus.WaitHint);
    update_client::TServiceStatus next;
    if (!aQuery(next)) return;
    aStatus = next;
    // An equal check point is no progress either: 3 then 3 gives up, 3 then 4 waits on.
    if (aStatus.CurrentState != aTargetState && aStatus.CheckPoint <= last_check_point) return;
  }
}

}  // namespace update_installer
