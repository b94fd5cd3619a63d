// MessageFromBytes on any datagram: it refuses or answers a message whose encoding decodes to
// the same message again.
#include <cstdint>
#include <cstdlib>

#include "update_client/ipc_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const update_client::TBytes bytes(data, data + size);
  update_client::TIPCMessage message;
  if (!update_client::MessageFromBytes(bytes, message)) return 0;
  update_client::TIPCMessage again;
  if (!update_client::MessageFromBytes(update_client::MessageToBytes(message), again) ||
      !(again == message))
    std::abort();
  return 0;
}
