/*
 * Checks reading and writing of an object's short properties by id, without a definition behind
 * them. Setters find or create the entry for an id and answer it, or answer null and change
 * nothing if the id already holds another kind. Getters create nothing; they answer the entry and
 * fill an output argument, which gets a neutral value when no suitable entry exists. The list of
 * entries itself is absent until the first entry is made, so the tests look at both the list and
 * the answered pointer.
 */
#include "objectlist/properties/short_property_access.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_date_time.h"
#include "objectlist/properties/pr_image.h"
#include "objectlist/properties/pr_link.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_stream.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list_short.h"
#include "picture_test_support.h"
#include "platform/date_time.h"

namespace objectlist {
namespace {

using Bytes = std::vector<uint8_t>;

// Gives each test a fresh object without short properties. The arrow reaches the object's methods,
// while obj.o serves functions that take a reference.
struct Object {
  TUniversalObject o{1, 0, 1, 0, 0, "Projekt", nullptr};
  TUniversalObject* operator->() { return &o; }
};

// Finding is free of side effects, and the list comes into being with the first created entry. A
// second call with the same kind and id answers the same pointer instead of adding a duplicate.
TEST(ShortPropertyAccess, FindOrCreate) {
  Object obj;
  EXPECT_EQ(obj->FindShortProperty(122), nullptr);
  EXPECT_EQ(obj->GetShortProps(), nullptr);

  TPropertyObject_Short* created = obj->FindOrCreateShortProperty(pkText, 122);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetID(), 122);
  EXPECT_EQ(created->GetPropertyKind(), pkText);
  // Created from a kind and an id alone, the entry has no source definition.
  EXPECT_EQ(created->GetSourceProperty(), nullptr);
  EXPECT_EQ(obj->FindShortProperty(122), created);
  EXPECT_EQ(obj->FindOrCreateShortProperty(pkText, 122), created);

  // Another kind under that id is left alone.
  EXPECT_EQ(obj->FindOrCreateShortProperty(pkStream, 122), nullptr);
  // One id holds one entry, so asking for a different kind neither replaces the text nor puts a
  // second entry beside it.
  EXPECT_EQ(obj->GetShortProps()->GetCount(), 1);
  EXPECT_EQ(obj->FindShortProperty(122), created);

  // A kind without class creates nothing.
  EXPECT_EQ(obj->FindOrCreateShortProperty(pkVornakUser, 5), nullptr);
  EXPECT_EQ(obj->GetShortProps()->GetCount(), 1);
}

// The outputs start with values that are not neutral, such as "x", 9 and non-null pointers. The
// checks can then tell an output that was reset from one that was left untouched.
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
  // Even the list must still be missing, so that merely reading does not alter an object.
  EXPECT_EQ(obj->GetShortProps(), nullptr);
}

// Reading is wider than writing: the text getter also accepts a link entry, but the setter insists
// on pkText and answers null, leaving the link's address as it was.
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

// The setters store a copy, so the caller keeps its own stream or picture. The getters hand out
// the entry's own object and not another copy; it belongs to the entry, and the caller must not
// delete it.
TEST(ShortPropertyAccess, StreamAndPictureAreCopiedInAndHandedOutOwned) {
  Object obj;
  platform::TMemoryStream setting(Bytes{1, 2, 3});
  auto* entry = dynamic_cast<TPr_Stream_Short*>(obj->SetShortPropValue_Stream(&setting, 50));
  ASSERT_NE(entry, nullptr);
  platform::TMemoryStream* stream = nullptr;
  EXPECT_EQ(obj->GetShortPropValue_Stream(50, stream), entry);
  EXPECT_EQ(stream, entry->GetValue_Stream());
  // A different address with equal bytes shows that the contents were copied.
  EXPECT_NE(stream, &setting);
  EXPECT_EQ(stream->Bytes(), (Bytes{1, 2, 3}));

  auto range_picture = test_support::picture_of<TBitmap>(test_support::bitmap_file(2, 2));
  auto* image =
      dynamic_cast<TPr_Image_Short*>(obj->SetShortPropValue_Image(range_picture.get(), 51));
  ASSERT_NE(image, nullptr);
  TPicture* picture = nullptr;
  EXPECT_EQ(obj->GetShortPropValue_Image(51, picture), image);
  EXPECT_EQ(picture, image->GetValue_Image());
  EXPECT_NE(picture, range_picture.get());
  EXPECT_EQ(picture->GetGraphic()->GetData(), test_support::bitmap_file(2, 2));

  // The stream getter does not read a picture and the other way round.
  EXPECT_EQ(obj->GetShortPropValue_Stream(51, stream), nullptr);
  // The pointer still held the stream of entry 50 from the read above, so a failed read has to
  // clear it and may not leave the earlier result standing.
  EXPECT_EQ(stream, nullptr);
  EXPECT_EQ(obj->GetShortPropValue_Image(50, picture), nullptr);
  EXPECT_EQ(picture, nullptr);
}

