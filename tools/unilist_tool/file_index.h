#pragma once
// The files below a folder, found by content: dump names a picture or stream by the file that
// holds the same bytes, so that the JSON it prints names the files its source named.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace unilist_tool {

class FileIndex {
 public:
  // The regular files below Folder (none for an empty folder name). The folder is walked at the
  // first Find: most lists hold no picture or stream, and the folder of a dump's output may be
  // a large one such as the home or /tmp.
  explicit FileIndex(std::string Folder) : folder_(std::move(Folder)) {}

  // The path relative to the folder, with "/" between its parts, of the first file (in path
  // order) holding exactly Bytes; nothing when no file does. A file or folder that cannot be
  // read, or that goes while the folder is walked, is left out: other programs may be at work
  // in the same folder.
  std::optional<std::string> Find(const std::vector<uint8_t>& Bytes) const;

 private:
  void walk() const;

  std::string folder_;
  mutable bool walked_ = false;
  mutable std::map<uintmax_t, std::vector<std::string>> by_size_;  // relative paths, sorted
};

}  // namespace unilist_tool
