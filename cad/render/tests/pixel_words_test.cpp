#include "cad/render/pixel_words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace cad {
namespace {

// Pixel i of a row: red i, green 100 + i, blue 200 - i, alpha 7 * i (never opaque but for 0).
std::vector<uint8_t> rgba_row(int32_t Count, uint8_t Shift) {
  std::vector<uint8_t> row;
  for (int32_t i = 0; i < Count; ++i) {
    const auto v = static_cast<uint8_t>(i + Shift);
    row.insert(row.end(), {v, static_cast<uint8_t>(100 + v), static_cast<uint8_t>(200 - v),
                           static_cast<uint8_t>(7 * v)});
  }
  return row;
}

std::vector<uint32_t> words_of(const std::vector<uint8_t>& Row) {
  std::vector<uint32_t> words(Row.size() / 4);
  if (!Row.empty()) std::memcpy(words.data(), Row.data(), Row.size());
  return words;
}

// What a row of rgba_row should become: opaque, red, green, blue from the high byte down.
std::vector<uint32_t> expected_words(int32_t Count, uint8_t Shift) {
  std::vector<uint32_t> words;
  for (int32_t i = 0; i < Count; ++i) {
    const auto v = static_cast<uint32_t>(static_cast<uint8_t>(i + Shift));
    const uint32_t green = static_cast<uint8_t>(100 + v);
    const uint32_t blue = static_cast<uint8_t>(200 - v);
    words.push_back(0xff000000U | v << 16 | green << 8 | blue);
  }
  return words;
}

// Counts below, at and beyond the pixels turned at once, with a rest.
constexpr int32_t kCounts[] = {0, 1, 3, 4, 5, 8, 11, 725};

TEST(PixelWordsTest, RgbaBecomesOpaqueWordsOfRedGreenBlueWhateverTheCount) {
  for (const int32_t count : kCounts) {
    std::vector<uint8_t> row = rgba_row(count, 3);
    RgbaToWords(row.data(), count);
    EXPECT_EQ(words_of(row), expected_words(count, 3)) << count << " pixels";
  }
}

TEST(PixelWordsTest, SwappedRowsChangePlacesAndBothBecomeWords) {
  for (const int32_t count : kCounts) {
    std::vector<uint8_t> top = rgba_row(count, 3);
    std::vector<uint8_t> bottom = rgba_row(count, 50);
    // One pixel more behind each row stays as it is.
    top.insert(top.end(), {1, 2, 3, 4});
    bottom.insert(bottom.end(), {5, 6, 7, 8});
    SwapRowsAsWords(top.data(), bottom.data(), count);
    std::vector<uint32_t> want_top = expected_words(count, 50);
    std::vector<uint32_t> want_bottom = expected_words(count, 3);
    want_top.push_back(words_of({1, 2, 3, 4})[0]);
    want_bottom.push_back(words_of({5, 6, 7, 8})[0]);
    EXPECT_EQ(words_of(top), want_top) << count << " pixels";
    EXPECT_EQ(words_of(bottom), want_bottom) << count << " pixels";
  }
}

}  // namespace
}  // namespace cad
