#pragma once
// Shared by the stream-format tests: a builder for hand-made streams, the reading of a whole
// plain stream, and hex text for golden bytes.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/format/stream_format.h"
#include "objectlist/properties/pr_choose.h"
#include "objectlist/properties/pr_multi_list.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "objectlist/tests/hex_bytes.h"
#include "platform/stream.h"

namespace objectlist::test_support {

// What a short property list that breaks off raises.
inline constexpr char kShortListFailure[] =
    "Beim Laden des Memory-Streams ist in einer Propertylist_Short ein Fehler aufgetreten.";

// Little-endian values appended one after another.
class StreamBytes {
 public:
  StreamBytes& u8(uint8_t v) { return put(v); }
  StreamBytes& i16(int16_t v) { return put(v); }
  StreamBytes& u16(uint16_t v) { return put(v); }
  StreamBytes& i32(int32_t v) { return put(v); }
  StreamBytes& f64(double v) { return put(v); }
  // A string block with one byte per character (versions up to 16); Text is taken as bytes.
  StreamBytes& str8(const std::string& Text) {
    i32(static_cast<int32_t>(Text.size()));
    bytes_.insert(bytes_.end(), Text.begin(), Text.end());
    return *this;
  }
  // A string block of UTF-16 code units (version 17); Text must be ASCII.
  StreamBytes& str16(const std::string& Text) {
    i32(static_cast<int32_t>(Text.size()));
    for (char c : Text) u8(static_cast<uint8_t>(c)).u8(0);
    return *this;
  }
  StreamBytes& raw(const Bytes& More) {
    bytes_.insert(bytes_.end(), More.begin(), More.end());
    return *this;
  }
  // The 12 header bytes without password.
  StreamBytes& header(int16_t Version) {
    return u8(1).raw({0x45, 0xAD, 0xF4, 0x4E}).u8(0).i32(0).i16(Version);
  }
  // The fields of a list record up to and including the count (start marker included).
  StreamBytes& list_start(int32_t Count) {
    return u8(kListStart).f64(kEmptyTimeStamp).i16(0).u8(0).i32(0).i32(Count);
  }
  const Bytes& bytes() const { return bytes_; }

