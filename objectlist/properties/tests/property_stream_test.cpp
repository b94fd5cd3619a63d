// The property headers and the property-list blocks of the object-list stream: golden bytes,
// the version gates of hand-built headers, stray bytes, skipped and refused kinds, table rows
// and round trips.

#include <gtest/gtest.h>

#include "objectlist/numbers/number_lists.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "objectlist/properties/row_property_list.h"
#include "objectlist/tests/stream_test_support.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::Bytes;
using test_support::FromHex;
using test_support::kShortListFailure;
using test_support::MessageLog;
using test_support::RaisedReadError;
using test_support::StreamBytes;

// Raised by the full-list reader when it gives up on a block; short lists have their own text in
// the test support. RefusedKindsEmptyTheList compares the whole message, so this literal must
// match it character for character.
const char kFullListFailure[] =
    "Beim Laden des Memory-Streams ist in einer Propertyliste ein Fehler aufgetreten.";

// Saves into a new stream and returns everything written. For a property that begins with the
// start marker and the kind byte, while LoadFrom_MemoryStream expects to stand behind both, so a
// caller that loads the result again has to drop those two bytes.
template <typename Property>
Bytes written(const Property& p, int32_t version) {
  platform::TMemoryStream s;
  p.SaveTo_MemoryStream(s, version);
  return s.Bytes();
}

// The rows of a property-source table.
std::vector<std::vector<int32_t>> source_rows(const TCustomPropertyObject& p) {
  std::vector<std::vector<int32_t>> rows;
  const TIntegerList2D* table = p.GetInternPSList();
  // A missing table and a table without rows give the same empty result. A test that must tell
  // them apart has to ask GetInternPSList itself, as SourceTable does at its end.
  if (!table) return rows;
  for (int32_t r = 0; r < table->GetRowCount(); ++r) {
    rows.emplace_back();
    for (int32_t c = 0; c < table->GetColCount(); ++c) rows.back().push_back(table->Get(r, c));
  }
  return rows;
}

// Round trips cannot notice a layout that changed in saving and loading alike, so the written
// bytes are pinned here as literals.
TEST(PropertyStream, HeaderGoldenBytes) {
  TPropertyObject definition(17, "Dicke", nullptr, pkDouble);
  // A new pkDouble definition with id 17 named Dicke, version 17, up to its marker 8.
  EXPECT_EQ(written(definition, 17),
            FromHex("07 0E 11 00 00 00 09 00 00 00 00 00 C0 D5 E1 40 00 00 00 00 00 00 00 00 "
                    "00 05 00 00 00 44 00 69 00 63 00 6B 00 65 00 00 00 00 00 00 00 00 00 00 "
                    "00 00 00 00 00 00 00 08"));
  // Marker, kind, id, status, server info, time stamp, update number, PropStatus and table flag
  // take 1+1+4+1+1+8+2+4+1 = 23 bytes. No name is stored, so the change of the name's string form
  // at version 17 does not touch short values.
  TPropertyObject_Short value(&definition, nullptr, pkDouble);
  // The new short pkDouble value with id 17: the same 23 bytes in every written version.
  for (int32_t version : {15, 16, 17})
    EXPECT_EQ(written(value, version),
              FromHex("0B 0E 11 00 00 00 09 00 00 00 00 00 C0 D5 E1 40 00 00 00 00 00 00 00"));
}

// A full property's header from the id on, laid out for Version, with distinct values.
Bytes full_header(int32_t Version) {
  StreamBytes b;
  b.i32(17).u8(StatusByte::kEmpty).u8(siInfo);
  if (Version >= 3) b.f64(40000.25).i16(3);
  // PropStatus grows from one byte to 32 bits at version 11. The values expose a wrong width:
  // 0x10001 does not fit into 16 bits, and 0x81 read as a signed byte would be -127 instead of
  // 129.
  if (Version >= 11)
    b.i32(0x10001);
  else if (Version >= 4)
    b.u8(0x81);
  if (Version >= 15) b.u8(0);  // no source table
  if (Version >= 3) b.i16(4);
  // The name has no fixed size, so reading it in the wrong string form would also shift every
  // field behind it.
  if (Version >= 17)
    b.str16("Dicke");
  else
    b.str8("Dicke");
  b.i32(5).i32(6);
  if (Version >= 11) b.i32(28).i32(0x20);
  // These versions store the source as plain fields, one more per version: 5 bytes in 12, 6 in 13
  // and 10 in 14. From 15 on the table flag above replaces them, so a header never has both.
  if (Version >= 12 && Version <= 14) {
    b.i32(4711).u8(2);
    if (Version >= 13) b.u8(3);
    if (Version == 14) b.i32(9);
  }
  return b.u8(kPropertyHeaderEnd).bytes();
}

