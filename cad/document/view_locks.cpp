/*
 * Holds the single definition of each mutex that the header declares extern.
 */
#include "cad/document/view_locks.h"

namespace cad {

std::recursive_mutex ViewLock;
std::recursive_mutex SpareViewLock;
std::recursive_mutex HostFormLock;

}  // namespace cad
