// The header, list records and object records of the object-list stream: golden bytes,
// hand-built streams of older versions, the check codes, and round trips of every written
// version.

#include <gtest/gtest.h>

#include <limits>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/stream_test_support.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::Bytes;
using test_support::FromHex;
using test_support::kShortListFailure;
using test_support::LoadStream;
using test_support::MessageLog;
using test_support::ObjectRecord;
using test_support::RaisedReadError;
using test_support::SavedStream;
using test_support::StreamBytes;

const char kListFailure[] =
    "Beim Laden des Memory-Streams ist im Unilistenabschnitt ein Fehler aufgetreten.";
const char kObjectFailure[] =
    "Beim Einlesen des Memory-Streams eines Objektes ist ein Fehler aufgetreten.";

TEST(ListStream, EmptyListGoldenBytes) {
  TUniversalList list;
  // Header of version 17 without password, then the empty list record with the empty time
  // stamp 2000-01-01 00:00.
  EXPECT_EQ(SavedStream(list, 17), FromHex("01 45 AD F4 4E 00 00 00 00 00 11 00"
                                           "01 00 00 00 00 C0 D5 E1 40 00 00 00 00 00 00 00 "
                                           "00 00 00 00 02"));
  EXPECT_EQ(list.GetListStatus(), lsReady);
}

TEST(ListStream, NameBytesByVersion) {
  struct {
    int32_t version;
    Bytes name;
  } cases[] = {{15, FromHex("02 00 00 00 41 62")},
               {16, FromHex("02 00 00 00 41 62")},
               {17, FromHex("02 00 00 00 41 00 62 00")}};
  for (const auto& c : cases) {
    TUniversalList list;
    list.NewItem(1, 0, 1, "Ab");
    const Bytes stream = SavedStream(list, c.version);
    // The name follows the header, the list fields and the object start marker.
    const Bytes name(stream.begin() + 12 + 20 + 1, stream.begin() + 12 + 20 + 1 + c.name.size());
    EXPECT_EQ(name, c.name) << c.version;
  }
}

TEST(ListStream, PasswordHeader) {
  platform::TMemoryStream s;
  TUniversalList::WriteUniListHeader(s, "ab", 16);
  // Check value 'a' + 2 * 'b' = 293.
  EXPECT_EQ(s.Bytes(), FromHex("01 45 AD F4 4E 01 25 01 00 00 10 00"));

  struct {
    const char* stored;
    const char* given;
    int32_t code;
  } cases[] = {{"", "", 0},     {"ab", "ab", 0},   {"ab", "", 249},
               {"", "ab", 249}, {"ab", "ba", 249}, {"Passwörter", "Passwörter", 0}};
  for (const auto& c : cases) {
    MessageLog log;
    TUniversalList list;
    platform::TMemoryStream header;
    TUniversalList::WriteUniListHeader(header, c.stored, 17);
    EXPECT_EQ(TUniversalList::ReadUniListHeader(header, c.given), c.code) << c.stored << c.given;
    if (c.code == 0) {
      EXPECT_EQ(log.size(), 0u);
    } else {
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log.last(), "Das angegebene Passwort ist falsch!");
    }
  }
  // Flag clear but a stored check value: the value of no password is 0.
  MessageLog log;
  platform::TMemoryStream stray(FromHex("01 45 AD F4 4E 00 01 00 00 00 11 00"));
  EXPECT_EQ(TUniversalList::ReadUniListHeader(stray, ""), 249);
}

struct CheckCase {
  const char* what;
  Bytes stream;
  int32_t code;
  std::string message;  // shown with messages on
  std::string raised;   // the text raised with messages off
};

