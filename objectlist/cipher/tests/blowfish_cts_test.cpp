/*
 * Checks the cipher against fixed ciphertexts, by round trips over lengths around the 8-byte
 * block, and for feedback that carries over between calls. Most cases build a fresh cipher for
 * each direction, so both start from the same vector.
 */
#include "objectlist/cipher/blowfish_cts.h"

#include <gtest/gtest.h>

#include <string>

#include "objectlist/packers/tests/packer_test_data.h"

namespace objectlist {
namespace {

using test_support::Bytes;
using test_support::RandomBytes;
using test_support::ToHex;

// Takes data by value, so the caller's plain text stays unchanged for comparison.
Bytes Encoded(const std::string& password, Bytes data) {
  TBlowfishCts(password).Encode(data.data(), data.size());
  return data;
}

Bytes Counting(size_t n) {
  Bytes data(n);
  for (size_t i = 0; i < n; ++i) data[i] = static_cast<uint8_t>(i);
  return data;
}

// Golden ciphertexts of the bytes 00 01 02 ..., made by an independent coding of the mode over
// another library's Blowfish.
TEST(BlowfishCts, GoldenCiphertexts) {
  const struct {
    const char* what;
    std::string password;
    size_t length;
    const char* cipher;
  } cases[] = {
      {"two full blocks and a tail of 3", "Geheim", 19,
       "DC A8 60 4F 79 4A 8F C7 4F 26 60 18 BA E1 4D DD E1 42 9B"},
      {"tail only; the key is the code-page byte E4, not the UTF-8 bytes", "ä", 5,
       "C9 74 6E 06 1D"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToHex(Encoded(c.password, Counting(c.length))), c.cipher) << c.what;
  }
}

TEST(BlowfishCts, DecodeUndoesEncodeAtEveryTailLength) {
  for (size_t length : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 1000u}) {
    // The length doubles as the seed, so each length has its own data.
    const Bytes plain = RandomBytes(length, static_cast<uint32_t>(length));
    Bytes data = Encoded("pass word", plain);
    // Empty data has nothing to change and would equal its plain text.
    if (length > 0) {
      EXPECT_NE(data, plain) << length;
    }
    TBlowfishCts("pass word").Decode(data.data(), data.size());
    EXPECT_EQ(data, plain) << length;
  }
}

// The feedback runs on between calls; Reset starts the cipher afresh.
TEST(BlowfishCts, FeedbackRunsOnUntilReset) {
  // Two full blocks and no tail, because a tail leaves the feedback as it was. The expected text
  // below is the first 16 bytes of the 19-byte golden case, as a tail does not alter the blocks
  // before it.
  const Bytes plain = Counting(16);
  TBlowfishCts cipher("Geheim");
  Bytes first = plain, second = plain, third = plain;
  cipher.Encode(first.data(), first.size());
  cipher.Encode(second.data(), second.size());
  cipher.Reset();
  cipher.Encode(third.data(), third.size());
  EXPECT_NE(first, second);
  EXPECT_EQ(first, third);
  EXPECT_EQ(ToHex(first), "DC A8 60 4F 79 4A 8F C7 4F 26 60 18 BA E1 4D DD");
}

}  // namespace
}  // namespace objectlist
