#include "tools/unilist_tool/file_index.h"

#include <algorithm>
#include <filesystem>

#include "platform/file_util.h"

namespace unilist_tool {

namespace fs = std::filesystem;

FileIndex::FileIndex(const std::string& Folder) : folder_(Folder) {
  if (Folder.empty()) return;
  for (const auto& entry : fs::recursive_directory_iterator(Folder)) {
    if (!entry.is_regular_file()) continue;
    by_size_[entry.file_size()].push_back(fs::relative(entry.path(), Folder).generic_string());
  }
  for (auto& [size, paths] : by_size_) std::sort(paths.begin(), paths.end());
}

std::optional<std::string> FileIndex::Find(const std::vector<uint8_t>& Bytes) const {
  const auto found = by_size_.find(Bytes.size());
  if (found == by_size_.end()) return std::nullopt;
  for (const std::string& path : found->second) {
    if (platform::ReadWholeFile((fs::path(folder_) / path).string()) == Bytes) return path;
  }
  return std::nullopt;
}

}  // namespace unilist_tool
