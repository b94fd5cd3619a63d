/*
 * Builds a file name from a system object name one byte at a time, so names that differ only in
 * ASCII letter case share one file.
 */
#include "update_client/safe_file_name.h"

namespace update_client {

std::string SafeFileName(std::string_view name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string result;
  for (size_t i = 0; i < name.size(); ++i) {
    // Unsigned, so a byte from 0x80 up indexes kHex correctly: 0xE9 becomes "%E9".
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte >= 'A' && byte <= 'Z') {
      result += static_cast<char>(byte - 'A' + 'a');
    } else if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
               byte == '_' || (byte == '.' && i > 0)) {
      result += static_cast<char>(byte);
    } else {
      result += '%';
      result += kHex[byte >> 4];
      result += kHex[byte & 0x0F];
    }
  }
  return result;
}

}  // namespace update_client
