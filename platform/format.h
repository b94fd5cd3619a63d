#pragma once
// Delphi-compatible text formatting of numbers. Never reads the process locale.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/format_settings.h"

namespace platform {

// One argument of Format: any integer, a floating-point value or a text.
struct FormatArg {
  std::variant<int64_t, double, std::string> value;
  template <typename T>
  requires std::is_integral_v<T> FormatArg(T v) : value(static_cast<int64_t>(v)) {}
  FormatArg(double v) : value(v) {}
  FormatArg(long double v) : value(static_cast<double>(v)) {}
  FormatArg(const char* v) : value(std::string(v)) {}
  FormatArg(std::string v) : value(std::move(v)) {}
};

// Format with the directives %d %u %s %x %X %f %.Nf %g %e %n %% and optional width,
// "-" flag and precision. A directive whose argument has the wrong type or is missing
// raises EConvertError, as a bad format string does.
std::string Format(const std::string& Fmt, std::initializer_list<FormatArg> Args,
                   const TFormatSettings& Settings = TFormatSettings::Invariant());

}  // namespace platform
