/*
 * Runs the LZRW1/KH block coder in both directions: chunks go through Compression, and the blocks
 * are compared with fixed hex strings or decoded back to the chunk. Code and Decode wrap one coder
 * call each in fresh heap buffers and cut the result to the count the coder returns. Hand-made
 * faulty blocks must end in ELzrw1KHCompressor, and DecodeLzrw1khBlock is also run on areas sized
 * to the byte. The cases of a test share one coder, so nothing left over from one chunk may show
 * in the next.
 */
#include "objectlist/packers/lzrw1kh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "objectlist/packers/tests/packer_test_data.h"

namespace objectlist {
namespace {

using test_support::Bytes;
using test_support::FromHex;
using test_support::ToHex;

// The chunk must fit the BufferArray, since the copy has no bound of its own; the tests pass at
// most 32768 bytes. The returned count includes the flag byte, so an empty chunk still gives one
// byte.
Bytes Code(TLZR& coder, const Bytes& chunk) {
  auto src = std::make_unique<BufferArray>();
  auto dst = std::make_unique<BufferArray>();
  std::copy(chunk.begin(), chunk.end(), src->begin());
  const BufferSize n = coder.Compression(*src, *dst, static_cast<BufferSize>(chunk.size()));
  return Bytes(dst->begin(), dst->begin() + n);
}

Bytes Decode(TLZR& coder, const Bytes& block) {
  auto src = std::make_unique<BufferArray>();
  auto dst = std::make_unique<BufferArray>();
  // The copy is clamped to the buffer, but the block's true length still goes to the coder, which
  // has to judge it.
  std::copy(block.begin(), block.begin() + std::min(block.size(), src->size()), src->begin());
  const BufferSize n = coder.Decompression(*src, *dst, static_cast<uint32_t>(block.size()));
  return Bytes(dst->begin(), dst->begin() + n);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The block of 32768 zero bytes.
const Bytes kZeroChunkBlock = FromHex(
    "40 FF 40 00 0F EF 00 00 0F EF 00 00 0F EF 00 00 0F EF 00 00 0F EF 00 00 0F EF 00 "
    "00 0F EF 00 00 0F EF 00 00 00 14");

// In each item 0FEF is the run length less 16: 4079 + 16 = 4095 bytes of 41. Eight such runs make
// 32760 bytes and still fit a chunk; the ninth brings the output to 36855.
Bytes NineRuns() {
  Bytes out;
  for (int i = 0; i < 9; ++i) out = Concat({out, FromHex("00 0F EF 41")});
  return out;
}

// Blocks the coder must produce byte for byte: flag, control words, items.
TEST(Lzrw1KH, GoldenBlocks) {
  // Control words are read from the top bit down, 0 for a literal and 1 for a copy item. In 40 40
  // 00 41 00 1B the word 4000 announces the literal 41, then a copy with the 12-bit offset 001 and
  // the low nibble B, length 11 + 3 = 14. Offset 0 marks a run: 00 00 54 41 repeats 41 for 84 + 16
  // = 100 bytes.
  struct Case {
    const char* what;
    Bytes chunk;
    const char* block;
  } cases[] = {
      {"empty chunk is stored", {}, "80"},
      {"one byte is stored", {0x41}, "80 41"},
      {"three bytes are stored", {0x41, 0x42, 0x43}, "80 41 42 43"},
      {"literal and match of offset 1, length 14", Bytes(15, 0x41), "40 40 00 41 00 1B"},
      {"run of 16", Bytes(16, 0x41), "40 80 00 00 00 00 41"},
      {"run of 100", Bytes(100, 0x41), "40 80 00 00 00 54 41"},
      {"three literals and a match of offset 3, length 15",
       Concat({FromHex("61 62 63 61 62 63 61 62 63"), FromHex("61 62 63 61 62 63 61 62 63")}),
       "40 10 00 61 62 63 00 3C"},
      {"coded form exactly as long as the chunk stays coded", FromHex("61 62 63 61 62 63 61 62"),
       "40 10 00 61 62 63 00 32"},
      {"coded form one byte longer than the chunk is stored", FromHex("61 62 63 61 62 63 61"),
       "80 61 62 63 61 62 63 61"},
      {"32768 zeros: eight runs of 4095, a literal and a match of length 7", Bytes(32768, 0),
       nullptr},
  };
  TLZR coder;
  for (const auto& c : cases) {
    const Bytes block = Code(coder, c.chunk);
    // A null block stands for kZeroChunkBlock. Its control word FF40 gives eight runs, 8 * 4095 =
    // 32760 bytes, then one literal and a match of 4 + 3 = 7, together 32768.
    EXPECT_EQ(ToHex(block), c.block ? c.block : ToHex(kZeroChunkBlock)) << c.what;
    EXPECT_EQ(Decode(coder, block), c.chunk) << c.what;
  }
}

// Every chunk size class and kind of content decodes back exactly.
TEST(Lzrw1KH, RoundTrip) {
  struct Case {
    const char* what;
    Bytes chunk;
  } cases[] = {
      {"1 byte", {7}},
      {"2 bytes", {7, 7}},
      {"17 equal bytes", Bytes(17, 0x20)},
      {"4096 equal bytes (run longer than 4095)", Bytes(4096, 0x55)},
      {"random 1000", test_support::RandomBytes(1000, 1)},
      {"random full chunk", test_support::RandomBytes(32768, 2)},
      {"text 32767", test_support::TextBytes(32767, 3)},
      {"text full chunk", test_support::TextBytes(32768, 4)},
      {"records full chunk", test_support::RecordBytes(32768, 5)},
      {"mixed runs and text",
       Concat({Bytes(300, 0), test_support::TextBytes(5000, 6), Bytes(20, 0xFF),
               test_support::RandomBytes(100, 7), test_support::TextBytes(3000, 8)})},
  };
  TLZR coder;
  for (const auto& c : cases) {
    const Bytes block = Code(coder, c.chunk);
    // Storing bounds the growth at the one flag byte, whatever the content.
    ASSERT_LE(block.size(), c.chunk.size() + 1) << c.what;
    EXPECT_EQ(Decode(coder, block), c.chunk) << c.what;
  }
}

// A chunk that would grow is stored; coding never depends on bytes past the chunk.
TEST(Lzrw1KH, StoresIncompressibleChunksAndIgnoresStaleBytes) {
  TLZR coder;
  const Bytes random = test_support::RandomBytes(32768, 9);
  const Bytes block = Code(coder, random);
  ASSERT_EQ(block.size(), 32769u);
  EXPECT_EQ(block[0], 0x80);
  EXPECT_TRUE(std::equal(random.begin(), random.end(), block.begin() + 1));

  auto src = std::make_unique<BufferArray>();
  auto dst = std::make_unique<BufferArray>();
  const Bytes text = test_support::TextBytes(1000, 10);
  std::copy(text.begin(), text.end(), src->begin());
  // Only the length argument tells the coder where the chunk ends. A search running past byte 1000
  // would meet AB here but the value-initialised rest of the buffer in Code, and the two blocks
  // could differ.
  std::fill(src->begin() + 1000, src->end(), 0xAB);
  const BufferSize n = coder.Compression(*src, *dst, 1000);
  EXPECT_EQ(Bytes(dst->begin(), dst->begin() + n), Code(coder, text));
}

// Corrupt blocks stop with the coder's error instead of reading or writing outside the areas.
TEST(Lzrw1KH, CorruptBlocksAreRefused) {
  // The offsets are chosen against the output so far: 00 2B asks for offset 2 when one byte is
  // out, 06 40 for offset 100 after 16 literals. Behind kZeroChunkBlock the next control bit is 0,
  // so the added 41 would be a literal at output byte 32769.
  struct Case {
    const char* what;
    Bytes block;
  } cases[] = {
      {"coded flag but no control word", FromHex("40 00")},
      {"copy item cut after one byte", FromHex("40 80 00 00")},
      {"run item cut after three bytes", FromHex("40 80 00 00 00 00")},
      {"match as the first item: nothing to copy from", FromHex("40 80 00 00 10")},
      {"match offset beyond the output", FromHex("40 40 00 41 00 2B")},
      {"nine runs of 4095", Concat({FromHex("40 FF 80"), NineRuns()})},
      {"control word without item",
       Concat({FromHex("40 00 00"), Bytes(16, 0x41), FromHex("00 00")})},
      {"literal after a full chunk", Concat({kZeroChunkBlock, FromHex("41")})},
      // Far enough from both ends for the decoder's unchecked handling of whole control words.
      {"match offset beyond the output, amid a long block",
       Concat({FromHex("40 00 00"), Bytes(16, 0x41), FromHex("80 00 06 40"), Bytes(15, 0x42),
               FromHex("00 00"), Bytes(16, 0x43), FromHex("00 00"), Bytes(16, 0x44)})},
      {"block longer than 32769", Bytes(32770, 0x80)},
  };
  TLZR coder;
  for (const auto& c : cases) {
    auto src = std::make_unique<BufferArray>();
    auto dst = std::make_unique<BufferArray>();
    const size_t n = std::min(c.block.size(), src->size());
    std::copy(c.block.begin(), c.block.begin() + n, src->begin());
    // Caught by hand because the message is checked as well as the type.
    try {
      coder.Decompression(*src, *dst, static_cast<uint32_t>(c.block.size()));
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ELzrw1KHCompressor& e) {
      EXPECT_EQ(e.Message(), "Packer - Fehler beim Einlesen des Streames!") << c.what;
    }
  }
}

// The decoder moves bytes in blocks: into a destination of exactly the output's size, from a
// block held in exactly its own size, it must neither read nor write a byte outside them, and
// one byte less room must be refused.
TEST(Lzrw1KH, DecodesWithinExactlySizedAreas) {
  struct Case {
    const char* what;
    Bytes chunk;
  } cases[] = {
      {"ends in literals", Concat({test_support::TextBytes(3000, 20), FromHex("01 02 03")})},
      {"ends in a match",
       Concat({test_support::TextBytes(3000, 21), test_support::TextBytes(40, 21)})},
      {"ends in a run", Concat({test_support::RecordBytes(2000, 22), Bytes(100, 7)})},
      {"short offsets", Concat({FromHex("41 42 41 42"), Bytes(5, 0x41), FromHex("41 42 41 42")})},
      {"records full chunk", test_support::RecordBytes(32768, 23)},
      {"stored", test_support::RandomBytes(500, 24)},
  };
  TLZR coder;
  for (const auto& c : cases) {
    const Bytes block = Code(coder, c.chunk);
    Bytes out(c.chunk.size());
    EXPECT_EQ(DecodeLzrw1khBlock(block, out), c.chunk.size()) << c.what;
    EXPECT_EQ(out, c.chunk) << c.what;
    // No chunk in the table is empty, so the size less one cannot wrap around.
    Bytes short_out(c.chunk.size() - 1);
    EXPECT_THROW(DecodeLzrw1khBlock(block, short_out), ELzrw1KHCompressor) << c.what;
  }
}

TEST(Lzrw1KH, ShortBlocksProduceNothing) {
  TLZR coder;
  // A lone flag byte is accepted as an empty block, whereas 40 00, half a control word, is refused
  // in CorruptBlocksAreRefused.
  EXPECT_TRUE(Decode(coder, {}).empty());
  EXPECT_TRUE(Decode(coder, {0x40}).empty());
  EXPECT_TRUE(Decode(coder, {0x80}).empty());
  // A coded block whose control word announces items that are not there ends cleanly.
  EXPECT_TRUE(Decode(coder, FromHex("40 FF FF")).empty());
}

}  // namespace
}  // namespace objectlist
