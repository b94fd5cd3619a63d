#include "objectlist/packers/lzh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "objectlist/packers/tests/packer_test_data.h"

namespace objectlist {
namespace {

using test_support::Bytes;
using test_support::FromHex;
using test_support::ToHex;

// Runs the coder over byte vectors; counts the source calls. The source delivers at most
// chunk bytes per call, however many the coder asks for.
struct VectorIO {
  Bytes input;
  size_t chunk = SIZE_MAX;
  size_t pos = 0;
  size_t reads = 0;
  Bytes output{};

  TReadProc Reader() {
    return [this](uint8_t* dta, uint16_t n, uint16_t& got) {
      ++reads;
      const size_t count = std::min({size_t{n}, chunk, input.size() - pos});
      std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(pos), count, dta);
      pos += count;
      got = static_cast<uint16_t>(count);
    };
  }
  TWriteProc Writer() {
    return [this](const uint8_t* dta, uint16_t n, uint16_t& put) {
      output.insert(output.end(), dta, dta + n);
      put = n;
    };
  }
};

Bytes LzhPack(const Bytes& input, size_t chunk = SIZE_MAX) {
  VectorIO io{input, chunk};
  TLZH coder;
  int32_t written = -1;
  coder.LZHPack(written, io.Reader(), io.Writer());
  EXPECT_EQ(written, static_cast<int32_t>(input.size()));
  return io.output;
}

Bytes LzhUnpack(const Bytes& coded, int32_t size, bool* ran_out = nullptr,
                size_t chunk = SIZE_MAX) {
  VectorIO io{coded, chunk};
  TLZH coder;
  coder.LZHUnpack(size, io.Reader(), io.Writer());
  if (ran_out) *ran_out = coder.ReadPastEnd();
  return io.output;
}

TEST(Lzh, GoldenBits) {
  // The 9-bit initial code of 61 from the top bit of the first byte, seven 0 bits after it.
  EXPECT_EQ(ToHex(LzhPack({0x61})), "F6 80");
  // An empty input produces no bits.
  EXPECT_TRUE(LzhPack({}).empty());
}

TEST(Lzh, UnpackOfSizeZeroReadsNothing) {
  VectorIO io{FromHex("F6 80")};
  TLZH coder;
  coder.LZHUnpack(0, io.Reader(), io.Writer());
  EXPECT_EQ(io.reads, 0u);
  EXPECT_TRUE(io.output.empty());
  EXPECT_FALSE(coder.ReadPastEnd());
}

// Every size class and kind of content, including inputs long enough for the frequency
// rebuild (the root reaches 0x8000 after about 32768 symbols).
TEST(Lzh, RoundTrip) {
  struct Case {
    const char* what;
    Bytes input;
  } cases[] = {
      {"1 byte", {0x61}},
      {"2 bytes", {0x00, 0xFF}},
      {"leading blanks match the pre-filled window", Bytes(200, ' ')},
      {"60 equal bytes", Bytes(60, 'x')},
      {"61 equal bytes", Bytes(61, 'x')},
      {"random 5000", test_support::RandomBytes(5000, 11)},
      {"text 32767", test_support::TextBytes(32767, 12)},
      {"text 32768", test_support::TextBytes(32768, 13)},
      {"records 32769", test_support::RecordBytes(32769, 14)},
      {"random 50000: rebuild with literals", test_support::RandomBytes(50000, 15)},
      {"text 120000: several rebuilds", test_support::TextBytes(120000, 16)},
      {"zeros 300000: long matches", Bytes(300000, 0)},
  };
  for (const auto& c : cases) {
    const Bytes coded = LzhPack(c.input);
    bool ran_out = true;
    EXPECT_EQ(LzhUnpack(coded, static_cast<int32_t>(c.input.size()), &ran_out), c.input) << c.what;
    EXPECT_FALSE(ran_out) << c.what;
  }
}

// The coder takes its input in blocks: the same bits whatever sizes the source's blocks have,
// and one call of the source per 4096 bytes, not one per byte.
TEST(Lzh, TakesItsInputInBlocksOfAnySize) {
  const Bytes input = test_support::TextBytes(30000, 21);
  const Bytes coded = LzhPack(input);
  for (size_t chunk : {size_t{1}, size_t{7}, size_t{4096}}) {
    EXPECT_EQ(LzhPack(input, chunk), coded) << chunk;
    bool ran_out = true;
    EXPECT_EQ(LzhUnpack(coded, static_cast<int32_t>(input.size()), &ran_out, chunk), input)
        << chunk;
    EXPECT_FALSE(ran_out) << chunk;
  }
  VectorIO io{coded};
  TLZH coder;
  coder.LZHUnpack(static_cast<int32_t>(input.size()), io.Reader(), io.Writer());
  EXPECT_LE(io.reads, coded.size() / 4096 + 2);
}

// Match lengths in Fibonacci proportion build a deep, lopsided code tree (codes of 15 bits)
// through many frequency rebuilds.
TEST(Lzh, SkewedFrequenciesRoundTrip) {
  // Copies of 3 to 12 bytes from the recent window.
  const int fib[] = {1, 1, 2, 3, 5, 8, 13, 21, 34, 55};
  std::vector<int> lengths;
  for (int i = 0; i < 10; ++i) lengths.insert(lengths.end(), fib[9 - i], 3 + i);
  std::mt19937 rng(17);
  Bytes input = test_support::RandomBytes(4096, 17);
  while (input.size() < 300000) {
    const int len = lengths[rng() % lengths.size()];
    const size_t from = input.size() - 4000 + rng() % (4000 - 12);
    for (int k = 0; k < len; ++k) input.push_back(input[from + k]);
  }
  EXPECT_EQ(LzhUnpack(LzhPack(input), static_cast<int32_t>(input.size())), input);
}

// Coded data that ends before the stored size is reached stops short instead of decoding
// zero bits, and says so.
TEST(Lzh, TruncatedStreamStops) {
  const Bytes input = test_support::TextBytes(20000, 18);
  Bytes coded = LzhPack(input);
  coded.resize(coded.size() / 2);
  bool ran_out = false;
  const Bytes out = LzhUnpack(coded, static_cast<int32_t>(input.size()), &ran_out);
  EXPECT_TRUE(ran_out);
  ASSERT_LT(out.size(), input.size());
  EXPECT_TRUE(std::equal(out.begin(), out.end(), input.begin()));

  // A stored size far beyond the data: stops at the end of the bits, not at the size.
  const Bytes small = LzhPack(test_support::TextBytes(100, 19));
  EXPECT_LT(LzhUnpack(small, 1 << 30, &ran_out).size(), 100u * 60);
  EXPECT_TRUE(ran_out);
}

}  // namespace
}  // namespace objectlist
