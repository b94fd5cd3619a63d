/*
 * Exercises the link property in its definition form (TPr_Link) and its short form
 * (TPr_Link_Short): defaults, changed flag, comparison, the two ways of copying, the
 * version-dependent value block, save size and creation by kind. Links are mostly built in memory
 * and checked through their getters. The stream tests write bytes and read them back, so writer
 * and reader have to agree on the version passed to both. The list round trip and the factory test
 * also take in image and stream properties, which there go through the same list and factory
 * calls.
 */
#include "objectlist/properties/pr_link.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objectlist/properties/pr_image.h"
#include "objectlist/properties/pr_stream.h"
#include "objectlist/properties/property_factory.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/stream_test_support.h"
#include "picture_test_support.h"

namespace objectlist {
namespace {

// Builds a link without a definition. The fields go in through the setters, so the changed flag is
// already set on the result.
std::unique_ptr<TPr_Link_Short> short_link(uint8_t typ, int32_t id, int32_t id2,
                                           const std::string& text) {
  auto link = std::make_unique<TPr_Link_Short>(nullptr, nullptr, pkLink);
  link->SetLinkTyp(typ);
  link->SetDocumentID(id);
  link->SetDocumentID2(id2);
  link->SetValue_Link(text);
  return link;
}

// Reduces a comparison result to -1, 0 or 1, so the table below fixes the direction and not the
// exact number.
int sign(int32_t v) {
  return (v > 0) - (v < 0);
}

TEST(LinkKind, NewLinksAndSettersThatMarkChanged) {
  TPr_Link link(3, "Dokument", nullptr);
  EXPECT_EQ(link.GetPropertyKind(), pkLink);
  EXPECT_EQ(link.GetLinkTyp(), 1);
  EXPECT_EQ(link.GetDocumentID(), 0);
  EXPECT_EQ(link.GetDocumentID2(), 0);
  EXPECT_EQ(link.GetValue_Link(), "");
  // The order matters for the end of the test: the last setter writes the text that is read back
  // after the loop.
  const std::vector<std::function<void(TPr_Link&)>> setters = {
      [](TPr_Link& p) { p.SetLinkTyp(2); },
      [](TPr_Link& p) { p.SetDocumentID(7); },
      [](TPr_Link& p) { p.SetDocumentID2(8); },
      [](TPr_Link& p) { p.SetValue_Link("ETA-12/0345"); },
  };
  for (const auto& set : setters) {
    // Cleared before each setter; otherwise the flag left by the previous one would hide a setter
    // that fails to set it.
    link.SetStatus_Changed(false);
    set(link);
    EXPECT_TRUE(link.GetStatus_Changed());
  }
  EXPECT_EQ(link.GetValue_Text(), "ETA-12/0345");
  EXPECT_EQ(link.GetValueAsString(), "ETA-12/0345");
}

// Types 1 and 5 compare by text, types 2 and 3 by document ids, and the type of the object being
// asked decides. The text order is not by character code: "a" comes before both "B" and "A". For
// ids a difference gives a negative result whichever side is larger: 6 against 7 and 7 against 6
// both yield -1. The id comparison therefore tells equal from different and cannot serve as a sort
// order.
TEST(LinkKind, CompareByTextOrByDocumentIds) {
  struct {
    const char* what;
    uint8_t typ;
    int32_t id, id2;
    const char* text;
    uint8_t other_typ;
    int32_t other_id, other_id2;
    const char* other_text;
    int expected_sign;
  } cases[] = {
      {"type 1 equal text", 1, 1, 2, "a", 1, 3, 4, "a", 0},
      {"type 1 by text", 1, 5, 5, "a", 1, 5, 5, "B", -1},
      {"type 5 by text", 5, 0, 0, "b", 5, 0, 0, "a", 1},
      {"type 1 is case-sensitive", 1, 0, 0, "a", 1, 0, 0, "A", -1},
      {"type 2 equal ids, other text", 2, 4, 6, "Norm", 2, 4, 6, "Zulassung", 0},
      {"type 2 other DocumentID2", 2, 4, 6, "x", 2, 4, 7, "x", -1},
      {"type 2 other DocumentID2, reversed", 2, 4, 7, "x", 2, 4, 6, "x", -1},
      {"type 3 other DocumentID", 3, 1, 0, "x", 3, 2, 0, "x", -1},
      {"own type decides", 2, 4, 6, "a", 1, 4, 6, "b", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto own = short_link(c.typ, c.id, c.id2, c.text);
    auto other = short_link(c.other_typ, c.other_id, c.other_id2, c.other_text);
    EXPECT_EQ(sign(own->CompareValue(other.get())), c.expected_sign);
  }
  // Against a plain short text the link compares as a text.
  auto link = short_link(2, 1, 1, "same");
  TPr_Text_Short text(nullptr, nullptr, pkText);
  text.SetValue_Text("same");
  EXPECT_EQ(link->CompareValue(&text), 0);
  // A stream has no text to compare with, and the answer is exactly -2, which sets it apart from
  // the sign results above.
  TPr_Stream_Short stream(nullptr, nullptr, pkStream);
  EXPECT_EQ(link->CompareValue(&stream), -2);
}

// AssignValue carries over type, both ids and text without setting the changed flag, and a short
// link can feed both forms. Any other source returns false instead of throwing.
TEST(LinkKind, AssignValueTakesOnlyLinks) {
  auto source = short_link(4, 10, 11, "Montageanleitung");
  TPr_Link_Short target(nullptr, nullptr, pkLink);
  target.SetStatus_Changed(false);
  EXPECT_TRUE(target.AssignValue(source.get()));
  EXPECT_FALSE(target.GetStatus_Changed());
  EXPECT_EQ(target.GetLinkTyp(), 4);
  EXPECT_EQ(target.GetDocumentID(), 10);
  EXPECT_EQ(target.GetDocumentID2(), 11);
  EXPECT_EQ(target.GetValue_Link(), "Montageanleitung");

  TPr_Link full(1, "L", nullptr);
  full.SetStatus_Changed(false);
  EXPECT_TRUE(full.AssignValue(source.get()));
  EXPECT_FALSE(full.GetStatus_Changed());
  EXPECT_EQ(full.GetDocumentID2(), 11);
  EXPECT_EQ(full.GetValue_Link(), "Montageanleitung");

  TPr_Text_Short text(nullptr, nullptr, pkText);
  text.SetValue_Text("Text");
  TPr_Text full_text(1, "T", nullptr);
  // Null belongs to the refused sources, so callers may pass the result of a failed lookup.
  TCustomPropertyObject* others[] = {&text, &full_text, nullptr};
  for (TCustomPropertyObject* other : others) {
    EXPECT_FALSE(target.AssignValue(other));
    EXPECT_FALSE(full.AssignValue(other));
  }
  // A refused source leaves the fields of the earlier successful copy untouched.
  EXPECT_EQ(target.GetValue_Link(), "Montageanleitung");
  EXPECT_EQ(target.GetLinkTyp(), 4);
  EXPECT_EQ(full.GetValue_Link(), "Montageanleitung");
}

// Assign copies more than AssignValue: name, ID and view height come over along with the link
// fields.
TEST(LinkKind, AssignAndStandardValue) {
  TPr_Link definition(12, "Zulassung", nullptr);
  definition.SetLinkTyp(2);
  definition.SetDocumentID(100);
  definition.SetDocumentID2(3);
  definition.SetValue_Link("ETA");
  definition.SetViewHeight(40);

  TPr_Link copy(0, "", nullptr);
  copy.Assign(definition);
  EXPECT_EQ(copy.GetName(), "Zulassung");
  EXPECT_EQ(copy.GetID(), 12);
  EXPECT_EQ(copy.GetLinkTyp(), 2);
  EXPECT_EQ(copy.GetDocumentID(), 100);
  EXPECT_EQ(copy.GetDocumentID2(), 3);
  EXPECT_EQ(copy.GetValue_Link(), "ETA");
  EXPECT_EQ(copy.GetViewHeight(), 40);
  // Unlike AssignValue, Assign answers a source of another class with an exception.
  EXPECT_THROW(copy.Assign(TPr_Text(1, "", nullptr)), platform::EInvalidCast);

  TPr_Link_Short value(&definition, nullptr, pkLink);
  value.SetStatus_Changed(false);
  // Fetches the link fields from the definition given to the constructor and, like AssignValue,
  // leaves the changed flag clear.
  value.SetStandardValue();
  EXPECT_FALSE(value.GetStatus_Changed());
  EXPECT_EQ(value.GetLinkTyp(), 2);
  EXPECT_EQ(value.GetDocumentID(), 100);
  EXPECT_EQ(value.GetDocumentID2(), 3);
  EXPECT_EQ(value.GetValue_Link(), "ETA");

  TPr_Link_Short value_copy(nullptr, nullptr, pkLink);
  value_copy.Assign(value);
  // No ID was set on the source value; the 12 stems from its definition and is passed on by
  // Assign.
  EXPECT_EQ(value_copy.GetID(), 12);
  EXPECT_EQ(value_copy.GetDocumentID(), 100);
  EXPECT_EQ(value_copy.GetValue_Link(), "ETA");

  // Without a definition nothing happens.
  TPr_Link_Short bare(nullptr, nullptr, pkLink);
  bare.SetStandardValue();
  EXPECT_EQ(bare.GetLinkTyp(), 1);
}

// The block grew with the version: 5 holds the text alone, 6 adds type and first id, 7 adds the
// second id. Fields that a block lacks are set to their defaults 1, 0 and 0.
TEST(LinkKind, ValueBlockAndVersionGates) {
  TPr_Link_Short link(nullptr, nullptr, pkLink);
  link.SetValue_Link("ab");
  link.SetLinkTyp(2);
  link.SetDocumentID(16);
  link.SetDocumentID2(3);
  platform::TMemoryStream out;
  link.write_value_block(out, 17);
  // The text block ("ab" as UTF-16, view height -1), link type 2, document ids 16 and 3.
  EXPECT_EQ(out.Bytes(),
            (test_support::StreamBytes().str16("ab").i16(-1).u8(2).i32(16).i32(3).bytes()));

  // The last row reuses the bytes written above, which makes it a round trip; the older rows are
  // built by hand with 8-bit text.
  struct {
    int32_t version;
    test_support::Bytes block;
    uint8_t typ;
    int32_t id, id2;
  } cases[] = {
      {5, test_support::StreamBytes().str8("ab").bytes(), 1, 0, 0},
      {6, test_support::StreamBytes().str8("ab").u8(4).i32(9).bytes(), 4, 9, 0},
      {7, test_support::StreamBytes().str8("ab").u8(4).i32(9).i32(8).bytes(), 4, 9, 8},
      {17, out.Bytes(), 2, 16, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    // Both forms read the same block layout, so each block is read into a short link and into a
    // definition.
    for (bool full : {false, true}) {
      std::unique_ptr<TCustomPropertyObject> read;
      if (full)
        read = std::make_unique<TPr_Link>(1, "L", nullptr);
      else
        read = std::make_unique<TPr_Link_Short>(nullptr, nullptr, pkLink);
      // LinkValue is the class both forms have in common for the link fields, so one set of checks
      // serves both.
      auto* fields = dynamic_cast<LinkValue*>(read.get());
      // 7 differs from each default, so a reader that merely skipped a missing field would leave a
      // 7 behind and fail.
      fields->SetLinkTyp(7);
      fields->SetDocumentID(7);
      fields->SetDocumentID2(7);
      platform::TMemoryStream in(c.block);
      read->read_value_block(in, c.version);
      // Nothing may be left over, or the next property in a stream would be read from the wrong
      // position.
      EXPECT_EQ(in.Remaining(), 0);
      EXPECT_EQ(read->GetValueAsString(), "ab");
      EXPECT_EQ(fields->GetLinkTyp(), c.typ);
      EXPECT_EQ(fields->GetDocumentID(), c.id);
      EXPECT_EQ(fields->GetDocumentID2(), c.id2);
    }
  }
}

// Link, image and stream values travel through a whole short property list and come back equal.
TEST(LinkKind, ShortListRoundTrip) {
  TPropertyList_Short values;
  auto* link = dynamic_cast<TPr_Link_Short*>(values.NewItem(nullptr, pkLink));
  // The items have no definition to take an ID from, so IDs are set by hand; SearchProperty needs
  // them after loading.
  link->SetID(1);
  link->SetValue_Link("Zulassung");
  link->SetLinkTyp(3);
  // A negative id shows that the sign survives the stream.
  link->SetDocumentID(-5);
  auto* image = dynamic_cast<TPr_Image_Short*>(values.NewItem(nullptr, pkImage));
  image->SetID(2);
  image->SetValue_Image(test_support::picture_of<TIcon>(test_support::icon_file()).get());
  auto* stream = dynamic_cast<TPr_Stream_Short*>(values.NewItem(nullptr, pkStream));
  stream->SetID(3);
  stream->PrepareStream()->WriteValue<int32_t>(4711);
  for (int32_t version : {15, 17}) {
    SCOPED_TRACE(version);
    platform::TMemoryStream out;
    values.SaveTo_MemoryStream(out, version);
    out.SetPosition(1);  // behind the list's start marker
    TPropertyList_Short loaded;
    loaded.LoadFrom_MemoryStream(out, version);
    EXPECT_EQ(out.Remaining(), 0);
    ASSERT_EQ(loaded.GetCount(), 3);
    auto* link2 = dynamic_cast<TPr_Link_Short*>(loaded.SearchProperty(1));
    ASSERT_NE(link2, nullptr);
    EXPECT_EQ(link2->CompareValue(link), 0);
    // Checked separately because a link of type 3 compares by its ids, so the comparison above
    // says nothing about the text.
    EXPECT_EQ(link2->GetValue_Link(), "Zulassung");
    auto* image2 = dynamic_cast<TPr_Image_Short*>(loaded.SearchProperty(2));
    ASSERT_NE(image2, nullptr);
    // The graphic must come back as an icon, not merely as some picture holding the right bytes.
    ASSERT_NE(dynamic_cast<TIcon*>(image2->GetValue_Image()->GetGraphic()), nullptr);
    EXPECT_EQ(image2->GetValue_Image()->GetGraphic()->GetData(), test_support::icon_file());
    auto* stream2 = dynamic_cast<TPr_Stream_Short*>(loaded.SearchProperty(3));
    ASSERT_NE(stream2, nullptr);
    EXPECT_EQ(stream2->GetValue_Stream()->Bytes(), stream->GetValue_Stream()->Bytes());
  }
}

// The 9 extra bytes are the type (1) and two document ids (4 + 4). Name and text are equal on both
// sides, so their sizes cancel out.
TEST(LinkKind, SaveSizeAddsTheLinkFields) {
  TPr_Link link(1, "L", nullptr);
  link.SetValue_Link("abc");
  TPr_Text text(1, "L", nullptr);
  text.SetValue_Text("abc");
  EXPECT_EQ(link.GetSaveSize(), text.GetSaveSize() + 9);
  TPr_Link_Short value(nullptr, nullptr, pkLink);
  EXPECT_EQ(value.GetSaveSize(), TPr_Text_Short(nullptr, nullptr, pkText).GetSaveSize() + 9);
}

// The casts look at the class actually created. Each temporary lives until the end of its
// statement, so the pointer from get() is still valid while it is checked.
TEST(LinkKind, FactoryCreatesTheStructuredKinds) {
  EXPECT_NE(dynamic_cast<TPr_Link*>(CreatePropertyOfKind(pkLink, 1, "L", nullptr).get()), nullptr);
  EXPECT_NE(dynamic_cast<TPr_Image*>(CreatePropertyOfKind(pkImage, 1, "I", nullptr).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<TPr_Stream*>(CreatePropertyOfKind(pkStream, 1, "S", nullptr).get()),
            nullptr);
  EXPECT_NE(
      dynamic_cast<TPr_Link_Short*>(CreateShortPropertyOfKind(pkLink, nullptr, nullptr).get()),
      nullptr);
  EXPECT_NE(
      dynamic_cast<TPr_Image_Short*>(CreateShortPropertyOfKind(pkImage, nullptr, nullptr).get()),
      nullptr);
  EXPECT_NE(
      dynamic_cast<TPr_Stream_Short*>(CreateShortPropertyOfKind(pkStream, nullptr, nullptr).get()),
      nullptr);
}

}  // namespace
}  // namespace objectlist
