// The fixed font map and its style files.

#include "platform/font_map.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
