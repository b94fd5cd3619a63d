/*
 * Converts credential text to hexadecimal and back through a byte-wise stream cipher. For each
 * byte, NextKeyWord runs eight Rounds over the current key to get a 16-bit word, whose two halves
 * are XORed into the byte. FeedBack then mixes the plain byte into the key, so each result depends
 * on the bytes before it. Bytes therefore have to be processed in order, with a new Pc1Cipher for
 * each text.
 */
#include "update_client/credential_cipher.h"

#include "platform/encoding.h"

namespace update_client {

namespace {

// The two multipliers of the keystream.
constexpr uint16_t kMultiplierA = 0x4E35;  // 20021
constexpr uint16_t kMultiplierB = 0x015A;  // 346

uint16_t Multiply(uint16_t a, uint16_t b) {
  // Without the cast both operands would be promoted to int, and 0xFFFF * 0xFFFF would overflow
  // it. Only the low 16 bits are kept.
  return static_cast<uint16_t>(static_cast<uint32_t>(a) * b);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

Pc1Cipher::Pc1Cipher(std::string_view Key) {
  key_.fill(' ');
  for (size_t k = 0; k < key_.size() && k < Key.size(); ++k) {
    key_[k] = static_cast<uint8_t>(Key[k]);
  }
}

// One step of the keystream generator over word i_: a 16 x 16-bit multiplication carried out
// in 16-bit halves, whose high and low words become x1a2_ and x1a0_[i_].
uint16_t Pc1Cipher::Round() {
  uint16_t dx = static_cast<uint16_t>(x1a2_ + i_);
  uint16_t ax = x1a0_[i_];
  uint16_t cx = kMultiplierB;
  uint16_t bx = kMultiplierA;

  // With x the old x1a0_[i_] and arithmetic modulo 65536, the swaps amount to this: x1a2_ becomes
  // (x1a2_ + i_) * 20021 + x * 346 + si_, x1a0_[i_] becomes x * 20021 + 1, and si_ becomes x *
  // 346. From x = 1 and zeros elsewhere they become 346, 20022 and 346, and the result is 0x4E36 ^
  // 0x015A = 0x4F6C.
  std::swap(ax, si_);
  std::swap(ax, dx);
  if (ax != 0) ax = Multiply(ax, bx);
  std::swap(ax, cx);
  if (ax != 0) {
    ax = Multiply(ax, si_);
    cx = static_cast<uint16_t>(ax + cx);
  }
  std::swap(ax, si_);
  ax = Multiply(ax, bx);
  dx = static_cast<uint16_t>(cx + dx);
  ax = static_cast<uint16_t>(ax + 1);

  x1a2_ = dx;
  x1a0_[i_] = ax;
  ++i_;
  return static_cast<uint16_t>(ax ^ dx);
}

// Eight rounds over the key's words, each chained to the word before.
uint16_t Pc1Cipher::NextKeyWord() {
  uint16_t word = 0;
  for (size_t k = 0; k < x1a0_.size(); ++k) {
    const auto key_word = static_cast<uint16_t>(key_[2 * k] << 8 | key_[2 * k + 1]);
    // x1a0_[k - 1] has already been changed by its Round, so filling all words before the rounds
    // would give another keystream.
    x1a0_[k] = k == 0 ? key_word : static_cast<uint16_t>(x1a0_[k - 1] ^ key_word);
    word ^= Round();
  }
  // Round advanced i_ to 8, one past the last word. x1a2_ and si_ are not reset and carry over to
  // the next byte.
  i_ = 0;
  return word;
}

void Pc1Cipher::FeedBack(uint8_t Plain) {
  for (uint8_t& key_byte : key_) key_byte ^= Plain;
}

uint8_t Pc1Cipher::Encipher(uint8_t Plain) {
  const uint16_t word = NextKeyWord();
  FeedBack(Plain);
  return static_cast<uint8_t>(Plain ^ (word >> 8) ^ (word & 0xFF));
}

uint8_t Pc1Cipher::Decipher(uint8_t Cipher) {
  const uint16_t word = NextKeyWord();
  // A key word of 0x4F6C contributes 0x4F ^ 0x6C = 0x23, so 0x62 deciphers to 0x41. The plain byte
  // is fed back, not the cipher byte, to keep the key equal to the one Encipher had.
  const auto plain = static_cast<uint8_t>(Cipher ^ (word >> 8) ^ (word & 0xFF));
  FeedBack(plain);
  return plain;
}

std::string EncodeCredential(const std::string& Text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  Pc1Cipher cipher(kCredentialKey);
  std::string encoded;
  for (char c : platform::Utf8ToWin1252(Text)) {
    const uint8_t byte = cipher.Encipher(static_cast<uint8_t>(c));
    encoded += kDigits[byte >> 4];
    encoded += kDigits[byte & 0x0F];
  }
  return encoded;
}

std::string DecodeCredential(const std::string& Encoded) {
  Pc1Cipher cipher(kCredentialKey);
  std::string bytes;
  for (size_t k = 0; k + 1 < Encoded.size(); k += 2) {
    const int high = HexDigit(Encoded[k]);
    const int low = HexDigit(Encoded[k + 1]);
    // A pair that counts as 0 still passes through the cipher, so each pair yields one byte.
    const auto value = static_cast<uint8_t>(high < 0 || low < 0 ? 0 : high * 16 + low);
    bytes += static_cast<char>(cipher.Decipher(value));
  }
  return platform::Win1252ToUtf8(bytes);
}

}  // namespace update_client
