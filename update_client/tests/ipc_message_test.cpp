/*
 * Pins the byte layout of IPC messages and payloads in both directions. One datagram written out
 * by hand is the reference: it is encoded, decoded, cut short and patched, so a change of layout
 * fails here even when encoder and decoder still agree with each other. The payload tests compare
 * flags, numbers, text and JSON with literal bytes, then read such bytes back, odd lengths
 * included.
 */
#include "update_client/ipc_message.h"

#include <gtest/gtest.h>

namespace update_client {
namespace {

// ID 1, Sender "ab", Recipient "c", MessageType 1001 (0x3E9), Data {01}.
const TBytes kGolden = {0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x61,
                        0x00, 0x62, 0x00, 0x02, 0x00, 0x00, 0x00, 0x63, 0x00,
                        0xE9, 0x03, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01};
// Must describe the same message as kGolden. Numbers are little-endian and the text lengths count
// bytes, not characters: "ab" is two UTF-16 units, so its length field holds 4.
const TIPCMessage kGoldenMessage{1, "ab", "c", 1001, {0x01}};

TEST(IPCMessageTest, GoldenBytes) {
  EXPECT_EQ(MessageToBytes(kGoldenMessage), kGolden);
  TIPCMessage decoded;
  ASSERT_TRUE(MessageFromBytes(kGolden, decoded));
  EXPECT_EQ(decoded, kGoldenMessage);
}

TEST(IPCMessageTest, RoundTrips) {
  // The extremes of each field: the largest ID, a negative type, a payload of 300 bytes (0x12C),
  // whose length needs more than one byte, and an emoji that takes two UTF-16 units.
  const TIPCMessage cases[] = {
      {0, "", "", 0, {}},
      {0xFFFFFFFF, "Updora", "Brimlow Update Service", -1, TBytes(300, 0x5A)},
      {7, "\xC3\xBC\xE2\x82\xAC", "\xF0\x9F\x98\x80", 2003001, {0, 1, 2}},  // "ü€", one emoji
  };
  for (const TIPCMessage& message : cases) {
    TIPCMessage decoded;
    ASSERT_TRUE(MessageFromBytes(MessageToBytes(message), decoded)) << message.Sender;
    EXPECT_EQ(decoded, message);
  }
}

TEST(IPCMessageTest, LengthsOfZeroOrLessGiveEmptyFields) {
  // ID 0x01020304, S = -2 (nothing follows it), R = 0, MessageType -1, D = 0.
  const TBytes bytes = {0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                        0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00};
  // Starts with every field filled, so the comparison below also shows that empty fields overwrite
  // old values.
  TIPCMessage decoded{9, "x", "y", 5, {1}};
  ASSERT_TRUE(MessageFromBytes(bytes, decoded));
  EXPECT_EQ(decoded, (TIPCMessage{0x01020304, "", "", -1, {}}));
}

TEST(IPCMessageTest, MalformedDatagramsAreRefused) {
  // Offsets in kGolden: ID 0, sender length 4, sender 8, recipient length 12, recipient 16, type
  // 18, payload length 22, payload 26. A cut at 10 thus leaves two of the sender's four bytes.
  auto cut = [](size_t n) { return TBytes(kGolden.begin(), kGolden.begin() + n); };
  // Replaces only the bytes given: {0x18} at offset 4 turns 04 00 00 00 into 18 00 00 00, which is
  // 24.
  auto with = [](size_t at, std::initializer_list<uint8_t> patch) {
    TBytes bytes = kGolden;
    std::copy(patch.begin(), patch.end(), bytes.begin() + at);
    return bytes;
  };
  const struct {
    const char* what;
    TBytes bytes;
  } cases[] = {
      {"empty", {}},
      {"inside the ID", cut(3)},
      {"no sender length", cut(4)},
      {"sender cut short", cut(10)},
      {"no recipient length", cut(12)},
      {"no message type", cut(18)},
      {"no payload length", cut(22)},
      {"payload cut short", cut(26)},
      {"sender length 24 with 19 bytes left", with(4, {0x18})},  // 27 - 8 = 19
      {"sender length 0x7FFFFFFF", with(4, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"payload length 2 with 1 byte", with(22, {0x02})},
  };
  for (const auto& c : cases) {
    TIPCMessage decoded = kGoldenMessage;
    // Differs from the ID 1 in the datagrams, so a decoder that stored the ID before it met the
    // damage would be noticed.
    decoded.ID = 42;
    EXPECT_FALSE(MessageFromBytes(c.bytes, decoded)) << c.what;
    EXPECT_EQ(decoded.ID, 42u) << c.what;  // unchanged
  }
  // Surplus bytes after the payload are no reason to refuse a datagram.
  TBytes trailing = kGolden;
  trailing.push_back(0x99);
  TIPCMessage decoded;
  EXPECT_TRUE(MessageFromBytes(trailing, decoded));
  EXPECT_EQ(decoded, kGoldenMessage);
}

TEST(IPCPayloadTest, Encodings) {
  const JsonObject object = {{"a", "\xC3\xBC"}, {"n", 1}};
  const struct {
    const char* what;
    TBytes payload;
    TBytes expected;
  } cases[] = {
      {"true", BoolPayload(true), {0x01}},
      {"false", BoolPayload(false), {0x00}},
      {"0x01020304", Int32Payload(0x01020304), {0x04, 0x03, 0x02, 0x01}},
      {"-2", Int32Payload(-2), {0xFE, 0xFF, 0xFF, 0xFF}},
      {"abc: six bytes", TextPayload("abc"), {0x61, 0x00, 0x62, 0x00, 0x63, 0x00}},
      {"u-umlaut U+00FC, euro U+20AC",
       TextPayload("\xC3\xBC\xE2\x82\xAC"),
       {0xFC, 0x00, 0xAC, 0x20}},
      {"no JSON object", JsonPayload(nullptr), {}},
      // {"a":"ü","n":1}: 15 characters, 30 bytes; the "ü" as it is, no escape.
      {"JSON", JsonPayload(&object), {'{', 0, '"',  0, 'a', 0, '"', 0, ':', 0,
                                      '"', 0, 0xFC, 0, '"', 0, ',', 0, '"', 0,
                                      'n', 0, '"',  0, ':', 0, '1', 0, '}', 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.payload, c.expected) << c.what;
}

TEST(IPCPayloadTest, Readers) {
  const struct {
    TBytes data;
    int32_t value;
  } ints[] = {
      {{}, 0},
      {{0x04, 0x03, 0x02, 0x01}, 0x01020304},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x09}, -1},  // bytes after the fourth ignored
      {{0x01, 0x02, 0x03}, 0},               // too short to hold a number
  };
  for (const auto& c : ints) EXPECT_EQ(PayloadToInt32(c.data), c.value);

  EXPECT_EQ(PayloadToText({0x61, 0x00, 0x62}), "a");  // odd last byte ignored
  EXPECT_EQ(PayloadToText({}), "");

  const auto json = PayloadToJson(TextPayload(R"({"state":2,"name":"x"})"));
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ((*json)["state"], 2);
  EXPECT_EQ((*json)["name"], "x");
  // Broken JSON and an empty payload both give no value instead of an exception.
  EXPECT_FALSE(PayloadToJson(TextPayload("{\"state\":")).has_value());
  EXPECT_FALSE(PayloadToJson({}).has_value());
}

}  // namespace
}  // namespace update_client
