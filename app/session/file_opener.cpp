/*
 * Reduces a name to its last part, resolves it within the folder and passes the full path to the
 * stored call; an empty path stands for every refusal.
 */
#include "app/session/file_opener.h"

#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::string ExistingFileIn(const std::string& Folder, const std::string& Name) {
  // A Windows path in a record separates with backslashes.
  std::string name = Name;
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  const fs::path file_name = fs::path(name).filename();
  // A trailing separator leaves no file name, so "docs/" ends here.
  if (file_name.empty() || file_name == "." || file_name == "..") return {};
  std::error_code error;
  // Both paths are resolved through links, otherwise a linked Folder would never equal the file's
  // parent below.
  const fs::path folder = fs::canonical(Folder, error);
  if (error) return {};
  const fs::path file = fs::canonical(folder / file_name, error);
  if (error || !fs::is_regular_file(file, error) || file.parent_path() != folder) return {};
  return file.string();
}

bool TFileOpener::OpenIn(const std::string& Folder, const std::string& Name) const {
  if (!FOpen) return false;
  const std::string path = ExistingFileIn(Folder, Name);
  if (path.empty()) return false;
  FOpen(path);
  return true;
}

}  // namespace app
