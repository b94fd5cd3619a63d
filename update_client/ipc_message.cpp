/*
 * Translates messages and their payloads to and from the bytes of a datagram. A message is an ID,
 * a sender block, a recipient block, a type and a data block, each block being a 32-bit length
 * followed by its bytes. MessageToBytes and MessageFromBytes must keep the same field order, since
 * nothing in the bytes marks a field. The payload helpers fill and read the data block, whose kind
 * the bytes do not tell.
 */
#include "update_client/ipc_message.h"

#include <array>
#include <span>

#include "platform/byte_reader.h"
#include "platform/encoding.h"
#include "platform/exception.h"

namespace update_client {

namespace {

void PutU32(TBytes& out, uint32_t value) {
  const std::array<uint8_t, 4> bytes = platform::ToLittleEndian(value);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void PutBlock(TBytes& out, const TBytes& block) {
  // The length counts bytes, not characters. The one-byte block 01 is written as 01 00 00 00 01,
  // and a message with three empty blocks takes 20 bytes.
  PutU32(out, static_cast<uint32_t>(block.size()));
  out.insert(out.end(), block.begin(), block.end());
}

// A signed length and that many bytes; a length of 0 or less reads nothing.
TBytes ReadBlock(platform::ByteReader& reader) {
  const int32_t length = reader.read_i32();
  // Tested while still signed: a length of FF FF FF FF is -1 and gives an empty block, where a
  // cast to size_t would make it huge.
  if (length <= 0) return {};
  const std::span<const uint8_t> block = reader.read_bytes(static_cast<size_t>(length));
  return TBytes(block.begin(), block.end());
}

}  // namespace

TBytes MessageToBytes(const TIPCMessage& aMessage) {
  TBytes out;
  PutU32(out, aMessage.ID);
  PutBlock(out, platform::Utf8ToUtf16LE(aMessage.Sender));
  PutBlock(out, platform::Utf8ToUtf16LE(aMessage.Recipient));
  PutU32(out, static_cast<uint32_t>(aMessage.MessageType));
  PutBlock(out, aMessage.Data);
  return out;
}

bool MessageFromBytes(const TBytes& aBytes, TIPCMessage& aMessage) {
  platform::ByteReader reader(aBytes);
  // Decoded into a local first, so aMessage is unchanged when the answer is false. Bytes after the
  // data block are ignored.
  TIPCMessage message;
  TBytes sender, recipient;
  try {
    message.ID = reader.read_u32();
    sender = ReadBlock(reader);
    recipient = ReadBlock(reader);
    message.MessageType = reader.read_i32();
    message.Data = ReadBlock(reader);
  } catch (const platform::EReadError&) {
    return false;  // a datagram cut short is no message
  }
  message.Sender = platform::Utf16LEToUtf8(sender);
  message.Recipient = platform::Utf16LEToUtf8(recipient);
  aMessage = std::move(message);
  return true;
}

TBytes BoolPayload(bool aValue) {
  return {static_cast<uint8_t>(aValue ? 1 : 0)};
}

TBytes Int32Payload(int32_t aValue) {
  TBytes out;
  PutU32(out, static_cast<uint32_t>(aValue));
  return out;
}

TBytes TextPayload(const std::string& aText) {
  return platform::Utf8ToUtf16LE(aText);
}

TBytes JsonPayload(const JsonObject* aJson) {
  // A null pointer gives an empty payload, which PayloadToJson answers with nullopt because empty
  // text is not valid JSON.
  if (aJson == nullptr) return {};
  // Invalid UTF-8 in a string becomes U+FFFD instead of failing the send.
  return TextPayload(aJson->dump(-1, ' ', false, JsonObject::error_handler_t::replace));
}

int32_t PayloadToInt32(const TBytes& aData) {
  // A payload too short for a number reads as 0, even the single byte 1 from BoolPayload(true).
  // Bytes after the fourth are ignored.
  if (aData.size() < 4) return 0;
  return platform::ByteReader(aData).read_i32();
}

std::string PayloadToText(const TBytes& aData) {
  return platform::Utf16LEToUtf8(aData);
}

std::optional<JsonObject> PayloadToJson(const TBytes& aData) {
  // The false argument makes the parser return a discarded value for malformed text instead of
  // throwing.
  JsonObject value = JsonObject::parse(PayloadToText(aData), nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace update_client
