// The property-list blocks of the object-list stream: the full list (markers 5 and 6), the
// short list (markers 9 and 10) and the row of a table value (a short list block and the row's
// own fields). The stored counts are only capacity hints: the end marker ends a list.
#include "objectlist/format/stream_format.h"
#include "objectlist/format/stream_strings.h"
#include "objectlist/properties/pr_date_time.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "objectlist/properties/row_property_list.h"
#include "platform/exception.h"

namespace objectlist {

namespace {

const char kFullListFailure[] =
    "Beim Laden des Memory-Streams ist in einer Propertyliste ein Fehler aufgetreten.";
const char kShortListFailure[] =
    "Beim Laden des Memory-Streams ist in einer Propertylist_Short ein Fehler aufgetreten.";

// The fewest bytes a stored entry takes (version 2 layouts), for bounding the reservations.
constexpr int32_t kMinFullPropertySize = 21;
constexpr int32_t kMinShortPropertySize = 8;

// A kind whose property makes the read of its list fail.
[[noreturn]] void refuse_kind() {
  throw platform::EReadError("Stream read error");
}

// Kind 26 has no class; its header is read into a stand-in and its value stepped over.
void skip_full_table_formula(platform::TStream& mStream, int32_t Version) {
  TPropertyObject skipped(0, "", nullptr, pkTableFormel);
  skipped.LoadFrom_MemoryStream(mStream, Version);
  mStream.ReadValue<int32_t>();
  mStream.ReadValue<int32_t>();
  ReadUniString(mStream, Version);
  mStream.ReadValue<uint8_t>();
}

void skip_short_table_formula(platform::TStream& mStream, int32_t Version) {
  TPropertyObject_Short skipped(nullptr, nullptr, pkTableFormel);
  skipped.LoadFrom_MemoryStream(mStream, Version);
  ReadUniString(mStream, Version);
}

// Start marker, count, every entry, end marker.
template <typename Slots>
void write_marked_entries(platform::TStream& mStream, uint8_t StartMarker, const Slots& Items,
                          uint8_t EndMarker, int32_t Version) {
  mStream.WriteValue(StartMarker);
  mStream.WriteValue(Items.count());
  for (int32_t i = 0; i < Items.count(); ++i) Items.get(i)->SaveTo_MemoryStream(mStream, Version);
  mStream.WriteValue(EndMarker);
}

}  // namespace

// --- Full property list ---

void TPropertyList::SaveTo_MemoryStream(platform::TStream& mStream, int32_t Version) const {
  write_marked_entries(mStream, kPropertyListStart, FItems, kPropertyListEnd, Version);
}

void TPropertyList::LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version) {
  try {
    BlockNestingGuard nesting;
    read_marked_entries(
        mStream, kPropertyStart, kPropertyListEnd, kMinFullPropertySize,
        [&](int32_t Count) { ReserveCapacity(Count); },
        [&] {
          const auto kind = static_cast<TPropertyKind>(mStream.ReadValue<uint8_t>());
          if (kind == pkVornakUser || kind == pkMultiBit) refuse_kind();
          if (kind == pkTableFormel) return skip_full_table_formula(mStream, Version);
          TPropertyObject* property = NewItem(0, "", kind);
          // NewItem has reported why it could not create one.
          if (!property) throw ShownLoadError(kFullListFailure);
          property->LoadFrom_MemoryStream(mStream, Version);
        });
  } catch (...) {
    Clear();
    rethrow_load_failure(kFullListFailure);
  }
}

// --- Short property list ---

void TPropertyList_Short::SaveTo_MemoryStream(platform::TStream& mStream, int32_t Version) const {
  write_marked_entries(mStream, kShortListStart, FItems, kShortListEnd, Version);
}

void TPropertyList_Short::read_values(platform::TStream& mStream, int32_t Version) {
  read_marked_entries(
      mStream, kShortPropertyStart, kShortListEnd, kMinShortPropertySize,
      [&](int32_t Count) { ReserveCapacity(Count); },
      [&] {
        const auto kind = static_cast<TPropertyKind>(mStream.ReadValue<uint8_t>());
        if (kind == pkError || kind == pkVornakUser || kind == pkMultiBit || kind == pkWideString)
          refuse_kind();
        if (kind == pkTableFormel) return skip_short_table_formula(mStream, Version);
        TPropertyObject_Short* value = nullptr;
        {
          const ShortValueAboutToBeRead read_at_once;
          value = NewItem(nullptr, kind);
        }
        // NewItem has reported why it could not create one.
        if (!value) throw ShownLoadError(kShortListFailure);
        value->LoadFrom_MemoryStream(mStream, Version);
      });
  // While the values just read are in the cache.
  prepare_id_index();
}

void TPropertyList_Short::LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version) {
  try {
    BlockNestingGuard nesting;
    read_values(mStream, Version);
  } catch (...) {
    Clear();
    rethrow_load_failure(kShortListFailure);
  }
}

// --- Row of a table value ---

void TRowPropertyList_Short::SaveTo_MemoryStream(platform::TStream& mStream,
                                                 int32_t Version) const {
  TPropertyList_Short::SaveTo_MemoryStream(mStream, Version);
  mStream.WriteValue(FPropSortOrder);
  mStream.WriteValue(FStatusDef.bits);
  mStream.WriteValue(static_cast<uint8_t>(FPropServerInfo));
  mStream.WriteValue(FLastUpdate);
  mStream.WriteValue(FUpdateNr);
  mStream.WriteValue(FRowID);
  mStream.WriteValue(FRowHeight);
}

void TRowPropertyList_Short::LoadFrom_MemoryStream(platform::TStream& mStream, int32_t Version) {
  try {
    BlockNestingGuard nesting;
    read_values(mStream, Version);
    FPropSortOrder = Version >= kVersionSortOrder ? mStream.ReadValue<int16_t>() : int16_t{0};
    if (Version >= kVersionRowFields) {
      FStatusDef.bits = mStream.ReadValue<uint8_t>();
      FPropServerInfo = static_cast<TServerInfo>(mStream.ReadValue<uint8_t>());
      FLastUpdate = mStream.ReadValue<double>();
      FUpdateNr = mStream.ReadValue<int16_t>();
    } else {
      FStatusDef = StatusByte();  // New and Changed
      FPropServerInfo = siNone;
      FLastUpdate = kEmptyTimeStamp;
      FUpdateNr = 0;
    }
    FRowID = mStream.ReadValue<int32_t>();
    FRowHeight = mStream.ReadValue<int32_t>();
  } catch (...) {
    Clear();
    rethrow_load_failure(kShortListFailure);
  }
}

}  // namespace objectlist
