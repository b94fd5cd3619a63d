#pragma once
// The two layers around a finished object-list stream: the packed container, then the
// Blowfish cipher when a password is given. Both work on a whole memory stream in place and
// leave it at position 0.

#include <string>

#include "objectlist/packers/packed_stream.h"
#include "platform/stream.h"

namespace objectlist {

// The mode handed to the packer when a list is packed.
extern TCompressMode UniList_PackMode;

// Packs the whole stream (when UsePacker) and enciphers it (with a non-empty password).
// Any failure raises EUniListWriteError: the wrapping text, CRLF and the cause.
void PackAndEncipherStream(platform::TMemoryStream& Stream, bool UsePacker,
                           const std::string& Passwort);

// With a non-empty password deciphers the stream; when that gives neither a list header nor a
// packer id, the stored bytes are restored and the older XOR scheme is applied instead. Then
// unpacks when the stream starts with a packer id. Any failure (a stream too short to hold a
// packer id included) raises EUniListReadError: the wrapping text, CRLF and the cause.
void DecipherAndUnpackStream(platform::TMemoryStream& Stream, const std::string& Passwort);

}  // namespace objectlist