std::vector<CheckCase> check_cases() {
  const std::string older =
      "Die zu öffnende UniList-Datei (Version: 1) hat ein älteres Format als benötigt wird "
      "(Version: 17).\r\nDie Datei wird nicht eingelesen.";
  const std::string newer =
      "Die zu öffnende UniList-Datei (Version: 18) hat ein nicht bekanntes Format (MaxVersion: "
      "17).\r\nDie Datei wird nicht eingelesen.";
  const std::string no_list = "Die zu öffnende Datei ist keine gültige Uniliste!";
  const std::string not_unilist = "Diese Datei ist keine gültige UniversalListe !";
  return {
      {"other magic", FromHex("01 45 AD F4 4F 00 00 00 00 00 11 00 01"), 250, not_unilist,
       not_unilist},
      {"shorter than a header", FromHex("01 45 AD F4 4E"), 250, not_unilist, not_unilist},
      {"version 1", StreamBytes().header(1).u8(1).bytes(), 253, older, older},
      {"version 18", StreamBytes().header(18).u8(1).bytes(), 254, newer, newer},
      {"no list record", StreamBytes().header(17).u8(3).bytes(), 252, no_list, no_list},
      {"list record cut", StreamBytes().header(17).u8(1).f64(0).bytes(), 251, kListFailure,
       kListFailure},
      {"nothing after the version", StreamBytes().header(17).bytes(), 251,
       "Stream read error\r\nDie Daten wurden nicht ordnungsgemäß geladen.", "Stream read error"},
  };
}

TEST(ListStream, CheckCodesWithMessages) {
  for (const CheckCase& c : check_cases()) {
    MessageLog log;
    TUniversalList list;
    EXPECT_EQ(LoadStream(list, c.stream), c.code) << c.what;
    ASSERT_EQ(log.size(), 1u) << c.what;
    EXPECT_EQ(log.last(), c.message) << c.what;
    EXPECT_EQ(log.entries()[0].type, mtError);
    EXPECT_EQ(list.GetCount(), 0);
  }
}

TEST(ListStream, CheckFailuresRaisedWithMessagesOff) {
  for (const CheckCase& c : check_cases()) {
    MessageLog log;
    UniList_ShowLoadSaveErrors = false;
    TUniversalList list;
    try {
      LoadStream(list, c.stream);
      ADD_FAILURE() << c.what << ": nothing raised";
    } catch (const platform::Exception& e) {
      EXPECT_EQ(e.Message(), c.raised) << c.what;
      EXPECT_STREQ(e.ClassName(), c.code == 254 ? "EUniListVersionError"
                                  : c.code == 251 && c.raised == "Stream read error"
                                      ? "EReadError"
                                      : "EUniListReadError")
          << c.what;
    }
    EXPECT_EQ(log.size(), 0u);
  }
}

// A stream cut anywhere inside the fixed fields of an object record or of a short property's
// header fails with the error of the block it was cut in, shown once or raised, and leaves
// the list empty.
TEST(ListStream, CutInsideFixedFieldsFailsInItsBlock) {
  for (int32_t version : {15, 17}) {
    StreamBytes b;
    b.header(static_cast<int16_t>(version)).list_start(1);
    ObjectRecord(b, version, "Anker");
    const size_t object_fields_end = b.bytes().size();
    b.u8(kShortListStart).i32(1).u8(kShortPropertyStart).u8(pkDouble);
    const size_t property_header = b.bytes().size();
    b.i32(17).u8(0).u8(0).f64(40000.5).i16(2).i32(0).u8(0);
    const size_t property_header_end = b.bytes().size();
    b.f64(2.5).u8(kShortListEnd).u8(kObjectEnd).u8(kListEnd);
    const struct {
      size_t from, to;
      const char* failure;
    } regions[] = {{object_fields_end - 49, object_fields_end, kObjectFailure},
                   {property_header, property_header_end, kShortListFailure}};
    for (const auto& region : regions) {
      for (size_t cut = region.from; cut < region.to; ++cut) {
        const Bytes stream(b.bytes().begin(), b.bytes().begin() + static_cast<std::ptrdiff_t>(cut));
        const std::string what = std::to_string(version) + " cut at " + std::to_string(cut);
        {
          MessageLog log;
          TUniversalList list;
          EXPECT_EQ(LoadStream(list, stream), 251) << what;
          ASSERT_EQ(log.size(), 1u) << what;
          EXPECT_EQ(log.last(), region.failure) << what;
          EXPECT_EQ(list.GetCount(), 0) << what;
        }
        MessageLog log;
        UniList_ShowLoadSaveErrors = false;
        TUniversalList list;
        EXPECT_EQ(RaisedReadError([&] { LoadStream(list, stream); }), region.failure) << what;
        EXPECT_EQ(list.GetCount(), 0) << what;
      }
    }
    TUniversalList whole;
    EXPECT_EQ(LoadStream(whole, b.bytes()), 0) << version;
  }
}

