#pragma once
// Replacing a program file by a copy of another, so that the target is at every moment either
// the whole old file or the whole new one.

#include <string>

namespace update_installer {

// Copies aSource into a temporary file beside aTarget, flushes it to disk and renames it over
// aTarget. The new file keeps the permissions of the file it replaces (a program stays
// executable); without a target it takes those of the source. Answers 0, or the error number of
// the step that failed, in which case aTarget is untouched and no temporary file remains.
int ReplaceFileByCopy(const std::string& aSource, const std::string& aTarget);

}  // namespace update_installer
