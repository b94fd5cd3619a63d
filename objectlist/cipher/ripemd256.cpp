/*
 * Hashes a byte stream in 64-byte blocks, running two four-register lines over each block and
 * giving a 32-byte digest. Update collects input in the buffer and hands each full block to
 * compress, which folds it into the running state. Finish pads through Update itself, so the last
 * blocks take the same path, then writes out the state and resets the object. The free functions
 * do all of this for a message held in one piece.
 */
#include "objectlist/cipher/ripemd256.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/byte_reader.h"

namespace objectlist {

namespace {

// The first four words start the left line and the last four the right, so the lines differ from
// the first step.
constexpr std::array<uint32_t, 8> kInitialState = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476,
                                                   0x76543210, 0xFEDCBA98, 0x89ABCDEF, 0x01234567};

// Message word, rotation and constant per step; the left line first, then the right one.
constexpr uint8_t kWordLeft[64] = {0, 1,  2,  3,  4,  5,  6,  7, 8,  9, 10, 11, 12, 13, 14, 15,  //
                                   7, 4,  13, 1,  10, 6,  15, 3, 12, 0, 9,  5,  2,  14, 11, 8,   //
                                   3, 10, 14, 4,  9,  15, 8,  1, 2,  7, 0,  6,  13, 11, 5,  12,  //
                                   1, 9,  11, 10, 0,  8,  12, 4, 13, 3, 7,  15, 14, 5,  6,  2};
// Each row of 16 in both word tables names every message word exactly once, so a round uses the
// whole block in each line.
constexpr uint8_t kWordRight[64] = {5,  14, 7, 0, 9, 2,  11, 4,  13, 6,  15, 8,  1,  10, 3,  12,  //
                                    6,  11, 3, 7, 0, 13, 5,  10, 14, 15, 8,  12, 4,  9,  1,  2,   //
                                    15, 5,  1, 3, 7, 14, 6,  9,  11, 8,  12, 2,  10, 0,  4,  13,  //
                                    8,  6,  4, 1, 3, 11, 15, 0,  5,  12, 2,  13, 9,  7,  10, 14};
constexpr uint8_t kShiftLeft[64] = {
    11, 14, 15, 12, 5,  8,  7,  9,  11, 13, 14, 15, 6,  7,  9,  8,   //
    7,  6,  8,  13, 11, 9,  7,  15, 7,  12, 15, 9,  11, 7,  13, 12,  //
    11, 13, 6,  7,  14, 9,  13, 15, 14, 8,  13, 6,  5,  12, 7,  5,   //
    11, 12, 14, 15, 14, 15, 9,  8,  9,  14, 5,  6,  8,  6,  5,  12};
constexpr uint8_t kShiftRight[64] = {
    8,  9,  9,  11, 13, 15, 15, 5,  7,  7,  8,  11, 14, 14, 12, 6,   //
    9,  13, 15, 7,  12, 8,  9,  11, 7,  7,  12, 7,  6,  15, 13, 11,  //
    9,  7,  15, 11, 8,  6,  6,  14, 12, 13, 5,  14, 13, 13, 7,  5,   //
    15, 5,  8,  11, 14, 14, 6,  14, 6,  9,  12, 9,  12, 5,  15, 8};
constexpr uint32_t kConstLeft[4] = {0x00000000, 0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC};
constexpr uint32_t kConstRight[4] = {0x50A28BE6, 0x5C4DD124, 0x6D703EF3, 0x00000000};

// n must lie in 1 to 31, since a 32-bit shift by 32 is undefined; the shift tables hold 5 to 15.
constexpr uint32_t rol(uint32_t x, int n) {
  return (x << n) | (x >> (32 - n));
}

// The four Boolean functions; the left line uses them in the order 0..3, the right 3..0.
uint32_t boolean_function(int round, uint32_t x, uint32_t y, uint32_t z) {
  switch (round) {
    case 0:
      return x ^ y ^ z;
    case 1:
      return (x & y) | (~x & z);
    case 2:
      return (x | ~y) ^ z;
    default:
      return (x & z) | (y & ~z);
  }
}

}  // namespace

