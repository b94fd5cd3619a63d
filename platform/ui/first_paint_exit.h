#pragma once
// The start-up benchmark's switch: a program started with BRIMLOW_EXIT_AFTER_FIRST_PAINT set
// ends as soon as its first window has been painted, so that the whole process, from its
// launch to what the user first sees, can be timed from outside. Nothing else sets it.

#include <functional>

namespace platform::ui {

inline constexpr char kExitAfterFirstPaintVariable[] = "BRIMLOW_EXIT_AFTER_FIRST_PAINT";

// Call once the application exists. When the variable is set, Exit runs right after the first
// paint of a top-level widget has been handled (by default the process ends at once with 0,
// skipping the teardown, which the user does not wait for at start). Answers whether it was set.
bool ExitAfterFirstPaintWhenAsked(std::function<void()> Exit = {});

}  // namespace platform::ui
