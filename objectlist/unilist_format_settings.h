#pragma once
// The number and date formats the object-list layer writes value texts and value messages
// with. The program sets them once at start from the user's locale; tests pin their own.

#include "platform/format_settings.h"

namespace objectlist {

extern platform::TFormatSettings UniList_FormatSettings;

}  // namespace objectlist
