#pragma once
// One payload item through one calc: the item's child list goes out in the payload's stream form
// (anchormodel/calc_payload_layout.h) and what the library leaves in the stream becomes the
// child list again.

#include <cstdint>

#include "objectlist/core/unilist_fwd.h"
#include "platform/exception.h"
#include "platform/runtime_abi.h"

namespace app {

// The library failed (it answered BRIMLOW_CALC_FAILED, broke the stream contract or left bytes
// that are not an object list) or the item could not be written. The item then holds what was
// sent.
BRIMLOW_DECLARE_EXCEPTION(ECalcExchangeError, platform::Exception);

// Answers calc's code. The item's child list is replaced only by a complete answer; an item
// without a child list is sent as an empty one.
int32_t exchange_item(objectlist::TUniversalObject& Item, CalcFunction Calc);

}  // namespace app