TRipeMD256::TRipeMD256() : state_(kInitialState) {}

// Block must point at 64 readable bytes.
void TRipeMD256::compress(const uint8_t* Block) {
  uint32_t x[16];
  platform::ByteReader words(std::span<const uint8_t>(Block, 64));
  for (uint32_t& word : x) word = words.read_u32();

  // left[0..3] = A, B, C, D of the left line; right[0..3] the same of the right line.
  uint32_t left[4] = {state_[0], state_[1], state_[2], state_[3]};
  uint32_t right[4] = {state_[4], state_[5], state_[6], state_[7]};
  for (int round = 0; round < 4; ++round) {
    for (int step = 16 * round; step < 16 * round + 16; ++step) {
      const uint32_t t = rol(left[0] + boolean_function(round, left[1], left[2], left[3]) +
                                 x[kWordLeft[step]] + kConstLeft[round],
                             kShiftLeft[step]);
      // The order matters: each register is copied onward before it is overwritten, so (A, B, C,
      // D) becomes (D, t, B, C).
      left[0] = left[3], left[3] = left[2], left[2] = left[1], left[1] = t;
      // The right line runs the functions backwards, so round 0 uses function 3 and round 3 the
      // plain exclusive or.
      const uint32_t u = rol(right[0] + boolean_function(3 - round, right[1], right[2], right[3]) +
                                 x[kWordRight[step]] + kConstRight[round],
                             kShiftRight[step]);
      right[0] = right[3], right[3] = right[2], right[2] = right[1], right[1] = u;
    }
    // The two lines trade one register after every round: A after the first, D after the last.
    std::swap(left[round], right[round]);
  }
  // Each line is added to its own half of the state; only the register swaps mix the halves.
  for (int i = 0; i < 4; ++i) {
    state_[i] += left[i];
    state_[4 + i] += right[i];
  }
}

// On return fewer than 64 bytes are waiting. With 60 buffered and 10 given, 4 complete the block,
// which is compressed, and 6 stay for the next call. A Count of 0 never touches Data.
void TRipeMD256::Update(const uint8_t* Data, size_t Count) {
  total_ += Count;
  while (Count > 0) {
    const size_t take = std::min(Count, buffer_.size() - buffered_);
    std::copy_n(Data, take, buffer_.begin() + static_cast<std::ptrdiff_t>(buffered_));
    buffered_ += take;
    Data += take;
    Count -= take;
    if (buffered_ == buffer_.size()) {
      compress(buffer_.data());
      buffered_ = 0;
    }
  }
}

TRipeMD256Digest TRipeMD256::Finish() {
  // Taken before the padding, because Update also counts the padding bytes in total_.
  const uint64_t bit_count = total_ * 8;
  const uint8_t one = 0x80;
  Update(&one, 1);
  // Zeros run up to offset 56, leaving 8 bytes for the length. A 55-byte message reaches 56 with
  // the 0x80 alone; a 56-byte one stands at 57, fills that block and needs another.
  const uint8_t zero = 0;
  while (buffered_ != 56) Update(&zero, 1);
  // These 8 bytes complete the block, so Update compresses it and state_ is final before it is
  // read below.
  const std::array<uint8_t, 8> length = platform::ToLittleEndian(bit_count);
  Update(length.data(), length.size());

  TRipeMD256Digest digest;
  auto out = digest.begin();
  for (const uint32_t word : state_)
    out = std::ranges::copy(platform::ToLittleEndian(word), out).out;
  *this = TRipeMD256();
  return digest;
}

TRipeMD256Digest RipeMD256(const uint8_t* Data, size_t Count) {
  TRipeMD256 hash;
  hash.Update(Data, Count);
  return hash.Finish();
}

TRipeMD256Digest RipeMD256(std::string_view Bytes) {
  return RipeMD256(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
}

}  // namespace objectlist
