#pragma once
// Qt spreads large raster fills and blits over its global thread pool. At start the pool has
// no threads yet: starting one per core for the few big blits of the first paint costs more
// time, CPU and wall clock alike, than the blits themselves.

namespace platform::ui {

// Call once the application exists. Holds the global thread pool to a single thread until the
// first paint of a top-level widget has been handled; then the pool gets its former limit
// back, so that later painting is spread as before.
void HoldPaintThreadsUntilFirstPaint();

}  // namespace platform::ui
