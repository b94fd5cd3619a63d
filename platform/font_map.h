#pragma once
// The fixed map from the Windows font names the system's texts and drawings ask for to the
// free fonts installed on Linux (fonts-liberation, fonts-dejavu-core), and where their files
// are.

#include <string>

namespace platform {

// Family name to ask the font system for, e.g. "Arial" -> "Liberation Sans".
std::string MapFontFamily(const std::string& windows_family);

// Full path of the font file for a Windows family, for FreeType: the family's bold, italic or
// bold italic file where Debian installs it (under kDebianTrueTypeRoot), else its regular file;
// where neither is there, the file the font system (fontconfig) matches to the mapped family
// and style. Empty when there is no font at all.
std::string MapFontFile(const std::string& windows_family, bool bold = false, bool italic = false);

inline constexpr const char* kDebianTrueTypeRoot = "/usr/share/fonts/truetype";
// MapFontFile with the map's files looked for under another root (a system without them).
std::string FindFontFile(const std::string& windows_family, bool bold, bool italic,
                         const std::string& truetype_root);

}  // namespace platform
