#pragma once
// RIPEMD-256: the 32-byte digest that turns a password into the cipher key of enciphered
// object-list streams. Incremental, so that large inputs need not be held in one piece.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace objectlist {

using TRipeMD256Digest = std::array<uint8_t, 32>;

class TRipeMD256 {
 public:
  TRipeMD256();

  void Update(const uint8_t* Data, size_t Count);
  // Pads, answers the digest and starts over for the next message.
  TRipeMD256Digest Finish();

 private:
  void compress(const uint8_t* Block);

  std::array<uint32_t, 8> state_;
  std::array<uint8_t, 64> buffer_{};
  size_t buffered_ = 0;
  uint64_t total_ = 0;  // bytes hashed so far
};

TRipeMD256Digest RipeMD256(const uint8_t* Data, size_t Count);
TRipeMD256Digest RipeMD256(std::string_view Bytes);

}  // namespace objectlist
