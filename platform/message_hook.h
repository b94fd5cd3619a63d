#pragma once
// How platform code tells the user something without knowing about windows: the program's
// message dialog takes the hook when it is linked in; tests set a recorder. Unset, the text
// goes to stderr.

#include <string>

namespace platform {

using MessageHook = void (*)(const std::string& text);

// Replaces the hook; nullptr restores the stderr default. Answers the previous hook.
MessageHook SetMessageHook(MessageHook hook);

void ReportMessage(const std::string& text);

}  // namespace platform
