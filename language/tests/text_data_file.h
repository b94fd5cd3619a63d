#pragma once
// The language libraries' text table, read whole as the tests compare against it.

#include <fstream>
#include <sstream>
#include <string>

namespace language::test_support {

inline std::string ReadTextDataFile() {
  std::ifstream in(BRIMLOW_TEXT_DATA, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace language::test_support