TEST(ListStream, ObjectRecordVersionGates) {
  for (int32_t version : {2, 3, 8, 9, 14, 15, 16, 17}) {
    StreamBytes b;
    b.header(static_cast<int16_t>(version)).list_start(1);
    ObjectRecord(b, version, "Anker").u8(kObjectEnd).u8(kListEnd);
    TUniversalList list;
    int32_t read_version = 0;
    ASSERT_EQ(LoadStream(list, b.bytes(), &read_version), 0) << version;
    EXPECT_EQ(read_version, version);
    ASSERT_EQ(list.GetCount(), 1);
    const TUniversalObject* o = list.Get(0);
    EXPECT_EQ(o->GetName(), "Anker");
    EXPECT_EQ(o->GetID(), 42);
    EXPECT_EQ(o->GetID2(), 3);
    EXPECT_EQ(o->GetTypID(), 1002);
    EXPECT_EQ(o->GetSortOrder(), version >= 3 ? 7 : 0) << version;
    EXPECT_EQ(o->GetObjectStatus_AsInteger(), version >= 9 ? 0x55 : 0) << version;
    EXPECT_EQ(o->GetImageIndex(), 5);
    EXPECT_EQ(o->GetSelectedIndex(), 60000);
    EXPECT_EQ(o->GetLastUpdate(), 40000.5);
    EXPECT_EQ(o->GetUpdateNr(), -9);
    EXPECT_EQ(o->GetSecurityValue(), 0x0F);
    EXPECT_EQ(o->GetZuordnungNr(), 11);
    EXPECT_EQ(o->GetStatusDef(), version >= 15 ? 0x00018008 : 0x88) << version;
    EXPECT_EQ(o->GetParentID(), -1);
    EXPECT_EQ(o->GetParentID2(), 2);
    EXPECT_EQ(o->GetServerInfo(), siWarning);
    EXPECT_FALSE(o->GetChildList() || o->GetProps() || o->GetShortProps() || o->GetRefs());
  }
}

TEST(ListStream, SubBlocksAndObsoleteList) {
  // Version 7 entries of the obsolete list hold a byte and two int32, version 8 one int32 more.
  for (int32_t version : {7, 8}) {
    StreamBytes entries;
    for (int i = 0; i < 2; ++i) {
      entries.u8(1).i32(2).i32(3);
      if (version >= 8) entries.i32(4);
    }
    StreamBytes b;
    b.header(static_cast<int16_t>(version)).list_start(2);
    ObjectRecord(b, version, "Voll")
        .u8(kReferenceListFollows)
        .u8(kShortListStart)
        .i32(0)
        .u8(kShortListEnd)
        .list_start(0)
        .u8(kListEnd)
        .u8(kPropertyListStart)
        .i32(0)
        .u8(kPropertyListEnd)
        .u8(kShortListStart)
        .i32(0)
        .u8(kShortListEnd)
        .u8(kObsoleteList)
        .i32(2)
        .raw(entries.bytes())
        .u8(kObjectEnd);
    ObjectRecord(b, version, "Danach").u8(kObjectEnd).u8(kListEnd);
    TUniversalList list;
    ASSERT_EQ(LoadStream(list, b.bytes()), 0) << version;
    ASSERT_EQ(list.GetCount(), 2);
    const TUniversalObject* full = list.Get(0);
    ASSERT_TRUE(full->GetRefs() && full->GetChildList() && full->GetProps() &&
                full->GetShortProps());
    EXPECT_EQ(full->GetRefs()->GetCount() + full->GetChildList()->GetCount() +
                  full->GetProps()->GetCount() + full->GetShortProps()->GetCount(),
              0);
    EXPECT_EQ(full->GetChildList()->GetParentObject(), full);
    EXPECT_EQ(list.Get(1)->GetName(), "Danach");
  }
}

