/*
 * Drives Tlzrw1 from stream to stream: Compress builds containers that are compared with fixed
 * bytes or unpacked again, and Advise is checked for where it samples and which coder it picks.
 * Each direct use sets the streams and, where it matters, the mode or threshold before the call,
 * because the packer works from these settings and the streams' current positions. ReadLog and
 * ShortWriter derive from the memory stream, so the packer goes through their Read and Write calls
 * instead of touching the memory in place. Failures are compared by their message text.
 */
#include "objectlist/packers/packed_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/packers/tests/packer_test_data.h"

namespace objectlist {
namespace {

using test_support::Bytes;
using test_support::FromHex;
using test_support::Pack;
using test_support::ToHex;
using test_support::Unpack;

// Turns the outcome of a call into text, so that a call which wrongly succeeds shows up as a plain
// mismatch. Exceptions other than ELzrw1Exception and its descendants pass through and fail the
// test.
std::string PackerError(const std::function<void()>& action) {
  try {
    action();
  } catch (const ELzrw1Exception& e) {
    return e.Message();
  }
  return "no error";
}

// In the last container 0F 00 00 00 is the unpacked size 15 and 06 00 the block length, both low
// byte first; the six bytes behind them are the block itself, flag included. The empty input shows
// the difference between the coders: the fast one still writes a block, the other writes nothing
// after the header.
TEST(PackedStream, GoldenContainers) {
  struct Case {
    const char* what;
    Bytes input;
    TCompressMode mode;
    const char* container;
  } cases[] = {
      {"empty, fast: id, size 0, the empty block",
       {},
       TCompressMode::Fast,
       "57 52 5A 4C 00 00 00 00 01 00 80"},
      {"empty, good: header only", {}, TCompressMode::Good, "21 48 5A 4C 00 00 00 00"},
      {"61, good: header and two bytes of bits",
       {0x61},
       TCompressMode::Good,
       "21 48 5A 4C 01 00 00 00 F6 80"},
      {"61, fast: one stored block",
       {0x61},
       TCompressMode::Fast,
       "57 52 5A 4C 01 00 00 00 02 00 80 61"},
      {"15 x 41, fast: one coded block", Bytes(15, 0x41), TCompressMode::Fast,
       "57 52 5A 4C 0F 00 00 00 06 00 40 40 00 41 00 1B"},
  };
  for (const auto& c : cases) {
    const Bytes container = Pack(c.input, c.mode);
    EXPECT_EQ(ToHex(container), c.container) << c.what;
    EXPECT_EQ(Unpack(container), c.input) << c.what;
  }
}

// Block boundaries: a multiple of the chunk size ends with the empty block.
TEST(PackedStream, ChunkBoundaries) {
  const Bytes full = Pack(Bytes(32768, 0), TCompressMode::Fast);
  // 8 bytes of header, 2 of block length, the 38-byte block for 32768 zeros, then 3 for the empty
  // block with its length.
  ASSERT_EQ(full.size(), 8u + 2 + 38 + 3);
  EXPECT_EQ(ToHex(Bytes(full.end() - 3, full.end())), "01 00 80");

  const Bytes short_chunk = Pack(Bytes(32767, 0), TCompressMode::Fast);
  // The length is stored low byte first. One byte short of a full chunk already marks the end, so
  // the container must stop right after this block.
  const uint32_t first_block = short_chunk[8] | (short_chunk[9] << 8);
  EXPECT_EQ(short_chunk.size(), 8u + 2 + first_block);

  // Incompressible full chunk: stored, L = 32769.
  const Bytes random = Pack(test_support::RandomBytes(32768, 1), TCompressMode::Fast);
  // 01 80 is the length 0x8001 = 32769, that is the flag byte and 32768 stored bytes; the second
  // 80 is that flag.
  EXPECT_EQ(ToHex(Bytes(random.begin() + 8, random.begin() + 11)), "01 80 80");
  EXPECT_EQ(random.size(), 8u + 2 + 32769 + 3);
}

// Both coders, every size class around the chunk size, all kinds of content.
TEST(PackedStream, RoundTripAllModes) {
  struct Case {
    const char* what;
    Bytes input;
  } cases[] = {
      {"empty", {}},
      {"1 byte", {0x42}},
      {"32767 text", test_support::TextBytes(32767, 2)},
      {"32768 records", test_support::RecordBytes(32768, 3)},
      {"32769 random", test_support::RandomBytes(32769, 4)},
      {"65536 zeros", Bytes(65536, 0)},
      {"45000 text, across the frequency rebuild", test_support::TextBytes(45000, 5)},
      {"100000 records", test_support::RecordBytes(100000, 6)},
      {"120000 random", test_support::RandomBytes(120000, 7)},
      {"400000 zeros, far more than the output is first sized for", Bytes(400000, 0)},
  };
  // Auto samples only inputs of at least three chunks, 98304 bytes, so just the last three cases
  // reach the sampling; the smaller ones are packed as Good.
  for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast, TCompressMode::Auto}) {
    for (const auto& c : cases) {
      const Bytes container = Pack(c.input, mode);
      EXPECT_EQ(Unpack(container), c.input) << c.what << ", mode " << int(mode);
    }
  }
}

