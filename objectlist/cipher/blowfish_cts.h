#pragma once
// The Blowfish cipher that enciphers object-list streams when a password is given. The key is
// the RIPEMD-256 digest of the password's 8-bit code-page bytes; the vector is the encryption
// of eight 0xFF bytes. Each full 8-byte block is coded as C = E(P xor F), then F := F xor C
// (F starting at the vector); a last block of n < 8 bytes as C = P xor the first n bytes of
// E(F). The feedback F runs on from one call to the next until Reset.

#include <nettle/blowfish.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace objectlist {

class TBlowfishCts {
 public:
  // Password is UTF-8 text; it is keyed in the 8-bit code page, as it was stored.
  explicit TBlowfishCts(const std::string& Password);

  void Encode(uint8_t* Data, size_t Count);
  void Decode(uint8_t* Data, size_t Count);
  // Puts the feedback back to the vector, so that the next call starts as a fresh cipher.
  void Reset();

 private:
  void code_tail(uint8_t* Data, size_t Count) const;

  blowfish_ctx ctx_{};
  std::array<uint8_t, BLOWFISH_BLOCK_SIZE> vector_{};
  std::array<uint8_t, BLOWFISH_BLOCK_SIZE> feedback_{};
};

}  // namespace objectlist