TEST(PropertyStream, FullHeaderVersionGates) {
  struct {
    int32_t version;
    // A plain-field header becomes one row of five columns. The leading 1 is not among the stored
    // source fields, and fields the version lacks are 0: version 12 stores 4711 and 2 and gives 1,
    // 4711, 2, 0, 0.
    std::vector<std::vector<int32_t>> source;  // the property-source table read
  } cases[] = {{2, {}},
               {3, {}},
               {4, {}},
               {11, {}},
               {12, {{1, 4711, 2, 0, 0}}},
               {13, {{1, 4711, 2, 3, 0}}},
               {14, {{1, 4711, 2, 3, 9}}},
               {15, {}},
               {17, {}}};
  for (const auto& c : cases) {
    const int32_t v = c.version;
    platform::TMemoryStream s(full_header(v));
    // Built with id 0 and no name, so the 17 and Dicke expected below can only come from the
    // stream.
    TPropertyObject p(0, "", nullptr, pkDouble);
    p.LoadFrom_MemoryStream(s, v);
    // The empty rest counts as much as the values: a gate that is off by a version leaves bytes
    // over or eats into the next field.
    EXPECT_EQ(s.Remaining(), 0) << v;
    EXPECT_EQ(p.GetID(), 17);
    EXPECT_EQ(p.GetName(), "Dicke");
    EXPECT_EQ(p.GetPropServerInfo(), siInfo);
    // Fields the version does not store must read as their defaults, here the empty time stamp and
    // zeros for version 2.
    EXPECT_EQ(p.GetLastUpdate(), v >= 3 ? 40000.25 : kEmptyTimeStamp) << v;
    EXPECT_EQ(p.GetUpdateNr(), v >= 3 ? 3 : 0) << v;
    EXPECT_EQ(p.GetPropStatus(), v >= 11 ? 0x10001 : v >= 4 ? 0x81 : 0) << v;
    EXPECT_EQ(p.GetPropSortOrder(), v >= 3 ? 4 : 0) << v;
    EXPECT_EQ(p.GetExternFormatID(), 5);
    EXPECT_EQ(p.GetPropSecurityValue(), 6);
    EXPECT_EQ(p.GetSourceConditionPropID(), v >= 11 ? 28 : 0) << v;
    EXPECT_EQ(p.GetPropertyStatus_AsInteger(), v >= 11 ? 0x20 : 0) << v;
    EXPECT_EQ(source_rows(p), c.source) << v;
    // The plain source fields mark the property changed on top of the stored status byte.
    const uint8_t status = StatusByte::kEmpty | (c.source.empty() ? 0 : StatusByte::kChanged);
    EXPECT_EQ(p.GetStatusDef(), status) << v;
  }
}

