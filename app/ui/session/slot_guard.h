#pragma once
// Keeps exceptions away from Qt's event loop: every slot and event handler of the main window's
// widgets runs its work through run_guarded.

#include <functional>

namespace app_ui {

// Runs Action; an exception it raises is shown in the program's message dialog instead of
// passing on. False after an exception.
bool run_guarded(const std::function<void()>& Action) noexcept;

}  // namespace app_ui