TEST(ListStream, RefusedObsoleteLists) {
  struct {
    uint8_t marker;
    const char* text;
  } cases[] = {{kObsoleteToDoList, "ToDoListe wird nicht mehr unterstützt!"},
               {kObsoleteAppointmentList, "TerminListe wird nicht mehr unterstützt!"}};
  for (const auto& c : cases) {
    StreamBytes b;
    b.header(17).list_start(2);
    ObjectRecord(b, 17, "Erstes").u8(kObjectEnd);
    ObjectRecord(b, 17, "Zweites").u8(c.marker).i32(0).u8(kObjectEnd).u8(kListEnd);
    {
      MessageLog log;
      TUniversalList list;
      EXPECT_EQ(LoadStream(list, b.bytes()), 251);
      EXPECT_EQ(list.GetCount(), 0);  // the object read before does not pass for the list
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log.last(), c.text);
    }
    MessageLog log;
    UniList_ShowLoadSaveErrors = false;
    TUniversalList list;
    EXPECT_EQ(RaisedReadError([&] { LoadStream(list, b.bytes()); }), c.text);
    EXPECT_EQ(list.GetCount(), 0);
  }
}

TEST(ListStream, CountIsOnlyAHint) {
  struct {
    int32_t count;
    int32_t objects;
  } cases[] = {{5, 3}, {0, 2}, {-1, 1}, {std::numeric_limits<int32_t>::max(), 1}};
  for (const auto& c : cases) {
    StreamBytes b;
    b.header(17).list_start(c.count);
    for (int i = 0; i < c.objects; ++i) {
      b.u8(0xEE);  // stray bytes between the records are stepped over
      ObjectRecord(b, 17, "O").u8(kObjectEnd);
    }
    b.u8(kListEnd).raw({0, 0, 0, 0, 0});  // bytes after the record are ignored
    TUniversalList list;
    ASSERT_EQ(LoadStream(list, b.bytes()), 0) << c.count;
    EXPECT_EQ(list.GetCount(), c.objects);
    EXPECT_LT(list.GetCapacity(), 100);  // the reservation is bounded by the bytes left
  }
}

TEST(ListStream, PartialLoadIsNotASuccess) {
  // The second object's short list holds a kind without short form: the read of the whole
  // list fails, in both switch positions, and nothing read before stays behind.
  StreamBytes b;
  b.header(17).list_start(2);
  ObjectRecord(b, 17, "Gut").u8(kObjectEnd);
  ObjectRecord(b, 17, "Kaputt")
      .u8(kShortListStart)
      .i32(1)
      .u8(kShortPropertyStart)
      .u8(pkError)
      .raw(Bytes(40, 0));
  {
    MessageLog log;
    TUniversalList list;
    EXPECT_EQ(LoadStream(list, b.bytes()), 251);
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.last(), kShortListFailure);
    EXPECT_EQ(list.GetListStatus(), lsReady);
  }
  MessageLog log;
  UniList_ShowLoadSaveErrors = false;
  TUniversalList list;
  EXPECT_THROW(LoadStream(list, b.bytes()), EUniListReadError);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(log.size(), 0u);
}

TEST(ListStream, ObjectFieldsCut) {
  StreamBytes b;
  b.header(17).list_start(1).u8(kObjectStart).str16("Ab").i32(1);
  MessageLog log;
  UniList_ShowLoadSaveErrors = false;
  TUniversalList list;
  EXPECT_EQ(RaisedReadError([&] { LoadStream(list, b.bytes()); }), kObjectFailure);
}

