/*
 * Holds what the stream readers share: the password check value, the step over an obsolete list,
 * limits on stored counts and nesting, and the turning of a caught failure into a raised or a
 * shown one.
 */
#include "objectlist/format/stream_format.h"

#include <exception>
#include <vector>

#include "platform/encoding.h"
#include "platform/exception.h"

namespace objectlist {

int32_t password_check_value(const std::string& Passwort) {
  const std::vector<uint8_t> units = platform::Utf8ToUtf16LE(Passwort);
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < units.size(); i += 2) {
    const uint32_t unit = units[i] | (uint32_t{units[i + 1]} << 8);
    // i counts bytes, so i / 2 + 1 is the unit's position from 1: "ab" gives 1 * 97 + 2 * 98 =
    // 293.
    sum += static_cast<uint32_t>(i / 2 + 1) * unit;
  }
  return static_cast<int32_t>(sum);
}

void SkipObsoleteList(platform::TStream& Stream, int32_t Version) {
  const int32_t count = Stream.ReadValue<int32_t>();
  const int64_t entry_size = Version >= kVersionThirdObsoleteValue ? 13 : 9;
  if (count <= 0) return;
  if (count > Stream.Remaining() / entry_size) throw platform::EReadError("Stream read error");
  Stream.Seek(count * entry_size, platform::TSeekOrigin::soCurrent);
}

void rethrow_load_failure(const std::string& GenericText) {
  std::string text;
  try {
    throw;
  } catch (const ShownLoadError&) {
    // Must come before the broader handlers, which would show the same failure a second time.
    throw;
  } catch (const EUniListError& e) {
    text = e.what();
  } catch (const std::exception&) {
    text = GenericText;
  }
  if (!UniList_ShowLoadSaveErrors) throw EUniListReadError(text);
  UniList_MessageDlg(text, mtError, mbOK, 0);
  throw ShownLoadError(text);
}

BlockNestingGuard::BlockNestingGuard() {
  // Raised before the increment: the destructor does not run for a constructor that throws, so the
  // depth stays balanced.
  if (depth_ >= kMaxBlockNesting) throw platform::EReadError("Stream read error");
  ++depth_;
}

int32_t bounded_reservation(platform::TStream& Stream, int32_t Count, int32_t MinEntrySize) {
  const int64_t fits = Stream.Remaining() / MinEntrySize;
  return Count < fits ? Count : static_cast<int32_t>(fits);
}

}  // namespace objectlist
