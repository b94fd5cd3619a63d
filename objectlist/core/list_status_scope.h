#pragma once
// Holds a list's busy status for the length of one operation and puts it back to ready however
// the operation ends. Internal to the object-list layer.

#include "objectlist/core/unilist_types.h"

namespace objectlist {

class ListStatusScope {
 public:
  ListStatusScope(TUniListStatus& Status, TUniListStatus During) : status_(Status) {
    status_ = During;
  }
  ~ListStatusScope() { status_ = lsReady; }
  ListStatusScope(const ListStatusScope&) = delete;
  ListStatusScope& operator=(const ListStatusScope&) = delete;

 private:
  TUniListStatus& status_;
};

}  // namespace objectlist
