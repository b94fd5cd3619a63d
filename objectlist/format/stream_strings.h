#pragma once
// The string block of the object-list format, embedded by every record and property block:
// an int32 character count, then from version 17 on that many UTF-16LE code units, below 17
// that many bytes in the 8-bit code page (Windows-1252; unmappable characters become "?").
// A count of 0 or less is the empty text with no character bytes.

#include <cstdint>
#include <string>

#include "platform/stream.h"

namespace objectlist {

// The first version whose strings are UTF-16.
inline constexpr int32_t kFirstUtf16Version = 17;

void WriteUniString(platform::TStream& Stream, const std::string& Text, int32_t Version);
// EReadError when the count exceeds the bytes left (a corrupt stream), never a huge allocation.
std::string ReadUniString(platform::TStream& Stream, int32_t Version);
// Bytes WriteUniString writes for Text (for the save-size estimates).
int64_t UniStringSaveSize(const std::string& Text, int32_t Version);

}  // namespace objectlist
