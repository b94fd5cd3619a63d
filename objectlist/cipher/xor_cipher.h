#pragma once
// The older password scheme of object-list streams, its own inverse. No writer produces it any
// more; readers fall back to it for enciphered streams that do not decipher.

#include <string>

#include "platform/stream.h"

namespace objectlist {

// Combines every byte of the stream, from the first, by exclusive or with the low 8 bits of
// the password's UTF-16 code units, used in the order 1, 2, ..., L, L-1, ..., 2, 1, 2, ...
// A password of one character is extended by "*"; an empty one leaves the stream alone.
void XorStreamWithPassword(platform::TMemoryStream& Stream, const std::string& Passwort);

}  // namespace objectlist
