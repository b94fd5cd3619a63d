// Arbitrary bytes as a matrix stream: either a whole matrix whose elements were all in the
// input, or one of the loader's exceptions; a loaded matrix saves back to the bytes it read.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "cad/geometry/double_matrix.h"
#include "platform/exception.h"
#include "platform/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::TMemoryStream in(std::vector<uint8_t>(data, data + size));
  cad::TMatrix m(1, 1);
  try {
    m.LoadFromStream(in);
  } catch (const platform::Exception&) {
    if (m.GetColCount() != 1 || m.GetRowCount() != 1) std::abort();
    return 0;
  }
  const int64_t used = 16 + 8 * int64_t{m.GetColCount()} * m.GetRowCount();
  if (used > static_cast<int64_t>(size) || in.GetPosition() != used) std::abort();
  platform::TMemoryStream out;
  m.SaveToStream(out);
  if (out.GetSize() != used) std::abort();
  for (int64_t i = 0; i < used; ++i) {
    if (out.Bytes()[i] != data[i]) std::abort();
  }
  return 0;
}
