#include "platform/data_files.h"

#include <filesystem>

#include "platform/known_folders.h"

namespace platform {

std::string DataFolderIn(std::string_view SharedFolder) {
  return (std::filesystem::path(SharedFolder) / kDataFolderName).string();
}

std::string DataFilePath(std::string_view DataFolder, DataFile File) {
  return (std::filesystem::path(DataFolder) / DataFileName(File)).string();
}

std::string DataFilePath(DataFile File) {
  return PathUnder(FolderRoot::kShared, {kDataFolderName, DataFileName(File)});
}

}  // namespace platform