TEST(ShortPropertyAccess, DoubleValuesById) {
  Object obj;
  double x = 9.0;
  EXPECT_EQ(obj->GetShortPropValue_Double(122, x), nullptr);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(obj->GetShortProps(), nullptr);

  TPropertyObject_Short* entry = obj->SetShortPropValue_Double(1.5, 122);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetPropertyKind(), pkDouble);
  EXPECT_EQ(entry->GetID(), 122);
  EXPECT_EQ(obj->GetShortProps()->GetCount(), 1);
  // Setting again overwrites the value in place; the entry pointer stays valid and the count stays
  // at 1.
  EXPECT_EQ(obj->SetShortPropValue_Double(2.5, 122), entry);
  EXPECT_EQ(obj->GetShortProps()->GetCount(), 1);
  EXPECT_EQ(obj->GetShortPropValue_Double(122, x), entry);
  EXPECT_EQ(x, 2.5);

  ASSERT_NE(obj->SetShortPropValue_Text("Beton", 204), nullptr);
  EXPECT_EQ(obj->SetShortPropValue_Double(1.5, 204), nullptr);
  // Put back to 9 because x held 2.5 from the earlier read, and the next check wants to see it
  // become 0.
  x = 9.0;
  EXPECT_EQ(obj->GetShortPropValue_Double(204, x), nullptr);
  EXPECT_EQ(x, 0.0);
  std::string text;
  // The refused double must not have harmed the text that occupies the id.
  obj->GetShortPropValue_Text(204, text);
  EXPECT_EQ(text, "Beton");
}

// Each setter stores only its own kind and each getter reads only its own class: a value set
// by one accessor is read by the getter of the same type and by no other.
TEST(ShortPropertyAccess, KindsAgreeExactly) {
  // A row pairs the setter and getter of one type. The setter stores a fixed value that differs
  // from the neutral one where the type allows it, and the getter compares with that same value,
  // so both must be changed together.
  struct Accessor {
    const char* what;
    TPropertyKind kind;
    std::function<TPropertyObject_Short*(TUniversalObject&, int32_t)> set;
    // Answers the entry; checks the value read, or the neutral value when there is none.
    std::function<TPropertyObject_Short*(const TUniversalObject&, int32_t)> get;
  };
  const std::vector<Accessor> accessors = {
      {"Text", pkText,
       [](TUniversalObject& o, int32_t id) { return o.SetShortPropValue_Text("t", id); },
       [](const TUniversalObject& o, int32_t id) {
         // Starts as neither "t" nor empty, so both outcomes require the getter to write to it.
         std::string v = "?";
         auto* e = o.GetShortPropValue_Text(id, v);
         EXPECT_EQ(v, e ? "t" : "");
         return e;
       }},
      {"Byte", pkByte,
       [](TUniversalObject& o, int32_t id) { return o.SetShortPropValue_Byte(200, id); },
       [](const TUniversalObject& o, int32_t id) {
         uint8_t v = 1;
         auto* e = o.GetShortPropValue_Byte(id, v);
         EXPECT_EQ(v, e ? 200 : 0);
         return e;
       }},
      {"LongInt", pkLongInt,
       [](TUniversalObject& o, int32_t id) { return o.SetShortPropValue_LongInt(-70000, id); },
       [](const TUniversalObject& o, int32_t id) {
         int32_t v = 1;
         auto* e = o.GetShortPropValue_LongInt(id, v);
         EXPECT_EQ(v, e ? -70000 : 0);
         return e;
       }},
      {"Single", pkSingle,
       [](TUniversalObject& o, int32_t id) { return o.SetShortPropValue_Single(0.25f, id); },
       [](const TUniversalObject& o, int32_t id) {
         float v = 1;
         auto* e = o.GetShortPropValue_Single(id, v);
         EXPECT_EQ(v, e ? 0.25f : 0.0f);
         return e;
       }},
      {"Double", pkDouble,
       [](TUniversalObject& o, int32_t id) { return o.SetShortPropValue_Double(12.5, id); },
       [](const TUniversalObject& o, int32_t id) {
         double v = 1;
         auto* e = o.GetShortPropValue_Double(id, v);
         EXPECT_EQ(v, e ? 12.5 : 0.0);
         return e;
       }},
      {"Boolean", pkBoolean,
       [](TUniversalObject& o, int32_t id) { return o.SetShortPropValue_Boolean(true, id); },
       [](const TUniversalObject& o, int32_t id) {
         bool v = true;
         auto* e = o.GetShortPropValue_Boolean(id, v);
         // Starts true and must turn false without an entry; the stored value is true, so the
         // result equals the existence of the entry.
         EXPECT_EQ(v, e != nullptr);
         return e;
       }},
      {"Stream", pkStream,
       [](TUniversalObject& o, int32_t id) { return o.SetShortPropValue_Stream(nullptr, id); },
       [](const TUniversalObject& o, int32_t id) {
         platform::TMemoryStream* v = nullptr;
         // Setting a null stream still creates an entry. Only the entry is answered here, as there
         // are no contents to compare.
         return o.GetShortPropValue_Stream(id, v);
       }},
      {"Image", pkImage,
       [](TUniversalObject& o, int32_t id) { return o.SetShortPropValue_Image(nullptr, id); },
       [](const TUniversalObject& o, int32_t id) {
         TPicture* v = nullptr;
         auto* e = o.GetShortPropValue_Image(id, v);
         EXPECT_EQ(v != nullptr, e != nullptr);  // an empty picture object once set
         return e;
       }},
  };
  // Eight accessors give 64 pairs, each on a fresh object. With Text stored and Byte as the other,
  // the byte getter answers null and leaves 0, the byte setter answers null, the count stays 1,
  // and the text getter still finds "t".
  for (const auto& stored : accessors) {
    for (const auto& other : accessors) {
      SCOPED_TRACE(std::string(stored.what) + " read as " + other.what);
      Object obj;
      TPropertyObject_Short* entry = stored.set(obj.o, 7);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->GetPropertyKind(), stored.kind);
      const bool same = stored.kind == other.kind;
      EXPECT_EQ(other.get(obj.o, 7), same ? entry : nullptr);
      // Runs after the foreign getter and before the last read, so that this read would reveal
      // anything the setter overwrote. For equal kinds it stores the same value again and answers
      // the same entry.
      EXPECT_EQ(other.set(obj.o, 7), same ? entry : nullptr);
      EXPECT_EQ(obj->GetShortProps()->GetCount(), 1);
      EXPECT_EQ(stored.get(obj.o, 7), entry);  // another kind's setter stored nothing
    }
  }
  // Kinds near the getter's own are not read either: a double getter refuses money, a
  // long-integer getter a small integer.
  Object obj;
  // These kinds are not in the table above because it lists only kinds with a setter and getter of
  // its own choice; here the entries are made directly.
  ASSERT_NE(obj->FindOrCreateShortProperty(pkMoney, 1), nullptr);
  ASSERT_NE(obj->FindOrCreateShortProperty(pkSmallInt, 2), nullptr);
  double d = 1;
  int32_t i = 1;
  EXPECT_EQ(obj->GetShortPropValue_Double(1, d), nullptr);
  EXPECT_EQ(obj->GetShortPropValue_LongInt(2, i), nullptr);
}

