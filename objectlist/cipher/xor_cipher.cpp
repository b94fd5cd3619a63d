#include "objectlist/cipher/xor_cipher.h"

#include <cstddef>
#include <vector>

#include "platform/encoding.h"

namespace objectlist {

void XorStreamWithPassword(platform::TMemoryStream& Stream, const std::string& Passwort) {
  std::vector<uint8_t> units = platform::Utf8ToUtf16LE(Passwort);
  if (units.size() == 2) units.insert(units.end(), {'*', 0});
  // Only the low byte of each UTF-16 code unit counts: the first byte of its LE form.
  const std::ptrdiff_t length = static_cast<std::ptrdiff_t>(units.size() / 2);
  if (length == 0) return;
  std::ptrdiff_t k = 0;  // counted from 0 here
  std::ptrdiff_t step = 1;
  for (uint8_t& b : Stream.Bytes()) {
    b ^= units[static_cast<size_t>(2 * k)];
    k += step;
    if (k == length - 1) step = -1;
    if (k == 0) step = 1;
  }
}

}  // namespace objectlist
