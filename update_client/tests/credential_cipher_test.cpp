#include "update_client/credential_cipher.h"

#include <gtest/gtest.h>

#include <string>

namespace update_client {
namespace {

// One byte enciphered with an all-zero key, worked through the eight keystream rounds.
// Each round k: dx = x1a2 + k, ax = x1a0[k]; (ax, si) swapped; hi:lo of the product as below.
//   k  x1a0[k] after  x1a2 after  res = x1a0 ^ x1a2
//   0  1              0           1
//   1  20022          20367       441     (1 * 20021 + 1; 346 * 1 + 20021 = 20367)
//   2  42287          23899       63604   (20022 * 20021 mod 65536 = 42286, + 1;
//                                          20369 * 20021 mod 65536 = 42757,
//                                          346 * 20022 mod 65536 = 46332,
//                                          46332 + 42757 - 65536 + 346 = 23899)
//   3  33980          61176       27204
//   4  49901          59850       11047
//   5  37138          21573       50519
//   6  33979          54317       20630
//   7  29880          15830       18798
// Their xor is 0x6400; 0x64 ^ 0x00 = 0x64; 'A' (0x41) ^ 0x64 = 0x25. The key then becomes
// sixteen bytes 0x41, and 'B' enciphers to 0x04.
TEST(Pc1CipherTest, KnownVectorWithZeroKey) {
  const std::string zero_key(16, '\0');
  Pc1Cipher encoder(zero_key);
  EXPECT_EQ(encoder.Encipher(0x41), 0x25);
  EXPECT_EQ(encoder.Encipher(0x42), 0x04);

  Pc1Cipher decoder(zero_key);
  EXPECT_EQ(decoder.Decipher(0x25), 0x41);
  EXPECT_EQ(decoder.Decipher(0x04), 0x42);
}

TEST(Pc1CipherTest, ShortKeyIsPaddedWithBlanks) {
  Pc1Cipher short_key("abc");
  Pc1Cipher padded("abc             ");
  for (uint8_t plain : {0x78, 0x00, 0xFF}) {
    EXPECT_EQ(short_key.Encipher(plain), padded.Encipher(plain));
  }
}

struct CredentialCase {
  const char* clear;
  const char* encoded;
};

// Enciphered with kCredentialKey; the first keystream byte is 0x41 ^ 0x36 = 0x77.
const CredentialCase kCredentials[] = {
    {"", ""},
    {"A", "36"},
    {"secret", "04F69F6BDE2D"},
    // Windows-1252 bytes 47 72 FC DF 65.
    {"Grüße", "3044B17E75"},
    {"proxy.example:8080", "0707C4F09E65273B48DB16731E971687A7C6"},
};

TEST(CredentialTest, EncodesAndDecodesKnownTexts) {
  for (const CredentialCase& c : kCredentials) {
    EXPECT_EQ(EncodeCredential(c.clear), c.encoded) << c.clear;
    EXPECT_EQ(DecodeCredential(c.encoded), c.clear) << c.encoded;
  }
}

TEST(CredentialTest, EveryFieldStartsFromTheKey) {
  // Encoding twice gives the same text: no state is carried from one field to the next.
  EXPECT_EQ(EncodeCredential("secret"), EncodeCredential("secret"));
  EXPECT_EQ(DecodeCredential("36"), "A");
  EXPECT_EQ(DecodeCredential("36"), "A");
}

TEST(CredentialTest, DecodesOddAndForeignText) {
  const CredentialCase cases[] = {
      {"A", "363"},                // an odd last character is ignored
      {"", "3"},                   // one character yields nothing
      {"secret", "04f69f6bde2d"},  // lower-case digits
      {"w", "ZZ"},                 // not hexadecimal: 0, deciphered to 0x77
      {"w", "00"},
  };
  for (const CredentialCase& c : cases) {
    EXPECT_EQ(DecodeCredential(c.encoded), c.clear) << c.encoded;
  }
}

TEST(CredentialTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(DecodeCredential(EncodeCredential("a€b✓")), "a€b?");
}

}  // namespace
}  // namespace update_client
