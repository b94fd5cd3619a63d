#pragma once
// The pieces that the value blocks of the structured kinds embed: number-list blocks and the
// entry counts in front of repeated entries. Every count read is checked against the bytes left.

#include <cstdint>

#include "objectlist/numbers/number_lists.h"
#include "platform/stream.h"

namespace objectlist {

// Writes List's block, marker included, at the stream's position.
void write_number_list_block(const TCustomNumberList& List, platform::TStream& mStream);

// Reads a number-list body whose marker the caller has consumed. A failure ends the enclosing
// read: raised by the list as EUniListReadError, or, once the list has shown it as a message, as
// ShownLoadError (stream_format.h).
void read_number_list_body(TCustomNumberList& List, platform::TStream& mStream);

// An entry count that the bytes left can hold when every entry takes at least MinBytesEach
// bytes; EReadError for a negative count or one the stream cannot hold.
int32_t read_entry_count(platform::TStream& mStream, int64_t MinBytesEach);

// One stored byte as a Boolean: any value but 0 is true.
bool read_bool_byte(platform::TStream& mStream);

}  // namespace objectlist
