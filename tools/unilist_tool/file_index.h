#pragma once
// The files below a folder, found by content: dump names a picture or stream by the file that
// holds the same bytes, so that the JSON it prints names the files its source named.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace unilist_tool {

class FileIndex {
 public:
  // Every regular file below Folder (none for an empty folder name).
  explicit FileIndex(const std::string& Folder);

  // The path relative to the folder, with "/" between its parts, of the first file (in path
  // order) holding exactly Bytes; nothing when no file does.
  std::optional<std::string> Find(const std::vector<uint8_t>& Bytes) const;

 private:
  std::string folder_;
  std::map<uintmax_t, std::vector<std::string>> by_size_;  // relative paths, sorted
};

}  // namespace unilist_tool
