#include "tools/unilist_tool/file_index.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/file_util.h"

namespace unilist_tool {

namespace fs = std::filesystem;

void FileIndex::walk() const {
  walked_ = true;
  if (folder_.empty()) return;
  std::error_code ec;
  // A walk that meets an error ends there: the files found so far still serve.
  for (fs::recursive_directory_iterator
           entry(folder_, fs::directory_options::skip_permission_denied, ec),
       end;
       !ec && entry != end; entry.increment(ec)) {
    std::error_code entry_ec;
    if (!entry->is_regular_file(entry_ec)) continue;
    const uintmax_t size = entry->file_size(entry_ec);
    if (entry_ec) continue;
    const fs::path relative = fs::relative(entry->path(), folder_, entry_ec);
    if (entry_ec) continue;
    by_size_[size].push_back(relative.generic_string());
  }
  for (auto& [size, paths] : by_size_) std::sort(paths.begin(), paths.end());
}

std::optional<std::string> FileIndex::Find(const std::vector<uint8_t>& Bytes) const {
  if (!walked_) walk();
  const auto found = by_size_.find(Bytes.size());
  if (found == by_size_.end()) return std::nullopt;
  for (const std::string& path : found->second) {
    try {
      if (platform::ReadWholeFile((fs::path(folder_) / path).string()) == Bytes) return path;
    } catch (const std::exception&) {
      // gone or unreadable since the walk: it names nothing
    }
  }
  return std::nullopt;
}

}  // namespace unilist_tool
