#pragma once
// Slots and event handlers of the program's forms run their work through RunGuarded, so that
// an exception never reaches Qt's event loop: it is shown in the program's message dialog.

#include <functional>

namespace app {

void RunGuarded(const std::function<void()>& work) noexcept;

}  // namespace app