// Every field of the sample tree after a save and a load.
void ExpectSampleTree(TUniversalList& list, const std::string& anchor_name) {
  EXPECT_EQ(list.GetLastUpdate(), 40000.5);
  EXPECT_EQ(list.GetUpdateNr(), 3);
  EXPECT_TRUE(list.GetSuperProtection());
  EXPECT_EQ(list.GetZuordnungNr(), 77);
  ASSERT_EQ(list.GetCount(), 3);
  TUniversalObject* a = list.Get(0);
  EXPECT_EQ(a->GetName(), anchor_name);
  EXPECT_EQ(a->GetID(), 5);
  EXPECT_EQ(a->GetSortOrder(), 4);
  EXPECT_EQ(a->GetObjectStatus_AsInteger(), 0x40000001);
  EXPECT_EQ(a->GetSelectedIndex(), 65535);
  EXPECT_EQ(a->GetStatusDef(), 0x00018009);
  EXPECT_EQ(a->GetParentID(), -99);
  EXPECT_EQ(a->GetServerInfo(), siWarning);
  ASSERT_TRUE(a->GetRefs());
  EXPECT_EQ(test_support::ids(*a->GetRefs()), std::vector<int32_t>({1}));
  ASSERT_TRUE(a->GetProps());
  EXPECT_EQ(test_support::names(*a->GetProps()),
            std::vector<std::string>({"Dicke", "Bedingung", "", "Fehler"}));
  ASSERT_TRUE(a->GetShortProps());
  EXPECT_EQ(test_support::ids(*a->GetShortProps()), std::vector<int32_t>({17, 28, -3}));
  EXPECT_EQ(a->GetShortProps()->Get(1)->GetParentObject(), a);
  ASSERT_TRUE(a->GetChildList());
  TUniversalObject* child = a->GetChildList()->Get(0);
  ASSERT_TRUE(child && child->GetChildList());
  EXPECT_EQ(child->GetParentList(), a->GetChildList());
  EXPECT_EQ(child->GetChildList()->Get(0)->GetName(), "Enkel");
  const TUniversalObject* empty = list.Get(2);
  ASSERT_TRUE(empty->GetRefs() && empty->GetChildList() && empty->GetProps() &&
              empty->GetShortProps());
  EXPECT_FALSE(list.Get(1)->GetChildList());
}

TEST(ListStream, EveryWrittenVersionRoundTrips) {
  for (int32_t version : {15, 16, 17}) {
    TUniversalList original;
    test_support::FillSampleTree(original);
    const Bytes stream = SavedStream(original, version);
    TUniversalList loaded;
    int32_t read_version = 0;
    ASSERT_EQ(LoadStream(loaded, stream, &read_version), 0) << version;
    EXPECT_EQ(read_version, version);
    ExpectSampleTree(loaded, "Dübel M12");
    EXPECT_EQ(SavedStream(loaded, version), stream) << version;
  }
}

TEST(ListStream, EightBitVersionsLoseCharactersOutsideTheCodePage) {
  for (int32_t version : {15, 16, 17}) {
    TUniversalList original;
    original.NewItem(1, 0, 1, "Ø 12 ψ");
    TUniversalList loaded;
    ASSERT_EQ(LoadStream(loaded, SavedStream(original, version)), 0);
    EXPECT_EQ(loaded.Get(0)->GetName(), version == 17 ? "Ø 12 ψ" : "Ø 12 ?") << version;
  }
}

TEST(ListStream, SaveSizeEstimates) {
  TUniversalList list;
  EXPECT_EQ(list.GetSaveSize(), 21);
  TUniversalObject* o = list.NewItem(1, 0, 1, "Ab");
  EXPECT_EQ(list.GetSaveSize(), 21 + 55 + 2);
  o->SetRefs(std::make_unique<TPropertyList_Short>(o));
  o->PrepareChildList();
  o->PreparePropertyList();
  o->PreparePropertyListShort();
  // Reference list with its marker byte, empty child list record, empty full and short blocks.
  EXPECT_EQ(o->GetSaveSize(), 55 + 2 + (1 + 6) + 21 + 5 + 6);
  // One byte per character in every version.
  o->SetName("Dübel");
  EXPECT_EQ(o->GetSaveSize(), 55 + 5 + (1 + 6) + 21 + 5 + 6);
}

}  // namespace
}  // namespace objectlist
