#pragma once
// Bytes written as hex text, for golden streams and packed data.

#include <cstdint>
#include <string>
#include <vector>

namespace objectlist::test_support {

using Bytes = std::vector<uint8_t>;

// Bytes from a hex text; spaces are ignored.
inline Bytes FromHex(const std::string& Text) {
  Bytes out;
  std::string digits;
  for (char c : Text)
    if (c != ' ') digits += c;
  for (size_t i = 0; i + 1 < digits.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  return out;
}

}  // namespace objectlist::test_support
