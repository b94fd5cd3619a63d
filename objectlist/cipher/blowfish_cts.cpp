#include "objectlist/cipher/blowfish_cts.h"

#include <algorithm>

#include "objectlist/cipher/ripemd256.h"
#include "platform/encoding.h"

namespace objectlist {

namespace {

constexpr size_t kBlock = BLOWFISH_BLOCK_SIZE;

}  // namespace

TBlowfishCts::TBlowfishCts(const std::string& Password) {
  const TRipeMD256Digest key = RipeMD256(platform::Utf8ToWin1252(Password));
  // A weak key (one with repeated S-box entries) still ciphers; the stored streams were made
  // with whatever key the password gave, so it is not refused.
  blowfish_set_key(&ctx_, key.size(), key.data());
  vector_.fill(0xFF);
  blowfish_encrypt(&ctx_, kBlock, vector_.data(), vector_.data());
  feedback_ = vector_;
}

void TBlowfishCts::Reset() {
  feedback_ = vector_;
}

void TBlowfishCts::Encode(uint8_t* Data, size_t Count) {
  for (; Count >= kBlock; Data += kBlock, Count -= kBlock) {
    for (size_t i = 0; i < kBlock; ++i) Data[i] ^= feedback_[i];
    blowfish_encrypt(&ctx_, kBlock, Data, Data);
    for (size_t i = 0; i < kBlock; ++i) feedback_[i] ^= Data[i];
  }
  code_tail(Data, Count);
}

void TBlowfishCts::Decode(uint8_t* Data, size_t Count) {
  for (; Count >= kBlock; Data += kBlock, Count -= kBlock) {
    uint8_t cipher[kBlock];
    std::copy_n(Data, kBlock, cipher);
    blowfish_decrypt(&ctx_, kBlock, Data, Data);
    for (size_t i = 0; i < kBlock; ++i) {
      Data[i] ^= feedback_[i];
      feedback_[i] ^= cipher[i];
    }
  }
  code_tail(Data, Count);
}

// The short last block is the same both ways: a key stream from the feedback.
void TBlowfishCts::code_tail(uint8_t* Data, size_t Count) const {
  if (Count == 0) return;
  uint8_t stream[kBlock];
  blowfish_encrypt(&ctx_, kBlock, stream, feedback_.data());
  for (size_t i = 0; i < Count; ++i) Data[i] ^= stream[i];
}

}  // namespace objectlist
