// The fixed font map and its style files.

#include "platform/font_map.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace platform {
namespace {

TEST(FontMapTest, StylesPickTheFamilysStyleFile) {
  const struct {
    const char* family;
    bool bold, italic;
    const char* file;
  } cases[] = {
      {"Arial", false, false, "LiberationSans-Regular.ttf"},
      {"arial", true, false, "LiberationSans-Bold.ttf"},
      {"Arial", false, true, "LiberationSans-Italic.ttf"},
      {"Courier New", true, true, "LiberationMono-BoldItalic.ttf"},
      {"Tahoma", true, true, "DejaVuSans-BoldOblique.ttf"},
      {"No Such Face", true, false, "DejaVuSans-Bold.ttf"},
  };
  for (const auto& c : cases) {
    const std::string file = MapFontFile(c.family, c.bold, c.italic);
    EXPECT_TRUE(file.ends_with(std::string("/") + c.file)) << c.family << ": " << file;
  }
  EXPECT_EQ(MapFontFamily("Arial"), "Liberation Sans");
}

// A system that keeps its fonts elsewhere (or has other ones): the font system names a file,
// so the drawings' labels are not left without a font.
TEST(FontMapTest, WithoutDebiansFilesTheFontSystemNamesAFile) {
  for (const char* family : {"Arial", "Tahoma", "No Such Face"}) {
    for (const bool bold : {false, true}) {
      SCOPED_TRACE(std::string(family) + (bold ? " bold" : ""));
      const std::string file = FindFontFile(family, bold, false, "/no/such/root");
      EXPECT_FALSE(file.empty());
      EXPECT_FALSE(file.starts_with("/no/such/root"));
      EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
  }
}

}  // namespace
}  // namespace platform
