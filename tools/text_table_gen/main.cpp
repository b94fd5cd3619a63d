// text_table_gen DATA_FILE LOCALE OUTPUT_FILE
// Writes the C++ text table of one language library from the language data file. Exits with 1
// and a message on stderr when the data file has a fault, so the build stops.

#include <cstdio>
#include <exception>
#include <string>

#include "platform/file_util.h"
#include "tools/text_table_gen/text_table.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: text_table_gen DATA_FILE LOCALE OUTPUT_FILE\n");
    return 2;
  }
  const std::string data_file = argv[1];
  try {
    const std::vector<uint8_t> bytes = platform::ReadWholeFile(data_file);
    const std::string_view json(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto rows = text_table_gen::ReadTextTable(json, argv[2]);
    platform::SaveFileAtomically(argv[3], text_table_gen::WriteTextTableSource(rows, argv[2]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "text_table_gen: %s: %s\n", data_file.c_str(), e.what());
    return 1;
  }
  return 0;
}
