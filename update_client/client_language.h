#pragma once
// The update client speaks the language the user chose in the main program, read from the
// main program's per-user settings file.

#include <cstdint>
#include <functional>
#include <string>

namespace update_client {

// The language id to use: the main program's when its library is available, else the
// setup's, else English (3), else the first available one.
int32_t ChooseClientLanguage(int32_t aProgramLanguage, int32_t aSetupLanguage,
                             const std::function<bool(int32_t)>& aIsAvailable,
                             int32_t aFirstAvailable);

// Creates the program's language manager (the update client's variant, with key names) and
// switches it to the chosen language. The caller frees it (program_base::FreeLanguageManager).
void SetUpClientLanguage();

// A text of the program's language manager by id; "" while there is none.
std::string ClientText(int32_t aId);

}  // namespace update_client
