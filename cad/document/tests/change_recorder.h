#pragma once
// Records the senders of a notify event, for tests of what reports a change and to whom.

#include <cstddef>
#include <vector>

#include "cad/render/scene_object.h"

namespace cad::test_support {

class ChangeRecorder {
 public:
  [[nodiscard]] TNotifyEvent Handler() {
    return [this](TObject* Sender) { senders.push_back(Sender); };
  }
  [[nodiscard]] size_t Count() const { return senders.size(); }
  void Reset() { senders.clear(); }

  std::vector<TObject*> senders;
};

}  // namespace cad::test_support
