/*
 * Checks the packing and enciphering of whole streams in both directions, and the XOR scheme that
 * reading falls back to. Wrapped and Unwrapped each run one direction on their own memory stream
 * and expect it to end at position 0, while Xored produces data of the older scheme. PlainStream
 * supplies input with a genuine list header, because deciphering counts as successful only when a
 * packer id or the list magic appears.
 */
#include "objectlist/format/stream_wrapping.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "objectlist/cipher/blowfish_cts.h"
#include "objectlist/cipher/xor_cipher.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/packers/tests/packer_test_data.h"

namespace objectlist {
namespace {

using platform::TMemoryStream;
using test_support::Bytes;
using test_support::FromHex;
using test_support::TextBytes;
using test_support::ToHex;

// Spelled out again here, so a change to the text in the code makes the failure test fail. The
// cause follows directly after the line break.
const std::string kWrapText =
    "Beim Entschlüsseln bzw. Entpacken des Streams ist ein Fehler aufgetreten.\r\n";

// A plain list stream: the header of an empty list without password, then some record bytes.
Bytes PlainStream() {
  // Start byte 1, the magic 0x4EF4AD45 in little endian, password flag 0, check value 0 and
  // version 17 (0x11). The magic at offset 1 is what the unwrapping looks for.
  Bytes bytes = FromHex("01 45 AD F4 4E 00 00 00 00 00 11 00");
  const Bytes body = TextBytes(3000, 7);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

Bytes Wrapped(const Bytes& plain, bool pack, const std::string& password) {
  TMemoryStream stream(plain);
  PackAndEncipherStream(stream, pack, password);
  EXPECT_EQ(stream.GetPosition(), 0);
  return stream.Bytes();
}

Bytes Unwrapped(const Bytes& stored, const std::string& password) {
  TMemoryStream stream(stored);
  DecipherAndUnpackStream(stream, password);
  EXPECT_EQ(stream.GetPosition(), 0);
  return stream.Bytes();
}

// Serves both to encipher and to decipher, since XOR with the same key undoes itself.
Bytes Xored(Bytes bytes, const std::string& password) {
  TMemoryStream stream(std::move(bytes));
  XorStreamWithPassword(stream, password);
  return stream.Bytes();
}

// The key runs to its end and back without doubling either end: "abc" is used as a b c b and then
// starts over, and a key of two characters simply alternates.
TEST(XorStreamWithPassword, KeyOrderRunsUpAndDown) {
  const struct {
    std::string password;
    const char* result;  // of eight zero bytes: the key bytes in the order they are used
  } cases[] = {
      {"abc", "61 62 63 62 61 62 63 62"},
      {"x", "78 2A 78 2A 78 2A 78 2A"},    // one character is extended by "*"
      {"ä", "E4 2A E4 2A E4 2A E4 2A"},    // one character, two UTF-8 bytes
      {"€ab", "AC 61 62 61 AC 61 62 61"},  // the low byte of the UTF-16 unit 20AC
      {"", "00 00 00 00 00 00 00 00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToHex(Xored(Bytes(8, 0), c.password)), c.result) << c.password;
    // 37 is no multiple of the key periods 2 and 4, so the data ends in the middle of a cycle.
    const Bytes plain = TextBytes(37, 1);
    EXPECT_EQ(Xored(Xored(plain, c.password), c.password), plain) << "its own inverse";
  }
}

TEST(StreamWrapping, RoundTripsEveryCombination) {
  const Bytes plain = PlainStream();
  for (bool pack : {false, true}) {
    for (const std::string password : {"", "Geheim", "ä"}) {
      const Bytes stored = Wrapped(plain, pack, password);
      EXPECT_EQ(Unwrapped(stored, password), plain) << pack << " " << password;
      // The packer id can be seen only without a password, as the cipher runs over the packed
      // container, id included.
      if (pack && password.empty()) {
        EXPECT_EQ(ToHex(Bytes(stored.begin(), stored.begin() + 4)), "57 52 5A 4C")
            << "packed with the fast coder: WRZL";
      }
      if (!pack && password.empty()) {
        EXPECT_EQ(stored, plain);
      }
    }
  }
}

TEST(StreamWrapping, PackModeChoosesTheCoder) {
  UniList_PackMode = TCompressMode::Good;
  const Bytes stored = Wrapped(PlainStream(), true, "");
  // Put back before the checks because the mode is a global that the other tests share. Unpacking
  // below therefore runs with Fast set, and the container's own id has to select the coder.
  UniList_PackMode = TCompressMode::Fast;
  EXPECT_EQ(ToHex(Bytes(stored.begin(), stored.begin() + 4)), "21 48 5A 4C");
  EXPECT_EQ(Unwrapped(stored, ""), PlainStream());
}

// A stream that does not decipher gets its stored bytes back and the older scheme instead:
// a stream of that scheme reads, and a wrong password yields the stored bytes XORed.
TEST(StreamWrapping, FallsBackToTheOlderScheme) {
  const Bytes plain = PlainStream();
  // The Blowfish pass finds neither mark, so it is undone before the XOR; without that step the
  // plain bytes could not come back.
  EXPECT_EQ(Unwrapped(Xored(plain, "Geheim"), "Geheim"), plain);

  const Bytes stored = Wrapped(plain, true, "Geheim");
  // A wrong password raises nothing here: the XORed bytes carry no packer id, so unpacking is
  // skipped and they are returned as they are.
  EXPECT_EQ(Unwrapped(stored, "Falsch"), Xored(stored, "Falsch"));
}

TEST(StreamWrapping, FailuresCarryTheWrappingText) {
  const auto error_of = [](const std::function<void()>& action) -> std::string {
    try {
      action();
    } catch (const EUniListReadError& e) {
      return e.Message();
    }
    // Returned when nothing was raised, so a missing error shows up as a text mismatch.
    return "no EUniListReadError";
  };
  // The first three fail while four bytes are read for the packer id, with or without a password.
  // The last has a valid id and so gets as far as the packer, whose own text becomes the cause.
  const struct {
    const char* what;
    Bytes stored;
    std::string password;
    std::string cause;
  } cases[] = {
      {"empty stream", {}, "", "Stream read error"},
      {"too short for a packer id", {0x01, 0x45}, "", "Stream read error"},
      {"empty stream with password", {}, "Geheim", "Stream read error"},
      {"packer id and a cut container", FromHex("57 52 5A 4C 10 00 00 00 05"), "",
       "Packer - Fehler beim Einlesen des Streames!"},
  };
  for (const auto& c : cases) {
    Bytes stored = c.stored;
    EXPECT_EQ(error_of([&] { Unwrapped(stored, c.password); }), kWrapText + c.cause) << c.what;
  }
}

TEST(StreamWrapping, StreamWithoutPackerIdIsLeftAlone) {
  // Six bytes are enough for the id check. Without a password the magic is not looked at, and
  // without an id nothing is unpacked.
  const Bytes plain = FromHex("01 45 AD F4 4E 00");
  EXPECT_EQ(Unwrapped(plain, ""), plain);
}

}  // namespace
}  // namespace objectlist
