#pragma once
// The fire resistance class of a fire duration as the messages name it.

#include <cstdint>
#include <string>

namespace anchormodel {

// "R30" for 30 minutes, "R120" for 120; any other duration in the same form.
inline std::string FireClassText(int32_t Minutes) {
  return "R" + std::to_string(Minutes);
}

}  // namespace anchormodel
