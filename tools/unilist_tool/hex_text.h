#pragma once
// Bytes as lower-case hex text without separators ("0a0b..."), the form of "hex" and "record"
// values.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/unilist_tool/json_context.h"

namespace unilist_tool {

std::string BytesToHex(const std::vector<uint8_t>& Bytes);
// Fails at Text for anything but an even number of hex digits.
std::vector<uint8_t> HexToBytes(const JsonContext& Text);

}  // namespace unilist_tool