// The short header has gates of its own: PropStatus is 32 bits wide in version 3, one byte in
// version 4 and 32 bits again in 14 and 15. No end marker follows, so only the exact field sizes
// tell the reader where the header stops.
TEST(PropertyStream, ShortHeaderVersionGates) {
  struct {
    int32_t version;
    Bytes header;
    int32_t prop_status;
    int32_t query_result;
  } cases[] = {
      {2, StreamBytes().i32(17).u8(0).u8(0).bytes(), 0, 0},
      {3, StreamBytes().i32(17).u8(0).u8(0).f64(1.0).i16(1).i32(0x300).bytes(), 0x300, 0},
      {4, StreamBytes().i32(17).u8(0).u8(0).f64(1.0).i16(1).u8(0x44).bytes(), 0x44, 0},
      {14, StreamBytes().i32(17).u8(0).u8(0).f64(1.0).i16(1).i32(0x1400).i32(77).bytes(), 0x1400,
       77},
      {15, StreamBytes().i32(17).u8(0).u8(0).f64(1.0).i16(1).i32(0x1500).u8(0).bytes(), 0x1500, 0},
  };
  for (const auto& c : cases) {
    platform::TMemoryStream s(c.header);
    TPropertyObject_Short p(nullptr, nullptr, pkDouble);
    p.LoadFrom_MemoryStream(s, c.version);
    EXPECT_EQ(s.Remaining(), 0) << c.version;
    EXPECT_EQ(p.GetID(), 17);
    EXPECT_EQ(p.GetPropStatus(), c.prop_status) << c.version;
    // The plain number that closes a version 14 header is found under key 1, hence 77 there and 0
    // in the other rows.
    EXPECT_EQ(p.GetQueryResultex(1), c.query_result) << c.version;
    EXPECT_EQ(p.GetLastUpdate(), c.version >= 3 ? 1.0 : kEmptyTimeStamp);
  }
}

TEST(PropertyStream, ObsoleteBlockBeforeTheEndMarker) {
  Bytes header = full_header(8);
  header.pop_back();  // marker 8 comes after the obsolete block
  StreamBytes b;
  // The block takes 1 marker byte, a 4-byte count and two entries of 1+3*4 = 13 bytes, 31 in all.
  // The reader has to step over exactly these to find the end marker.
  b.raw(header).u8(kObsoleteList).i32(2);
  for (int i = 0; i < 2; ++i) b.u8(1).i32(2).i32(3).i32(4);
  b.u8(kPropertyHeaderEnd);
  platform::TMemoryStream s(b.bytes());
  TPropertyObject p(0, "", nullptr, pkDouble);
  p.LoadFrom_MemoryStream(s, 8);
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_EQ(p.GetName(), "Dicke");
  EXPECT_EQ(p.GetPropSecurityValue(), 6);
}

TEST(PropertyStream, SourceTable) {
  TPropertyObject original(17, "Dicke", nullptr, pkDouble);
  original.SetQueryCommandex(7, 5);
  original.SetPropSourceIDex(1, 4711);
  const Bytes bytes = written(original, 17);
  // Behind marker 7 and the kind byte the header holds the table; the flag comes before it.
  EXPECT_EQ(bytes[22], 1);
  // The fixed fields before the flag take 1+1+4+1+1+8+2+4 = 22 bytes, so the flag sits at offset
  // 22 and the table's own marker right behind it.
  EXPECT_EQ(bytes[23], kIntegerList2DMarker);

  platform::TMemoryStream s(Bytes(bytes.begin() + 2, bytes.end()));
  TPropertyObject loaded(0, "", nullptr, pkDouble);
  loaded.LoadFrom_MemoryStream(s, 17);
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_EQ(source_rows(loaded), source_rows(original));
  EXPECT_EQ(loaded.GetQueryCommandex(7), 5);

  // A header without table frees the table a property had.
  platform::TMemoryStream none(Bytes(full_header(17)));
  // The same object is loaded a second time on purpose: a table left over from the first load
  // would show up here.
  loaded.LoadFrom_MemoryStream(none, 17);
  EXPECT_EQ(loaded.GetInternPSList(), nullptr);
}

// Full properties as written by their classes (their value blocks included).
Bytes full_property_bytes(TPropertyKind kind, int32_t id, const std::string& name) {
  // The list picks the class that belongs to the kind, so the value block is written along with
  // the header. The item belongs to the local list and has to be written before the list goes out
  // of scope.
  TPropertyList list;
  return written(*list.NewItem(id, name, kind), 17);
}

// Without a definition there is nothing to take an id from, so it is set by hand.
Bytes short_property_bytes(TPropertyKind kind, int32_t id) {
  TPropertyList_Short list;
  TPropertyObject_Short* p = list.NewItem(nullptr, kind);
  p->SetID(id);
  return written(*p, 17);
}

