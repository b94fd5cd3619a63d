/*
 * Pins down the bytes of two stream blocks and what reading them back gives. A memory stream is
 * stored as a little-endian int32 length followed by its content, with -1 for no stream; a picture
 * is stored as its graphic's bytes in that same layout plus one format code byte. The tests write
 * into a fresh platform::TMemoryStream and compare it with hand-built bytes, or read from prepared
 * bytes and check the result, the target and how far the input was consumed.
 */
#include "objectlist/properties/memory_stream_block.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "objectlist/properties/tests/picture_test_support.h"

namespace objectlist {
namespace {

using Bytes = std::vector<uint8_t>;
using test_support::bitmap_file;
using test_support::picture_of;

// The left operand is a copy that grows and is returned, so length_of(x) + x + Bytes{1} leaves x
// unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Returns the size alone, not the content: a 70-byte bitmap gives 46 00 00 00.
Bytes length_of(const Bytes& b) {
  Bytes out;
  test_support::put32(out, static_cast<uint32_t>(b.size()));
  return out;
}

// A graphic class the block has no code for.
class PngStandIn : public TGraphic {
 public:
  std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<PngStandIn>(*this); }

 protected:
  // Raises nothing, so four bytes that form no complete image can still be loaded into this class.
  void check_file(const std::vector<uint8_t>&) const override {}
};

// Shows that a class derived from TBitmap gets the bitmap code 1, not the code for unknown
// classes.
class MarkedBitmap : public TBitmap {};

TEST(MemoryStreamBlock, Writes) {
  platform::TMemoryStream three(Bytes{'a', 'b', 'c'});
  three.SetPosition(2);  // the whole content is written whatever the position
  platform::TMemoryStream empty;
  struct {
    const char* what;
    const platform::TMemoryStream* value;
    Bytes expected;
  } cases[] = {
      {"no stream", nullptr, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"empty stream", &empty, {0, 0, 0, 0}},
      {"three bytes", &three, {3, 0, 0, 0, 'a', 'b', 'c'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::TMemoryStream out;
    write_memory_stream_block(out, c.value);
    EXPECT_EQ(out.Bytes(), c.expected);
  }
  // Writing must leave the source stream's position as the caller had it.
  EXPECT_EQ(three.GetPosition(), 2);
}

TEST(MemoryStreamBlock, Reads) {
  struct {
    const char* what;
    Bytes block;
    bool had_target;
    // The stored length is returned as read, negative values included; an input without any bytes
    // also gives -1.
    int32_t result;
    bool has_target;
    Bytes target;
  } cases[] = {
      {"empty stream read", {}, false, -1, false, {}},
      {"length -1", {0xFF, 0xFF, 0xFF, 0xFF}, false, -1, false, {}},
      {"length -1 keeps the target", {0xFF, 0xFF, 0xFF, 0xFF}, true, -1, true, {'x', 'y'}},
      {"length 0", {0, 0, 0, 0}, false, 0, true, {}},
      {"length -2", {0xFE, 0xFF, 0xFF, 0xFF}, false, -2, true, {}},
      {"three bytes", {3, 0, 0, 0, 'a', 'b', 'c', 'z'}, false, 3, true, {'a', 'b', 'c'}},
      {"appended at the target's position",
       {2, 0, 0, 0, 'a', 'b'},
       true,
       2,
       true,
       {'x', 'y', 'a', 'b'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::TMemoryStream in(c.block);
    std::unique_ptr<platform::TMemoryStream> target;
    if (c.had_target) {
      target = std::make_unique<platform::TMemoryStream>(Bytes{'x', 'y'});
      // Position 2 is the end of "xy", so the block's "ab" lands behind it and gives "xyab".
      target->SetPosition(2);
    }
    EXPECT_EQ(read_memory_stream_block(in, target), c.result);
    ASSERT_EQ(target != nullptr, c.has_target);
    if (!target) continue;
    EXPECT_EQ(target->Bytes(), c.target);
    // The target is expected to be rewound after content was copied; for lengths of 0 or less its
    // position is left unchecked.
    if (c.result >= 1) {
      EXPECT_EQ(target->GetPosition(), 0);
    }
  }
}

TEST(MemoryStreamBlock, CorruptLengthsFailCleanly) {
  // A length of 5 with two bytes behind it, the largest int32 with none, and a length field cut to
  // two bytes.
  for (const Bytes& block :
       {Bytes{5, 0, 0, 0, 'a', 'b'}, Bytes{0xFF, 0xFF, 0xFF, 0x7F}, Bytes{1, 0}}) {
    platform::TMemoryStream in(block);
    std::unique_ptr<platform::TMemoryStream> target;
    EXPECT_THROW(read_memory_stream_block(in, target), platform::EReadError);
  }
}

TEST(PictureBlock, NoPictureWritesMinusOne) {
  TPicture without_graphic;
  TPicture with_empty_graphic;
  // A bitmap that was never loaded is empty and is written just like a missing graphic.
  with_empty_graphic.SetGraphic(std::make_unique<TBitmap>());
  const TPicture* pictures[] = {nullptr, &without_graphic, &with_empty_graphic};
  for (const TPicture* picture : pictures) {
    platform::TMemoryStream out;
    write_picture_block(out, picture);
    EXPECT_EQ(out.Bytes(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    out.SetPosition(0);
    EXPECT_EQ(read_picture_block(out), nullptr);
    // Just the length was consumed: no format code follows a length of -1.
    EXPECT_EQ(out.GetPosition(), 4);
  }
}

TEST(PictureBlock, GraphicBytesFollowedByTheirFormatCode) {
  const Bytes bitmap = bitmap_file(2, 3);
  platform::TMemoryStream out;
  // The temporary picture lives until the end of this statement, so the raw pointer is valid
  // during the call.
  write_picture_block(out, picture_of<TBitmap>(bitmap).get());
  EXPECT_EQ(out.Bytes(), length_of(bitmap) + bitmap + Bytes{1});

  out.SetPosition(0);
  auto read = read_picture_block(out);
  ASSERT_NE(read, nullptr);
  ASSERT_NE(dynamic_cast<TBitmap*>(read->GetGraphic()), nullptr);
  EXPECT_EQ(read->GetGraphic()->GetData(), bitmap);
  EXPECT_EQ(out.Remaining(), 0);

  struct {
    const char* what;
    std::unique_ptr<TPicture> picture;
    uint8_t code;
  } cases[] = {
      {"metafile", picture_of<TMetafile>(test_support::placeable_metafile()), 2},
      {"JPEG", picture_of<TJPEGImage>(test_support::jpeg_file(4, 4)), 3},
      {"icon", picture_of<TIcon>(test_support::icon_file()), 4},
      {"a bitmap's subclass", picture_of<MarkedBitmap>(bitmap), 1},
      {"another class", picture_of<PngStandIn>({0x89, 'P', 'N', 'G'}), 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::TMemoryStream block;
    write_picture_block(block, c.picture.get());
    EXPECT_EQ(block.Bytes().back(), c.code);
    EXPECT_EQ(graphic_format_code(*c.picture->GetGraphic()), c.code);
  }
}

TEST(PictureBlock, CodesWithoutClassGiveNoPicture) {
  const Bytes bitmap = bitmap_file(2, 2);
  // 10 is also what writing gives a class without its own code, so such a picture is stored with
  // its bytes but reads back as none.
  for (uint8_t code : {0, 5, 10, 255}) {
    platform::TMemoryStream in(length_of(bitmap) + bitmap + Bytes{code} + Bytes{0xAB});
    EXPECT_EQ(read_picture_block(in), nullptr) << int(code);
    EXPECT_EQ(in.Remaining(), 1);  // the code byte was read, nothing behind it
  }
}

TEST(PictureBlock, CorruptBlocksFail) {
  const Bytes bitmap = bitmap_file(2, 2);
  platform::TMemoryStream missing_code(length_of(bitmap) + bitmap);
  EXPECT_THROW(read_picture_block(missing_code), platform::EReadError);
  // The length announces 70 bytes, but 10 follow.
  platform::TMemoryStream cut(length_of(bitmap) + Bytes(bitmap.begin(), bitmap.begin() + 10));
  EXPECT_THROW(read_picture_block(cut), platform::EReadError);
  // Code 4 selects the icon class, whose own check refuses the bitmap bytes; hence EInvalidGraphic
  // instead of a read error.
  platform::TMemoryStream not_an_icon(length_of(bitmap) + bitmap + Bytes{4});
  EXPECT_THROW(read_picture_block(not_an_icon), EInvalidGraphic);
}

}  // namespace
}  // namespace objectlist
