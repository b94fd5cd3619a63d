/*
 * Holds the cursor's operations that are not templates. Each one compares the request with the
 * bytes there are, throws EReadError if it does not fit, and only then moves pos_. That keeps pos_
 * within the span, so remaining() cannot wrap below zero.
 */
#include "platform/byte_reader.h"

#include "platform/exception.h"

namespace platform {

namespace {

std::string exceeds(const std::string& What, size_t Left) {
  return What + " exceeds the " + std::to_string(Left) + " bytes left";
}

}  // namespace

std::span<const uint8_t> ByteReader::read_bytes(size_t Count) {
  if (Count > remaining())
    throw EReadError(exceeds("byte count " + std::to_string(Count), remaining()));
  const std::span<const uint8_t> bytes = bytes_.subspan(pos_, Count);
  pos_ += Count;
  return bytes;
}

std::string ByteReader::read_string(size_t Length) {
  if (Length > remaining())
    throw EReadError(exceeds("string length " + std::to_string(Length), remaining()));
  const std::span<const uint8_t> bytes = bytes_.subspan(pos_, Length);
  pos_ += Length;
  return std::string(bytes.begin(), bytes.end());
}

void ByteReader::skip(size_t Count) {
  if (Count > remaining())
    throw EReadError(exceeds("skip of " + std::to_string(Count) + " bytes", remaining()));
  pos_ += Count;
}

void ByteReader::seek(size_t Offset) {
  // An offset equal to the size is allowed and leaves the reader at its end.
  if (Offset > bytes_.size())
    throw EReadError("offset " + std::to_string(Offset) + " lies past the end of the " +
                     std::to_string(bytes_.size()) + " bytes");
  pos_ = Offset;
}

// Called before pos_ moves, so the offset named is where the value starts: "uint32 at offset 10
// needs 4 bytes, 2 left".
void ByteReader::fail_value(const char* Type, size_t Size) const {
  throw EReadError(std::string(Type) + " at offset " + std::to_string(pos_) + " needs " +
                   std::to_string(Size) + " bytes, " + std::to_string(remaining()) + " left");
}

}  // namespace platform
