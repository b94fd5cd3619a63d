// Arbitrary bytes as a stored run description: either refused with EReadError and the
// description unchanged, or read so that its stored form reads back to the same description.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "cad/text/formatted_text.h"
#include "platform/exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cad::TGLTextDescription d;
  const std::vector<uint8_t> fresh = d.WriteDescription();
  try {
    d.ReadDescription(std::span<const uint8_t>(data, size));
  } catch (const platform::EReadError&) {
    if (d.WriteDescription() != fresh) std::abort();
    return 0;
  }
  cad::TGLTextDescription again;
  again.ReadDescription(d.WriteDescription());
  if (again.WriteDescription() != d.WriteDescription()) std::abort();
  return 0;
}