// The header of a kind-26 property (the kind has no class) with its value layout behind it.
Bytes table_formula_bytes(bool full) {
  // The base classes can write the header of a kind without a class, start marker and kind byte
  // included. The value layout is appended by hand: two integers, the text and a byte for a
  // definition, only the text for a short value.
  StreamBytes b;
  if (full) {
    TPropertyObject formula(26, "Formel", nullptr, pkTableFormel);
    b.raw(written(formula, 17)).i32(1).i32(2).str16("A1+B1").u8(1);
  } else {
    TPropertyObject_Short formula(nullptr, nullptr, pkTableFormel);
    b.raw(written(formula, 17)).str16("A1+B1");
  }
  return b.bytes();
}

TEST(PropertyStream, FullListBlock) {
  // Count 3 with two properties, stray bytes and a kind-26 property between them.
  StreamBytes b;
  // The stream starts at the count, behind the list's start marker. The stray bytes stand where a
  // property could begin and are passed over, and the final 0x77 lies behind the end marker, so it
  // must be the one byte left unread.
  b.i32(3)
      .u8(0xEE)
      .raw(full_property_bytes(pkText, 1, "vorher"))
      .u8(0)
      .raw(table_formula_bytes(true))
      .raw(full_property_bytes(pkLongInt, 2, "nachher"))
      .u8(kPropertyListEnd)
      .u8(0x77);
  platform::TMemoryStream s(b.bytes());
  TPropertyList list;
  list.LoadFrom_MemoryStream(s, 17);
  EXPECT_EQ(test_support::names(list), std::vector<std::string>({"vorher", "nachher"}));
  EXPECT_EQ(list.Get(1)->GetPropertyKind(), pkLongInt);
  EXPECT_EQ(s.Remaining(), 1);
}

TEST(PropertyStream, ShortListBlock) {
  StreamBytes b;
  // A count of 1 still yields both properties: the end marker closes the list, not the count.
  b.i32(1)
      .raw(short_property_bytes(pkText, 1))
      .u8(0xEE)
      .raw(table_formula_bytes(false))
      .raw(short_property_bytes(pkLongInt, 2))
      .u8(kShortListEnd);
  platform::TMemoryStream s(b.bytes());
  TPropertyList_Short list;
  list.LoadFrom_MemoryStream(s, 17);
  EXPECT_EQ(test_support::ids(list), std::vector<int32_t>({1, 2}));
  EXPECT_EQ(s.Remaining(), 0);
}

// Unlike kind 26, which is stepped over, these kinds abort the read. A good property comes first,
// so the count of 0 at the end proves that items already loaded are thrown away.
TEST(PropertyStream, RefusedKindsEmptyTheList) {
  struct {
    bool full;
    uint8_t kind;
  } cases[] = {{true, pkVornakUser},  {true, pkMultiBit},  {false, pkError},
               {false, pkVornakUser}, {false, pkMultiBit}, {false, pkWideString}};
  for (const auto& c : cases) {
    StreamBytes b;
    b.i32(2);
    if (c.full)
      b.raw(full_property_bytes(pkText, 1, "vorher")).u8(kPropertyStart);
    else
      b.raw(short_property_bytes(pkText, 1)).u8(kShortPropertyStart);
    // The zeros keep the stream from ending right behind the kind byte, so the failure does not
    // depend on running out of data there.
    b.u8(c.kind).raw(Bytes(60, 0));
    const char* text = c.full ? kFullListFailure : kShortListFailure;
    // With messages on, the error arrives as ShownLoadError and is logged once; with messages off
    // it is a plain EUniListReadError and the log stays empty.
    for (bool messages : {true, false}) {
      MessageLog log;
      UniList_ShowLoadSaveErrors = messages;
      TPropertyList full;
      TPropertyList_Short values;
      platform::TMemoryStream s(b.bytes());
      // Caught by hand because both the text and the dynamic type of the error are checked.
      // ADD_FAILURE does not leave the test, so the checks behind the catch still run.
      try {
        if (c.full)
          full.LoadFrom_MemoryStream(s, 17);
        else
          values.LoadFrom_MemoryStream(s, 17);
        ADD_FAILURE() << int(c.kind) << ": the read did not fail";
      } catch (const EUniListReadError& e) {
        EXPECT_EQ(e.Message(), text);
        EXPECT_EQ(dynamic_cast<const ShownLoadError*>(&e) != nullptr, messages);
      }
      // Only one of the two lists was loaded and the other is empty anyway, so the sum is the
      // count of the loaded one.
      EXPECT_EQ(full.GetCount() + values.GetCount(), 0);
      EXPECT_EQ(log.size(), messages ? 1u : 0u);
      if (messages) {
        EXPECT_EQ(log.last(), text);
      }
    }
  }
}

