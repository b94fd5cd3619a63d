/*
 * Checks image properties, whose value is a picture object that may be absent, empty or filled
 * with a bitmap or JPEG. A stored picture consists of a byte count, the graphic's file bytes and
 * one byte for its kind, and a count of all FF bytes means no picture. The tests follow a picture
 * through setting, assigning, writing and reading, and compare the file bytes at the end. They
 * also show that each property keeps its own copy and that damaged data leaves no picture behind.
 */
#include "objectlist/properties/pr_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objectlist/properties/memory_stream_block.h"
#include "picture_test_support.h"

namespace objectlist {
namespace {

using Bytes = std::vector<uint8_t>;
using test_support::bitmap_file;
using test_support::jpeg_file;
using test_support::picture_of;

// Writes the picture alone, which gives the expected bytes for the stream getter tested below.
Bytes picture_block(const TPicture* picture) {
  platform::TMemoryStream out;
  write_picture_block(out, picture);
  return out.Bytes();
}

TEST(ImageKind, DefinitionBlockAndVersionGate) {
  TPr_Image definition(4, "Bild", nullptr);
  // No picture, FormatDef 0, MaxWidth 35, MaxHeight 45.
  platform::TMemoryStream out;
  definition.write_value_block(out, 17);
  EXPECT_EQ(out.Bytes(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 35, 0, 45, 0}));

  auto bitmap = picture_of<TBitmap>(bitmap_file(2, 2));
  definition.SetValue_Image(bitmap.get());
  definition.SetFormatDef(-3);
  definition.SetMaxWidth(120);
  definition.SetMaxHeight(80);
  platform::TMemoryStream block;
  definition.write_value_block(block, 17);

  TPr_Image read(0, "", nullptr);
  block.SetPosition(0);
  // Written as version 17 and read as version 11: both hold the display size at the end, so
  // nothing remains.
  read.read_value_block(block, 11);
  EXPECT_EQ(block.Remaining(), 0);
  EXPECT_EQ(read.GetFormatDef(), -3);
  EXPECT_EQ(read.GetMaxWidth(), 120);
  EXPECT_EQ(read.GetMaxHeight(), 80);
  ASSERT_NE(read.GetValue_Image(), nullptr);
  EXPECT_EQ(read.GetValue_Image()->GetGraphic()->GetData(), bitmap_file(2, 2));

  // Version 10 stored no display size.
  platform::TMemoryStream v10(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0});
  // The same object still holds a picture and the size 120 by 80. Reading removes the picture and
  // sets the missing sizes to their defaults, 35 and 45, instead of keeping the old ones.
  read.read_value_block(v10, 10);
  EXPECT_EQ(read.GetValue_Image(), nullptr);
  EXPECT_EQ(read.GetFormatDef(), 7);
  EXPECT_EQ(read.GetMaxWidth(), 35);
  EXPECT_EQ(read.GetMaxHeight(), 45);
}

