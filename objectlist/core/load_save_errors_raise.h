#pragma once
// A scoped switch of the object-list layer's load and save rule (unilist_errors.h).

#include "objectlist/core/unilist_errors.h"

namespace objectlist {

// Load and save failures raise while it lives, whatever the switch says; the switch is restored
// when it ends. For a caller that reports a failure itself, with more than the layer knows.
class LoadSaveErrorsRaise {
 public:
  LoadSaveErrorsRaise() : saved_(UniList_ShowLoadSaveErrors) { UniList_ShowLoadSaveErrors = false; }
  ~LoadSaveErrorsRaise() { UniList_ShowLoadSaveErrors = saved_; }
  LoadSaveErrorsRaise(const LoadSaveErrorsRaise&) = delete;
  LoadSaveErrorsRaise& operator=(const LoadSaveErrorsRaise&) = delete;

 private:
  bool saved_;
};

}  // namespace objectlist
