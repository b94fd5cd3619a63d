// Truncated and corrupt containers: each ends in the packer's error with the output cut to
// the bytes decoded before the fault, never in a crash, a read outside a buffer or an output
// out of proportion to the input.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "objectlist/packers/packed_stream.h"
#include "objectlist/packers/tests/packer_test_data.h"

namespace objectlist {
namespace {

using test_support::Bytes;
using test_support::FromHex;

const char kReadError[] = "Packer - Fehler beim Einlesen des Streames!";
const char kBadId[] = "Packer - Eingabestream hat ungültigen Dateibeginn!";
const char kSizeMismatch[] = "Packer - Orginalgröße und gepackte Größe stimmen nicht überein!";

struct Outcome {
  std::string error;  // empty on success
  Bytes output;
};

Outcome TryUnpack(const Bytes& container) {
  platform::TMemoryStream in(container);
  platform::TMemoryStream out;
  Tlzrw1 packer;
  packer.SetInputStream(&in);
  packer.SetOutputStream(&out);
  Outcome outcome;
  try {
    const int32_t written = packer.Decompress();
    EXPECT_EQ(written, out.GetSize());
  } catch (const ELzrw1Exception& e) {
    outcome.error = e.Message();
    if (outcome.error.empty()) outcome.error = "(empty message)";
  }
  outcome.output = out.Bytes();
  return outcome;
}

Bytes WithSize(Bytes container, uint32_t size) {
  for (int i = 0; i < 4; ++i) container[4 + i] = static_cast<uint8_t>(size >> (8 * i));
  return container;
}

TEST(PackedStreamCorrupt, Corpus) {
  const Bytes zeros = test_support::Pack(Bytes(65536, 0), TCompressMode::Fast);
  struct Case {
    const char* what;
    Bytes container;
    const char* error;
  } cases[] = {
      {"empty input", {}, kReadError},
      {"id cut", FromHex("57 52 5A"), kReadError},
      {"size missing", FromHex("57 52 5A 4C"), kReadError},
      {"no block", FromHex("57 52 5A 4C 00 00 00 00"), kReadError},
      {"block length cut", FromHex("57 52 5A 4C 00 00 00 00 01"), kReadError},
      {"block missing", FromHex("57 52 5A 4C 00 00 00 00 01 00"), kReadError},
      {"block cut", FromHex("57 52 5A 4C 02 00 00 00 03 00 80 41"), kReadError},
      {"stored size at 2^31", FromHex("57 52 5A 4C 00 00 00 80 01 00 80"), kReadError},
      {"stored size too large", FromHex("57 52 5A 4C 05 00 00 00 01 00 80"), kSizeMismatch},
      {"block length 32770", FromHex("57 52 5A 4C 00 00 00 00 02 80 80"), kReadError},
      {"block length 65535", FromHex("57 52 5A 4C 00 00 00 00 FF FF 80"), kReadError},
      {"match before the block's first byte",
       FromHex("57 52 5A 4C 03 00 00 00 05 00 40 80 00 00 10"), kReadError},
      {"more blocks than the stored size", WithSize(zeros, 100), kSizeMismatch},
      {"fewer blocks than the stored size", WithSize(zeros, 65537), kSizeMismatch},
      {"unknown id", FromHex("57 52 5A 4D 00 00 00 00 01 00 80"), kBadId},
      {"lower-case id", FromHex("77 72 7A 6C 00 00 00 00 01 00 80"), kBadId},
      {"LZH size missing", FromHex("21 48 5A 4C 01 00"), kReadError},
      {"LZH bits missing", FromHex("21 48 5A 4C 01 00 00 00"), kReadError},
      {"LZH last bit missing", FromHex("21 48 5A 4C 01 00 00 00 F6"), kReadError},
      {"LZH stored size huge", FromHex("21 48 5A 4C FF FF FF 7F F6 80"), kReadError},
      {"LZH stored size at 2^31", FromHex("21 48 5A 4C 00 00 00 80 F6 80"), kReadError},
      {"LZH stored size 0 with bits", FromHex("21 48 5A 4C 00 00 00 00 F6 80"), nullptr},
  };
  for (const auto& c : cases) {
    const Outcome outcome = TryUnpack(c.container);
    EXPECT_EQ(outcome.error, c.error ? c.error : "") << c.what;
    EXPECT_LE(outcome.output.size(), 65536u) << c.what;
  }
}

// The output is sized for the stored size up front only as far as the coded data could fill
// it: a corrupt size near 2^31 reserves no gigabytes.
TEST(PackedStreamCorrupt, StoredSizeBeyondTheDataReservesNoMore) {
  const Bytes cases[] = {
      FromHex("57 52 5A 4C FF FF FF 7F 01 00 80"),
      FromHex("21 48 5A 4C FF FF FF 7F F6 80"),
  };
  for (const Bytes& container : cases) {
    platform::TMemoryStream in(container);
    platform::TMemoryStream out;
    Tlzrw1 packer;
    packer.SetInputStream(&in);
    packer.SetOutputStream(&out);
    EXPECT_THROW(packer.Decompress(), ELzrw1Exception) << test_support::ToHex(container);
    EXPECT_LE(out.Bytes().capacity(), 1u << 20) << test_support::ToHex(container);
  }
}

// Every strict prefix of a valid container fails, and what it wrote is a prefix of the input.
TEST(PackedStreamCorrupt, EveryPrefixFails) {
  struct Case {
    const char* what;
    Bytes input;
    TCompressMode mode;
    size_t step;
  } cases[] = {
      {"fast, one block", test_support::TextBytes(3000, 1), TCompressMode::Fast, 1},
      {"good", test_support::TextBytes(3000, 2), TCompressMode::Good, 1},
      {"fast, several blocks", test_support::RecordBytes(100000, 3), TCompressMode::Fast, 101},
      {"good, long", test_support::RecordBytes(40000, 4), TCompressMode::Good, 97},
  };
  for (const auto& c : cases) {
    const Bytes container = test_support::Pack(c.input, c.mode);
    for (size_t n = 0; n < container.size(); n += c.step) {
      const Outcome outcome = TryUnpack(Bytes(container.begin(), container.begin() + n));
      ASSERT_FALSE(outcome.error.empty()) << c.what << ", prefix " << n;
      ASSERT_LE(outcome.output.size(), c.input.size()) << c.what << ", prefix " << n;
      ASSERT_TRUE(std::equal(outcome.output.begin(), outcome.output.end(), c.input.begin()))
          << c.what << ", prefix " << n;
    }
  }
}

// Random bodies behind both ids, and single-byte damage to valid containers: an error or a
// result of exactly the stored size, and output in proportion to the input.
TEST(PackedStreamCorrupt, RandomAndDamagedInputs) {
  std::mt19937 rng(20240607);
  const Bytes valid[] = {
      test_support::Pack(test_support::TextBytes(40000, 5), TCompressMode::Fast),
      test_support::Pack(test_support::TextBytes(5000, 6), TCompressMode::Good),
  };
  for (int round = 0; round < 300; ++round) {
    Bytes container;
    if (round % 3 == 2) {
      container = valid[round % 2];
      container[rng() % container.size()] ^= static_cast<uint8_t>(1 + rng() % 255);
    } else {
      container = test_support::RandomBytes(rng() % 2000, rng());
      const Bytes id = round % 3 == 0 ? FromHex("57 52 5A 4C") : FromHex("21 48 5A 4C");
      container.insert(container.begin(), id.begin(), id.end());
      if (container.size() >= 8 && round % 2 == 0) container = WithSize(container, rng() % 100000);
    }
    const Outcome outcome = TryUnpack(container);
    if (outcome.error.empty()) {
      ASSERT_GE(container.size(), 8u);
      const uint32_t stored = container[4] | container[5] << 8 | container[6] << 16 |
                              static_cast<uint32_t>(container[7]) << 24;
      EXPECT_EQ(outcome.output.size(), stored) << "round " << round;
    }
    // At most 60 bytes per 10 bits of LZH input, and one block of output beyond the input's.
    EXPECT_LE(outcome.output.size(), container.size() * 48 + 32768) << "round " << round;
  }
}

}  // namespace
}  // namespace objectlist
