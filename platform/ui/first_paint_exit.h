#pragma once
// The start-up benchmark's switches (kExitAfterFirstPaint, kExitWhenReady in
// platform/environment_switches.h): a program started with the first set ends as soon as its
// first window has been painted; one started with the second set ends once it is ready for the
// user: its first window painted, what the program names as its start's work done (the drawing
// made, say), and the event queue idle. The whole process, from its launch to what the user first
// sees or can first use, can so be timed from outside. Nothing else sets them.

#include <functional>

namespace platform::ui {

// Call once the application exists. When the variable is set, Exit runs right after the first
// paint of a top-level widget has been handled (by default the process ends at once with 0,
// skipping the teardown, which the user does not wait for at start). Answers whether it was set.
bool ExitAfterFirstPaintWhenAsked(std::function<void()> Exit = {});

// Call once the application exists. When the variable is set, Exit runs (by default as above)
// after the first paint of a top-level widget, as soon as Ready (none: always) answers true and
// a whole round of the event loop has then delivered no event: nothing the start posted is left
// to do. A program that is not ready within 20 seconds ends with exit code 3. Answers whether
// the variable was set.
bool ExitWhenReadyWhenAsked(std::function<bool()> Ready = {}, std::function<void()> Exit = {});

}  // namespace platform::ui
