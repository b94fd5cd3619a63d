// The object record of the object-list stream: the object's fields with their version gates,
// then its reference list, child list, full and short property list as sub-blocks in this
// fixed order, then the end marker.
#include <array>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/format/stream_format.h"
#include "objectlist/format/stream_strings.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "platform/encoding.h"

namespace objectlist {

namespace {

const char kObjectFailure[] =
    "Beim Einlesen des Memory-Streams eines Objektes ist ein Fehler aufgetreten.";
const char kToDoListRefused[] = "ToDoListe wird nicht mehr unterstützt!";
const char kAppointmentListRefused[] = "TerminListe wird nicht mehr unterstützt!";

// The object's fields behind its name as versions 15 to 17 store them, id to server answer.
constexpr size_t kCurrentFieldsSize = 49;

}  // namespace

void TUniversalObject::SaveTo_MemoryStream(platform::TStream& Stream, int32_t Version) {
  Stream.WriteValue(kObjectStart);
  WriteUniString(Stream, FName, Version);
  Stream.WriteFields<kCurrentFieldsSize>([&](platform::FieldWriter& fields) {
    fields.put(FID)
        .put(FID2)
        .put(FTypID)
        .put(FSortOrder)
        .put(FObjectStatus)
        .put(FImageIndex)
        .put(FSelectedIndex)
        .put(FLastUpdate)
        .put(FUpdateNr)
        .put(FSecurityValue)
        .put(FZuordnungNr)
        .put(FStatusDef)
        .put(FParentID)
        .put(FParentID2)
        .put(static_cast<uint8_t>(FServerInfo));
  });
  if (FRefs) {
    Stream.WriteValue(kReferenceListFollows);
    FRefs->SaveTo_MemoryStream(Stream, Version);
  }
  if (FChildList) FChildList->SaveTo_MemoryStream(Stream, Version);
  if (FProps) FProps->SaveTo_MemoryStream(Stream, Version);
  if (FShortProps) FShortProps->SaveTo_MemoryStream(Stream, Version);
  Stream.WriteValue(kObjectEnd);
}

void TUniversalObject::LoadFrom_MemoryStream(platform::TStream& Stream, int32_t Version) {
  try {
    FName = ReadUniString(Stream, Version);
    if (Version >= kVersionSourceTable) {
      // The layout every writer writes, read with one bounds check.
      std::array<uint8_t, kCurrentFieldsSize> scratch;
      platform::ByteReader fields = Stream.ReadFields(scratch);
      FID = fields.read_i32();
      FID2 = fields.read_u8();
      FTypID = fields.read_i32();
      FSortOrder = fields.read_i32();
      FObjectStatus = fields.read_i32();
      FImageIndex = fields.read_u16();
      FSelectedIndex = fields.read_u16();
      FLastUpdate = fields.read_f64();
      FUpdateNr = fields.read_i16();
      FSecurityValue = fields.read_i32();
      FZuordnungNr = fields.read_i32();
      FStatusDef = fields.read_i32();
      FParentID = fields.read_i32();
      FParentID2 = fields.read_u8();
      FServerInfo = static_cast<TServerInfo>(fields.read_u8());
    } else {
      FID = Stream.ReadValue<int32_t>();
      FID2 = Stream.ReadValue<uint8_t>();
      FTypID = Stream.ReadValue<int32_t>();
      FSortOrder = Version >= kVersionSortOrder ? Stream.ReadValue<int32_t>() : 0;
      FObjectStatus = Version >= kVersionObjectStatus ? Stream.ReadValue<int32_t>() : 0;
      FImageIndex = Stream.ReadValue<uint16_t>();
      FSelectedIndex = Stream.ReadValue<uint16_t>();
      FLastUpdate = Stream.ReadValue<double>();
      FUpdateNr = Stream.ReadValue<int16_t>();
      FSecurityValue = Stream.ReadValue<int32_t>();
      FZuordnungNr = Stream.ReadValue<int32_t>();
      FStatusDef = Stream.ReadValue<uint8_t>();
      FParentID = Stream.ReadValue<int32_t>();
      FParentID2 = Stream.ReadValue<uint8_t>();
      FServerInfo = static_cast<TServerInfo>(Stream.ReadValue<uint8_t>());
    }

    // The sub-blocks are recognised only in this order; whatever byte follows the last one
    // ends the object.
    uint8_t marker = Stream.ReadValue<uint8_t>();
    if (marker == kReferenceListFollows) {
      Stream.ReadValue<uint8_t>();  // the short list's start marker, not tested
      FRefs = std::make_unique<TPropertyList_Short>(this);
      FRefs->LoadFrom_MemoryStream(Stream, Version);
      marker = Stream.ReadValue<uint8_t>();
    }
    if (marker == kListStart) {
      PrepareChildList()->LoadFrom_MemoryStream(Stream, Version);
      marker = Stream.ReadValue<uint8_t>();
    }
    if (marker == kPropertyListStart) {
      PreparePropertyList()->LoadFrom_MemoryStream(Stream, Version);
      marker = Stream.ReadValue<uint8_t>();
    }
    if (marker == kShortListStart) {
      PreparePropertyListShort()->LoadFrom_MemoryStream(Stream, Version);
      marker = Stream.ReadValue<uint8_t>();
    }
    if (marker == kObsoleteToDoList) throw EUniListReadError(kToDoListRefused);
    if (marker == kObsoleteAppointmentList) throw EUniListReadError(kAppointmentListRefused);
    if (marker == kObsoleteList) {
      SkipObsoleteList(Stream, Version);
      Stream.ReadValue<uint8_t>();  // the end marker
    }
  } catch (...) {
    rethrow_load_failure(kObjectFailure);
  }
}

int32_t TUniversalObject::GetSaveSize() const {
  // One byte per name character in every version.
  int32_t size = 55 + static_cast<int32_t>(platform::Utf16Length(FName));
  if (FRefs) size += 1 + FRefs->GetSaveSize();
  if (FChildList) size += FChildList->GetSaveSize();
  if (FProps) size += FProps->GetSaveSize();
  if (FShortProps) size += FShortProps->GetSaveSize();
  return size;
}

}  // namespace objectlist
