#include "cad/render/pixel_words.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace cad {

namespace {

// Four pixels at once; the compiler keeps them in one vector register.
using Words = uint32_t __attribute__((vector_size(16)));
constexpr int32_t kWordsAtOnce = 4;

// The word 0xffRRGGBB of a pixel whose bytes were read as one word of this byte order.
template <typename Word>
Word opaque_word(Word rgba) {
  if constexpr (std::endian::native == std::endian::little) {
    // Read: 0xAABBGGRR.
    return (rgba & 0x0000ff00U) | ((rgba & 0xffU) << 16) | ((rgba >> 16) & 0xffU) | 0xff000000U;
  } else {
    // Read: 0xRRGGBBAA.
    return (rgba >> 8) | 0xff000000U;
  }
}

template <typename Word>
Word load(const uint8_t* From) {
  Word w;
  std::memcpy(&w, From, sizeof w);
  return w;
}

template <typename Word>
void store(uint8_t* To, Word W) {
  std::memcpy(To, &W, sizeof W);
}

}  // namespace

void RgbaToWords(uint8_t* Row, int32_t Count) {
  int32_t i = 0;
  for (; i + kWordsAtOnce <= Count; i += kWordsAtOnce) {
    uint8_t* at = Row + static_cast<std::ptrdiff_t>(i) * 4;
    store(at, opaque_word(load<Words>(at)));
  }
  for (; i < Count; ++i) {
    uint8_t* at = Row + static_cast<std::ptrdiff_t>(i) * 4;
    store(at, opaque_word(load<uint32_t>(at)));
  }
}

void SwapRowsAsWords(uint8_t* A, uint8_t* B, int32_t Count) {
  int32_t i = 0;
  for (; i + kWordsAtOnce <= Count; i += kWordsAtOnce) {
    uint8_t* a = A + static_cast<std::ptrdiff_t>(i) * 4;
    uint8_t* b = B + static_cast<std::ptrdiff_t>(i) * 4;
    const Words from_a = load<Words>(a);
    store(a, opaque_word(load<Words>(b)));
    store(b, opaque_word(from_a));
  }
  for (; i < Count; ++i) {
    uint8_t* a = A + static_cast<std::ptrdiff_t>(i) * 4;
    uint8_t* b = B + static_cast<std::ptrdiff_t>(i) * 4;
    const uint32_t from_a = load<uint32_t>(a);
    store(a, opaque_word(load<uint32_t>(b)));
    store(b, opaque_word(from_a));
  }
}

}  // namespace cad
