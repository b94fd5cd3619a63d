#pragma once
// The texts of the program's own forms, by text id from the loaded language library.

#include <cstdint>
#include <string>

namespace app {

// The text of the id; empty while no language library is loaded or when it has no such text.
std::string ProgramText(int32_t Id);

}  // namespace app
