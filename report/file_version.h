#pragma once
// The version of a program file as "major.minor.release.build": the report footer and the
// about box show it for the running program. Our build records the version in each program
// as an ELF note (report/version_note.h); a file without that note, or one that cannot be
// read, has no version.

#include <cstdint>
#include <string>

namespace report {

// True and the four numbers when the file carries our version note; false, with all four
// set to 0, for a missing, unreadable, truncated or corrupt file, or one without the note.
bool GetFileVersionNumbers(const std::string& FileName, uint16_t& Major, uint16_t& Minor,
                           uint16_t& Release, uint16_t& Build);

// The four numbers joined by "."; empty when GetFileVersionNumbers fails.
std::string GetFileVersionText(const std::string& FileName);

}  // namespace report
