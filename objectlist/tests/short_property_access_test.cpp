#include "objectlist/short_property_access.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objectlist/pr_date_time.h"
#include "objectlist/pr_image.h"
#include "objectlist/pr_link.h"
#include "objectlist/pr_number.h"
#include "objectlist/pr_stream.h"
#include "objectlist/pr_text.h"
#include "objectlist/property_list_short.h"
#include "objectlist/universal_object.h"
#include "picture_test_support.h"
#include "platform/date_time.h"

namespace objectlist {
namespace {

using Bytes = std::vector<uint8_t>;

struct Object {
  TUniversalObject o{1, 0, 1, 0, 0, "Projekt", nullptr};
  TUniversalObject* operator->() { return &o; }
};

TEST(ShortPropertyAccess, FindOrCreate) {
  Object obj;
  EXPECT_EQ(obj->FindShortProperty(122), nullptr);
  EXPECT_EQ(obj->GetShortProps(), nullptr);

  TPropertyObject_Short* created = obj->FindOrCreateShortProperty(pkText, 122);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetID(), 122);
  EXPECT_EQ(created->GetPropertyKind(), pkText);
  EXPECT_EQ(created->GetSourceProperty(), nullptr);
  EXPECT_EQ(obj->FindShortProperty(122), created);
  EXPECT_EQ(obj->FindOrCreateShortProperty(pkText, 122), created);

  // Another kind under that id is left alone.
  EXPECT_EQ(obj->FindOrCreateShortProperty(pkStream, 122), nullptr);
  EXPECT_EQ(obj->GetShortProps()->GetCount(), 1);
  EXPECT_EQ(obj->FindShortProperty(122), created);

  // A kind without class creates nothing.
  EXPECT_EQ(obj->FindOrCreateShortProperty(pkVornakUser, 5), nullptr);
  EXPECT_EQ(obj->GetShortProps()->GetCount(), 1);
}

TEST(ShortPropertyAccess, GettersOnAnObjectWithoutValuesCreateNothing) {
  Object obj;
  std::string text = "x";
  int32_t number = 9;
  platform::TMemoryStream some_stream;
  TPicture some_picture;
  platform::TMemoryStream* stream = &some_stream;
  TPicture* picture = &some_picture;
  EXPECT_EQ(obj->GetShortPropValue_Text(122, text), nullptr);
  EXPECT_EQ(obj->GetShortPropValue_LongInt(122, number), nullptr);
  EXPECT_EQ(obj->GetShortPropValue_Stream(122, stream), nullptr);
  EXPECT_EQ(obj->GetShortPropValue_Image(122, picture), nullptr);
  EXPECT_EQ(text, "");
  EXPECT_EQ(number, 0);
  EXPECT_EQ(stream, nullptr);
  EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(obj->GetShortProps(), nullptr);
}

TEST(ShortPropertyAccess, SettersCreateOnceAndNeverOverwriteAnotherKind) {
  Object obj;
  TPropertyObject_Short* entry = obj->SetShortPropValue_LongInt(15, 122);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetPropertyKind(), pkLongInt);
  EXPECT_EQ(obj->SetShortPropValue_LongInt(25, 122), entry);
  EXPECT_EQ(obj->GetShortProps()->GetCount(), 1);
  int32_t number = 0;
  EXPECT_EQ(obj->GetShortPropValue_LongInt(122, number), entry);
  EXPECT_EQ(number, 25);

  ASSERT_NE(obj->SetShortPropValue_Text("M12", 204), nullptr);
  EXPECT_EQ(obj->SetShortPropValue_LongInt(3, 204), nullptr);
  EXPECT_EQ(obj->SetShortPropValue_Stream(nullptr, 204), nullptr);
  EXPECT_EQ(obj->SetShortPropValue_Image(nullptr, 204), nullptr);
  number = 7;
  EXPECT_EQ(obj->GetShortPropValue_LongInt(204, number), nullptr);
  EXPECT_EQ(number, 0);
  std::string text;
  EXPECT_NE(obj->GetShortPropValue_Text(204, text), nullptr);
  EXPECT_EQ(text, "M12");
  EXPECT_EQ(obj->GetShortProps()->GetCount(), 2);
}

