#pragma once
// The small rules on the update settings that the client's policies use. "Now" comes from the
// platform clock (platform/date_time.h).

#include "update_client/update_records.h"

namespace update_client {

// Whether a file check is due by the interval of the settings, measured from the last check
// in the registry (GetLastUpdateCheck). Due when there was none, and under icAlways.
//   icWeekly:  the distance between now and the last check, either way, is at least one week
//              (both taken to whole milliseconds);
//   icMonthly: that distance in average months of 30.4375 days, rounded, is at least 1;
//   icDaily:   now lies on a later calendar day than the last check.
// A last check outside the range of dates counts as none.
bool IsCheckDue(const TUpdateSettings& Settings);

// Checking, downloading and installing all happen without being asked for.
bool IsAutoUpdateEnabled(const TUpdateSettings& Settings);

// The settings need the client running from the system's start: the check runs at system
// start, downloads run always, or installs are offered at system start or when available.
bool RequiresAutoStart(const TUpdateSettings& Settings);

}  // namespace update_client