TEST(PropertyStream, KindWithoutClassReportedByTheCreatingList) {
  StreamBytes b;
  // The header is complete and valid for version 17, so kind 40 is the only reason to fail. The
  // error keeps its own text instead of the general list failure.
  b.i32(1).u8(kPropertyStart).u8(40).raw(full_header(17)).u8(kPropertyListEnd);
  {
    MessageLog log;
    platform::TMemoryStream s(b.bytes());
    TPropertyList list;
    EXPECT_THROW(list.LoadFrom_MemoryStream(s, 17), ShownLoadError);
    ASSERT_EQ(log.size(), 1u);
    // rfind with position 0 finds the text only at the very start, so whatever follows it in the
    // message is left open.
    EXPECT_EQ(log.last().rfind("Die angeforderte Eigenschaftsart wird nicht unterstützt.", 0), 0u);
  }
  MessageLog log;
  UniList_ShowLoadSaveErrors = false;
  platform::TMemoryStream s(b.bytes());
  TPropertyList list;
  EXPECT_EQ(RaisedReadError([&] {
              list.LoadFrom_MemoryStream(s, 17);
            }).rfind("Die angeforderte Eigenschaftsart wird nicht unterstützt.", 0),
            0u);
}

TEST(PropertyStream, RowOfVersion4) {
  // One kind-26 cell in the layout of version 4 (PropStatus as a byte, no source table), which
  // is stepped over, then the row fields of version 4: no status, server answer or dates.
  StreamBytes b;
  // The cell ends at the list's end marker and the row fields follow it directly. A wrong length
  // for the skipped cell would therefore spoil 7, 12 and 20 as well.
  b.i32(1)
      .u8(kShortPropertyStart)
      .u8(pkTableFormel)
      .i32(3)
      .u8(0)
      .u8(0)
      .f64(1.0)
      .i16(0)
      .u8(0)
      .str8("A1")
      .u8(kShortListEnd)
      .i16(7)
      .i32(12)
      .i32(20);
  platform::TMemoryStream s(b.bytes());
  TRowPropertyList_Short row(nullptr, nullptr);
  row.ResetStatus();
  row.LoadFrom_MemoryStream(s, 4);
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_EQ(row.GetCount(), 0);
  EXPECT_EQ(row.GetPropSortOrder(), 7);
  EXPECT_EQ(row.GetRowID(), 12);
  EXPECT_EQ(row.GetRowHeight(), 20);
  // With no status in the stream, the row has to come out as new and changed.
  EXPECT_TRUE(row.GetStatus_New() && row.GetStatus_Changed());
  EXPECT_EQ(row.GetLastUpdate(), kEmptyTimeStamp);
  EXPECT_EQ(row.GetPropServerInfo(), siNone);
}

