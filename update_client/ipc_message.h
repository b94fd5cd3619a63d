#pragma once
// One message of the update conversation and its wire form (one mailslot datagram, all
// integers little-endian, texts as UTF-16LE code units without terminator):
//   ID u32 | S i32 | Sender S bytes | R i32 | Recipient R bytes | MessageType i32 | D i32 | Data
// and the payload encodings the messages carry.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "update_client/datagram_socket.h"
#include "update_client/json_object.h"

namespace update_client {

struct TIPCMessage {
  uint32_t ID = 0;        // the sender's running message number
  std::string Sender;     // the sending node's mailslot name
  std::string Recipient;  // the receiving node's mailslot name
  int32_t MessageType = 0;
  TBytes Data;
  bool operator==(const TIPCMessage&) const = default;
};

TBytes MessageToBytes(const TIPCMessage& aMessage);
// A declared length of 0 or less gives an empty field. A datagram that ends inside a field or
// whose length runs past its end is refused: false, aMessage unchanged. Bytes after the
// payload are ignored.
bool MessageFromBytes(const TBytes& aBytes, TIPCMessage& aMessage);

// Payload encodings.
TBytes BoolPayload(bool aValue);               // one byte, 0 or 1
TBytes Int32Payload(int32_t aValue);           // four bytes
TBytes TextPayload(const std::string& aText);  // UTF-16LE code units
// The compact JSON text (non-ASCII characters as they are) as a text; no object: empty.
TBytes JsonPayload(const JsonObject* aJson);

// The first four bytes; a payload shorter than four bytes gives 0.
int32_t PayloadToInt32(const TBytes& aData);
// The bytes as UTF-16LE code units; an odd last byte is ignored.
std::string PayloadToText(const TBytes& aData);
// The text parsed as JSON; nullopt when it is no JSON.
std::optional<JsonObject> PayloadToJson(const TBytes& aData);

}  // namespace update_client
