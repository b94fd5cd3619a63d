/*
 * Converts between UTF-8 text in memory and the length-prefixed string block of a given version.
 * The writer, the reader and the size function each branch on kFirstUtf16Version and must change
 * together. The block does not record its encoding, so it has to be read with a version on the
 * same side of that limit as the one it was written with.
 */
#include "objectlist/format/stream_strings.h"

#include <typeinfo>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/encoding.h"
#include "platform/exception.h"
#include "platform/stream.h"

namespace objectlist {

void WriteUniString(platform::TStream& Stream, const std::string& Text, int32_t Version) {
  if (Version >= kFirstUtf16Version) {
    const std::vector<uint8_t> units = platform::Utf8ToUtf16LE(Text);
    // Counts code units, not characters: one beyond U+FFFF is a surrogate pair and counts as 2.
    Stream.WriteValue<int32_t>(static_cast<int32_t>(units.size() / 2));
    Stream.WriteBuffer(units.data(), static_cast<int64_t>(units.size()));
  } else {
    const std::string bytes = platform::Utf8ToWin1252(Text);
    Stream.WriteValue<int32_t>(static_cast<int32_t>(bytes.size()));
    Stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  }
}

std::string ReadUniString(platform::TStream& Stream, int32_t Version) {
  const int32_t count = Stream.ReadValue<int32_t>();
  if (count <= 0) return {};
  // Widened before doubling, as a corrupt count of 0x7FFFFFFF times 2 would overflow an int32.
  const int64_t bytes = Version >= kFirstUtf16Version ? int64_t{count} * 2 : int64_t{count};
  if (bytes > Stream.Remaining()) throw platform::EReadError("Stream read error");
  // From a plain memory stream the text is converted where it lies, without a copy first.
  if (typeid(Stream) == typeid(platform::TMemoryStream)) {
    auto& memory = static_cast<platform::TMemoryStream&>(Stream);
    platform::ByteReader reader(memory.Bytes());
    reader.seek(static_cast<size_t>(memory.GetPosition()));
    const std::span<const uint8_t> raw = reader.read_bytes(static_cast<size_t>(bytes));
    // The reader moves only its own position, so the stream has to be set behind the text by hand.
    memory.SetPosition(static_cast<int64_t>(reader.position()));
    if (Version >= kFirstUtf16Version) return platform::Utf16LEToUtf8(raw.data(), raw.size());
    return platform::Win1252ToUtf8(
        std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()));
  }
  std::vector<uint8_t> raw(static_cast<size_t>(bytes));
  Stream.ReadBuffer(raw.data(), bytes);
  if (Version >= kFirstUtf16Version) return platform::Utf16LEToUtf8(raw);
  return platform::Win1252ToUtf8(
      std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()));
}

// The 4 is the int32 count: "Dü" takes 4 + 4 = 8 bytes in version 17 and 4 + 2 = 6 in version 15.
int64_t UniStringSaveSize(const std::string& Text, int32_t Version) {
  if (Version >= kFirstUtf16Version)
    return 4 + static_cast<int64_t>(platform::Utf8ToUtf16LE(Text).size());
  return 4 + static_cast<int64_t>(platform::Utf8ToWin1252(Text).size());
}

}  // namespace objectlist