TEST(PropertyStream, RowRoundTripAndCut) {
  TRowPropertyList_Short row(nullptr, nullptr);
  row.NewItem(nullptr, pkText)->SetID(4);
  row.SetRowID(12);
  row.SetRowHeight(20);
  row.SetPropSortOrder(-3);
  row.SetPropServerInfo(siError);
  row.SetLastUpdate(40000.75);
  row.SetUpdateNr(8);
  // Set last, so that the status is exactly kDeleted whatever the setters before it did to the
  // flags.
  row.SetStatusDef(StatusByte::kDeleted);
  const Bytes bytes = written(row, 17);
  EXPECT_EQ(bytes.front(), kShortListStart);

  // A row has a single start marker and no kind byte, so one byte is dropped here where a property
  // needs two.
  platform::TMemoryStream s(Bytes(bytes.begin() + 1, bytes.end()));
  TRowPropertyList_Short loaded(nullptr, nullptr);
  loaded.LoadFrom_MemoryStream(s, 17);
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_EQ(test_support::ids(loaded), std::vector<int32_t>({4}));
  EXPECT_EQ(loaded.GetRowID(), 12);
  EXPECT_EQ(loaded.GetRowHeight(), 20);
  EXPECT_EQ(loaded.GetPropSortOrder(), -3);
  EXPECT_EQ(loaded.GetPropServerInfo(), siError);
  EXPECT_EQ(loaded.GetLastUpdate(), 40000.75);
  EXPECT_EQ(loaded.GetUpdateNr(), 8);
  EXPECT_EQ(loaded.GetStatusDef(), StatusByte::kDeleted);

  // Cut inside the row fields: the row ends empty with the short-list failure.
  MessageLog log;
  UniList_ShowLoadSaveErrors = false;
  // Three bytes are missing at the end, long after the cell with id 4 was read; the row must still
  // end without any cells.
  platform::TMemoryStream cut(Bytes(bytes.begin() + 1, bytes.end() - 3));
  TRowPropertyList_Short failed(nullptr, nullptr);
  EXPECT_EQ(RaisedReadError([&] { failed.LoadFrom_MemoryStream(cut, 17); }), kShortListFailure);
  EXPECT_EQ(failed.GetCount(), 0);
}

TEST(PropertyStream, ListRoundTripKeepsHeaders) {
  for (int32_t version : {15, 16, 17}) {
    TPropertyList list;
    TPropertyObject* a = list.NewItem(17, "Dicke", pkText);
    a->SetPropSortOrder(-2);
    a->SetSourceConditionPropID(28);
    a->SetPropertyStatus_AsInteger(0x40);
    a->SetPropSourceIDex(1, 4711);
    a->SetPropServerInfo(siWarning);
    a->SetLastUpdate(40000.5);
    a->SetUpdateNr(-1);
    a->SetPropStatus(0x7FFFFFFF);
    // Set after the other setters, since a source entry can mark the property changed. The empty
    // status then differs from the new and changed one of the second item, which shows that each
    // status is really stored.
    a->SetStatusDef(StatusByte::kEmpty);
    // The umlaut takes the name through both string forms, the 8-bit one of versions 15 and 16 and
    // the 16-bit one of 17.
    list.NewItem(-5, "Länge", pkLongInt);
    platform::TMemoryStream s;
    list.SaveTo_MemoryStream(s, version);
    // Position 1 lies behind the list's start marker, where loading begins.
    s.SetPosition(1);
    TPropertyList loaded;
    loaded.LoadFrom_MemoryStream(s, version);
    EXPECT_EQ(s.Remaining(), 0);
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(test_support::names(loaded), test_support::names(list));
    EXPECT_EQ(test_support::ids(loaded), test_support::ids(list));
    const TPropertyObject* b = loaded.Get(0);
    EXPECT_EQ(b->GetPropSortOrder(), -2);
    EXPECT_EQ(b->GetSourceConditionPropID(), 28);
    EXPECT_EQ(b->GetPropertyStatus_AsInteger(), 0x40);
    EXPECT_EQ(source_rows(*b), source_rows(*a));
    EXPECT_EQ(b->GetPropServerInfo(), siWarning);
    EXPECT_EQ(b->GetLastUpdate(), 40000.5);
    EXPECT_EQ(b->GetUpdateNr(), -1);
    EXPECT_EQ(b->GetPropStatus(), 0x7FFFFFFF);
    EXPECT_EQ(b->GetStatusDef(), StatusByte::kEmpty);
    EXPECT_EQ(loaded.Get(1)->GetStatusDef(), StatusByte::kNew | StatusByte::kChanged);
  }
}

}  // namespace
}  // namespace objectlist