// The getter also takes the fixed-length kinds, while the setter refuses them just as it refuses
// links.
TEST(ShortPropertyAccess, TextGetterReadsFixedLengthTexts) {
  Object obj;
  auto* fixed = dynamic_cast<TPr_CharN_Short*>(obj->FindOrCreateShortProperty(pkChar50, 3));
  ASSERT_NE(fixed, nullptr);
  fixed->SetValue_CharN("Injektionsmörtel");
  std::string text;
  EXPECT_EQ(obj->GetShortPropValue_Text(3, text), fixed);
  EXPECT_EQ(text, "Injektionsmörtel");
  EXPECT_EQ(obj->SetShortPropValue_Text("x", 3), nullptr);
}

// The helper returns the number itself and 0 both for a missing id and for an entry of another
// kind, so a caller cannot tell these from a stored 0. A double of 3.0 is not converted.
TEST(ShortPropertyAccess, SingleValueForCallersThatWantTheValue) {
  Object obj;
  EXPECT_EQ(short_single_value(obj.o, 1000), 0.0f);
  obj->SetShortPropValue_Single(0.75f, 1000);
  EXPECT_EQ(short_single_value(obj.o, 1000), 0.75f);
  obj->SetShortPropValue_Double(3.0, 1001);
  EXPECT_EQ(short_single_value(obj.o, 1001), 0.0f);
}

// The date-time getter's neutral value is the current time, not 0.
TEST(ShortPropertyAccess, DateTime) {
  constexpr double kNow = 45123.5;
  // A fixed clock makes the neutral value predictable enough for an exact comparison. The lambda
  // needs no capture because kNow is a compile-time constant.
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
  // The variable still held 44000.25, so the refused read must have replaced it with the current
  // time.
  EXPECT_EQ(value, kNow);
  // The clock is shared by the whole process, and the fixed one must not stay in place for other
  // tests.
  platform::SetClock(nullptr);
}

}  // namespace
}  // namespace objectlist
