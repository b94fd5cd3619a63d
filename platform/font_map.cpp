#include "platform/font_map.h"

#include <array>
#include <string_view>

#include "platform/file_util.h"
#include "platform/text_compare.h"

namespace platform {
namespace {

// The files of one family by style: regular, bold, italic, bold italic.
using StyleFiles = std::array<std::string_view, 4>;

struct FontEntry {
  std::string_view windows;
  std::string_view family;
  StyleFiles files;
};

#define LIBERATION(name)                                                         \
  StyleFiles {                                                                   \
    "/usr/share/fonts/truetype/liberation/Liberation" name "-Regular.ttf",       \
        "/usr/share/fonts/truetype/liberation/Liberation" name "-Bold.ttf",      \
        "/usr/share/fonts/truetype/liberation/Liberation" name "-Italic.ttf",    \
        "/usr/share/fonts/truetype/liberation/Liberation" name "-BoldItalic.ttf" \
  }
constexpr StyleFiles kDejaVuSans{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"};

constexpr std::array<FontEntry, 6> kFonts{{
    {"Arial", "Liberation Sans", LIBERATION("Sans")},
    {"Helvetica", "Liberation Sans", LIBERATION("Sans")},
    {"Times New Roman", "Liberation Serif", LIBERATION("Serif")},
    {"Courier New", "Liberation Mono", LIBERATION("Mono")},
    {"Tahoma", "DejaVu Sans", kDejaVuSans},
    {"MS Sans Serif", "DejaVu Sans", kDejaVuSans},
}};
#undef LIBERATION
constexpr FontEntry kFallback{"", "DejaVu Sans", kDejaVuSans};

const FontEntry& find(const std::string& windows_family) {
  for (const auto& f : kFonts)
    if (AnsiSameText(std::string(f.windows), windows_family)) return f;
  return kFallback;
}

}  // namespace

std::string MapFontFamily(const std::string& windows_family) {
  return std::string(find(windows_family).family);
}

std::string MapFontFile(const std::string& windows_family, bool bold, bool italic) {
  const StyleFiles& files = find(windows_family).files;
  const size_t style = (bold ? 1U : 0U) + (italic ? 2U : 0U);
  for (const std::string_view file : {files[style], files[0], kFallback.files[0]})
    if (FileExists(std::string(file))) return std::string(file);
  return {};
}

}  // namespace platform
