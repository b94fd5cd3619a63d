// The number-list file: a uint16 version (written as 1, ignored when read) and one block.

#include <filesystem>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/unilist_helpers.h"
#include "objectlist/numbers/number_lists.h"
#include "platform/file_util.h"
#include "platform/format.h"

namespace objectlist {

namespace {

constexpr uint16_t kFileVersion = 1;

}  // namespace

bool TCustomNumberList::SaveTo_File(const std::string& FileName) {
  if (FileName.empty()) {
    ReportLoadSaveError<EUniListWriteError>(
        "Ein Dateiname muß mindestens aus einem Buchstaben bestehen!");
    return false;
  }
  if (IsFileReadOnly(FileName)) {
    ReportLoadSaveError<EUniListWriteError>(ReadOnlyFileText(FileName));
    return false;
  }
  std::string failure;
  try {
    // A folder that cannot be made lets the write below fail and be reported.
    const std::string folder = std::filesystem::path(FileName).parent_path().string();
    if (!folder.empty()) platform::ForceDirectories(folder);
    platform::TMemoryStream stream;
    stream.WriteValue(kFileVersion);
    SaveTo_MemoryStream(stream, true);
    platform::SaveFileAtomically(FileName, stream.Bytes());
    return true;
  } catch (const std::exception& e) {
    failure = e.what();
  }
  ReportLoadSaveError<EUniListWriteError>(std::string(FFormat.SaveText) + "\r\n" + failure);
  return false;
}

bool TCustomNumberList::LoadFrom_File(const std::string& FileName) {
  if (!platform::FileExists(FileName)) {
    ReportLoadSaveError<EUniListReadError>(
        platform::Format("Die Datei >%s< wurde nicht gefunden!", {FileName}));
    return false;
  }
  LoadingScope loading(*this);
  Clear();
  std::string failure;
  try {
    platform::TMemoryStream stream(platform::ReadWholeFile(FileName));
    stream.ReadValue<uint16_t>();  // any version is read the same way
    if (stream.ReadValue<uint8_t>() != FFormat.Marker)
      throw EUniListReadError(FFormat.NotValidText);
    // In message mode the block reader has shown its own failure and emptied the list.
    return LoadFrom_MemoryStream(stream);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  Clear();
  ReportLoadSaveError<EUniListReadError>(
      platform::Format("Die Daten der Datei >%s< wurden nicht ordnungsgemäß geladen.", {FileName}) +
      "\r\n" + failure);
  return false;
}

}  // namespace objectlist
