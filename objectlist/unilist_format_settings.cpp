#include "objectlist/unilist_format_settings.h"

namespace objectlist {

platform::TFormatSettings UniList_FormatSettings = platform::TFormatSettings::Invariant();

}  // namespace objectlist
