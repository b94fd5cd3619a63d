#pragma once
// Slots and event handlers of the CAD windows run their work through RunGuarded, so that an
// exception never reaches Qt's event loop: its text goes to the program's message hook, which
// the program points at its message dialog.

#include <functional>

namespace cad::ui {

void RunGuarded(const std::function<void()>& work) noexcept;

}  // namespace cad::ui
