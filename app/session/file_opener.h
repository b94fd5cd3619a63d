#pragma once
// Opens product documents and pictures with the desktop's program for their type. The window
// holds one opener; the program gives it the desktop's open call, tests a recorder.
//
// A file is opened only when it lies inside the folder named by the caller. The name comes
// from a product record, so only its file-name part counts: "../x.pdf" and "/tmp/x.pdf" both
// name "x.pdf" in that folder.

#include <functional>
#include <string>

namespace app {

class TFileOpener {
 public:
  // Hands an existing file's full path to whatever opens it.
  using TOpenProc = std::function<void(const std::string& Path)>;

  explicit TFileOpener(TOpenProc Open = {}) : FOpen(std::move(Open)) {}

  void SetOpenProc(TOpenProc Open) { FOpen = std::move(Open); }

  // Opens the file Name names in Folder when it exists there; false when there is none or no
  // open call is set.
  bool OpenIn(const std::string& Folder, const std::string& Name) const;

 private:
  TOpenProc FOpen;
};

// The path of the file Name names in Folder (see above); "" for a name without a file-name
// part, or for a file that is missing or, through a link, lies outside Folder.
std::string ExistingFileIn(const std::string& Folder, const std::string& Name);

}  // namespace app
