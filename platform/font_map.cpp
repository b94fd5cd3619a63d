#include "platform/font_map.h"

#include <array>
#include <string_view>

#include "platform/file_util.h"
#include "platform/text_compare.h"

namespace platform {
namespace {

struct FontEntry {
  std::string_view windows;
  std::string_view family;
  std::string_view file;
};

constexpr std::array<FontEntry, 6> kFonts{{
    {"Arial", "Liberation Sans", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
    {"Helvetica", "Liberation Sans",
     "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
    {"Times New Roman", "Liberation Serif",
     "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"},
    {"Courier New", "Liberation Mono",
     "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf"},
    {"Tahoma", "DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"MS Sans Serif", "DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
}};
constexpr FontEntry kFallback{"", "DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

const FontEntry& find(const std::string& windows_family) {
  for (const auto& f : kFonts)
    if (AnsiSameText(std::string(f.windows), windows_family)) return f;
  return kFallback;
}

}  // namespace

std::string MapFontFamily(const std::string& windows_family) {
  return std::string(find(windows_family).family);
}

std::string MapFontFile(const std::string& windows_family) {
  for (const std::string_view file : {find(windows_family).file, kFallback.file})
    if (FileExists(std::string(file))) return std::string(file);
  return {};
}

}  // namespace platform
