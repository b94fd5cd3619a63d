#pragma once
// Conversions at the boundaries where a format stores UTF-16LE code units or 8-bit Windows-1252
// text, and limits that count UTF-16 code units. Text inside the system is UTF-8.
// Invalid UTF-8 input never stops a conversion: each byte that does not start a valid sequence
// counts as one character U+FFFD ("?" in Windows-1252).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Characters without a Windows-1252 byte become "?". The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 … U+009D and back, as the
// platform converted them, so every byte survives a round trip.
std::string Utf8ToWin1252(std::string_view Text);
std::string Win1252ToUtf8(std::string_view Bytes);

std::vector<uint8_t> Utf8ToUtf16LE(std::string_view Text);
// An odd last byte is ignored; a surrogate without its partner becomes U+FFFD.
std::string Utf16LEToUtf8(const uint8_t* Bytes, size_t ByteCount);
std::string Utf16LEToUtf8(const std::vector<uint8_t>& Bytes);

// Number of UTF-16 code units of the text (2 for a character above U+FFFF).
size_t Utf16Length(std::string_view Text);
// The longest start of the text that has at most MaxUnits UTF-16 code units; never splits a
// UTF-8 sequence or a surrogate pair.
std::string Utf8CutToUtf16Length(std::string_view Text, size_t MaxUnits);

}  // namespace platform
