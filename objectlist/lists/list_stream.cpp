// The header and the list record of the object-list stream, and the checks that open a stream:
// the header (magic and password) and the body (version and the top list record).
#include "objectlist/core/list_status_scope.h"
#include "objectlist/core/small_block_pool.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/format/stream_format.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "platform/format.h"

namespace objectlist {

namespace {

const char kNotAUniList[] = "Diese Datei ist keine gültige UniversalListe !";
const char kWrongPassword[] = "Das angegebene Passwort ist falsch!";
const char kVersionTooOld[] =
    "Die zu öffnende UniList-Datei (Version: %d) hat ein älteres Format als benötigt wird "
    "(Version: %d).\r\nDie Datei wird nicht eingelesen.";
const char kVersionUnknown[] =
    "Die zu öffnende UniList-Datei (Version: %d) hat ein nicht bekanntes Format (MaxVersion: "
    "%d).\r\nDie Datei wird nicht eingelesen.";
const char kNoListRecord[] = "Die zu öffnende Datei ist keine gültige Uniliste!";
const char kNotLoaded[] = "Die Daten wurden nicht ordnungsgemäß geladen.";
const char kListFailure[] =
    "Beim Laden des Memory-Streams ist im Unilistenabschnitt ein Fehler aufgetreten.";

// The header bytes that ReadUniListHeader checks: start byte, magic, flag and check value.
constexpr int64_t kCheckedHeaderSize = 10;
// The fewest bytes an object record takes (version 2, empty name, no lists, with its markers),
// for bounding the reservation.
constexpr int32_t kMinObjectRecordSize = 44;

}  // namespace

void TUniversalList::WriteUniListHeader(platform::TStream& Stream, const std::string& Passwort,
                                        int32_t Version) {
  Stream.WriteValue(kHeaderStartByte);
  Stream.WriteValue(kUniListMagic);
  Stream.WriteValue(uint8_t{!Passwort.empty()});
  Stream.WriteValue(password_check_value(Passwort));
  Stream.WriteValue(static_cast<int16_t>(Version));
}

int32_t TUniversalList::ReadUniListHeader(platform::TStream& Stream, const std::string& Passwort) {
  Stream.SetPosition(0);
  // A stream too short for the header is no object list either.
  if (Stream.Remaining() < kCheckedHeaderSize) {
    ReportLoadSaveError<EUniListReadError>(kNotAUniList);
    return 250;
  }
  Stream.ReadValue<uint8_t>();  // the start byte, not tested
  if (Stream.ReadValue<uint32_t>() != kUniListMagic) {
    ReportLoadSaveError<EUniListReadError>(kNotAUniList);
    return 250;
  }
  const bool protected_by_password = Stream.ReadValue<uint8_t>() != 0;
  if (protected_by_password == Passwort.empty() ||
      Stream.ReadValue<int32_t>() != password_check_value(Passwort)) {
    ReportLoadSaveError<EUniListReadError>(kWrongPassword);
    return 249;
  }
  return 0;
}

int32_t TUniversalList::ReadUniListBody(platform::TStream& Stream, int32_t& Version) {
  try {
    Version = Stream.ReadValue<int16_t>();
    if (Version < kMinReadVersion) {
      ReportLoadSaveError<EUniListReadError>(
          platform::Format(kVersionTooOld, {Version, kMaxVersion}));
      return 253;
    }
    if (Version > kMaxVersion) {
      ReportLoadSaveError<EUniListVersionError>(
          platform::Format(kVersionUnknown, {Version, kMaxVersion}));
      return 254;
    }
    if (Stream.ReadValue<uint8_t>() != kListStart) {
      ReportLoadSaveError<EUniListReadError>(kNoListRecord);
      return 252;
    }
    LoadFrom_MemoryStream(Stream, Version);
    return 0;
  } catch (const ShownLoadError&) {
    // Shown where it happened; what was read so far must not pass for the list.
    Clear();
    if (!UniList_ShowLoadSaveErrors) throw;
    return 251;
  } catch (const std::exception& e) {
    Clear();
    if (!UniList_ShowLoadSaveErrors) throw;
    UniList_MessageDlg(failure_text(e) + "\r\n" + kNotLoaded, mtError, mbOK, 0);
    return 251;
  }
}

void TUniversalList::SaveTo_MemoryStream(platform::TStream& Stream, int32_t Version) {
  ListStatusScope saving(FListStatus, lsSaving);
  Stream.WriteValue(kListStart);
  Stream.WriteValue(FLastUpdate);
  Stream.WriteValue(FUpdateNr);
  Stream.WriteValue(uint8_t{FSuperProtection});
  Stream.WriteValue(FZuordnungNr);
  Stream.WriteValue(GetCount());
  for (int32_t i = 0; i < GetCount(); ++i) FItems.get(i)->SaveTo_MemoryStream(Stream, Version);
  Stream.WriteValue(kListEnd);
}

void TUniversalList::LoadFrom_MemoryStream(platform::TStream& Stream, int32_t Version) {
  FListStatus = lsLoading;
  try {
    BlockNestingGuard nesting;
    // The property objects of the whole list come from the pool in runs.
    const ListBlockBatch batch;
    FLastUpdate = Stream.ReadValue<double>();
    FUpdateNr = Stream.ReadValue<int16_t>();
    FSuperProtection = Stream.ReadValue<uint8_t>() != 0;
    FZuordnungNr = Stream.ReadValue<int32_t>();
    read_marked_entries(
        Stream, kObjectStart, kListEnd, kMinObjectRecordSize,
        [&](int32_t Count) { ReserveCapacity(Count); },
        [&] {
          // A placeholder identity, which the record overwrites.
          TUniversalObject* item = NewItem(0, 0, 0, "");
          if (!item) throw ShownLoadError(kListFailure);  // NewItem has reported why
          item->LoadFrom_MemoryStream(Stream, Version);
        });
  } catch (...) {
    Clear();
    FListStatus = lsReady;
    rethrow_load_failure(kListFailure);
  }
  FListStatus = lsReady;
}

int32_t TUniversalList::GetSaveSize() const {
  int32_t size = 21;
  for (int32_t i = 0; i < GetCount(); ++i) size += FItems.get(i)->GetSaveSize();
  return size;
}

}  // namespace objectlist
