// The product database as the program loads it at start: the anchor, article and document
// files, the two assignment maps, the product ranges and the steel profiles, read from a shared
// folder of this process's own. The input holds any of those files, each as one byte naming the
// file (its index in platform::kDataFiles, modulo their count), a four-byte little-endian length
// and that many bytes (fewer at the end); a file named twice takes the last. The first byte's
// lowest bit picks the object-list layer's rule: raised load errors (the program's) or reported
// ones; its next bit has the database read its handed-over anchor files again, as a later caller
// asking for them would. Everything is loaded and joined as the program does: anchors with their
// articles, documents and ranges. A load fails cleanly or gives whole lists; no other exception
// may escape, and the next free assignment number is the same before and after a new read.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/product_range_entries.h"
#include "anchormodel/product_ranges.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/data_files.h"
#include "platform/environment_switches.h"
#include "platform/exception.h"
#include "platform/fuzz/scratch_file.h"
#include "program_base/message_dialog.h"

namespace {

using platform::kDataFiles;

int32_t silent(const std::string&, objectlist::TMsgDlgType, objectlist::TMsgDlgButtons, int32_t) {
  return objectlist::mrOk;
}

// The shared folder of this process, set once, with its data/ folder.
const std::filesystem::path& DataFolder() {
  static const std::filesystem::path data = [] {
    const std::filesystem::path shared = platform::fuzz::ScratchPath("product-fuzz");
    setenv(platform::SwitchName(platform::EnvironmentSwitch::kSharedDir).data(), shared.c_str(), 1);
    const std::filesystem::path folder = platform::DataFolderIn(shared.string());
    std::filesystem::create_directories(folder);
    return folder;
  }();
  return data;
}

uint32_t ReadLength(const uint8_t* data) {
  return data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
}

void WriteFiles(const uint8_t* data, size_t size) {
  std::array<std::optional<std::string_view>, kDataFiles.size()> given;
  while (size >= 5) {
    const size_t file = data[0] % kDataFiles.size();
    const size_t length = std::min<size_t>(ReadLength(data + 1), size - 5);
    given[file] = std::string_view(reinterpret_cast<const char*>(data + 5), length);
    data += 5 + length;
    size -= 5 + length;
  }
  // Only these files are read and nothing writes them but this function: a file stays as the
  // last input left it when this one holds the same bytes (most mutations change one file),
  // and a file of the last input that this one lacks is removed.
  static const std::array<std::filesystem::path, kDataFiles.size()> paths = [] {
    std::array<std::filesystem::path, kDataFiles.size()> made;
    for (size_t file = 0; file < kDataFiles.size(); ++file)
      made[file] = platform::DataFilePath(DataFolder().string(), kDataFiles[file]);
    return made;
  }();
  // The bytes of a file on disk. A file that goes keeps its buffer for the next one: libFuzzer
  // runs an input again whenever it leaves more allocations than frees, to look for a leak, and
  // a new buffer for every file an input brings back had a sixth of the runs made twice.
  struct Written {
    bool on_disk = false;
    std::string bytes;
  };
  static std::array<Written, kDataFiles.size()> written;
  const auto remove = [](size_t file) {
    std::error_code error;
    std::filesystem::remove(paths[file], error);
  };
  for (size_t file = 0; file < kDataFiles.size(); ++file) {
    Written& kept = written[file];
    if (!given[file]) {
      if (kept.on_disk) {
        remove(file);
        kept.on_disk = false;
      }
    } else if (!kept.on_disk || kept.bytes != *given[file]) {
      kept.on_disk = false;
      if (platform::fuzz::WriteScratchFile(paths[file],
                                           reinterpret_cast<const uint8_t*>(given[file]->data()),
                                           given[file]->size())) {
        kept.bytes.assign(*given[file]);
        kept.on_disk = true;
      } else {
        remove(file);  // a part written is no file the input holds: none rather than a guess
      }
    }
  }
}

void UseEverything(anchormodel::TExNav& nav, const anchormodel::TProduktpalettenInfoList& ranges,
                   bool ReadAgain) {
  anchormodel::TDatenbank& db = *nav.GetDatenbank();
  const objectlist::TUniversalList& global = *nav.GetGlobalDuebelList();
  for (int32_t i = 0; i < global.GetCount(); ++i) {
    objectlist::TUniversalObject* anchor = global.Get(i);
    const int32_t typ = anchor->GetTypID();
    if (typ != anchormodel::kTypIdDuebel && typ != anchormodel::kTypIdDuebelTR029 &&
        typ != anchormodel::kTypIdCustomDuebel) {
      std::abort();
    }
    db.GetArtikelByDuebel(anchor);
    db.GetDokumentObjekteByDuebel(anchor);
    db.GetDokumentNamenByDuebel(anchor);
    for (int32_t r = 0; r < ranges.GetCount(); ++r)
      anchormodel::IsDuebelInProduktpalette(anchor, ranges.Get(r)->GetZuordnungsnummer());
  }
  db.GetArtikelBilder();
  db.GetDokumente();
  db.GetZubehoerBilder();
  const int32_t next = db.GetNextFreeDuebelZuordNr();
  if (ReadAgain) {
    db.GetDuebelList();
    db.GetDuebelListTR029();
    db.GetCustomDuebelList();
    if (db.GetNextFreeDuebelZuordNr() != next) std::abort();
  }
  for (int32_t r = 0; r < ranges.GetCount(); ++r) {
    const anchormodel::TProduktpalettenInfo& range = *ranges.Get(r);
    if (ranges.GetRegionInfoByZuordnungsnummer(range.GetZuordnungsnummer()) == nullptr)
      std::abort();
    ranges.GetImageIndexByRegion(range.GetRegion());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  objectlist::UniList_MessageProc = &silent;
  program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest&) { return int32_t{0}; });
  objectlist::UniList_ShowLoadSaveErrors = (data[0] & 1) != 0;
  objectlist::UniList_ShowValueMessages = false;
  WriteFiles(data + 1, size - 1);
  try {
    anchormodel::TProduktpalettenInfoList ranges;
    ranges.InitializeList();
    anchormodel::TExNav nav;
    UseEverything(nav, ranges, (data[0] & 2) != 0);
  } catch (const platform::Exception&) {
    // What the program shows as the start's message.
  }
  return 0;
}
