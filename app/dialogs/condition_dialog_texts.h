#pragma once
// Text helpers that the installation-condition dialogs share.

#include <string>
#include <string_view>

namespace app {

// An explanation text of the language library as a memo shows it: its Windows line breaks
// ("\r\n", also a lone "\r") become "\n", so that no line break shows as an empty line.
std::string MemoText(std::string_view Text);

}  // namespace app
