// text_table_gen DATA_FILE LOCALE OUTPUT_FILE
//   writes the C++ text table of one language library from the language data file;
// text_table_gen DATA_FILE --ids OUTPUT_HEADER
//   writes the header of named text ids.
// Exits with 1 and a message on stderr when the data file has a fault, so the build stops.

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "platform/file_util.h"
#include "tools/text_table_gen/text_table.h"

namespace {

// A header left untouched keeps every file that includes it from being compiled again when
// only a text changed.
void SaveWhenChanged(const std::string& path, const std::string& text) {
  if (platform::FileExists(path)) {
    const std::vector<uint8_t> old = platform::ReadWholeFile(path);
    if (std::string_view(reinterpret_cast<const char*>(old.data()), old.size()) == text) return;
  }
  platform::SaveFileAtomically(path, text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: text_table_gen DATA_FILE LOCALE OUTPUT_FILE\n"
                 "       text_table_gen DATA_FILE --ids OUTPUT_HEADER\n");
    return 2;
  }
  const std::string data_file = argv[1];
  const std::string_view mode = argv[2];
  try {
    const std::vector<uint8_t> bytes = platform::ReadWholeFile(data_file);
    const std::string_view json(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (mode == "--ids") {
      // Every row carries every language, so the rows of one hold every id.
      const auto rows = text_table_gen::ReadTextTable(json, text_table_gen::kLocales[0]);
      SaveWhenChanged(argv[3], text_table_gen::WriteTextIdsHeader(rows));
    } else {
      const auto rows = text_table_gen::ReadTextTable(json, mode);
      platform::SaveFileAtomically(argv[3], text_table_gen::WriteTextTableSource(rows, mode));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "text_table_gen: %s: %s\n", data_file.c_str(), e.what());
    return 1;
  }
  return 0;
}