// Both ids unpack with the same packer, whatever its mode.
TEST(PackedStream, EitherIdUnpacks) {
  const Bytes input = test_support::TextBytes(70000, 8);
  for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast}) {
    const Bytes container = Pack(input, mode);
    platform::TMemoryStream in(container);
    platform::TMemoryStream out;
    Tlzrw1 packer;
    // Set against the Good container on purpose: the coder for unpacking must come from the id in
    // the header.
    packer.SetCompressMode(TCompressMode::Fast);
    packer.SetInputStream(&in);
    packer.SetOutputStream(&out);
    EXPECT_EQ(packer.Decompress(), static_cast<int32_t>(input.size()));
    EXPECT_EQ(out.Bytes(), input);
  }
}

// Records the offsets at which the input is read.
class ReadLog : public platform::TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;
  // The position has to be noted before the base call moves it.
  int64_t Read(void* Buffer, int64_t Count) override {
    offsets.push_back(GetPosition());
    return TMemoryStream::Read(Buffer, Count);
  }
  std::vector<int64_t> offsets;
};

TEST(PackedStream, AdviseSamplesTwoChunks) {
  // The limit is 3 * 32768 = 98304, and one byte less is not sampled at all. The samples start on
  // chunk boundaries about one and two thirds into the input: 300000 bytes hold nine whole chunks,
  // and the offsets are those of chunks 3 and 6, counted from 0.
  struct Case {
    size_t size;
    std::vector<int64_t> offsets;
  } cases[] = {
      {98303, {}},
      {98304, {32768, 65536}},
      {300000, {98304, 196608}},
  };
  for (const auto& c : cases) {
    ReadLog in(Bytes(c.size, 0));
    // An odd starting position shows two things: the sample offsets are counted from the start of
    // the stream, and the position is put back afterwards, also when nothing was read.
    in.SetPosition(1234);
    Tlzrw1 packer;
    packer.SetCompressMode(TCompressMode::Auto);
    packer.SetInputStream(&in);
    const TCompressMode advice = packer.Advise();
    EXPECT_EQ(in.offsets, c.offsets) << c.size;
    EXPECT_EQ(in.GetPosition(), 1234) << c.size;
    if (c.offsets.empty()) {
      EXPECT_EQ(advice, TCompressMode::Good);
      EXPECT_EQ(packer.GetCompressMode(), TCompressMode::Good) << "a small input sets the mode";
    } else {
      EXPECT_EQ(advice, TCompressMode::Fast) << "zeros shrink far below 40 %";
      EXPECT_EQ(packer.GetCompressMode(), TCompressMode::Auto);
    }
  }
}

