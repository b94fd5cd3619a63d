#include "platform/date_text.h"

#include <string_view>

namespace platform {
namespace {

// The ready-made formats (ddddd, c, t, …) may name each other; two levels are enough for
// every sensible setting and stop a format that names itself.
constexpr int kMaxNesting = 2;

struct DateTimeParts {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0, day_of_week = 0;
};

// ASCII only: the C library's case functions would consult the process locale.
char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool is_letter(char c) {
  return upper(c) >= 'A' && upper(c) <= 'Z';
}

bool starts_with_ignoring_case(std::string_view text, size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (upper(text[at + i]) != upper(prefix[i])) return false;
  return true;
}

void append_number(std::string& out, int value, int min_digits) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < min_digits)
    digits.insert(0, static_cast<size_t>(min_digits) - digits.size(), '0');
  out += digits;
}

// An hour uses the 12-hour clock when an am/pm marker follows it before the next hour (outside
// quotes); the first other "a" ends the search.
bool twelve_hour_clock_follows(std::string_view format, size_t from) {
  char quote = 0;
  for (size_t i = from; i < format.size(); ++i) {
    const char c = format[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == 'a' || c == 'A') {
      return starts_with_ignoring_case(format, i, "am/pm") ||
             starts_with_ignoring_case(format, i, "a/p");
    } else if (c == 'h' || c == 'H') {
      return false;
    }
  }
  return false;
}

template <typename Names>
const std::string& name(const Names& names, int one_based) {
  static const std::string none;
  return one_based >= 1 && one_based <= static_cast<int>(names.size())
             ? names[static_cast<size_t>(one_based - 1)]
             : none;
}

class Writer {
 public:
  Writer(const DateTimeParts& parts, const TFormatSettings& settings)
      : p_(parts), settings_(settings) {}

  void write(std::string_view format, int level) {
    if (level > kMaxNesting) return;
    char last_letter = 0;
    for (size_t i = 0; i < format.size();) {
      const char c = format[i];
      size_t count = 1;
      while (i + count < format.size() && format[i + count] == c) ++count;
      char token = upper(c);
      if (token == 'M' && last_letter == 'H') token = 'N';
      if (is_letter(c)) last_letter = token;
      switch (token) {
        case 'Y':
          if (count <= 2)
            append_number(out_, p_.year % 100, 2);
          else
            append_number(out_, p_.year, 4);
          break;
        case 'M':
          if (count <= 2)
            append_number(out_, p_.month, static_cast<int>(count));
          else
            out_ +=
                name(count == 3 ? settings_.ShortMonthNames : settings_.LongMonthNames, p_.month);
          break;
        case 'D':
          if (count <= 2)
            append_number(out_, p_.day, static_cast<int>(count));
          else if (count <= 4)
            out_ +=
                name(count == 3 ? settings_.ShortDayNames : settings_.LongDayNames, p_.day_of_week);
          else
            write(count == 5 ? settings_.ShortDateFormat : settings_.LongDateFormat, level + 1);
          break;
        case 'H': {
          int hour = p_.hour;
          if (twelve_hour_clock_follows(format, i + count)) {
            if (hour == 0)
              hour = 12;
            else if (hour > 12)
              hour -= 12;
          }
          append_number(out_, hour, count >= 2 ? 2 : 1);
          break;
        }
        case 'N':
          append_number(out_, p_.minute, count >= 2 ? 2 : 1);
          break;
        case 'S':
          append_number(out_, p_.second, count >= 2 ? 2 : 1);
          break;
        case 'Z':
          append_number(out_, p_.msec, count >= 3 ? 3 : static_cast<int>(count));
          break;
        case 'T':
          write(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, level + 1);
          break;
        case 'C':
          write(settings_.ShortDateFormat, level + 1);
          if (p_.hour != 0 || p_.minute != 0 || p_.second != 0) {
            out_ += ' ';
            write(settings_.LongTimeFormat, level + 1);
          }
          break;
        case 'A':
          count = 1;
          if (starts_with_ignoring_case(format, i, "am/pm")) {
            out_.append(format.substr(p_.hour >= 12 ? i + 3 : i, 2));
            count = 5;
          } else if (starts_with_ignoring_case(format, i, "a/p")) {
            out_ += format[p_.hour >= 12 ? i + 2 : i];
            count = 3;
          } else {
            out_ += c;
          }
          break;
        case '/':
          out_.append(count, settings_.DateSeparator);
          break;
        case ':':
          out_.append(count, settings_.TimeSeparator);
          break;
        case '\'':
        case '"': {
          const size_t end = format.find(c, i + 1);
          const size_t stop = end == std::string_view::npos ? format.size() : end;
          out_.append(format.substr(i + 1, stop - i - 1));
          count = (end == std::string_view::npos ? format.size() : end + 1) - i;
          break;
        }
        default:
          out_.append(count, c);
          break;
      }
      i += count;
    }
  }

  std::string take() { return std::move(out_); }

 private:
  const DateTimeParts& p_;
  const TFormatSettings& settings_;
  std::string out_;
};

}  // namespace

std::string FormatDateTime(const std::string& Format, TDateTime DateTime,
                           const TFormatSettings& Settings) {
  DateTimeParts parts;
  DecodeDateTime(DateTime, parts.year, parts.month, parts.day, parts.hour, parts.minute,
                 parts.second, parts.msec);
  parts.day_of_week = DayOfWeek(DateTime);
  Writer writer(parts, Settings);
  writer.write(Format.empty() ? std::string_view("c") : std::string_view(Format), 0);
  return writer.take();
}

std::string DateToStr(TDateTime Date, const TFormatSettings& Settings) {
  return FormatDateTime("ddddd", Date, Settings);
}

std::string TimeToStr(TDateTime Time, const TFormatSettings& Settings) {
  return FormatDateTime("tt", Time, Settings);
}

std::string DateTimeToStr(TDateTime DateTime, const TFormatSettings& Settings) {
  return FormatDateTime("c", DateTime, Settings);
}

}  // namespace platform
