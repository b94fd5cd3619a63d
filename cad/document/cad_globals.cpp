// The document variables and the handle seed.

#include "cad/document/cad_globals.h"

#include <cstdio>

namespace cad {

namespace {

// The seed as a 64-bit number; false for an empty text or a non-hexadecimal character.
bool parse_hex_seed(const std::string& text, uint64_t& value) {
  if (text.empty()) return false;
  uint64_t v = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return false;
    }
    // More than 16 digits do not fit; such a seed cannot advance.
    if (v >> 60 != 0) return false;
    v = v * 16 + static_cast<uint64_t>(digit);
  }
  value = v;
  return true;
}

}  // namespace

void TCAD_Globals::Initialize() {
  FHandling = 1;
  FOSMode = 0;
  FFillmode = 1;
  FHandseed = "01";
  FLTScale = 1.0;
  FTextSize = 3.5;
  FPSLTScale = 1;
  FAcadVer.clear();
  IncHandseed();  // the default dimension style's handle
}

std::string TCAD_Globals::IncHandseed() {
  std::string result = FHandseed;
  uint64_t value = 0;
  if (!parse_hex_seed(FHandseed, value)) return result;
  char text[24];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value + 1));
  FHandseed = text;
  return result;
}

}  // namespace cad
