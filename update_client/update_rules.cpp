#include "update_client/update_rules.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/date_time.h"
#include "update_client/update_registry.h"

namespace update_client {

namespace {

constexpr int64_t kMSecsPerDay = 86400000;
constexpr int64_t kMSecsPerWeek = 7 * kMSecsPerDay;  // 604800000
constexpr double kMSecsPerMonth = 30.4375 * kMSecsPerDay;

bool IsValidDateTime(platform::TDateTime Value) {
  return Value >= platform::MinDateTime && Value <= platform::MaxDateTime;
}

// The date-time in whole milliseconds: whole days, plus the time of day (which counts forward
// from midnight also before 1899-12-30) rounded to milliseconds.
int64_t WholeMilliseconds(platform::TDateTime Value) {
  const double days = std::trunc(Value);
  const double time = std::nearbyint(std::fabs(Value - days) * kMSecsPerDay);
  return static_cast<int64_t>(days) * kMSecsPerDay + static_cast<int64_t>(time);
}

}  // namespace

bool IsCheckDue(const TUpdateSettings& Settings) {
  const platform::TDateTime last = GetLastUpdateCheck();
  if (last == 0 || !IsValidDateTime(last)) return true;
  const platform::TDateTime now = platform::Now();
  if (!IsValidDateTime(now)) return true;

  const int64_t distance = std::llabs(WholeMilliseconds(now) - WholeMilliseconds(last));
  switch (Settings.IntervalCheckForUpdates) {
    case icWeekly:
      return distance >= kMSecsPerWeek;
    case icMonthly:
      // Months are counted rounded (ties to even), so a check is due after half a month.
      return std::nearbyint(static_cast<double>(distance) / kMSecsPerMonth) >= 1;
    case icDaily:
      return std::trunc(now) > std::trunc(last);
    case icAlways:
      return true;
  }
  return true;
}

bool IsAutoUpdateEnabled(const TUpdateSettings& Settings) {
  return Settings.AllowCheckForUpdates != acOnRequest && Settings.AllowDownload != adOnRequest &&
         !Settings.AskInstall.IsEmpty();
}

bool RequiresAutoStart(const TUpdateSettings& Settings) {
  return Settings.AllowCheckForUpdates == acAutoOnSystemStart ||
         Settings.AllowDownload == adAutoAlways || Settings.AskInstall.Contains(aiOnSystemStart) ||
         Settings.AskInstall.Contains(aiWhenAvailable);
}

}  // namespace update_client
