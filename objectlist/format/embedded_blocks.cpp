#include "objectlist/format/embedded_blocks.h"

#include "objectlist/format/stream_format.h"
#include "platform/exception.h"

namespace objectlist {

void write_number_list_block(const TCustomNumberList& List, platform::TStream& mStream) {
  // Writing leaves the list as it is; the lists only lack a const writer.
  const_cast<TCustomNumberList&>(List).SaveTo_MemoryStream(mStream, false);
}

void read_number_list_body(TCustomNumberList& List, platform::TStream& mStream) {
  // False only while load errors are messages: the list has shown its error already.
  if (!List.LoadFrom_MemoryStream(mStream)) throw ShownLoadError(List.ListFormat().BlockText);
}

int32_t read_entry_count(platform::TStream& mStream, int64_t MinBytesEach) {
  const int32_t n = mStream.ReadValue<int32_t>();
  if (n < 0 || n > mStream.Remaining() / MinBytesEach)
    throw platform::EReadError("Stream read error");
  return n;
}

bool read_bool_byte(platform::TStream& mStream) {
  return mStream.ReadValue<uint8_t>() != 0;
}

}  // namespace objectlist
