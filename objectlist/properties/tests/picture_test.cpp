/*
 * Loads small generated files into the graphic classes and checks that valid ones are kept byte
 * for byte, through saving and cloning, while damaged ones raise EInvalidGraphic and leave the
 * graphic empty. valid_files supplies the good files both for the round trip and for the
 * truncation test; a second table damages one byte per file. The last tests cover the empty stream
 * and the way TPicture copies the graphic it is given.
 */
#include "objectlist/properties/picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "picture_test_support.h"

namespace objectlist {
namespace {

using test_support::bitmap_file;
using test_support::enhanced_metafile;
using test_support::icon_file;
using test_support::jpeg_file;
using test_support::placeable_metafile;

// Takes ownership and hands the same object back, so creating and loading fit in one expression;
// if loading throws, the graphic is destroyed during unwinding.
std::unique_ptr<TGraphic> loaded(std::unique_ptr<TGraphic> graphic, std::vector<uint8_t> bytes) {
  platform::TMemoryStream stream(std::move(bytes));
  graphic->LoadFromStream(stream);
  return graphic;
}

struct GraphicCase {
  const char* what;
  // A factory instead of a finished graphic: the truncation test needs a fresh object for each
  // cut, and the case stays copyable, which the braced vector initialiser requires.
  std::function<std::unique_ptr<TGraphic>()> create;
  std::vector<uint8_t> file;
};

std::vector<GraphicCase> valid_files() {
  return {
      {"bitmap", [] { return std::make_unique<TBitmap>(); }, bitmap_file(3, 2)},
      {"bitmap, top-down", [] { return std::make_unique<TBitmap>(); },
       [] {
         auto b = bitmap_file(2, 2);
         // The height occupies offsets 22 to 25, low byte first, so FE FF FF FF is -2. A negative
         // height means the rows are stored top-down; the amount of pixel data stays the same.
         b[25] = 0xFF, b[24] = 0xFF, b[23] = 0xFF, b[22] = 0xFE;  // height -2
         return b;
       }()},
      {"placeable metafile", [] { return std::make_unique<TMetafile>(); }, placeable_metafile()},
      {"enhanced metafile", [] { return std::make_unique<TMetafile>(); }, enhanced_metafile()},
      {"JPEG", [] { return std::make_unique<TJPEGImage>(); }, jpeg_file(8, 8)},
      {"icon", [] { return std::make_unique<TIcon>(); }, icon_file()},
  };
}

TEST(Picture, ValidFilesAreKeptVerbatimAndCopied) {
  for (const auto& c : valid_files()) {
    SCOPED_TRACE(c.what);
    auto graphic = loaded(c.create(), c.file);
    EXPECT_FALSE(graphic->GetEmpty());
    EXPECT_EQ(graphic->GetData(), c.file);
    platform::TMemoryStream out;
    graphic->SaveToStream(out);
    EXPECT_EQ(out.Bytes(), c.file);
    auto copy = graphic->Clone();
    // Compares the exact dynamic types: a clone made as a base class would fail here even with
    // equal bytes.
    EXPECT_EQ(typeid(*copy), typeid(*graphic));
    EXPECT_EQ(copy->GetData(), c.file);
  }
}

// Every file cut short, and each with one field spoilt, is refused and leaves the graphic empty.
TEST(Picture, CorruptFilesAreRefused) {
  for (const auto& c : valid_files()) {
    SCOPED_TRACE(c.what);
    // Tries lengths 1 to 64 one by one, where the headers lie, then 161, 258 and so on. Length 0
    // is left out because an empty stream is valid input.
    for (size_t cut = 1; cut < c.file.size(); cut += (cut < 64 ? 1 : 97)) {
      // A JPEG cut inside its scan data still has a readable header; pixels are not decoded.
      if (std::string(c.what) == "JPEG" && cut > 300) break;
      std::vector<uint8_t> head(c.file.begin(), c.file.begin() + static_cast<long>(cut));
      auto graphic = c.create();
      platform::TMemoryStream stream(head);
      EXPECT_THROW(graphic->LoadFromStream(stream), EInvalidGraphic) << "cut at " << cut;
      EXPECT_TRUE(graphic->GetEmpty());
    }
  }
  struct Spoilt {
    const char* what;
    std::function<std::unique_ptr<TGraphic>()> create;
    std::vector<uint8_t> file;
    // Offset of the byte that value replaces. For example, offset 15 in the icon file is the
    // second byte of the image size, so writing 1 turns 8 into 264, more than the file holds.
    size_t at;
    uint8_t value;
  } spoilt[] = {
      {"bitmap magic", [] { return std::make_unique<TBitmap>(); }, bitmap_file(2, 2), 1, 'X'},
      {"bitmap info size", [] { return std::make_unique<TBitmap>(); }, bitmap_file(2, 2), 14, 41},
      {"bitmap planes", [] { return std::make_unique<TBitmap>(); }, bitmap_file(2, 2), 26, 2},
      {"bitmap bit count", [] { return std::make_unique<TBitmap>(); }, bitmap_file(2, 2), 28, 7},
      {"bitmap width 0", [] { return std::make_unique<TBitmap>(); }, bitmap_file(2, 2), 18, 0},
      {"bitmap pixel offset", [] { return std::make_unique<TBitmap>(); }, bitmap_file(2, 2), 11,
       0x7F},
      {"bitmap huge width", [] { return std::make_unique<TBitmap>(); }, bitmap_file(2, 2), 21,
       0x7F},
      {"metafile key", [] { return std::make_unique<TMetafile>(); }, placeable_metafile(), 0, 0},
      {"metafile header words", [] { return std::make_unique<TMetafile>(); }, placeable_metafile(),
       24, 8},
      {"metafile size", [] { return std::make_unique<TMetafile>(); }, placeable_metafile(), 29,
       0x7F},
      {"EMF signature", [] { return std::make_unique<TMetafile>(); }, enhanced_metafile(), 40, 0},
      {"EMF total bytes", [] { return std::make_unique<TMetafile>(); }, enhanced_metafile(), 49, 9},
      {"JPEG start marker", [] { return std::make_unique<TJPEGImage>(); }, jpeg_file(8, 8), 1, 0},
      {"JPEG without image",
       [] { return std::make_unique<TJPEGImage>(); },
       {0xFF, 0xD8, 0xFF, 0x00},
       3,
       0xD9},
      {"icon type", [] { return std::make_unique<TIcon>(); }, icon_file(), 2, 2},
      {"icon count 0", [] { return std::make_unique<TIcon>(); }, icon_file(), 4, 0},
      {"icon image offset", [] { return std::make_unique<TIcon>(); }, icon_file(), 18, 40},
      {"icon image size", [] { return std::make_unique<TIcon>(); }, icon_file(), 15, 1},
  };
  // Not const, because the file is damaged in place before it is loaded.
  for (auto& s : spoilt) {
    SCOPED_TRACE(s.what);
    s.file[s.at] = s.value;
    auto graphic = s.create();
    platform::TMemoryStream stream(s.file);
    EXPECT_THROW(graphic->LoadFromStream(stream), EInvalidGraphic);
    EXPECT_TRUE(graphic->GetEmpty());
  }
}

TEST(Picture, EmptyStreamGivesAnEmptyGraphic) {
  TBitmap bitmap;
  platform::TMemoryStream empty;
  // No bytes at all is not an error, unlike a file cut down to its first byte.
  bitmap.LoadFromStream(empty);
  EXPECT_TRUE(bitmap.GetEmpty());
}

TEST(Picture, PictureHoldsACopyOfItsGraphic) {
  auto bitmap = loaded(std::make_unique<TBitmap>(), bitmap_file(2, 2));
  TPicture picture;
  EXPECT_EQ(picture.GetGraphic(), nullptr);
  // Passing a raw pointer makes the picture copy the graphic; the test keeps ownership of its own
  // bitmap.
  picture.SetGraphic(bitmap.get());
  ASSERT_NE(picture.GetGraphic(), nullptr);
  EXPECT_NE(picture.GetGraphic(), bitmap.get());
  EXPECT_EQ(picture.GetGraphic()->GetData(), bitmap->GetData());

  TPicture copy;
  copy.Assign(&picture);
  EXPECT_NE(copy.GetGraphic(), picture.GetGraphic());
  // The copy must keep the graphic's class, not just its bytes.
  EXPECT_NE(dynamic_cast<TBitmap*>(copy.GetGraphic()), nullptr);
  // Assigning null removes the graphic that was held before.
  copy.Assign(nullptr);
  EXPECT_EQ(copy.GetGraphic(), nullptr);
}

}  // namespace
}  // namespace objectlist
