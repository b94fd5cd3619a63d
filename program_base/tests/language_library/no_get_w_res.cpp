// A shared library that loads but exports no GetWRes.

#include "platform/runtime_abi.h"

extern "C" BRIMLOW_RUNTIME_EXPORT int32_t NotGetWRes(int32_t id) {
  return id;
}
