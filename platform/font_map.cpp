#include "platform/font_map.h"

#include <fontconfig/fontconfig.h>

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

// Where Debian's fonts-liberation and fonts-dejavu-core put their files, under the TrueType
// root.
#define LIBERATION(name)                                                                     \
  StyleFiles {                                                                               \
    "/liberation/Liberation" name "-Regular.ttf", "/liberation/Liberation" name "-Bold.ttf", \
        "/liberation/Liberation" name "-Italic.ttf",                                         \
        "/liberation/Liberation" name "-BoldItalic.ttf"                                      \
  }
constexpr StyleFiles kDejaVuSans{"/dejavu/DejaVuSans.ttf", "/dejavu/DejaVuSans-Bold.ttf",
                                 "/dejavu/DejaVuSans-Oblique.ttf",
                                 "/dejavu/DejaVuSans-BoldOblique.ttf"};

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

// The file of the scalable face the font system (fontconfig) matches to the family and style;
// empty when it matches none, or a file that is not there.
std::string FontSystemFile(const std::string& family, bool bold, bool italic) {
  if (FcInit() == FcFalse) return {};
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return {};
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // The drawings' labels are German, Spanish and numbers: a face with Latin letters first.
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("de"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return {};
  std::string path;
  FcChar8* file = nullptr;
  FcBool scalable = FcFalse;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable == FcTrue) {
    path = reinterpret_cast<const char*>(file);
  }
  FcPatternDestroy(match);
  return !path.empty() && FileExists(path) ? path : std::string();
}

}  // namespace

std::string MapFontFamily(const std::string& windows_family) {
  return std::string(find(windows_family).family);
}

std::string MapFontFile(const std::string& windows_family, bool bold, bool italic) {
  return FindFontFile(windows_family, bold, italic, kDebianTrueTypeRoot);
}

std::string FindFontFile(const std::string& windows_family, bool bold, bool italic,
                         const std::string& truetype_root) {
  const FontEntry& entry = find(windows_family);
  const size_t style = (bold ? 1U : 0U) + (italic ? 2U : 0U);
  for (const std::string_view file : {entry.files[style], entry.files[0], kFallback.files[0]}) {
    const std::string path = truetype_root + std::string(file);
    if (FileExists(path)) return path;
  }
  // Other distributions keep these fonts elsewhere, or have others: the font system names the
  // file of the family, or of the face it offers in its place.
  return FontSystemFile(std::string(entry.family), bold, italic);
}

}  // namespace platform
