#include "platform/format.h"

#include <cstdio>
#include <vector>

#include "platform/exception.h"

namespace platform {
namespace {

[[noreturn]] void bad_format(const std::string& fmt) {
  throw EConvertError("Format '" + fmt + "' invalid or incompatible with argument");
}

std::string replace_decimal_point(std::string text, char separator) {
  if (separator != '.')
    for (char& c : text)
      if (c == '.') c = separator;
  return text;
}

std::string pad(std::string text, int width, bool left) {
  if (width > 0 && static_cast<int>(text.size()) < width) {
    const std::string fill(static_cast<size_t>(width) - text.size(), ' ');
    text = left ? text + fill : fill + text;
  }
  return text;
}

std::string thousands(const std::string& digits, char sep) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out += digits[i];
    if (sep != '\0' && (n - 1 - i) % 3 == 0 && i + 1 < n) out += sep;
  }
  return out;
}

}  // namespace

std::string Format(const std::string& Fmt, std::initializer_list<FormatArg> Args,
                   const TFormatSettings& Settings) {
  std::vector<FormatArg> args(Args);
  size_t next = 0;
  std::string out;
  for (size_t i = 0; i < Fmt.size(); ++i) {
    const char c = Fmt[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (++i >= Fmt.size()) bad_format(Fmt);
    if (Fmt[i] == '%') {
      out += '%';
      continue;
    }
    bool left = false;
    if (Fmt[i] == '-') {
      left = true;
      ++i;
    }
    int width = 0;
    while (i < Fmt.size() && Fmt[i] >= '0' && Fmt[i] <= '9') width = width * 10 + (Fmt[i++] - '0');
    int precision = -1;
    if (i < Fmt.size() && Fmt[i] == '.') {
      ++i;
      precision = 0;
      while (i < Fmt.size() && Fmt[i] >= '0' && Fmt[i] <= '9')
        precision = precision * 10 + (Fmt[i++] - '0');
    }
    if (i >= Fmt.size() || next >= args.size()) bad_format(Fmt);
    const char conv = Fmt[i];
    const auto& arg = args[next++].value;
    char buf[512];
    std::string piece;
    switch (conv) {
      case 'd':
      case 'u': {
        if (!std::holds_alternative<int64_t>(arg)) bad_format(Fmt);
        int64_t v = std::get<int64_t>(arg);
        if (conv == 'u') v = static_cast<int64_t>(static_cast<uint32_t>(v));
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
        piece = buf;
        if (precision > 0) {  // Delphi: precision pads digits with zeros
          const bool neg = !piece.empty() && piece[0] == '-';
          std::string digits = neg ? piece.substr(1) : piece;
          if (static_cast<int>(digits.size()) < precision)
            digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
          piece = (neg ? "-" : "") + digits;
        }
        break;
      }
      case 'x':
      case 'X': {
        if (!std::holds_alternative<int64_t>(arg)) bad_format(Fmt);
        const auto v = static_cast<uint32_t>(std::get<int64_t>(arg));
        std::snprintf(buf, sizeof buf, "%0*X", precision > 0 ? precision : 1, v);
        piece = buf;
        break;
      }
      case 's': {
        if (!std::holds_alternative<std::string>(arg)) bad_format(Fmt);
        piece = std::get<std::string>(arg);
        if (precision >= 0 && static_cast<int>(piece.size()) > precision)
          piece.resize(static_cast<size_t>(precision));
        break;
      }
      case 'f':
      case 'e':
      case 'g':
      case 'n': {
        if (!std::holds_alternative<double>(arg)) bad_format(Fmt);
        const double v = std::get<double>(arg);
        if (conv == 'f' || conv == 'n') {
          std::snprintf(buf, sizeof buf, "%.*f", precision < 0 ? 2 : precision, v);
          piece = buf;
          if (conv == 'n') {
            const bool neg = piece[0] == '-';
            std::string body = neg ? piece.substr(1) : piece;
            const size_t dot = body.find('.');
            std::string ip = body.substr(0, dot);
            std::string fp = dot == std::string::npos ? "" : body.substr(dot);
            piece = (neg ? "-" : "") + thousands(ip, Settings.ThousandSeparator) + fp;
          }
        } else if (conv == 'e') {
          // Delphi: d.ddd...E+ddd with precision significant digits (default 15).
          std::snprintf(buf, sizeof buf, "%.*E", (precision < 0 ? 15 : precision) - 1, v);
          std::string s = buf;
          const size_t e = s.find('E');
          if (e != std::string::npos) {
            std::string mant = s.substr(0, e);
            const char sign = s[e + 1];
            std::string exp = s.substr(e + 2);
            while (exp.size() < 3) exp.insert(0, "0");
            s = mant + "E" + sign + exp;
          }
          piece = s;
        } else {
          std::snprintf(buf, sizeof buf, "%.*G", precision < 0 ? 15 : precision, v);
          piece = buf;
        }
        piece = replace_decimal_point(piece, Settings.DecimalSeparator);
        break;
      }
      default:
        bad_format(Fmt);
    }
    out += pad(piece, width, left);
  }
  return out;
}

}  // namespace platform
