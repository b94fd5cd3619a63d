#include "platform/format.h"

#include <cstdio>
#include <vector>

#include "platform/exception.h"
#include "platform/number_text.h"

namespace platform {
namespace {

[[noreturn]] void bad_format(const std::string& fmt) {
  throw EConvertError("Format '" + fmt + "' invalid or incompatible with argument");
}

std::string pad(std::string text, int width, bool left) {
  if (width > 0 && static_cast<int>(text.size()) < width) {
    const std::string fill(static_cast<size_t>(width) - text.size(), ' ');
    text = left ? text + fill : fill + text;
  }
  return text;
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
        // The runtime's choices: 2 decimals by default for f and n, 15 significant digits for
        // e and g, whose exponents have at least 3 digits ("1.5E+003", "1E020").
        if (conv == 'f' || conv == 'n')
          piece = FloatToStrF(v, conv == 'f' ? ffFixed : ffNumber, 18,
                              precision < 0 ? 2 : precision, Settings);
        else
          piece = FloatToStrF(v, conv == 'e' ? ffExponent : ffGeneral,
                              precision < 0 ? 15 : precision, 3, Settings);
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
