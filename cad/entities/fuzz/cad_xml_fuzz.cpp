// Arbitrary text as the entities' XML form, loaded into an entity list, a block table, a new
// block and a polyline that already hold something: either refused with a reason and the
// target unchanged, or loaded so that the saved form loads again to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cad/entities/tests/xml_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string why = cad::test_support::unsound_xml_load(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!why.empty()) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
  }
  return 0;
}
