#pragma once
// Every slot and event handler of every form runs its work through RunGuarded, so that an
// exception never reaches Qt's event loop: its text goes to the platform's message hook, which
// the program's message dialog serves.

#include <functional>

namespace platform::ui {

// Runs work; the message of an exception it raises is reported instead of passing on. False
// after an exception.
bool RunGuarded(const std::function<void()>& work) noexcept;

}  // namespace platform::ui
