#pragma once
// The fixed map from the Windows font names the system's texts and drawings ask for to the
// free fonts installed on Linux (fonts-liberation, fonts-dejavu-core).

#include <string>

namespace platform {

// Family name to ask the font system for, e.g. "Arial" -> "Liberation Sans".
std::string MapFontFamily(const std::string& windows_family);

// Full path of the TrueType file for a Windows family, for FreeType: the family's bold,
// italic or bold italic file when asked for and installed, else its regular file; empty when
// no file of the map is installed.
std::string MapFontFile(const std::string& windows_family, bool bold = false, bool italic = false);

}  // namespace platform
