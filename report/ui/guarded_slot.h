#pragma once
// Slots and event handlers of the report's forms run their work through RunGuarded, so that an
// exception never reaches Qt's event loop: it is shown in the program's message dialog.

#include <functional>

namespace report {

void RunGuarded(const std::function<void()>& Work) noexcept;

}  // namespace report