 private:
  template <typename T>
  StreamBytes& put(T v) {
    uint8_t b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    bytes_.insert(bytes_.end(), b, b + sizeof v);
    return *this;
  }
  Bytes bytes_;
};

// One object record with distinct values in every field, laid out for Version, up to and
// without the sub-blocks and the end marker.
inline StreamBytes& ObjectRecord(StreamBytes& b, int32_t Version, const std::string& Name,
                                 uint8_t ServerInfo = siWarning) {
  b.u8(kObjectStart);
  if (Version >= 17)
    b.str16(Name);
  else
    b.str8(Name);
  b.i32(42).u8(3).i32(1002);
  if (Version >= 3) b.i32(7);     // SortOrder
  if (Version >= 9) b.i32(0x55);  // ObjectStatus_AsInteger
  b.u16(5).u16(60000).f64(40000.5).i16(-9).i32(0x0F).i32(11);
  if (Version >= 15)
    b.i32(0x00018008);
  else
    b.u8(0x88);
  return b.i32(-1).u8(2).u8(ServerInfo);
}

// The text of the EUniListReadError that action raises; "(nothing raised)" without one.
template <typename Action>
std::string RaisedReadError(const Action& action) {
  try {
    action();
  } catch (const EUniListReadError& e) {
    return e.Message();
  }
  return "(nothing raised)";
}

// Header and top list record, as the save operations write them before any wrapping.
inline Bytes SavedStream(TUniversalList& List, int32_t Version, const std::string& Passwort = "") {
  platform::TMemoryStream s;
  TUniversalList::WriteUniListHeader(s, Passwort, Version);
  List.SaveTo_MemoryStream(s, Version);
  return s.Bytes();
}

// Header check, then body: 0 or the failing check's code. Version gets what the body read.
inline int32_t LoadStream(TUniversalList& List, const Bytes& Stream, int32_t* Version = nullptr,
                          const std::string& Passwort = "") {
  platform::TMemoryStream s(Stream);
  int32_t code = TUniversalList::ReadUniListHeader(s, Passwort);
  int32_t version = 0;
  if (code == 0) code = List.ReadUniListBody(s, version);
  if (Version) *Version = version;
  return code;
}

// A tree that uses every part of the format: list fields, every object field, reference, child,
// full and short property lists (also empty ones), property headers with source tables.
inline void FillSampleTree(TUniversalList& List) {
  List.SetLastUpdate(40000.5);
  List.SetUpdateNr(3);
  List.SetSuperProtection(true);
  List.SetZuordnungNr(77);

  TUniversalObject* anchor = List.NewItem(5, 1, 1002, "Dübel M12");
  anchor->SetSortOrder(4);
  anchor->SetObjectStatus_AsInteger(0x40000001);
  anchor->SetImageIndex(7);
  anchor->SetSelectedIndex(65535);
  anchor->SetLastUpdate(40001.25);
  anchor->SetUpdateNr(-2);
  anchor->SetSecurityValue(0x1FF);
  anchor->SetZuordnungNr(12);
  anchor->SetParentID(-99);
  anchor->SetParentID2(2);
  anchor->SetStatusDef(0x00018009);  // private bits above the byte of old versions
  anchor->SetServerInfo(siWarning);

  anchor->SetRefs(std::make_unique<TPropertyList_Short>(anchor));
  anchor->GetRefs()->NewItem(nullptr, pkText)->SetID(1);

  TPropertyList* props = anchor->PreparePropertyList();
  TPropertyObject* thickness = props->NewItem(17, "Dicke", pkText);
  thickness->SetPropSortOrder(2);
  thickness->SetExternFormatID(3);
  thickness->SetPropSecurityValue(4);
  thickness->SetSourceConditionPropID(28);
  thickness->SetPropertyStatus_AsInteger(0x11);
  thickness->SetQueryCommandex(1, 5);
  thickness->SetPropSourceIDex(2, 4711);
  thickness->SetLastUpdate(40002.0);
  thickness->SetUpdateNr(6);
  thickness->SetPropStatus(0x100);
  thickness->SetPropServerInfo(siInfo);
  thickness->SetStatusDef(0x05);
  props->NewItem(28, "Bedingung", pkCondition);
  props->NewItem(-3, "", pkGraphicLink);
  props->NewItem(0, "", pkError);

  TPropertyList_Short* values = anchor->PreparePropertyListShort();
  values->NewItem(nullptr, pkLongInt)->SetID(17);
  TPropertyObject_Short* condition = values->NewItem(nullptr, pkCondition);
  condition->SetID(28);
  condition->SetQueryResultex(1, 9);
  values->NewItem(nullptr, pkGraphicLink)->SetID(-3);

  TUniversalObject* child = anchor->PrepareChildList()->NewItem(6, 1, 1003, "Kind");
  child->PrepareChildList()->NewItem(7, 1, 1004, "Enkel")->PreparePropertyListShort();

  // The structured kinds, each as definition and as value: a table with a choice column, a
  // choice and a multi-list holding an object list and a number list.
  TUniversalObject* plate = List.NewItem(8, 0, 2, "Platte");
  TPropertyList* plate_props = plate->PreparePropertyList();
  auto* table = static_cast<TPr_Table*>(plate_props->NewItem(30, "Lage", pkTable));
  auto* column = static_cast<TPr_Choose*>(table->HeaderRow()->NewItem(31, "Farbe", pkChoose));
  column->SetChooseObjectID(400);
  column->SetDefaultValueID(11);
  table->HeaderRow()->NewItem(32, "Sichtbar", pkCondition);
  table->SetColWidth(1, 80);
  table->SetColSortIndex(0, -1);
  auto* choice = static_cast<TPr_Choose*>(plate_props->NewItem(33, "Art", pkChoose));
  choice->SetChooseObjectID(500);
  auto* lists = static_cast<TPr_MultiList*>(plate_props->NewItem(34, "Listen", pkMultilist));
  lists->PrepareDoubleList()->NewItem(2.5);
  TPropertyList_Short* plate_values = plate->PreparePropertyListShort();
  auto* rows = static_cast<TPr_Table_Short*>(plate_values->NewItem(table, pkTable));
  rows->NewRow_WithDefaultValues(-1);
  rows->NewRow_WithDefaultValues(-1)->SetRowHeight(40);
  static_cast<TPr_Choose_Short*>(plate_values->NewItem(choice, pkChoose))->SetValueID(12);
  auto* list_value = static_cast<TPr_MultiList_Short*>(plate_values->NewItem(lists, pkMultilist));
  list_value->PrepareUniList()->NewItem(40, 0, 4, "Eintrag")->PreparePropertyListShort();
  list_value->PrepareIntegerList2D(2)->NewItem();
  TUniversalObject* empty_lists = List.NewItem(9, 0, 3, "");
  empty_lists->SetRefs(std::make_unique<TPropertyList_Short>(empty_lists));
  empty_lists->PrepareChildList();
  empty_lists->PreparePropertyList();
  empty_lists->PreparePropertyListShort();
}

}  // namespace objectlist::test_support
