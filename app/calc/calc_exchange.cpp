#include "app/calc/calc_exchange.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "anchormodel/calc_payload_layout.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/stream.h"

namespace app {

namespace {

// Lends a memory stream's bytes to calc. The library grows or shrinks them only through
// resize, so afterwards the loan must still describe the stream exactly; anything else means
// the library wrote where it should not have, and its bytes are not read.
class StreamLoan {
 public:
  explicit StreamLoan(platform::TMemoryStream& Stream) : stream_(Stream) {
    loan_.context = this;
    loan_.resize = &Resize;
    point_at_stream();
  }
  StreamLoan(const StreamLoan&) = delete;
  StreamLoan& operator=(const StreamLoan&) = delete;

  CalcStream* get() { return &loan_; }
  bool intact() const {
    const std::vector<uint8_t>& bytes = stream_.Bytes();
    return loan_.bytes == bytes.data() && loan_.size == bytes.size();
  }

 private:
  // Called from inside the library: must not throw.
  static int32_t Resize(CalcStream* Loan, uint64_t NewSize) noexcept {
    auto* self = static_cast<StreamLoan*>(Loan->context);
    if (NewSize > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return 1;
    try {
      self->stream_.SetSize(static_cast<int64_t>(NewSize));
    } catch (...) {
      return 1;
    }
    self->point_at_stream();
    return 0;
  }
  void point_at_stream() {
    loan_.bytes = stream_.Bytes().data();
    loan_.size = stream_.Bytes().size();
  }

  platform::TMemoryStream& stream_;
  CalcStream loan_{};
};

// Loads the stream into List; false for anything that is not a whole object list, whichever
// way the object-list layer reports it.
bool load_answer(objectlist::TUniversalList& List, platform::TMemoryStream& Stream) {
  try {
    Stream.SetPosition(0);
    return List.LoadFrom_ExternMemoryStream(Stream, "", true);
  } catch (...) {
    return false;
  }
}

}  // namespace

int32_t exchange_item(objectlist::TUniversalObject& Item, CalcFunction Calc) {
  objectlist::TUniversalList& children = *Item.PrepareChildList();
  platform::TMemoryStream stream;
  if (!anchormodel::save_calc_payload(children, stream)) {
    throw ECalcExchangeError("the payload of \"" + Item.GetName() + "\" could not be written");
  }
  // Kept to put the item back should the answer be unreadable: the load clears the list first.
  const std::vector<uint8_t> sent = stream.Bytes();

  StreamLoan loan(stream);
  const int32_t code = Calc(loan.get());
  if (code == BRIMLOW_CALC_FAILED) {
    throw ECalcExchangeError("the calculation of \"" + Item.GetName() + "\" failed");
  }
  if (!loan.intact() || !load_answer(children, stream)) {
    platform::TMemoryStream original(sent);
    children.LoadFrom_ExternMemoryStream(original, "", true);
    throw ECalcExchangeError("the answer for \"" + Item.GetName() + "\" is not an object list");
  }
  return code;
}

}  // namespace app
