// Loading and saving whole lists: files, the caller's memory streams and byte arrays.

#include <exception>
#include <filesystem>
#include <utility>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/unilist_helpers.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/format/stream_format.h"
#include "objectlist/format/stream_wrapping.h"
#include "platform/file_util.h"
#include "platform/format.h"

namespace objectlist {

namespace {

using platform::TMemoryStream;

const char kBusy[] = "Diese Aktion ist zur Zeit nicht möglich, da die Liste beschäftigt ist!";
const char kNoFileName[] = "Ein Dateiname muß mindestens aus einem Buchstaben bestehen!";
const char kBadSaveVersion[] =
    "Die angegebene Version %d, unter der die Liste gespeichert werden soll, wird nicht "
    "unterstützt.";
const char kFileSaveFailed[] =
    "Die Daten der Universalliste wurden nicht ordnungsgemäß in die Datei %s gespeichert.";
const char kStreamSaveFailed[] =
    "Die Daten der Universalliste wurden nicht ordnungsgemäß in den externen MemoryStream "
    "gespeichert.";
const char kFileMissing[] = "Die Datei >%s< wurde nicht gefunden!";
const char kFileLoadFailed[] = "Die Daten der Datei >%s< wurden nicht ordnungsgemäß geladen.";

constexpr int64_t kPresizeSlack = 10;

// Runs Exit when the scope ends, however it ends.
template <typename Exit>
class ScopeExit {
 public:
  explicit ScopeExit(Exit exit) : exit_(std::move(exit)) {}
  ~ScopeExit() { exit_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Exit exit_;
};

std::string with_cause(const std::string& Text, const std::exception& Cause) {
  return Text + "\r\n" + failure_text(Cause);
}

}  // namespace

bool CheckSaveToVersion(int32_t& Version) {
  if (Version == 0) Version = kMaxVersion;
  if (Version >= 15 && Version <= kMaxVersion) return true;
  ReportLoadSaveError<EUniListWriteError>(platform::Format(kBadSaveVersion, {Version}));
  return false;
}

template <typename E>
bool TUniversalList::refuse_when_busy(bool LoadingToo) {
  if (FListStatus != lsSaving && !(LoadingToo && FListStatus == lsLoading)) return false;
  ReportLoadSaveError<E>(kBusy);
  return true;
}

void TUniversalList::write_stored_stream(TMemoryStream& Stream, bool UsePacker,
                                         const std::string& Passwort, int32_t Version) {
  // Written in place into a stream sized once: a new stream by the list's size estimate, a
  // stream kept from an earlier save (a calculation library's answer, call after call) by the room
  // it already has, without walking the whole list for the estimate. A list larger than the room
  // grows the stream as it is written. The stream ends at the list end marker: readers accept up
  // to five bytes after it, the zeros a cut to the estimate's size once left, but none are needed.
  const int64_t room = static_cast<int64_t>(Stream.Bytes().capacity());
  Stream.Clear();
  Stream.SetSize(room > 0 ? room : GetSaveSize() + kPresizeSlack);
  WriteUniListHeader(Stream, Passwort, Version);
  SaveTo_MemoryStream(Stream, Version);
  FListStatus = lsSaving;  // the record writer ends ready, but the save goes on
  Stream.SetSize(Stream.GetPosition());
  PackAndEncipherStream(Stream, UsePacker, Passwort);
}

int32_t TUniversalList::read_stored_stream(TMemoryStream& Stream, const std::string& Passwort,
                                           int32_t& StreamVersion) {
  try {
    Stream.SetPosition(0);
    DecipherAndUnpackStream(Stream, Passwort);
    int32_t result = ReadUniListHeader(Stream, Passwort);
    if (result == 0) result = ReadUniListBody(Stream, StreamVersion);
    if (result != 0) Clear();
    return result;
  } catch (...) {
    Clear();  // never half a list
    throw;
  }
}

bool TUniversalList::SaveTo_File(const std::string& FileName, bool UsePacker,
                                 const std::string& Passwort, bool SaveFileName,
                                 int32_t SaveToVersion) {
  if (refuse_when_busy<EUniListWriteError>(false)) return false;
  ScopeExit ready([this] { FListStatus = lsReady; });
  if (FileName.empty()) {
    ReportLoadSaveError<EUniListWriteError>(kNoFileName);
    return false;
  }
  if (!CheckSaveToVersion(SaveToVersion)) return false;
  if (platform::FileExists(FileName) && IsFileReadOnly(FileName)) {
    ReportLoadSaveError<EUniListWriteError>(ReadOnlyFileText(FileName));
    return false;
  }
  const std::string folder = std::filesystem::path(FileName).parent_path().string();
  if (!folder.empty() && !platform::DirectoryExists(folder)) platform::ForceDirectories(folder);

  try {
    if (SaveFileName) FFileName = FileName;
    FListStatus = lsSaving;
    TMemoryStream stream;
    write_stored_stream(stream, UsePacker, Passwort, SaveToVersion);
    if (FBeforeDirectSaveToFile) FBeforeDirectSaveToFile(this);
    platform::SaveFileAtomically(FileName, stream.Bytes());
    return true;
  } catch (const std::exception& e) {
    ReportLoadSaveError<EUniListWriteError>(
        with_cause(platform::Format(kFileSaveFailed, {FileName}), e));
    return false;
  }
}

bool TUniversalList::SaveTo_ExternMemoryStream(TMemoryStream& ExternStream, bool UsePacker,
                                               const std::string& Passwort, int32_t SaveToVersion) {
  if (refuse_when_busy<EUniListWriteError>(false)) return false;
  ScopeExit ready([this] { FListStatus = lsReady; });
  if (!CheckSaveToVersion(SaveToVersion)) return false;
  try {
    FListStatus = lsSaving;
    write_stored_stream(ExternStream, UsePacker, Passwort, SaveToVersion);
    return true;
  } catch (const std::exception& e) {
    if (!UniList_ShowLoadSaveErrors) throw EUniListWriteError(with_cause(kStreamSaveFailed, e));
    UniList_MessageDlg(kStreamSaveFailed, mtError, mbOK, 0);
    return false;
  }
}

bool TUniversalList::SaveTo_DefaultFile(bool UsePacker, const std::string& Passwort) {
  try {
    if (FParentObject && FParentObject->GetParentList()) {
      return FParentObject->GetParentList()->SaveTo_DefaultFile(UsePacker, Passwort);
    }
    return !FFileName.empty() && SaveTo_File(FFileName, UsePacker, Passwort, false, 0);
  } catch (...) {
    return false;
  }
}

bool TUniversalList::LoadFrom_File(const std::string& FileName, const std::string& Passwort,
                                   bool SaveFileName) {
  int32_t version = 0;
  return LoadFrom_FileEx(FileName, Passwort, version, SaveFileName);
}

bool TUniversalList::LoadFrom_FileEx(const std::string& FileName, const std::string& Passwort,
                                     int32_t& StreamVersion, bool SaveFileName) {
  if (!platform::FileExists(FileName)) {
    ReportLoadSaveError<EUniListReadError>(platform::Format(kFileMissing, {FileName}));
    return false;
  }
  if (refuse_when_busy<EUniListReadError>(true)) return false;
  ScopeExit ready([this] { FListStatus = lsReady; });
  if (SaveFileName) FFileName = FileName;
  FListStatus = lsLoading;
  Clear();
  try {
    TMemoryStream stream(platform::ReadWholeFile(FileName));
    return read_stored_stream(stream, Passwort, StreamVersion) == 0;
  } catch (const ShownLoadError&) {
    return false;  // shown where it happened
  } catch (const std::exception& e) {
    ReportLoadSaveError<EUniListReadError>(
        with_cause(platform::Format(kFileLoadFailed, {FileName}), e));
    return false;
  }
}

bool TUniversalList::LoadFrom_ExternMemoryStream(TMemoryStream& ExternStream,
                                                 const std::string& Passwort,
                                                 bool ModifyStreamAllowed) {
  if (refuse_when_busy<EUniListReadError>(true)) return false;
  ScopeExit ready([this] { FListStatus = lsReady; });
  FListStatus = lsLoading;
  Clear();
  int32_t version = 0;
  if (ModifyStreamAllowed) return read_stored_stream(ExternStream, Passwort, version) == 0;
  TMemoryStream copy(ExternStream.Bytes());
  return read_stored_stream(copy, Passwort, version) == 0;
}

bool TUniversalList::SaveTo_OleVariantEx(std::vector<uint8_t>& OleVarList, bool UsePacker,
                                         const std::string& Passwort, int32_t SaveToVersion) {
  if (refuse_when_busy<EUniListWriteError>(false)) return false;
  ScopeExit ready([this] { FListStatus = lsReady; });
  if (!CheckSaveToVersion(SaveToVersion)) return false;
  FListStatus = lsSaving;
  TMemoryStream stream;
  write_stored_stream(stream, UsePacker, Passwort, SaveToVersion);
  OleVarList = std::move(stream.Bytes());
  return true;
}

std::vector<uint8_t> TUniversalList::SaveTo_OleVariant(bool UsePacker, const std::string& Passwort,
                                                       int32_t SaveToVersion) {
  std::vector<uint8_t> bytes(1, 0);
  SaveTo_OleVariantEx(bytes, UsePacker, Passwort, SaveToVersion);
  return bytes;
}

int32_t TUniversalList::LoadFrom_OleVariant(std::vector<uint8_t>& OleVarArray,
                                            const std::string& Passwort) {
  ScopeExit ready([this] { FListStatus = lsReady; });
  FListStatus = lsLoading;
  Clear();
  TMemoryStream stream(std::exchange(OleVarArray, {}));
  int32_t version = 0;
  try {
    return read_stored_stream(stream, Passwort, version);
  } catch (const ShownLoadError&) {
    return 251;
  }
}

std::vector<uint8_t> TUniversalList::CopyUniListFile_ToOleVariant(const std::string& FileName,
                                                                  int32_t& ErrorCode) {
  ErrorCode = -1;
  if (!platform::FileExists(FileName)) {
    ReportLoadSaveError<EUniListReadError>(platform::Format(kFileMissing, {FileName}));
    return {};
  }
  if (refuse_when_busy<EUniListReadError>(true)) return {};
  ScopeExit ready([this] { FListStatus = lsReady; });
  FListStatus = lsLoading;
  try {
    std::vector<uint8_t> bytes = platform::ReadWholeFile(FileName);
    ErrorCode = 0;
    return bytes;
  } catch (const std::exception& e) {
    ErrorCode = -2;
    ReportLoadSaveError<EUniListReadError>(
        with_cause(platform::Format(kFileLoadFailed, {FileName}), e));
    return {};
  }
}

}  // namespace objectlist