TEST(ShortPropertyAccess, TextGetterReadsLinksButTheSetterWritesOnlyTexts) {
  Object obj;
  auto* link = static_cast<TPr_Link_Short*>(obj->FindOrCreateShortProperty(pkLink, 30));
  ASSERT_NE(link, nullptr);
  link->SetValue_Link("https://example.invalid/eta");
  std::string text;
  EXPECT_EQ(obj->GetShortPropValue_Text(30, text), link);
  EXPECT_EQ(text, "https://example.invalid/eta");
  EXPECT_EQ(obj->SetShortPropValue_Text("other", 30), nullptr);
  EXPECT_EQ(link->GetValue_Link(), "https://example.invalid/eta");
}

TEST(ShortPropertyAccess, StreamAndPictureAreCopiedInAndHandedOutOwned) {
  Object obj;
  platform::TMemoryStream setting(Bytes{1, 2, 3});
  auto* entry = dynamic_cast<TPr_Stream_Short*>(obj->SetShortPropValue_Stream(&setting, 50));
  ASSERT_NE(entry, nullptr);
  platform::TMemoryStream* stream = nullptr;
  EXPECT_EQ(obj->GetShortPropValue_Stream(50, stream), entry);
  EXPECT_EQ(stream, entry->GetValue_Stream());
  EXPECT_NE(stream, &setting);
  EXPECT_EQ(stream->Bytes(), (Bytes{1, 2, 3}));

  auto range_picture = testing::picture_of<TBitmap>(testing::bitmap_file(2, 2));
  auto* image =
      dynamic_cast<TPr_Image_Short*>(obj->SetShortPropValue_Image(range_picture.get(), 51));
  ASSERT_NE(image, nullptr);
  TPicture* picture = nullptr;
  EXPECT_EQ(obj->GetShortPropValue_Image(51, picture), image);
  EXPECT_EQ(picture, image->GetValue_Image());
  EXPECT_NE(picture, range_picture.get());
  EXPECT_EQ(picture->GetGraphic()->GetData(), testing::bitmap_file(2, 2));

  // The stream getter does not read a picture and the other way round.
  EXPECT_EQ(obj->GetShortPropValue_Stream(51, stream), nullptr);
  EXPECT_EQ(stream, nullptr);
  EXPECT_EQ(obj->GetShortPropValue_Image(50, picture), nullptr);
  EXPECT_EQ(picture, nullptr);
}

// The date-time getter's neutral value is the current time, not 0.
TEST(ShortPropertyAccess, DateTime) {
  constexpr double kNow = 45123.5;
  platform::SetClock([] { return kNow; });
  Object obj;
  double value = 0;
  EXPECT_EQ(obj->GetShortPropValue_DateTime(7, value), nullptr);
  EXPECT_EQ(value, kNow);
  EXPECT_EQ(obj->GetShortProps(), nullptr);

  TPropertyObject_Short* entry = obj->SetShortPropValue_DateTime(44000.25, 7);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetPropertyKind(), pkDateTime);
  EXPECT_EQ(obj->GetShortPropValue_DateTime(7, value), entry);
  EXPECT_EQ(value, 44000.25);

  // A date value is not a date-time value.
  ASSERT_NE(obj->FindOrCreateShortProperty(pkDate, 8), nullptr);
  EXPECT_EQ(obj->SetShortPropValue_DateTime(1.0, 8), nullptr);
  EXPECT_EQ(obj->GetShortPropValue_DateTime(8, value), nullptr);
  EXPECT_EQ(value, kNow);
  platform::SetClock(nullptr);
}

}  // namespace
}  // namespace objectlist
