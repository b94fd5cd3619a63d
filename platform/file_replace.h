#pragma once
// Replacing a file so that it is at every moment either the whole old file or the whole new one:
// the new content goes into a temporary file beside the target, is flushed to disk and renamed
// over the target, and the folder is flushed so that the rename survives a crash. The temporary
// file has no name while it is written, so a program killed half-way leaves nothing behind; it
// gets one nobody can foresee just before the rename (or, where the file system has no unnamed
// files, is created exclusively under such a name). A symbolic link stays a link: the file it
// leads to is replaced. Where the folder allows no new file but the file itself may be written,
// the file is rewritten in place from the complete new content, and the old content is put back
// when that fails.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The answer of a replacement: 0, or the error number of the step that failed; creating marks
// a failure to create the temporary file, before anything was written.
struct FileReplaceResult {
  int error = 0;
  bool creating = false;
};

// Writes the new content through WriteContent, which gets the temporary file's descriptor and
// answers 0 or an error number, and renames it over aTarget. The new file keeps the permissions
// of the file it replaces; without a target it takes ModeWithoutTarget, or 0644 less the umask.
// On failure aTarget keeps its old content and no temporary file remains.
FileReplaceResult ReplaceFileAtomically(const std::string& aTarget,
                                        const std::function<int(int)>& WriteContent,
                                        std::optional<mode_t> ModeWithoutTarget = std::nullopt);

// Replaces aTarget that way by a copy of aSource; without a target the copy takes the
// permissions of aSource (a program stays executable). Answers 0 or the error number of the step
// that failed.
int ReplaceFileByCopy(const std::string& aSource, const std::string& aTarget);

}  // namespace platform
