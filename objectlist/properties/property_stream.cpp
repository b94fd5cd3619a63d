// The property headers of the object-list stream: the common header of every property, the
// definition's and the value's own fields with their version gates. The kind's value block
// follows the header (write_value_block / read_value_block of the kind classes).
#include <array>

#include "objectlist/format/embedded_blocks.h"
#include "objectlist/format/stream_format.h"
#include "objectlist/format/stream_strings.h"
#include "objectlist/numbers/number_lists.h"
#include "objectlist/properties/property_object.h"

namespace objectlist {

namespace {

// The property-source values of the plain fields of versions 12 to 14 belong to this DataDef.
constexpr int32_t kPlainFieldsDataDef = 1;
// The version that stored PropStatus behind a short property's header.
constexpr int32_t kVersionShortPropStatus = 3;
// The one version with the query fields.
constexpr int32_t kVersionQueryFields = 14;
// Versions 4 to 10 hold PropStatus as one byte.
constexpr int32_t kVersionPropStatus8 = 4;
constexpr int32_t kVersionObjectArt = 13;
// The common header from the id on, as versions 15 to 17 store it: id, status byte, server
// answer, time stamp, counter, property status and the flag of the source table.
constexpr size_t kCurrentHeaderSize = 21;

}  // namespace

// --- TCustomPropertyObject: kind byte and common header ---

// Inline: written by both the marked and the plain header.
inline void TCustomPropertyObject::put_header_fields(platform::FieldWriter& Fields) const {
  Fields.put(static_cast<uint8_t>(FPropertyKind))
      .put(FID)
      .put(FStatusDef.bits)
      .put(static_cast<uint8_t>(FPropServerInfo))
      .put(FLastUpdate)
      .put(FUpdateNr)
      .put(FPropStatus)
      .put(uint8_t{GetInternPSList() != nullptr});
}

void TCustomPropertyObject::SaveTo_MemoryStream(platform::TStream& mStream,
                                                int32_t /*Version*/) const {
  mStream.WriteFields<1 + kCurrentHeaderSize>(
      [&](platform::FieldWriter& fields) { put_header_fields(fields); });
  if (TIntegerList2D* table = GetInternPSList()) table->SaveTo_MemoryStream(mStream, false);
}

void TCustomPropertyObject::write_marked_header(platform::TStream& mStream, uint8_t Marker) const {
  mStream.WriteFields<2 + kCurrentHeaderSize>([&](platform::FieldWriter& fields) {
    fields.put(Marker);
    put_header_fields(fields);
  });
  if (TIntegerList2D* table = GetInternPSList()) table->SaveTo_MemoryStream(mStream, false);
}

void TCustomPropertyObject::LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version) {
  if (Version >= kVersionSourceTable) {
    // The layout every writer writes, read with one bounds check.
    std::array<uint8_t, kCurrentHeaderSize> scratch;
    platform::ByteReader fields = mStream.ReadFields(scratch);
    FID = fields.read_i32();
    FStatusDef.bits = fields.read_u8();
    FPropServerInfo = static_cast<TServerInfo>(fields.read_u8());
    FLastUpdate = fields.read_f64();
    FUpdateNr = fields.read_i16();
    FPropStatus = fields.read_i32();
    if (fields.read_u8() == 0) {
      FreeInternPSList();
      return;
    }
    // The block brings its own column count; the table empties itself before reading.
    TIntegerList2D* table = PrepareInternPSList(0);
    mStream.ReadValue<uint8_t>();  // the table's marker, not tested
    read_number_list_body(*table, mStream);
    return;
  }
  FID = mStream.ReadValue<int32_t>();
  FStatusDef.bits = mStream.ReadValue<uint8_t>();
  FPropServerInfo = static_cast<TServerInfo>(mStream.ReadValue<uint8_t>());
  if (Version >= kVersionSortOrder) {
    FLastUpdate = mStream.ReadValue<double>();
    FUpdateNr = mStream.ReadValue<int16_t>();
  } else {
    FLastUpdate = kEmptyTimeStamp;
    FUpdateNr = 0;
  }
  if (Version >= kVersionPropStatus32)
    FPropStatus = mStream.ReadValue<int32_t>();
  else if (Version >= kVersionPropStatus8)
    FPropStatus = mStream.ReadValue<uint8_t>();
  else
    FPropStatus = 0;
}

// --- TPropertyObject: marker 7 ... marker 8, then the value ---

void TPropertyObject::SaveTo_MemoryStream(platform::TStream& mStream, int32_t Version) const {
  write_marked_header(mStream, kPropertyStart);
  mStream.WriteValue(FPropSortOrder);
  WriteUniString(mStream, FName, Version);
  mStream.WriteValue(FExternFormatID);
  mStream.WriteValue(FPropSecurityValue);
  mStream.WriteValue(FSourceConditionPropID);
  mStream.WriteValue(FPropertyStatus);
  mStream.WriteValue(kPropertyHeaderEnd);
  write_value_block(mStream, Version);
}

void TPropertyObject::LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version) {
  TCustomPropertyObject::LoadFrom_MemoryStream(mStream, Version);
  FPropSortOrder = Version >= kVersionSortOrder ? mStream.ReadValue<int16_t>() : int16_t{0};
  FName = ReadUniString(mStream, Version);
  FExternFormatID = mStream.ReadValue<int32_t>();
  FPropSecurityValue = mStream.ReadValue<int32_t>();
  if (Version >= kVersionPropStatus32) {
    FSourceConditionPropID = mStream.ReadValue<int32_t>();
    FPropertyStatus = mStream.ReadValue<int32_t>();
  } else {
    FSourceConditionPropID = 0;
    FPropertyStatus = 0;
  }
  if (Version >= kVersionPropSource && Version < kVersionSourceTable) {
    // Stored as the setters store them: each mark the property changed on top of the status
    // byte read above.
    SetPropSourceIDex(kPlainFieldsDataDef, mStream.ReadValue<int32_t>());
    SetPropSourceID2ex(kPlainFieldsDataDef, mStream.ReadValue<uint8_t>());
    if (Version >= kVersionObjectArt)
      SetPropSourceObjectArtex(kPlainFieldsDataDef, mStream.ReadValue<uint8_t>());
    if (Version == kVersionQueryFields)
      SetQueryCommandex(kPlainFieldsDataDef, mStream.ReadValue<int32_t>());
  }
  // The byte behind the header is its end marker 8, unless an obsolete block comes first.
  if (mStream.ReadValue<uint8_t>() == kObsoleteList) {
    SkipObsoleteList(mStream, Version);
    mStream.ReadValue<uint8_t>();
  }
  read_value_block(mStream, Version);
}

// --- TPropertyObject_Short: marker 11, header, value ---

void TPropertyObject_Short::SaveTo_MemoryStream(platform::TStream& mStream, int32_t Version) const {
  write_marked_header(mStream, kShortPropertyStart);
  write_value_block(mStream, Version);
}

void TPropertyObject_Short::LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version) {
  TCustomPropertyObject::LoadFrom_MemoryStream(mStream, Version);
  if (Version == kVersionShortPropStatus) SetPropStatus(mStream.ReadValue<int32_t>());
  if (Version == kVersionQueryFields)
    SetQueryResultex(kPlainFieldsDataDef, mStream.ReadValue<int32_t>());
  read_value_block(mStream, Version);
}

}  // namespace objectlist
