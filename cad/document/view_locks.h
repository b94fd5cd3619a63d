#pragma once
// The process-wide locks of the CAD library. ViewLock guards every view's lock count;
// HostFormLock is held while a host form frees its document. Both are re-entrant for the
// thread that holds them. SpareViewLock is kept for hosts that need a second view lock.

#include <mutex>

namespace cad {

extern std::recursive_mutex ViewLock;
extern std::recursive_mutex SpareViewLock;
extern std::recursive_mutex HostFormLock;

}  // namespace cad
