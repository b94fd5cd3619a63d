// Corrupt value blocks of the link, image and stream kinds: every truncation and every flipped
// byte of valid blocks either reads or raises a platform exception, and a failed read leaves
// the property without the stream or picture it was reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objectlist/format/stream_format.h"
#include "objectlist/properties/pr_image.h"
#include "objectlist/properties/pr_link.h"
#include "objectlist/properties/pr_stream.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/tests/picture_test_support.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using Bytes = std::vector<uint8_t>;

// Pairs a valid block with the factory for a property that can read it. The factory runs once per
// read, so nothing left by an earlier damaged block reaches the next check.
struct Case {
  const char* what;
  std::function<std::unique_ptr<TCustomPropertyObject>()> create;
  Bytes block;
};

template <typename P>
Bytes block_of(P& property) {
  platform::TMemoryStream out;
  // Version 17 must agree with the number reads() passes, or an intact block would be read by
  // another version's rules.
  property.write_value_block(out, 17);
  return out.Bytes();
}

std::vector<Case> valid_blocks() {
  std::vector<Case> cases;
  auto add_image = [&](const char* what, std::unique_ptr<TPicture> picture) {
    TPr_Image definition(1, "i", nullptr);
    definition.SetValue_Image(picture.get());
    cases.push_back(
        {what, [] { return std::make_unique<TPr_Image>(1, "i", nullptr); }, block_of(definition)});
  };
  add_image("bitmap definition",
            test_support::picture_of<TBitmap>(test_support::bitmap_file(3, 2)));
  add_image("icon definition", test_support::picture_of<TIcon>(test_support::icon_file()));
  add_image("metafile definition",
            test_support::picture_of<TMetafile>(test_support::enhanced_metafile()));
  add_image("JPEG definition", test_support::picture_of<TJPEGImage>(test_support::jpeg_file(4, 4)));

  TPr_Stream_Short stream(nullptr, nullptr, pkStream);
  platform::TMemoryStream bytes(Bytes{1, 2, 3, 4, 5});
  stream.SetValue_Stream(&bytes);
  cases.push_back({"short stream",
                   [] { return std::make_unique<TPr_Stream_Short>(nullptr, nullptr, pkStream); },
                   block_of(stream)});

  TPr_Link_Short link(nullptr, nullptr, pkLink);
  link.SetValue_Link("Zulassung");
  link.SetLinkTyp(2);
  link.SetDocumentID(77);
  cases.push_back({"short link",
                   [] { return std::make_unique<TPr_Link_Short>(nullptr, nullptr, pkLink); },
                   block_of(link)});
  return cases;
}

// Reads Block; a failure must be a platform exception.
bool reads(TCustomPropertyObject& property, const Bytes& block) {
  platform::TMemoryStream in(block);
  try {
    // An exception of another type leaves this function and fails the running test, so callers
    // that ignore the result still check something.
    property.read_value_block(in, 17);
    return true;
  } catch (const platform::Exception&) {
    return false;
  }
}

TEST(StructuredKindsCorrupt, TruncatedAndFlippedBlocks) {
  for (const auto& c : valid_blocks()) {
    SCOPED_TRACE(c.what);
    // The undamaged block has to read first; otherwise the failures below could come from a bad
    // sample instead of the damage.
    ASSERT_TRUE(reads(*c.create(), c.block));
    // Runs from the empty block up to one byte short of the whole. The result is dropped because a
    // prefix may either read or fail.
    for (size_t cut = 0; cut < c.block.size(); ++cut) {
      Bytes head(c.block.begin(), c.block.begin() + static_cast<long>(cut));
      auto property = c.create();
      reads(*property, head);
    }
    for (size_t at = 0; at < c.block.size(); ++at) {
      // The masks change the lowest bit, the highest bit and all eight: a byte 0x05 becomes 0x04,
      // 0x85 and 0xFA.
      for (uint8_t mask : {0x01, 0x80, 0xFF}) {
        Bytes flipped = c.block;
        flipped[at] ^= mask;
        auto property = c.create();
        // A changed byte may still read, and then nothing is expected of the value; only a failed
        // read must end with a null picture or stream.
        if (reads(*property, flipped)) continue;
        if (auto* image = dynamic_cast<ImageValue*>(property.get())) {
          EXPECT_EQ(image->GetValue_Image(), nullptr) << "at " << at;
        }
        if (auto* stream = dynamic_cast<StreamValue*>(property.get())) {
          EXPECT_EQ(stream->GetValue_Stream(), nullptr) << "at " << at;
        }
      }
    }
  }
}

// A picture whose bytes do not load ends the read of its list, which is shown once and emptied.
TEST(StructuredKindsCorrupt, BadPictureEndsTheListRead) {
  TPropertyList_Short values;
  // The text comes before the picture, so an item precedes the one that fails, and the count of 0
  // below covers it too.
  values.NewItem(nullptr, pkText);
  auto* image = dynamic_cast<TPr_Image_Short*>(values.NewItem(nullptr, pkImage));
  image->SetValue_Image(test_support::picture_of<TBitmap>(test_support::bitmap_file(2, 2)).get());
  platform::TMemoryStream out;
  values.SaveTo_MemoryStream(out, 17);
  Bytes bytes = out.Bytes();
  const Bytes magic = {'B', 'M'};
  // The first B, M pair is the signature of the bitmap file inside the stream. Overwriting one
  // byte in place keeps the stream's length and layout, so only the picture's content is bad.
  auto at = std::search(bytes.begin(), bytes.end(), magic.begin(), magic.end());
  ASSERT_NE(at, bytes.end());
  *at = 'X';

  test_support::MessageLog log;
  platform::TMemoryStream in(bytes);
  // Loading starts behind the list's start marker, which the save wrote as the first byte.
  in.SetPosition(1);
  TPropertyList_Short loaded;
  EXPECT_THROW(loaded.LoadFrom_MemoryStream(in, 17), ShownLoadError);
  EXPECT_EQ(loaded.GetCount(), 0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(
      log.last(),
      "Beim Laden des Memory-Streams ist in einer Propertylist_Short ein Fehler aufgetreten.");
}

}  // namespace
}  // namespace objectlist