TEST(ImageKind, ShortBlockIsThePictureBlock) {
  TPr_Image_Short value(nullptr, nullptr, pkImage);
  platform::TMemoryStream none;
  value.write_value_block(none, 17);
  EXPECT_EQ(none.Bytes(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
  // Setting null leaves a picture object without a graphic, not a null pointer. That difference is
  // lost in the stream, and reading gives a null pointer again.
  value.SetValue_Image(nullptr);  // an empty picture object writes the same
  platform::TMemoryStream empty;
  value.write_value_block(empty, 17);
  EXPECT_EQ(empty.Bytes(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
  empty.SetPosition(0);
  value.read_value_block(empty, 17);
  EXPECT_EQ(value.GetValue_Image(), nullptr);
}

// A JPEG kept in a short image property survives the stream and still decodes.
TEST(ImageKind, JpegRoundTripDecodes) {
  const Bytes jpeg = jpeg_file(16, 8);
  TPr_Image_Short value(nullptr, nullptr, pkImage);
  // The temporary picture is gone after this statement, which works because the setter makes a
  // copy.
  value.SetValue_Image(picture_of<TJPEGImage>(jpeg).get());
  platform::TMemoryStream stream;
  value.write_value_block(stream, 15);
  // The last byte tells the reader which graphic class to create: 3 for a JPEG, and 1 for a bitmap
  // in the blocks below.
  EXPECT_EQ(stream.Bytes().back(), 3);

  TPr_Image_Short read(nullptr, nullptr, pkImage);
  stream.SetPosition(0);
  read.read_value_block(stream, 15);
  ASSERT_NE(read.GetValue_Image(), nullptr);
  auto* graphic = dynamic_cast<TJPEGImage*>(read.GetValue_Image()->GetGraphic());
  ASSERT_NE(graphic, nullptr);
  // The JPEG file is kept byte for byte and not encoded again, so no quality is lost.
  EXPECT_EQ(graphic->GetData(), jpeg);
  const auto decoded = test_support::decode_jpeg(graphic->GetData());
  EXPECT_EQ(decoded.width, 16);
  EXPECT_EQ(decoded.height, 8);
  EXPECT_EQ(decoded.rgb, test_support::decode_jpeg(jpeg).rgb);
}

TEST(ImageKind, CorruptPictureBytesLeaveNoPicture) {
  Bytes spoilt = bitmap_file(2, 2);
  // Breaks the first letter of the bitmap signature. Count and kind stay correct, so the failure
  // comes from the graphic itself and not from the stream.
  spoilt[0] = 'X';
  Bytes block;
  test_support::put32(block, static_cast<uint32_t>(spoilt.size()));
  block.insert(block.end(), spoilt.begin(), spoilt.end());
  block.push_back(1);

  TPr_Image_Short value(nullptr, nullptr, pkImage);
  // Starts with a valid picture to show that a failed read drops it and does not fall back to it.
  value.SetValue_Image(picture_of<TBitmap>(bitmap_file(2, 2)).get());
  platform::TMemoryStream in(block);
  EXPECT_THROW(value.read_value_block(in, 17), EInvalidGraphic);
  EXPECT_EQ(value.GetValue_Image(), nullptr);
}

TEST(ImageKind, ImageAsStream) {
  auto bitmap = picture_of<TBitmap>(bitmap_file(3, 1));
  TPr_Image definition(1, "B", nullptr);
  definition.SetValue_Image(bitmap.get());

  platform::TMemoryStream stream(Bytes{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
  // The stream begins with foreign bytes and is far too long. The getter has to replace the
  // content and shorten the stream, or old bytes would trail the picture.
  stream.SetSize(4096);
  definition.GetValue_ImageAsStream(stream);
  EXPECT_EQ(stream.Bytes(), picture_block(bitmap.get()));
  EXPECT_EQ(stream.GetPosition(), stream.GetSize());

  TPr_Image_Short value(nullptr, nullptr, pkImage);
  value.SetStatus_Changed(false);
  // The getter leaves the position at the end, so the caller has to rewind before reading.
  stream.SetPosition(0);
  EXPECT_TRUE(value.SetValue_ImageAsStream(stream));
  // Taking a picture from a stream does not mark a change, whereas SetValue_Image does.
  EXPECT_FALSE(value.GetStatus_Changed());
  ASSERT_NE(value.GetValue_Image(), nullptr);
  EXPECT_EQ(value.GetValue_Image()->GetGraphic()->GetData(), bitmap_file(3, 1));

  // The first sample ends inside the byte count. The second is complete, but its four bytes are no
  // valid bitmap. Both give false and no picture, where read_value_block would throw.
  for (const Bytes& corrupt : {Bytes{1, 0}, Bytes{4, 0, 0, 0, 'B', 'M', 0, 0, 1}}) {
    platform::TMemoryStream in(corrupt);
    EXPECT_FALSE(value.SetValue_ImageAsStream(in));
    EXPECT_EQ(value.GetValue_Image(), nullptr);
  }
}

TEST(ImageKind, SettingAssigningAndStandardValueCopyThePicture) {
  auto bitmap = picture_of<TBitmap>(bitmap_file(2, 2));
  TPr_Image definition(6, "Produktbild", nullptr);
  definition.SetStatus_Changed(false);
  definition.SetValue_Image(nullptr);
  EXPECT_TRUE(definition.GetStatus_Changed());
  ASSERT_NE(definition.GetValue_Image(), nullptr);
  EXPECT_EQ(definition.GetValue_Image()->GetGraphic(), nullptr);

  definition.SetValue_Image(bitmap.get());
  // Both the picture object and its graphic are copies, so the caller keeps ownership of what it
  // passed in.
  EXPECT_NE(definition.GetValue_Image(), bitmap.get());
  EXPECT_NE(definition.GetValue_Image()->GetGraphic(), bitmap->GetGraphic());
  // Source and target are the same object here. A setter that released the old picture before
  // copying would destroy its own source.
  definition.SetValue_Image(definition.GetValue_Image());  // its own picture is kept
  EXPECT_EQ(definition.GetValue_Image()->GetGraphic()->GetData(), bitmap_file(2, 2));
  definition.SetMaxWidth(60);
  definition.SetFormatDef(2);

  TPr_Image copy(0, "", nullptr);
  copy.Assign(definition);
  EXPECT_EQ(copy.GetName(), "Produktbild");
  EXPECT_EQ(copy.GetMaxWidth(), 60);
  // Never set on the source, so this is the default height carried over beside the changed width.
  EXPECT_EQ(copy.GetMaxHeight(), 45);
  EXPECT_EQ(copy.GetFormatDef(), 2);
  EXPECT_NE(copy.GetValue_Image(), definition.GetValue_Image());
  EXPECT_EQ(copy.GetValue_Image()->GetGraphic()->GetData(), bitmap_file(2, 2));

  // A source without picture gives an empty picture object.
  TPr_Image_Short empty_source(nullptr, nullptr, pkImage);
  TPr_Image_Short value(&definition, nullptr, pkImage);
  value.Assign(empty_source);
  ASSERT_NE(value.GetValue_Image(), nullptr);
  EXPECT_EQ(value.GetValue_Image()->GetGraphic(), nullptr);

  value.SetStatus_Changed(false);
  value.SetStandardValue();
  // For an image the standard value does mark a change, unlike for a date, and it copies the
  // definition's picture.
  EXPECT_TRUE(value.GetStatus_Changed());
  EXPECT_NE(value.GetValue_Image(), definition.GetValue_Image());
  EXPECT_EQ(value.GetValue_Image()->GetGraphic()->GetData(), bitmap_file(2, 2));
}

TEST(ImageKind, TextSizeAndUncomparableValues) {
  TPr_Image definition(1, "B", nullptr);
  TPr_Image_Short value(nullptr, nullptr, pkImage), other(nullptr, nullptr, pkImage);
  EXPECT_EQ(definition.GetValueAsString(), "Image");
  EXPECT_EQ(value.GetValueAsString(), "Image");
  // Without a picture the block is 4 bytes for the empty count, 4 for the format and 2 each for
  // width and height. A short value has the 4 count bytes alone.
  EXPECT_EQ(definition.GetSaveSize(), TPropertyObject(1, "B", nullptr, pkImage).GetSaveSize() + 12);
  EXPECT_EQ(value.GetSaveSize(),
            TPropertyObject_Short(nullptr, nullptr, pkImage).GetSaveSize() + 4);
  // Images have no order, so even two empty ones of the same kind give -2. AssignValue refuses
  // them as well, so a picture is passed on by Assign or the setters.
  EXPECT_EQ(value.CompareValue(&other), -2);
  EXPECT_FALSE(value.AssignValue(&other));
}

}  // namespace
}  // namespace objectlist
