/*
 * Exercises stream-valued properties in two forms, the full definition and the short value,
 * through reading, writing, setting, assigning and sizing. A value block is a four-byte length,
 * low byte first, followed by that many bytes, and a negative length stands for no stream. The two
 * forms part on length zero, which leaves the full form with an empty stream and the short form
 * with none. Much of the rest is about ownership: setting copies the caller's bytes, while
 * assigning copies or hands over the stream object depending on a mode of the source's list.
 */
#include "objectlist/properties/pr_stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace objectlist {
namespace {

using Bytes = std::vector<uint8_t>;

// Passes the same 17 as the reads in the tests, so a block that was read can be compared byte for
// byte with what is written back.
Bytes written(const TCustomPropertyObject& p) {
  platform::TMemoryStream out;
  p.write_value_block(out, 17);
  return out.Bytes();
}

TEST(StreamKind, EmptyStreamAndNoStreamByForm) {
  // Full and short stream each read the blocks "no stream", "empty stream", "two bytes" and an
  // empty stream being read; the full form keeps an empty stream, the short one does not.
  struct {
    const char* what;
    Bytes block;
    bool full_has_stream;
    bool short_has_stream;
  } cases[] = {
      {"no stream", {0xFF, 0xFF, 0xFF, 0xFF}, false, false},
      {"empty stream", {0, 0, 0, 0}, true, false},
      {"negative length", {0xF0, 0xFF, 0xFF, 0xFF}, false, false},
      {"two bytes", {2, 0, 0, 0, 7, 8}, true, true},
      {"empty stream being read", {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TPr_Stream full(1, "S", nullptr);
    full.PrepareStream()->WriteValue<uint8_t>(9);  // a stream that reading replaces
    TPr_Stream_Short value(nullptr, nullptr, pkStream);
    value.PrepareStream();
    // Each form gets its own input over the same block, because reading moves the position.
    platform::TMemoryStream in_full(c.block), in_short(c.block);
    full.read_value_block(in_full, 17);
    value.read_value_block(in_short, 17);
    ASSERT_EQ(full.GetValue_Stream() != nullptr, c.full_has_stream);
    ASSERT_EQ(value.GetValue_Stream() != nullptr, c.short_has_stream);
    // The round trip is checked just where a stream survived. A block such as F0 FF FF FF, length
    // -16, leaves nothing from which that exact length could be rebuilt.
    if (c.full_has_stream) {
      EXPECT_EQ(written(full), c.block);
    }
    if (c.short_has_stream) {
      EXPECT_EQ(written(value), c.block);
    }
  }
  TPr_Stream full(1, "S", nullptr);
  full.PrepareStream();
  // A prepared but unfilled stream is written as length 0, which keeps it distinct from the -1
  // that the short form writes without a stream.
  EXPECT_EQ(written(full), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(written(TPr_Stream_Short(nullptr, nullptr, pkStream)), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(StreamKind, ReadingATruncatedBlockLeavesNoStream) {
  TPr_Stream_Short value(nullptr, nullptr, pkStream);
  value.PrepareStream();
  // The length announces nine bytes but two follow. The read throws, and the stream prepared
  // earlier is gone too, so neither old nor half-read data remains.
  platform::TMemoryStream in(Bytes{9, 0, 0, 0, 1, 2});
  EXPECT_THROW(value.read_value_block(in, 17), platform::EReadError);
  EXPECT_EQ(value.GetValue_Stream(), nullptr);
}

TEST(StreamKind, SettingCopiesTheBytesAndMarksChanged) {
  TPr_Stream_Short value(nullptr, nullptr, pkStream);
  platform::TMemoryStream source(Bytes{1, 2, 3});
  // Cleared first, so that the flag checked below can only come from the setter.
  value.SetStatus_Changed(false);
  value.SetValue_Stream(&source);
  EXPECT_TRUE(value.GetStatus_Changed());
  ASSERT_NE(value.GetValue_Stream(), nullptr);
  EXPECT_NE(value.GetValue_Stream(), &source);
  EXPECT_EQ(value.GetValue_Stream()->Bytes(), (Bytes{1, 2, 3}));
  // Copying leaves the caller's stream at its end, so a caller who wants to read it afterwards has
  // to rewind.
  EXPECT_EQ(source.GetPosition(), 3);

  // Its own stream given back is kept, not lost.
  value.SetValue_Stream(value.GetValue_Stream());
  EXPECT_EQ(value.GetValue_Stream()->Bytes(), (Bytes{1, 2, 3}));

  value.SetStatus_Changed(false);
  value.SetValue_Stream(nullptr);
  EXPECT_EQ(value.GetValue_Stream(), nullptr);
  EXPECT_TRUE(value.GetStatus_Changed());

  platform::TMemoryStream* prepared = value.PrepareStream();
  EXPECT_EQ(prepared->GetSize(), 0);
  // A second call hands back the existing stream, so preparing does not discard data.
  EXPECT_EQ(value.PrepareStream(), prepared);
}

TEST(StreamKind, AssignCopiesUnlessTheSourceListMovesStreams) {
  for (bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended mode" : "copy mode");
    TUniversalList list;
    TUniversalObject* object = list.NewItem(1, 0, 1, "A");
    // The mode is reached through the object that owns the source. The targets below have no
    // owner, so the source side alone decides.
    list.SetExtendedStreamAssignMode(extended);
    TPr_Stream source(5, "Einstellung", object);
    platform::TMemoryStream bytes(Bytes{4, 5});
    source.SetValue_Stream(&bytes);
    // Remembered before the assignment, because after a move the source no longer knows its
    // stream.
    platform::TMemoryStream* source_stream = source.GetValue_Stream();

    TPr_Stream target(0, "", nullptr);
    target.PrepareStream();
    target.Assign(source);
    EXPECT_EQ(target.GetName(), "Einstellung");
    EXPECT_EQ(target.GetID(), 5);
    ASSERT_NE(target.GetValue_Stream(), nullptr);
    EXPECT_EQ(target.GetValue_Stream()->Bytes(), (Bytes{4, 5}));
    EXPECT_EQ(target.GetValue_Stream() == source_stream, extended);
    EXPECT_EQ(source.GetValue_Stream() == nullptr, extended);

    TPr_Stream_Short short_source(nullptr, object, pkStream);
    // The earlier set already read this stream to its end, yet both bytes arrive again: copying
    // does not start at the current position.
    short_source.SetValue_Stream(&bytes);
    TPr_Stream_Short short_target(nullptr, nullptr, pkStream);
    short_target.Assign(short_source);
    EXPECT_EQ(short_target.GetValue_Stream()->Bytes(), (Bytes{4, 5}));
    EXPECT_EQ(short_source.GetValue_Stream() == nullptr, extended);
  }
  // A source without stream leaves the target without one.
  TPr_Stream empty(1, "", nullptr), target(2, "", nullptr);
  target.PrepareStream();
  target.Assign(empty);
  EXPECT_EQ(target.GetValue_Stream(), nullptr);
  // The kind matches but the class does not, and the class decides.
  EXPECT_THROW(target.Assign(TPropertyObject(1, "", nullptr, pkStream)), platform::EInvalidCast);
}

TEST(StreamKind, AssignExMovesTheStreamObject) {
  TPr_Stream source(8, "Quelle", nullptr);
  platform::TMemoryStream bytes(Bytes{1});
  source.SetValue_Stream(&bytes);
  platform::TMemoryStream* moved = source.GetValue_Stream();
  TPr_Stream target(0, "", nullptr);
  // Neither side has an owner here, so this move does not depend on the list mode.
  target.AssignEx(source);
  EXPECT_EQ(target.GetValue_Stream(), moved);
  EXPECT_EQ(source.GetValue_Stream(), nullptr);
  EXPECT_EQ(target.GetName(), "Quelle");
  EXPECT_EQ(target.GetID(), 8);
}

TEST(StreamKind, StandardValueTextAndSize) {
  TPr_Stream definition(3, "S", nullptr);
  platform::TMemoryStream bytes(Bytes{1, 2, 3, 4});
  definition.SetValue_Stream(&bytes);
  TPr_Stream_Short value(&definition, nullptr, pkStream);
  value.SetStatus_Changed(false);
  // The standard value is the stream of the definition, taken as a copy so that later edits of the
  // value leave the definition alone.
  value.SetStandardValue();
  EXPECT_TRUE(value.GetStatus_Changed());
  EXPECT_EQ(value.GetValue_Stream()->Bytes(), (Bytes{1, 2, 3, 4}));
  EXPECT_NE(value.GetValue_Stream(), definition.GetValue_Stream());

  TPr_Stream_Short bare(nullptr, nullptr, pkStream);
  // The estimate grows by the number of bytes held, here four, over a value without a stream.
  EXPECT_EQ(value.GetSaveSize(), bare.GetSaveSize() + 4);
  EXPECT_EQ(definition.GetSaveSize(), TPr_Stream(3, "S", nullptr).GetSaveSize() + 4);

  EXPECT_EQ(value.GetValueAsString(), "Stream");
  // The handler receives the finished text and may alter it. It belongs to this one value, so the
  // definition still answers with the plain text.
  value.SetOnGetValueAsString([](TCustomPropertyObject*, std::string& text) { text += "!"; });
  EXPECT_EQ(value.GetValueAsString(), "Stream!");
  EXPECT_EQ(definition.GetValueAsString(), "Stream");
  // Even two stream values are not compared or assigned this way: the answers are -2 and false.
  EXPECT_EQ(value.CompareValue(&bare), -2);
  EXPECT_FALSE(value.AssignValue(&bare));
}

}  // namespace
}  // namespace objectlist
