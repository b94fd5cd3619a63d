#include "platform/data_files.h"

#include <cstddef>
#include <filesystem>

#include "platform/known_folders.h"

namespace platform {

namespace {

// Every file is listed in the order of the enum, under a name of its own that ends in ".db".
constexpr bool DataFilesListedOnceInOrder() {
  for (std::size_t i = 0; i < kDataFiles.size(); ++i) {
    if (static_cast<std::size_t>(kDataFiles[i]) != i) return false;
    if (!DataFileName(kDataFiles[i]).ends_with(".db")) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (DataFileName(kDataFiles[j]) == DataFileName(kDataFiles[i])) return false;
  }
  return true;
}
static_assert(DataFilesListedOnceInOrder());

}  // namespace

std::string DataFolderIn(std::string_view SharedFolder) {
  return (std::filesystem::path(SharedFolder) / kDataFolderName).string();
}

std::string DataFilePath(std::string_view DataFolder, DataFile File) {
  return (std::filesystem::path(DataFolder) / DataFileName(File)).string();
}

std::string DataFilePath(DataFile File) {
  return PathUnder(FolderRoot::kShared, {kDataFolderName, DataFileName(File)});
}

std::string LibraryPath(std::string_view FileName) {
  return PathUnder(FolderRoot::kShared, {kLibraryFolderName, FileName});
}

}  // namespace platform
