#pragma once
// Process-wide registered message ids: the same name always answers the same id, different
// names answer different ids from 0xC000 upwards, as the window system hands them out.

#include <cstdint>
#include <string>

namespace platform {

uint32_t RegisterWindowMessage(const std::string& Name);

}  // namespace platform
