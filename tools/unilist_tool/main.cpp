// unilist-tool build JSON_FILE LIST_FILE   writes the object-list file the JSON describes
// unilist-tool dump LIST_FILE [JSON_FILE]  prints any object-list file (packed or not) as JSON,
//                                          into JSON_FILE when given; pictures and streams
//                                          then name the files below its folder that hold
//                                          the same bytes
// Exits with 1 and a message on stderr on any fault, so a build that runs it stops.

#include <cstdio>
#include <exception>
#include <string>

#include "tools/unilist_tool/unilist_json.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: unilist-tool build JSON_FILE LIST_FILE\n"
               "       unilist-tool dump LIST_FILE [JSON_FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string command = argv[1];
  try {
    if (command == "build" && argc == 4) {
      unilist_tool::BuildFile(argv[2], argv[3]);
    } else if (command == "dump" && argc == 4) {
      unilist_tool::DumpToFile(argv[2], argv[3]);
    } else if (command == "dump" && argc == 3) {
      const std::string text = unilist_tool::JsonText(unilist_tool::DumpFile(argv[2]));
      std::fwrite(text.data(), 1, text.size(), stdout);
    } else {
      return usage();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unilist-tool %s %s: %s\n", command.c_str(), argv[2], e.what());
    return 1;
  }
  return 0;
}
