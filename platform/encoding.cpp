#include "platform/encoding.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The characters of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kWin1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One decoded character and the bytes it took.
struct Decoded {
  char32_t cp;
  size_t length;
};

// Decodes the character at `at`; a byte that does not start a complete, shortest-form
// sequence of a valid character decodes as U+FFFD of length 1.
Decoded decode(std::string_view s, size_t at) {
  const auto b0 = static_cast<uint8_t>(s[at]);
  if (b0 < 0x80) return {b0, 1};
  size_t length = 0;
  char32_t cp = 0, min = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, cp = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, cp = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return {kReplacement, 1};
  }
  if (s.size() - at < length) return {kReplacement, 1};
  for (size_t k = 1; k < length; ++k) {
    const auto b = static_cast<uint8_t>(s[at + k]);
    if ((b & 0xC0) != 0x80) return {kReplacement, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacement, 1};
  return {cp, length};
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char to_win1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (size_t i = 0; i < 32; ++i)
    if (kWin1252High[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

// Most stored texts are plain ASCII, which both encodings keep byte for byte.
bool is_ascii(std::string_view Text) {
  for (const char c : Text)
    if (static_cast<uint8_t>(c) >= 0x80) return false;
  return true;
}

size_t utf16_units(char32_t cp) {
  return cp > 0xFFFF ? 2 : 1;
}

}  // namespace

std::string Utf8ToWin1252(std::string_view Text) {
  if (is_ascii(Text)) return std::string(Text);
  std::string out;
  out.reserve(Text.size());
  for (size_t i = 0; i < Text.size();) {
    const Decoded d = decode(Text, i);
    out += to_win1252(d.cp);
    i += d.length;
  }
  return out;
}

std::string Win1252ToUtf8(std::string_view Bytes) {
  if (is_ascii(Bytes)) return std::string(Bytes);
  std::string out;
  out.reserve(Bytes.size());
  for (char c : Bytes) {
    const auto b = static_cast<uint8_t>(c);
    append_utf8(out, b >= 0x80 && b <= 0x9F ? kWin1252High[b - 0x80] : b);
  }
  return out;
}

std::vector<uint8_t> Utf8ToUtf16LE(std::string_view Text) {
  std::vector<uint8_t> out;
  out.reserve(Text.size() * 2);
  auto put = [&out](char32_t unit) {
    out.push_back(static_cast<uint8_t>(unit & 0xFF));
    out.push_back(static_cast<uint8_t>(unit >> 8));
  };
  for (size_t i = 0; i < Text.size();) {
    const Decoded d = decode(Text, i);
    if (d.cp > 0xFFFF) {
      put(0xD800 + ((d.cp - 0x10000) >> 10));
      put(0xDC00 + ((d.cp - 0x10000) & 0x3FF));
    } else {
      put(d.cp);
    }
    i += d.length;
  }
  return out;
}

std::string Utf16LEToUtf8(const uint8_t* Bytes, size_t ByteCount) {
  const size_t units = ByteCount / 2;
  auto unit = [Bytes](size_t k) -> char32_t { return Bytes[2 * k] | (Bytes[2 * k + 1] << 8); };
  std::string out;
  out.reserve(units);
  // The plain ASCII start of the text (most stored texts are ASCII throughout) is copied unit
  // by unit, without decoding.
  size_t k = 0;
  while (k < units && Bytes[2 * k + 1] == 0 && Bytes[2 * k] < 0x80) ++k;
  out.resize(k);
  for (size_t i = 0; i < k; ++i) out[i] = static_cast<char>(Bytes[2 * i]);
  for (; k < units; ++k) {
    const char32_t u = unit(k);
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 &&
        unit(k + 1) <= 0xDFFF) {
      append_utf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(k + 1) - 0xDC00));
      ++k;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      append_utf8(out, kReplacement);
    } else {
      append_utf8(out, u);
    }
  }
  return out;
}

std::string Utf16LEToUtf8(const std::vector<uint8_t>& Bytes) {
  return Utf16LEToUtf8(Bytes.data(), Bytes.size());
}

size_t Utf16Length(std::string_view Text) {
  size_t units = 0;
  for (size_t i = 0; i < Text.size();) {
    const Decoded d = decode(Text, i);
    units += utf16_units(d.cp);
    i += d.length;
  }
  return units;
}

std::string Utf8CutToUtf16Length(std::string_view Text, size_t MaxUnits) {
  size_t units = 0, i = 0;
  while (i < Text.size()) {
    const Decoded d = decode(Text, i);
    if (units + utf16_units(d.cp) > MaxUnits) break;
    units += utf16_units(d.cp);
    i += d.length;
  }
  return std::string(Text.substr(0, i));
}

}  // namespace platform
