// Truncated and corrupted object-list streams: each ends in the load error, in both switch
// positions, with the list empty and exactly one error shown, never in a crash, a read past
// the buffer or a huge allocation.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "objectlist/tests/stream_test_support.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::Bytes;
using test_support::LoadStream;
using test_support::MessageLog;
using test_support::StreamBytes;

constexpr TServerInfos kEveryServerInfo = 0xFFFFFFFFu;

size_t error_messages(const MessageLog& log) {
  size_t n = 0;
  for (const auto& e : log.entries()) n += e.type == mtError;
  return n;
}

// Loads with messages on and off; expects either success in both or the load error in both.
// Answers whether the stream loaded.
bool ExpectLoadOrCleanFailure(const Bytes& stream, const std::string& what) {
  bool loaded = false;
  {
    MessageLog log;
    TUniversalList list;
    const int32_t code = LoadStream(list, stream);
    loaded = code == 0;
    if (loaded) {
      EXPECT_EQ(error_messages(log), 0u) << what;
      // What was read can be walked and written again.
      list.HasListServerInfo(kEveryServerInfo, true);
      platform::TMemoryStream again;
      list.SaveTo_MemoryStream(again, 17);
    } else {
      EXPECT_EQ(list.GetCount(), 0) << what << ", code " << code;
      EXPECT_EQ(error_messages(log), 1u) << what << ", code " << code;
    }
  }
  MessageLog log;
  UniList_ShowLoadSaveErrors = false;
  TUniversalList list;
  try {
    EXPECT_EQ(LoadStream(list, stream), 0) << what;
    EXPECT_TRUE(loaded) << what << ": loads only with messages off";
  } catch (const platform::Exception& e) {
    EXPECT_FALSE(loaded) << what << ": " << e.Message();
    EXPECT_EQ(list.GetCount(), 0) << what;
  }
  EXPECT_EQ(log.size(), 0u) << what;
  return loaded;
}

Bytes SampleStream(int32_t version) {
  TUniversalList tree;
  test_support::FillSampleTree(tree);
  return test_support::SavedStream(tree, version);
}

TEST(StreamCorrupt, EveryPrefixFails) {
  for (int32_t version : {15, 17}) {
    const Bytes full = SampleStream(version);
    for (size_t n = 0; n < full.size(); ++n) {
      const Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_FALSE(ExpectLoadOrCleanFailure(prefix, "prefix " + std::to_string(n)));
    }
    EXPECT_TRUE(ExpectLoadOrCleanFailure(full, "whole stream"));
  }
}

TEST(StreamCorrupt, RandomByteFlips) {
  std::mt19937 random(20240611);
  for (int32_t version : {15, 17}) {
    const Bytes full = SampleStream(version);
    std::uniform_int_distribution<size_t> position(0, full.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    std::uniform_int_distribution<int> flips(1, 4);
    for (int round = 0; round < 1500; ++round) {
      Bytes corrupt = full;
      for (int f = flips(random); f > 0; --f)
        corrupt[position(random)] = static_cast<uint8_t>(value(random));
      ExpectLoadOrCleanFailure(corrupt, "round " + std::to_string(round));
    }
  }
}

TEST(StreamCorrupt, HugeCountsAllocateNothing) {
  StreamBytes b;
  b.header(17)
      .list_start(0x7FFFFFFF)
      .u8(kObjectStart)
      .i32(0x7FFFFFFF);  // a name longer than the stream
  EXPECT_FALSE(ExpectLoadOrCleanFailure(b.bytes(), "name count"));
  StreamBytes obsolete;
  test_support::ObjectRecord(obsolete.header(8).list_start(1), 8, "O")
      .u8(kObsoleteList)
      .i32(0x7FFFFFFF);
  EXPECT_FALSE(ExpectLoadOrCleanFailure(obsolete.bytes(), "obsolete list count"));
  StreamBytes properties;
  test_support::ObjectRecord(properties.header(17).list_start(1), 17, "O")
      .u8(kPropertyListStart)
      .i32(0x7FFFFFFF)
      .u8(kPropertyListEnd)
      .u8(kShortListStart)
      .i32(0x7FFFFFFF)
      .u8(kShortListEnd)
      .u8(kObjectEnd)
      .u8(kListEnd);
  EXPECT_TRUE(ExpectLoadOrCleanFailure(properties.bytes(), "property list counts"));
}

// N object levels, each holding the next in its child list.
Bytes NestedStream(int levels) {
  StreamBytes b;
  b.header(17).list_start(1);
  for (int i = 0; i < levels; ++i) test_support::ObjectRecord(b, 17, "").list_start(1);
  b.u8(kListEnd);
  for (int i = 0; i < levels; ++i) b.u8(kObjectEnd).u8(kListEnd);
  return b.bytes();
}

TEST(StreamCorrupt, NestingIsBounded) {
  TUniversalList list;
  ASSERT_EQ(LoadStream(list, NestedStream(100)), 0);
  EXPECT_EQ(list.MaxLevel(), 100);  // the innermost list is empty
  EXPECT_FALSE(ExpectLoadOrCleanFailure(NestedStream(kMaxBlockNesting + 1), "too deep"));
}

// The depth is the reading thread's own: deep readers on one thread leave the whole depth to a
// reader on another thread.
TEST(StreamCorrupt, NestingIsCountedPerThread) {
  const int32_t deep = kMaxBlockNesting - 6;
  std::vector<std::unique_ptr<BlockNestingGuard>> held;
  for (int32_t i = 0; i < deep; ++i) held.push_back(std::make_unique<BlockNestingGuard>());
  bool other_thread_refused = false;
  std::thread other([&] {
    try {
      std::vector<std::unique_ptr<BlockNestingGuard>> own;
      for (int32_t i = 0; i < deep; ++i) own.push_back(std::make_unique<BlockNestingGuard>());
    } catch (const platform::EReadError&) {
      other_thread_refused = true;
    }
  });
  other.join();
  EXPECT_FALSE(other_thread_refused);
}

TEST(StreamCorrupt, ServerAnswersOutsideTheEnumeration) {
  StreamBytes b;
  b.header(17).list_start(1);
  test_support::ObjectRecord(b, 17, "O", 200)
      .u8(kShortListStart)
      .i32(1)
      .u8(kShortPropertyStart)
      .u8(pkText)
      .i32(1)
      .u8(0)
      .u8(255)  // the value's server answer
      .f64(0)
      .i16(0)
      .i32(0)
      .u8(0);
  // The text kind's own value block follows; let the writer supply it.
  TPropertyList_Short text_list;
  platform::TMemoryStream text;
  text_list.NewItem(nullptr, pkText)->SaveTo_MemoryStream(text, 17);
  b.raw(Bytes(text.Bytes().begin() + 23, text.Bytes().end()))
      .u8(kShortListEnd)
      .u8(kObjectEnd)
      .u8(kListEnd);
  TUniversalList list;
  ASSERT_EQ(LoadStream(list, b.bytes()), 0);
  EXPECT_EQ(list.Get(0)->GetServerInfo(), 200);
  EXPECT_FALSE(list.HasListServerInfo(kEveryServerInfo, true));
}

}  // namespace
}  // namespace objectlist
