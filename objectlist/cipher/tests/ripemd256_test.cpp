/*
 * Checks the digest against known vectors, then checks that the way input is split has no effect
 * and that a hash object can be used again. The one-call function serves as the reference for the
 * incremental class, so the vectors anchor both.
 */
#include "objectlist/cipher/ripemd256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace objectlist {
namespace {

// Gives lower-case digits without spaces, the form of the expected strings; the buffer holds two
// digits and the terminating null.
std::string Hex(const TRipeMD256Digest& digest) {
  std::string text;
  char two[3];
  for (uint8_t b : digest) {
    std::snprintf(two, sizeof two, "%02x", b);
    text += two;
  }
  return text;
}

// The published test vectors of the algorithm's authors.
TEST(RipeMD256, PublishedVectors) {
  const struct {
    std::string input;
    const char* digest;
  } cases[] = {
      {"", "02ba4c4e5f8ecd1877fc52d64d30e37a2d9774fb1e5d026380ae0168e3c5522d"},
      {"a", "f9333e45d857f5d90a91bab70a1eba0cfb1be4b0783c9acfcd883a9134692925"},
      {"abc", "afbd6e228b9d8cbbcef5ca2d03e6dba10ac0bc7dcbe4680e1e42d2e975459b65"},
      {"message digest", "87e971759a1ce47a514d5c914c392c9018c7c46bc14465554afcdf54a5070c0e"},
      {"abcdefghijklmnopqrstuvwxyz",
       "649d3034751ea216776bf9a18acc81bc7896118a5197968782dd1fd97d8d5133"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "3843045583aac6c8c8d9128573e7a9809afb2a0f34ccc36ea9e72f16f6368e3f"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "5740a408ac16b720b84424ae931cbb1fe363d1d0bf4017f1a89f7ea6de77a0b8"},
      {[] {
         // 80 characters, so the message runs past one 64-byte block.
         std::string s;
         for (int i = 0; i < 8; ++i) s += "1234567890";
         return s;
       }(),
       "06fdcc7a409548aaf91368c06a6275b553e3f099bf0ea4edfd6778df89a890dd"},
      {std::string(1000000, 'a'),
       "ac953744e10e31514c150d4d8d7b677342e33399788296e43ae4850ce4f97978"},
  };
  for (const auto& c : cases) {
    // Only the start of the input is shown, as one case is a million characters long.
    EXPECT_EQ(Hex(RipeMD256(c.input)), c.digest) << c.input.substr(0, 20);
  }
}

// Feeding in pieces that straddle the 64-byte blocks and the padding boundary (55/56 bytes)
// gives the digest of the whole.
TEST(RipeMD256, PiecewiseEqualsWhole) {
  std::string text;
  // The pattern repeats every 53 characters, out of step with the 64-byte block, so a block that
  // is dropped or mixed up shows in the digest.
  for (int i = 0; i < 300; ++i) text += static_cast<char>('A' + i % 53);
  // The padded sizes change here: 55 bytes fit one block and 56 need two; 119 fit two and 120 need
  // three.
  for (size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 300u}) {
    const std::string whole = text.substr(0, length);
    // Pieces of 1 and 7 fill the buffer slowly, 63 leaves one byte to be split off the next piece,
    // and 64 passes whole blocks.
    for (size_t piece : {1u, 7u, 63u, 64u}) {
      TRipeMD256 hash;
      for (size_t at = 0; at < whole.size(); at += piece) {
        const std::string part = whole.substr(at, piece);
        hash.Update(reinterpret_cast<const uint8_t*>(part.data()), part.size());
      }
      EXPECT_EQ(hash.Finish(), RipeMD256(whole)) << length << " in pieces of " << piece;
    }
  }
  TRipeMD256 reused;
  reused.Update(reinterpret_cast<const uint8_t*>("xyz"), 3);
  reused.Finish();
  // No Update comes between the two calls, so bytes, count or state left from "xyz" would spoil
  // the empty message's digest.
  EXPECT_EQ(Hex(reused.Finish()), Hex(RipeMD256(""))) << "Finish starts over";
}

}  // namespace
}  // namespace objectlist
