#pragma once
// The encoding of the stored proxy credentials: the PC1 byte cipher with a 128-bit key, written
// as upper-case hexadecimal. The key is the same in the client and in the update service.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace update_client {

// The 16 ASCII characters of the credential key.
inline constexpr std::string_view kCredentialKey = "Brimlow-Upd4te#K";

// The published PC1 cipher with a 128-bit key: a key-dependent keystream, with each plain
// byte fed back into the key. One object enciphers (or deciphers) one byte sequence in order.
class Pc1Cipher {
 public:
  // Each character of the key yields one key byte; a key shorter than 16 is padded with
  // blanks, a longer one is cut.
  explicit Pc1Cipher(std::string_view Key);

  uint8_t Encipher(uint8_t Plain);
  uint8_t Decipher(uint8_t Cipher);

 private:
  uint16_t NextKeyWord();
  uint16_t Round();
  void FeedBack(uint8_t Plain);

  std::array<uint8_t, 16> key_{};
  std::array<uint16_t, 8> x1a0_{};
  uint16_t x1a2_ = 0;
  uint16_t si_ = 0;
  uint16_t i_ = 0;
};

// The text in the Windows-1252 code page, enciphered from the key's initial state, each byte
// as two upper-case hexadecimal digits. The empty text yields the empty text.
std::string EncodeCredential(const std::string& Text);
// Pairs of characters from the start while a pair starts before the last character (an odd
// last character is ignored); a pair that is not hexadecimal counts as 0. The bytes are
// deciphered from the key's initial state and read in the Windows-1252 code page.
std::string DecodeCredential(const std::string& Encoded);

}  // namespace update_client