// The inputs are long enough to be sampled, so the threshold decides. Random chunks come out at
// about 100 percent because they are stored with one extra byte: not below 40, hence Good, but
// below 200, hence Fast.
TEST(PackedStream, AdviseFollowsThreshold) {
  const Bytes text = test_support::TextBytes(200000, 9);
  const Bytes random = test_support::RandomBytes(200000, 10);
  struct Case {
    const Bytes* input;
    int32_t threshold;
    TCompressMode expected;
  } cases[] = {
      {&random, 40, TCompressMode::Good},
      {&random, 200, TCompressMode::Fast},
      {&text, 100, TCompressMode::Fast},
      {&text, 1, TCompressMode::Good},
  };
  for (const auto& c : cases) {
    platform::TMemoryStream in(*c.input);
    Tlzrw1 packer;
    packer.SetThreshold(c.threshold);
    packer.SetInputStream(&in);
    EXPECT_EQ(packer.Advise(), c.expected) << c.threshold;
  }
  // Auto packs with the advised coder.
  EXPECT_EQ(Pack(random, TCompressMode::Auto)[0], 0x21);
  // The first container byte tells the coders apart: 57 begins the id of the fast coder, 21 that
  // of the LZH coder.
  EXPECT_EQ(Pack(Bytes(200000, 7), TCompressMode::Auto)[0], 0x57);
}

// The container holds what was packed: the bytes from the input's position on.
TEST(PackedStream, PacksFromTheInputPosition) {
  const Bytes input = test_support::TextBytes(50000, 11);
  for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast}) {
    platform::TMemoryStream in(input);
    // Leaves 40000 of the 50000 bytes to pack. The stored size must count these alone, or
    // unpacking would not end at the right length.
    in.SetPosition(10000);
    platform::TMemoryStream out;
    Tlzrw1 packer;
    packer.SetCompressMode(mode);
    packer.SetInputStream(&in);
    packer.SetOutputStream(&out);
    packer.Compress();
    EXPECT_EQ(Unpack(out.Bytes()), Bytes(input.begin() + 10000, input.end()));
  }
}

// The output is written at its position; bytes before it stay, the stream ends after the
// container.
TEST(PackedStream, WritesAtTheOutputPosition) {
  const Bytes input = test_support::TextBytes(40000, 12);
  const Bytes prefix = test_support::RandomBytes(30000, 13);
  // Longer than the container can get. At worst both chunks are stored, 8 + (2 + 32769) + (2 +
  // 7233) = 40014 bytes, so old EE bytes would remain at the end unless the stream is cut.
  Bytes tail(100000, 0xEE);
  platform::TMemoryStream in(input);
  Bytes initial = prefix;
  initial.insert(initial.end(), tail.begin(), tail.end());
  platform::TMemoryStream out(initial);
  out.SetPosition(static_cast<int64_t>(prefix.size()));
  Tlzrw1 packer;
  packer.SetCompressMode(TCompressMode::Fast);
  packer.SetInputStream(&in);
  packer.SetOutputStream(&out);
  const int32_t written = packer.Compress();
  ASSERT_EQ(out.GetSize(), static_cast<int64_t>(prefix.size()) + written);
  EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), out.Bytes().begin()));
  EXPECT_EQ(Unpack(Bytes(out.Bytes().begin() + prefix.size(), out.Bytes().end())), input);
}

// The unpacked bytes are written at the output's position as well.
TEST(PackedStream, UnpacksAtTheOutputPosition) {
  const Bytes input = test_support::RecordBytes(100000, 15);
  const Bytes prefix = test_support::RandomBytes(3000, 16);
  for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast}) {
    platform::TMemoryStream in(Pack(input, mode));
    Bytes initial = prefix;
    // The old content reaches 100000 bytes beyond the unpacked data. Comparing the whole stream
    // below therefore also proves that the rest was cut off.
    initial.resize(initial.size() + 200000, 0xEE);
    platform::TMemoryStream out(initial);
    out.SetPosition(static_cast<int64_t>(prefix.size()));
    Tlzrw1 packer;
    packer.SetInputStream(&in);
    packer.SetOutputStream(&out);
    EXPECT_EQ(packer.Decompress(), static_cast<int32_t>(input.size()));
    Bytes expected = prefix;
    expected.insert(expected.end(), input.begin(), input.end());
    EXPECT_EQ(out.Bytes(), expected) << int(mode);
  }
}

