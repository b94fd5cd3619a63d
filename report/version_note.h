#pragma once
// The version note our build puts into every program that links brimlow_version_note: a
// standard ELF note in an allocated section, so it lies in a PT_NOTE segment that survives
// strip and can be found through the program headers alone. Writer and reader share this
// layout.
//
//   namesz = 8, descsz = 8, type = 1   (three 32-bit words in the file's byte order)
//   name   = "Brimlow\0"
//   desc   = major, minor, release, build (four 16-bit words in the file's byte order)

#include <cstdint>

namespace report {

inline constexpr char kVersionNoteOwner[] = "Brimlow";  // with its NUL: 8 bytes
inline constexpr uint32_t kVersionNoteOwnerSize = sizeof kVersionNoteOwner;
inline constexpr uint32_t kVersionNoteType = 1;
inline constexpr uint32_t kVersionNoteDescSize = 4 * sizeof(uint16_t);

}  // namespace report
