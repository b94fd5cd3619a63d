#pragma once
// The object-list stream format: a 12-byte header (start byte 1, magic, password flag and check
// value, format version), then one list record that nests object records, child list records
// and property-list blocks. All numbers are little endian. The readers and writers themselves
// are members of the classes they fill (TUniversalList, TUniversalObject, the property lists
// and property classes); this header holds what they share.
//
// Failures while reading follow the load/save switch: with messages off the first failure is
// raised as EUniListReadError and passed outwards with its text; with messages on it is shown
// once, where it happened, and ShownLoadError then unwinds every enclosing reader, each
// cleaning up its own list, so that a partial load never counts as a success.

#include <cstdint>
#include <string>

#include "objectlist/core/unilist_errors.h"
#include "platform/stream.h"

namespace objectlist {

// --- Format versions. ---
inline constexpr int32_t kMinReadVersion = 2;
inline constexpr int32_t kMaxVersion = 17;
// Versions that add fields, by the first version holding them.
inline constexpr int32_t kVersionSortOrder = 3;  // object SortOrder; property dates
inline constexpr int32_t kVersionRowFields = 5;  // row status, server info, dates
inline constexpr int32_t kVersionThirdObsoleteValue = 8;
inline constexpr int32_t kVersionObjectStatus = 9;   // object ObjectStatus_AsInteger
inline constexpr int32_t kVersionPropStatus32 = 11;  // int32 PropStatus and the condition ids
inline constexpr int32_t kVersionPropSource = 12;    // plain property-source fields, 12 to 14
inline constexpr int32_t kVersionSourceTable = 15;   // property-source table; int32 status word

// --- Header. ---
inline constexpr uint8_t kHeaderStartByte = 1;
inline constexpr uint32_t kUniListMagic = 0x4EF4AD45;

// --- Marker bytes. ---
inline constexpr uint8_t kListStart = 1;
inline constexpr uint8_t kListEnd = 2;
inline constexpr uint8_t kObjectStart = 3;
inline constexpr uint8_t kObjectEnd = 4;
inline constexpr uint8_t kPropertyListStart = 5;
inline constexpr uint8_t kPropertyListEnd = 6;
inline constexpr uint8_t kPropertyStart = 7;
inline constexpr uint8_t kPropertyHeaderEnd = 8;
inline constexpr uint8_t kShortListStart = 9;
inline constexpr uint8_t kShortListEnd = 10;
inline constexpr uint8_t kShortPropertyStart = 11;
inline constexpr uint8_t kObsoleteAppointmentList = 12;  // refused when read
inline constexpr uint8_t kObsoleteToDoList = 15;         // refused when read
inline constexpr uint8_t kReferenceListFollows = 18;
inline constexpr uint8_t kObsoleteList = 20;  // skipped when read

// The password check value of the header: the sum of i times the i-th UTF-16 code unit of the
// password (counted from 1), wrapping in 32 bits; 0 for no password.
int32_t password_check_value(const std::string& Passwort);

// Steps over an obsolete list: an int32 count, then per entry one byte and two int32 values,
// from version 8 on a third. The marker byte has been read. A count the bytes left cannot hold
// raises EReadError.
void SkipObsoleteList(platform::TStream& Stream, int32_t Version);

// Raised once a load failure has been shown as a message: the enclosing readers clean up and
// pass it on without showing anything more.
BRIMLOW_DECLARE_EXCEPTION(ShownLoadError, EUniListReadError);

// Called in the catch block of a reader, after it has cleaned up; always raises. With messages
// off: an error of the layer's own kinds again as EUniListReadError with its text, any other
// failure as EUniListReadError with GenericText. With messages on: ShownLoadError passes on
// unchanged; any other failure is shown (its text for the layer's own kinds, else GenericText)
// and ShownLoadError raised.
[[noreturn]] void rethrow_load_failure(const std::string& GenericText);

// Counts the block readers active on the call stack. Real files nest a few levels; a corrupt
// stream could nest a list record or a table in every few bytes and exhaust the stack, so a
// reader deeper than kMaxBlockNesting raises EReadError instead. Counted per thread: streams
// are read on several threads at once.
inline constexpr int32_t kMaxBlockNesting = 256;
class BlockNestingGuard {
 public:
  BlockNestingGuard();
  ~BlockNestingGuard() { --depth_; }
  BlockNestingGuard(const BlockNestingGuard&) = delete;
  BlockNestingGuard& operator=(const BlockNestingGuard&) = delete;

 private:
  // Initial-exec: the calculation libraries that carry this code are loaded and unloaded at
  // run time, and a dynamically allocated thread-local slot of an unloaded library trips the
  // leak checker; a few bytes of static TLS cost nothing.
  static inline thread_local int32_t depth_ __attribute__((tls_model("initial-exec"))) = 0;
};

// The capacity a stored count may reserve: the count, but no more entries than the bytes left
// could hold at MinEntrySize bytes each (the stored count is only a hint).
int32_t bounded_reservation(platform::TStream& Stream, int32_t Count, int32_t MinEntrySize);

// The body of the list blocks: an int32 count, which only reserves room (Reserve is called with
// the bounded count), then marker bytes: EntryMarker starts an entry, which ReadEntry reads,
// EndMarker ends the block and any other byte is stepped over.
template <typename Reserve, typename ReadEntry>
void read_marked_entries(platform::TStream& Stream, uint8_t EntryMarker, uint8_t EndMarker,
                         int32_t MinEntrySize, const Reserve& reserve,
                         const ReadEntry& read_entry) {
  reserve(bounded_reservation(Stream, Stream.ReadValue<int32_t>(), MinEntrySize));
  for (uint8_t marker = Stream.ReadValue<uint8_t>(); marker != EndMarker;
       marker = Stream.ReadValue<uint8_t>()) {
    if (marker == EntryMarker) read_entry();
  }
}

}  // namespace objectlist