// A stream class of its own is read and written through its calls, not in place: the same
// containers and the same bytes as with plain memory streams.
TEST(PackedStream, StreamsOfTheirOwnKindGiveTheSameBytes) {
  const Bytes input = test_support::RecordBytes(100000, 17);
  for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast}) {
    ReadLog in(input);
    ReadLog packed;
    Tlzrw1 packer;
    packer.SetCompressMode(mode);
    packer.SetInputStream(&in);
    packer.SetOutputStream(&packed);
    packer.Compress();
    // A logged read proves that the Read override was used; with in-place access the list would
    // stay empty.
    EXPECT_FALSE(in.offsets.empty());
    EXPECT_EQ(packed.Bytes(), Pack(input, mode)) << int(mode);

    // Writing left the position at the end of the container, and Decompress starts at the current
    // position.
    packed.SetPosition(0);
    ReadLog out;
    packer.SetInputStream(&packed);
    packer.SetOutputStream(&out);
    EXPECT_EQ(packer.Decompress(), static_cast<int32_t>(input.size()));
    EXPECT_FALSE(packed.offsets.empty());
    EXPECT_EQ(out.Bytes(), input) << int(mode);
  }
}

TEST(PackedStream, UnknownIdUnpacksToNothing) {
  // The output stands at position 0 with these bytes in it. They survive only if the id is checked
  // before the output is resized, written or cut.
  const Bytes before = FromHex("01 02 03");
  platform::TMemoryStream in(FromHex("50 4B 03 04 00 00 00 00"));
  platform::TMemoryStream out(before);
  Tlzrw1 packer;
  packer.SetInputStream(&in);
  packer.SetOutputStream(&out);
  EXPECT_EQ(PackerError([&] { packer.Decompress(); }),
            "Packer - Eingabestream hat ungültigen Dateibeginn!");
  EXPECT_EQ(out.Bytes(), before);
}

// The two operations report a missing input differently: Decompress says that the input stream
// could not be created, Compress that its size could not be determined.
TEST(PackedStream, MissingStreamsAreRefused) {
  platform::TMemoryStream stream;
  Tlzrw1 packer;
  packer.SetOutputStream(&stream);
  EXPECT_EQ(PackerError([&] { packer.Decompress(); }),
            "Packer - Eingabestream konnte nicht erstellt werden!");
  EXPECT_EQ(PackerError([&] { packer.Compress(); }),
            "Packer - Fehler bei Größenbestimmung des Eingabestreames!");
  packer.SetInputStream(&stream);
  // The input is now an empty stream, which would give a read error by itself. The message about
  // the output shows that both streams are checked before the first read.
  packer.SetOutputStream(nullptr);
  EXPECT_EQ(PackerError([&] { packer.Decompress(); }),
            "Packer - Ausgabestream konnte nicht erstellt werden!");
}

// A sink that takes only part of what it is given.
class ShortWriter : public platform::TMemoryStream {
 public:
  explicit ShortWriter(int64_t limit) : limit_(limit) {}
  int64_t Write(const void* Buffer, int64_t Count) override {
    // The limit is a position in the stream, not a count per call: at position 49000 with a limit
    // of 50000, a write of 4096 bytes takes 1000 and reports 1000. From the limit on the
    // difference is zero or negative, and the call answers 0 without reaching the base class.
    const int64_t n = std::min(Count, limit_ - GetPosition());
    return n > 0 ? TMemoryStream::Write(Buffer, n) : 0;
  }

 private:
  int64_t limit_;
};

TEST(PackedStream, WriteFailureReachesTheCaller) {
  // Random bytes hardly shrink with either coder, so both containers would pass 50000 bytes and
  // meet the limit partway through the coded data, well after the header.
  const Bytes input = test_support::RandomBytes(100000, 14);
  for (const TCompressMode mode : {TCompressMode::Good, TCompressMode::Fast}) {
    platform::TMemoryStream in(input);
    ShortWriter out(50000);
    Tlzrw1 packer;
    packer.SetCompressMode(mode);
    packer.SetInputStream(&in);
    packer.SetOutputStream(&out);
    EXPECT_EQ(PackerError([&] { packer.Compress(); }),
              "Packer - Feher beim Schreiben des Streames!");
    EXPECT_LE(out.GetSize(), 50000) << "cut to the bytes written";
  }
}

}  // namespace
}  // namespace objectlist
