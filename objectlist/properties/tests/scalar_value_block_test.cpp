// The value blocks of the scalar kinds: golden bytes, the version gates, round trips, corrupt and
// truncated blocks, and the save-size estimates.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/scalar_test_support.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/exception.h"
#include "platform/stream.h"

namespace objectlist {
namespace {

using test_support::as;
using test_support::definition;
using test_support::MessageLog;
using test_support::value_of;

using Property = std::unique_ptr<TCustomPropertyObject>;

// Two upper-case digits per byte with one space between bytes, the same spelling the expected
// strings use, so blocks can be compared as plain text. The four chars of buf hold exactly a
// space, two digits and the terminating zero. No bytes give the empty string.
std::string hex(const std::vector<uint8_t>& bytes) {
  std::string out;
  char buf[4];
  for (uint8_t b : bytes) {
    std::snprintf(buf, sizeof buf, "%s%02X", out.empty() ? "" : " ", b);
    out += buf;
  }
  return out;
}

// The reverse of hex(). The index moves by three, two digits plus one separator, so "41 62" is
// read at 0 and 3 and gives two bytes. The separator has to be exactly one character wide, or all
// later digits are taken from the wrong places. std::stoi throws when a pair does not start with a
// hex digit.
std::vector<uint8_t> bytes_of(const std::string& Hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < Hex.size(); i += 3)
    out.push_back(static_cast<uint8_t>(std::stoi(Hex.substr(i, 2), nullptr, 16)));
  return out;
}

// Besides comparing with golden bytes, the tests use this text as a snapshot of a property's
// state, taken before and after a read.
std::string block_of(const TCustomPropertyObject& Property, int32_t Version) {
  platform::TMemoryStream stream;
  Property.write_value_block(stream, Version);
  return hex(stream.Bytes());
}

// A new property of the same kind and form, holding its initial values.
Property blank_like(const TCustomPropertyObject& Property) {
  // The form matters as much as the kind: a byte definition stores 11 bytes with unit, format and
  // limits, while a byte value stores a single one. A blank of the wrong form would read another
  // layout.
  if (dynamic_cast<const TPropertyObject*>(&Property))
    return definition(Property.GetPropertyKind());
  return value_of(Property.GetPropertyKind());
}

// One row holds a factory instead of a finished property, so each use starts from a fresh object
// and the tests cannot influence each other through the table.
struct GoldenCase {
  const char* what;
  std::function<Property()> make;
  int32_t version;
  // Has to be spelled just as hex() writes it, in upper case with single spaces, because it is
  // compared as a string and also parsed by bytes_of().
  std::string block;
};

// The static table is built on the first call and then shared by the round-trip and truncation
// tests. A row added here is therefore also cut at every length, and must hold a complete block
// without trailing bytes.
const std::vector<GoldenCase>& golden_cases() {
  static const std::vector<GoldenCase> cases = {
      // string "Ab" as UTF-16LE, view height -1
      {"text v17",
       [] {
         auto p = definition(pkText);
         as<TPr_Text>(p).SetValue_Text("Ab");
         return Property(std::move(p));
       },
       17, "02 00 00 00 41 00 62 00 FF FF"},
      // string "Ab" in the code page, view height 40
      {"text value v15",
       [] {
         auto p = value_of(pkText);
         as<TPr_Text_Short>(p).SetValue_Text("Ab");
         // 40 is 0x28 and is stored as a little-endian 16-bit number, hence 28 00.
         as<TPr_Text_Short>(p).SetViewHeight(40);
         return Property(std::move(p));
       },
       15, "02 00 00 00 41 62 28 00"},
      // string "Dü", view height -1, count 5
      {"char5 v17",
       [] {
         auto p = definition(pkChar5);
         // The stored count is 2, the number of characters, and not the three bytes that the text
         // takes in UTF-8. Version 17 writes ü as FC 00, the older versions below as the single
         // byte FC.
         as<TPr_CharN>(p).SetValue_CharN("Dü");
         return Property(std::move(p));
       },
       17, "02 00 00 00 44 00 FC 00 FF FF 05 00 00 00"},
      // the same in version 16: code-page string, count
      {"char5 value v16",
       [] {
         auto p = value_of(pkChar5);
         as<TPr_CharN_Short>(p).SetValue_CharN("Dü");
         return Property(std::move(p));
       },
       16, "02 00 00 00 44 FC FF FF 05 00 00 00"},
      // version 15: no count
      {"char5 v15",
       [] {
         auto p = definition(pkChar5);
         as<TPr_CharN>(p).SetValue_CharN("Dü");
         return Property(std::move(p));
       },
       15, "02 00 00 00 44 FC FF FF"},
      // unit 1, format 2, value 3, limits 0 and 255
      {"byte",
       [] {
         auto p = definition(pkByte);
         as<TPr_Byte>(p).SetUnitDefID(1);
         as<TPr_Byte>(p).SetFormatDef(2);
         as<TPr_Byte>(p).SetValue_Byte(3);
         return Property(std::move(p));
       },
       17, "01 00 00 00 02 00 00 00 03 00 FF"},
      // unit, format, value 0, limits -32768 and 32767
      {"smallint", [] { return Property(definition(pkSmallInt)); }, 15,
       "00 00 00 00 00 00 00 00 00 00 00 80 FF 7F"},
      // unit, format, value 0, limits -2147483647 and 2147483647
      {"longint", [] { return Property(definition(pkLongInt)); }, 15,
       "00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 80 FF FF FF 7F"},
      // unit, format, value 0, limits 0 and 4294967295
      {"cardinal", [] { return Property(definition(pkCardinal)); }, 17,
       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF FF"},
      // unit, format, float32 value 0, limits -3.3e37 and 3.4e37
      {"single", [] { return Property(definition(pkSingle)); }, 17,
       "00 00 00 00 00 00 00 00 00 00 00 00 8D 9C C6 FD 4B A1 CC 7D"},
      // unit 3, format -1, float64 value 0.5, limits -1.6e307 and 1.7e307
      {"double",
       [] {
         auto p = definition(pkDouble);
         as<TPr_Double>(p).SetUnitDefID(3);
         as<TPr_Double>(p).SetFormatDef(-1);
         // 0.5 is 3FE0000000000000 as a float64, so in little-endian order the block shows six
         // zero bytes and then E0 3F.
         as<TPr_Double>(p).SetValue_Double(0.5);
         return Property(std::move(p));
       },
       17,
       "03 00 00 00 FF FF FF FF 00 00 00 00 00 00 E0 3F 29 90 23 CA E5 C8 B6 FF 2B C9 C5 26 74 35 "
       "B8 7F"},
      // unit, format, int64 value 0, limits -/+9100000000000000000 (amounts times 10000)
      {"money", [] { return Property(definition(pkMoney)); }, 17,
       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F2 BF 36 4E B6 81 00 00 0E 40 C9 B1 "
       "49 7E"},
      // 1 for True
      {"Boolean",
       [] {
         auto p = definition(pkBoolean);
         as<TPr_Boolean>(p).SetValue_Boolean(true);
         return Property(std::move(p));
       },
       17, "01"},
      {"byte value", [] { return Property(value_of(pkByte)); }, 17, "00"},
      // int16 -2
      {"smallint value",
       [] {
         auto p = value_of(pkSmallInt);
         // In two's complement -2 is FFFE in 16 bits, stored low byte first. A value block has no
         // unit, format or limits around it.
         as<TPr_SmallInt_Short>(p).SetValue_SmallInt(-2);
         return Property(std::move(p));
       },
       17, "FE FF"},
      {"longint value",
       [] {
         auto p = value_of(pkLongInt);
         as<TPr_LongInt_Short>(p).SetValue_LongInt(-2);
         return Property(std::move(p));
       },
       17, "FE FF FF FF"},
      {"cardinal value",
       [] {
         auto p = value_of(pkCardinal);
         as<TPr_Cardinal_Short>(p).SetValue_Cardinal(4294967295u);
         return Property(std::move(p));
       },
       17, "FF FF FF FF"},
      // float32 0.5
      {"single value",
       [] {
         auto p = value_of(pkSingle);
         as<TPr_Single_Short>(p).SetValue_Single(0.5f);
         return Property(std::move(p));
       },
       17, "00 00 00 3F"},
      // float64 0.5
      {"double value",
       [] {
         auto p = value_of(pkDouble);
         as<TPr_Double_Short>(p).SetValue_Double(0.5);
         return Property(std::move(p));
       },
       17, "00 00 00 00 00 00 E0 3F"},
      // int64 312, the amount 0.0312
      {"money value",
       [] {
         auto p = value_of(pkMoney);
         // The argument is already the scaled amount: 312 is 0x138, stored as 38 01 and six zero
         // bytes.
         as<TPr_Money_Short>(p).SetValue_Money(312);
         return Property(std::move(p));
       },
       17, "38 01 00 00 00 00 00 00"},
      {"Boolean value", [] { return Property(value_of(pkBoolean)); }, 15, "00"},
  };
  return cases;
}

// Writing is checked against the golden bytes first, and the reader is then fed those bytes and
// not the writer's output. An error made the same way in both directions would otherwise cancel
// out and go unnoticed.
TEST(ScalarValueBlocks, GoldenBytesAndRoundTrips) {
  for (const GoldenCase& c : golden_cases()) {
    SCOPED_TRACE(c.what);
    Property written = c.make();
    EXPECT_EQ(block_of(*written, c.version), c.block);

    Property read = blank_like(*written);
    // Clears the status flags before the read, so that the check of the changed flag at the end
    // speaks only about the read.
    read->ResetStatus(false, false);
    platform::TMemoryStream stream(bytes_of(c.block));
    read->read_value_block(stream, c.version);
    // The reader has to consume the block exactly. In a list the next item follows directly, so
    // one byte too many or too few would shift everything behind it.
    EXPECT_EQ(stream.Remaining(), 0);
    EXPECT_EQ(block_of(*read, c.version), c.block);
    EXPECT_EQ(read->GetValueAsString(), written->GetValueAsString());
    EXPECT_FALSE(read->GetStatus_Changed());  // reading marks nothing
  }
}

// Every block cut short fails with the stream's read error and leaves the property as it was.
TEST(ScalarValueBlocks, TruncatedBlocksFailAndChangeNothing) {
  // The cut runs from 0 bytes to one less than the whole, so the one-byte Boolean block is tried
  // only as an empty stream.
  for (const GoldenCase& c : golden_cases()) {
    const std::vector<uint8_t> whole = bytes_of(c.block);
    for (size_t n = 0; n < whole.size(); ++n) {
      SCOPED_TRACE(::testing::Message() << c.what << ", " << n << " bytes");
      Property read = blank_like(*c.make());
      // The snapshot is taken in version 17 whatever the row's version is, because that layout
      // also carries the character count. A count changed by a failed version 15 read would not
      // show in a version 15 block.
      const std::string before = block_of(*read, 17);
      platform::TMemoryStream stream(std::vector<uint8_t>(whole.begin(), whole.begin() + n));
      // The reader must hold back its results until the last field has arrived. Nine bytes of the
      // ten-byte "text v17" block contain the whole text and half the view height, and even then
      // the text may not be stored.
      EXPECT_THROW(read->read_value_block(stream, c.version), platform::EReadError);
      EXPECT_EQ(block_of(*read, 17), before);
    }
  }
}

// The fixed-length kinds are passed in here too, so their classes must be castable to the text
// classes. The pointer cast only asks, whereas the reference cast throws std::bad_cast for a
// property that is neither.
int16_t view_height_of(const TCustomPropertyObject& P) {
  if (const auto* full = dynamic_cast<const TPr_Text*>(&P)) return full->GetViewHeight();
  return dynamic_cast<const TPr_Text_Short&>(P).GetViewHeight();
}

// For fixed-length texts only. A plain text would end in the throwing reference cast, which is why
// the caller first looks at the expected count.
int32_t char_count_of(const TCustomPropertyObject& P) {
  if (const auto* full = dynamic_cast<const TPr_CharN*>(&P)) return full->GetMaxCharCount();
  return dynamic_cast<const TPr_CharN_Short&>(P).GetMaxCharCount();
}

// Neighbouring rows here and in the golden table mark the gates: the view height exists from
// version 11, the character count from 16, and strings change from code page to UTF-16 at 17. A
// field that the version lacks keeps its initial value, such as view height -1 or the count 20 of
// pkChar20.
TEST(ScalarValueBlocks, VersionGatesOfTextBlocks) {
  struct Case {
    const char* what;
    TPropertyKind kind;
    // True makes a definition, false a value.
    bool full;
    int32_t version;
    std::string block;
    std::string text;
    int16_t view_height;
    // 0 switches the count check off.
    int32_t count;  // fixed-length texts only
  } cases[] = {
      {"text v10 has no view height", pkText, true, 10, "02 00 00 00 41 62", "Ab", -1, 0},
      {"text v11 has one", pkText, false, 11, "02 00 00 00 41 62 07 00", "Ab", 7, 0},
      {"char20 v15 keeps its count", pkChar20, true, 15, "01 00 00 00 41 07 00", "A", 7, 20},
      {"char35 value v15 keeps its count", pkChar35, false, 15, "00 00 00 00 07 00", "", 7, 35},
      {"char5 v16 reads its count, text uncut", pkChar5, true, 16,
       "07 00 00 00 41 42 43 44 45 46 47 FF FF 03 00 00 00", "ABCDEFG", -1, 3},
      {"char5 value v17", pkChar5, false, 17, "01 00 00 00 FC 00 FF FF 64 00 00 00", "ü", -1, 100},
      {"negative character count is the empty text", pkText, true, 17, "FE FF FF FF 05 00", "", 5,
       0},
  };
  // Two rows deserve a closer look. The version 16 row stores count 3 with seven letters, and all
  // seven survive, so reading does not shorten a text to its count. In the last row FE FF FF FF is
  // -2: no text bytes are consumed, and the next two bytes are still read as view height 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Property p = c.full ? Property(definition(c.kind)) : Property(value_of(c.kind));
    platform::TMemoryStream stream(bytes_of(c.block));
    p->read_value_block(stream, c.version);
    EXPECT_EQ(stream.Remaining(), 0);
    std::string text;
    // The assertion ends the test if the property is not recognised as a text, as the comparison
    // below would then say nothing.
    ASSERT_TRUE(text_value_of(p.get(), text));
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(view_height_of(*p), c.view_height);
    if (c.count != 0) {
      EXPECT_EQ(char_count_of(*p), c.count);
    }
  }
}

// The first block claims 2147483647 characters with one byte behind it; twice that number, the
// size in UTF-16 bytes, no longer fits in 32 signed bits. The second claims five characters, ten
// bytes in version 17, and has two. Both must end as an ordinary read error with the old text
// kept.
TEST(ScalarValueBlocks, CorruptTextCountsFailCleanly) {
  for (const char* block : {"FF FF FF 7F 41", "05 00 00 00 41 42"}) {
    SCOPED_TRACE(block);
    TPr_Text p(1, "t", nullptr);
    p.SetValue_Text("alt");
    platform::TMemoryStream stream(bytes_of(block));
    EXPECT_THROW(p.read_value_block(stream, 17), platform::EReadError);
    EXPECT_EQ(p.GetValue_Text(), "alt");
  }
}

// Loading has to reproduce what was stored even if it breaks the limits, so the readers bypass
// range checks and log no message.
TEST(ScalarValueBlocks, StoredValuesAreTakenWithoutChecks) {
  MessageLog log;
  TPr_Byte byte(1, "b", nullptr);
  // unit, format, value 5 below the stored minimum 10
  platform::TMemoryStream stream(bytes_of("00 00 00 00 00 00 00 00 05 0A 14"));
  // After the eight bytes of unit and format come value 05, minimum 0A and maximum 14, that is 5
  // with limits 10 and 20.
  byte.read_value_block(stream, 17);
  EXPECT_EQ(byte.GetValue_Byte(), 5);
  EXPECT_EQ(byte.GetMinValue(), 10);
  EXPECT_EQ(log.size(), 0u);

  TPr_LongInt definition_(1, "n", nullptr);
  definition_.SetMaxValue(10);
  // The value is tied to the definition above, so its maximum of 10 is within reach of the reader,
  // which still must not apply it.
  TPr_LongInt_Short value(&definition_, nullptr, pkLongInt);
  platform::TMemoryStream value_stream(bytes_of("E8 03 00 00"));  // 1000, above the source's 10
  value.read_value_block(value_stream, 17);
  EXPECT_EQ(value.GetValue_LongInt(), 1000);
  EXPECT_EQ(log.size(), 0u);

  TPr_Boolean_Short flag(nullptr, nullptr, pkBoolean);
  platform::TMemoryStream flag_stream(bytes_of("02"));
  // The byte is neither 0 nor 1, and it counts as true.
  flag.read_value_block(flag_stream, 17);
  EXPECT_TRUE(flag.GetValue_Boolean());
}

// These are estimates and take no version. The text row adds 4 for four code units, although
// version 17 writes two bytes for each. The numeric definitions add 8 for unit and format plus
// three times the width of the number, for value and both limits: 8 + 3 for a byte, 8 + 24 for
// money.
TEST(ScalarValueBlocks, SaveSizeEstimates) {
  // The 4 is the length of the name, so the sum holds only as long as the support code gives its
  // definitions a name of four characters.
  const int32_t definition_base = 30 + 4 + 23;  // the name "Wert"
  const int32_t value_base = 31;
  struct Case {
    const char* what;
    std::function<Property()> make;
    int32_t size;
  } cases[] = {
      {"text",
       [] {
         // One unit each for A and ü and a surrogate pair for the emoji, which makes four units
         // from three visible characters.
         auto p = definition(pkText);
         as<TPr_Text>(p).SetValue_Text("Aü😀");
         return Property(std::move(p));
       },
       definition_base + 6 + 4},  // four UTF-16 code units
      {"char5", [] { return Property(definition(pkChar5)); }, definition_base + 10},
      {"char5 value", [] { return Property(value_of(pkChar5)); }, value_base + 10},
      {"byte", [] { return Property(definition(pkByte)); }, definition_base + 8 + 3},
      {"single", [] { return Property(definition(pkSingle)); }, definition_base + 8 + 12},
      {"money", [] { return Property(definition(pkMoney)); }, definition_base + 8 + 24},
      {"cardinal", [] { return Property(definition(pkCardinal)); }, definition_base + 8 + 12},
      {"double value", [] { return Property(value_of(pkDouble)); }, value_base + 8},
      {"smallint value", [] { return Property(value_of(pkSmallInt)); }, value_base + 2},
      {"Boolean", [] { return Property(definition(pkBoolean)); }, definition_base + 1},
      {"Boolean value", [] { return Property(value_of(pkBoolean)); }, value_base + 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.make()->GetSaveSize(), c.size) << c.what;
}

// Every kind once, with a value that differs from the initial one.
void add_scalar_definitions(TPropertyList& list) {
  // Each static_cast relies on NewItem creating the class that belongs to the kind, so kind and
  // cast must be changed together. Three entries alter another field instead of the value, namely
  // the count 4, the unit -8 and the minimum -2, so these take part in the round trip as well.
  static_cast<TPr_Text*>(list.NewItem(1, "Text", pkText))->SetValue_Text("Dübel");
  static_cast<TPr_CharN*>(list.NewItem(2, "Kurz", pkChar10))->SetMaxCharCount(4);
  static_cast<TPr_Byte*>(list.NewItem(3, "Byte", pkByte))->SetValue_Byte(200);
  static_cast<TPr_SmallInt*>(list.NewItem(4, "Small", pkSmallInt))->SetValue_SmallInt(-300);
  static_cast<TPr_LongInt*>(list.NewItem(5, "Long", pkLongInt))->SetUnitDefID(-8);
  // Above 2147483647, so a detour through a signed 32-bit number would show.
  static_cast<TPr_Cardinal*>(list.NewItem(6, "Card", pkCardinal))->SetValue_Cardinal(4000000000u);
  static_cast<TPr_Single*>(list.NewItem(7, "Single", pkSingle))->SetValue_Single(0.1f);
  static_cast<TPr_Double*>(list.NewItem(8, "Double", pkDouble))->SetMinValue(-2);
  static_cast<TPr_Money*>(list.NewItem(9, "Money", pkMoney))->SetValue_Money(312);
  static_cast<TPr_Boolean*>(list.NewItem(10, "Bool", pkBoolean))->SetValue_Boolean(true);
}

TEST(ScalarValueBlocks, WholePropertyListsCarryEveryKind) {
  // These three versions lie on both sides of the gates for the character count and for UTF-16
  // strings.
  for (int32_t version : {15, 16, 17}) {
    SCOPED_TRACE(version);
    TPropertyList definitions;
    add_scalar_definitions(definitions);
    TPropertyList_Short values;
    for (int32_t i = 0; i < definitions.GetCount(); ++i) {
      TPropertyObject* source = definitions.Get(i);
      // Values are created from the entries of definitions, which is declared first and therefore
      // destroyed after them.
      values.NewItem(source, source->GetPropertyKind())->SetStandardValue();
    }
    platform::TMemoryStream full_stream, short_stream;
    definitions.SaveTo_MemoryStream(full_stream, version);
    values.SaveTo_MemoryStream(short_stream, version);
    // Saving leaves the position at the end. Loading starts at 1 and not at 0 because the load
    // methods expect the marker to have been consumed already.
    full_stream.SetPosition(1);  // behind the list's start marker
    short_stream.SetPosition(1);
    TPropertyList loaded;
    loaded.LoadFrom_MemoryStream(full_stream, version);
    TPropertyList_Short loaded_values;
    loaded_values.LoadFrom_MemoryStream(short_stream, version);
    EXPECT_EQ(full_stream.Remaining(), 0);
    EXPECT_EQ(short_stream.Remaining(), 0);
    // Equal counts are a precondition for the loop, which uses one index for both lists.
    ASSERT_EQ(loaded.GetCount(), definitions.GetCount());
    ASSERT_EQ(loaded_values.GetCount(), values.GetCount());
    for (int32_t i = 0; i < definitions.GetCount(); ++i) {
      // Both blocks are written in the version under test, so only what that version can hold is
      // compared. The count 4 of "Kurz" is not part of a version 15 block and cannot cause a
      // difference there.
      EXPECT_EQ(block_of(*loaded.Get(i), version), block_of(*definitions.Get(i), version)) << i;
      EXPECT_EQ(block_of(*loaded_values.Get(i), version), block_of(*values.Get(i), version)) << i;
      EXPECT_EQ(loaded_values.Get(i)->GetValueAsString(), values.Get(i)->GetValueAsString());
    }
  }
}

// The lists above are only compared with themselves after a round trip; here the header in front
// of a value block is pinned to fixed bytes. Id 17 appears as 11 00 00 00 and the name as count 5
// followed by five UTF-16 units. The last 32 bytes are the value block: 4 + 4 for unit and format,
// 8 for the value, 16 for the limits.
TEST(ScalarValueBlocks, DefinitionWithHeaderGoldenBytes) {
  TPr_Double p(17, "Dicke", nullptr);
  platform::TMemoryStream stream;
  p.SaveTo_MemoryStream(stream, 17);
  // The header of a new pkDouble definition with id 17 named Dicke, then unit 0, format 0,
  // value 0 and the limits -1.6e307 and 1.7e307.
  EXPECT_EQ(hex(stream.Bytes()),
            "07 0E 11 00 00 00 09 00 00 00 00 00 C0 D5 E1 40 00 00 00 00 00 00 00 00 00 05 00 00 "
            "00 44 00 69 00 63 00 6B 00 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 08 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 29 90 23 CA E5 C8 B6 FF 2B C9 C5 26 "
            "74 35 B8 7F");
}

}  // namespace
}  // namespace objectlist
