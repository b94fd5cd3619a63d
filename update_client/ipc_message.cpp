#include "update_client/ipc_message.h"

#include "platform/encoding.h"

namespace update_client {

namespace {

void PutU32(TBytes& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutBlock(TBytes& out, const TBytes& block) {
  PutU32(out, static_cast<uint32_t>(block.size()));
  out.insert(out.end(), block.begin(), block.end());
}

// Reads the fields of a datagram front to back; every read checks the bytes left.
class FieldReader {
 public:
  explicit FieldReader(const TBytes& bytes) : bytes_(bytes) {}

  bool ReadU32(uint32_t& value) {
    if (bytes_.size() - pos_ < 4) return false;
    value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[pos_ + static_cast<size_t>(i)];
    pos_ += 4;
    return true;
  }

  bool ReadI32(int32_t& value) {
    uint32_t raw = 0;
    if (!ReadU32(raw)) return false;
    value = static_cast<int32_t>(raw);
    return true;
  }

  // A signed length and that many bytes; a length of 0 or less reads nothing.
  bool ReadBlock(TBytes& block) {
    int32_t length = 0;
    if (!ReadI32(length)) return false;
    block.clear();
    if (length <= 0) return true;
    if (bytes_.size() - pos_ < static_cast<size_t>(length)) return false;
    const auto start = bytes_.begin() + static_cast<std::ptrdiff_t>(pos_);
    block.assign(start, start + length);
    pos_ += static_cast<size_t>(length);
    return true;
  }

 private:
  const TBytes& bytes_;
  size_t pos_ = 0;
};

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
  FieldReader reader(aBytes);
  TIPCMessage message;
  TBytes sender, recipient;
  if (!reader.ReadU32(message.ID) || !reader.ReadBlock(sender) || !reader.ReadBlock(recipient) ||
      !reader.ReadI32(message.MessageType) || !reader.ReadBlock(message.Data))
    return false;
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
  if (aJson == nullptr) return {};
  // Invalid UTF-8 in a string becomes U+FFFD instead of failing the send.
  return TextPayload(aJson->dump(-1, ' ', false, JsonObject::error_handler_t::replace));
}

int32_t PayloadToInt32(const TBytes& aData) {
  FieldReader reader(aData);
  int32_t value = 0;
  return reader.ReadI32(value) ? value : 0;
}

std::string PayloadToText(const TBytes& aData) {
  return platform::Utf16LEToUtf8(aData);
}

std::optional<JsonObject> PayloadToJson(const TBytes& aData) {
  JsonObject value = JsonObject::parse(PayloadToText(aData), nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace update_client
