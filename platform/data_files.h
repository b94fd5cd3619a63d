#pragma once
// The files of the shared data folder: the product database, the product ranges and the steel
// profiles; and the calculation libraries of the shared library folder. Each file's and folder's
// name is written here and nowhere else; its path is the folder followed by the name.

#include <array>
#include <string>
#include <string_view>

namespace platform {

// The data folder's name in a shared folder.
inline constexpr std::string_view kDataFolderName = "data";

// Each file by what it holds; the comments name the lists the product database keeps them in.
enum class DataFile {
  kArticles,         // FULArtikel
  kAnchors,          // FULDuebel (kTypIdDuebel)
  kTR029Anchors,     // FULDuebelTR029 (kTypIdDuebelTR029)
  kCustomAnchors,    // FULDuebelCustom (kTypIdCustomDuebel)
  kDocuments,        // FULDokumente
  kAnchorArticles,   // FZuordnungDueArt: the articles of each anchor
  kAnchorDocuments,  // FZuordnungDueDok: the documents of each anchor
  kProductRanges,    // the product ranges
  kSteelProfiles,    // the steel profiles
};

// Every file, in the order of the enum. The product database's fuzz inputs name a file by its
// index here, so the order stays as it is and a new file goes at the end.
inline constexpr std::array<DataFile, 9> kDataFiles = {
    DataFile::kArticles,        DataFile::kAnchors,       DataFile::kTR029Anchors,
    DataFile::kCustomAnchors,   DataFile::kDocuments,     DataFile::kAnchorArticles,
    DataFile::kAnchorDocuments, DataFile::kProductRanges, DataFile::kSteelProfiles};

constexpr std::string_view DataFileName(DataFile File) {
  switch (File) {
    case DataFile::kAnchors:
      return "Duebel.db";
    case DataFile::kTR029Anchors:
      return "DuebelTR029.db";
    case DataFile::kCustomAnchors:
      return "CustomDuebel.db";
    case DataFile::kArticles:
      return "Artikel.db";
    case DataFile::kDocuments:
      return "Dokumente.db";
    case DataFile::kAnchorArticles:
      return "ZuordnungDuebelArtikel.db";
    case DataFile::kAnchorDocuments:
      return "ZuordnungDuebelDokumente.db";
    case DataFile::kProductRanges:
      return "ProductRanges.db";
    case DataFile::kSteelProfiles:
      return "Profiles.db";
  }
  return "";
}

// The run-time libraries' folder's name in a shared folder: the calculation and language
// libraries.
inline constexpr std::string_view kLibraryFolderName = "dll";

// The calculation libraries, each by what it calculates.
inline constexpr std::string_view kAnchorForcesLibrary = "Kalmendo.so";    // rigid plate's forces
inline constexpr std::string_view kEuropeanMethodLibrary = "Kalvento.so";  // the European method
inline constexpr std::string_view kTR029MethodLibrary = "Kalkora.so";      // the TR 029 method

// The data folder of the given shared folder.
std::string DataFolderIn(std::string_view SharedFolder);

// The file's path in the given data folder.
std::string DataFilePath(std::string_view DataFolder, DataFile File);

// The file's path in the installation's data folder (SharedDataDir), as the environment now
// names it.
std::string DataFilePath(DataFile File);

// The library's path in the installation's library folder (SharedLibraryDir), as the environment
// now names it.
std::string LibraryPath(std::string_view FileName);

}  // namespace platform
