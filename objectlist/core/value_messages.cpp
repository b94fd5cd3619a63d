/*
 * Builds the German texts that refuse a value or a limit and hands them to ReportValueMessage. A
 * refused value is a warning that quotes the value and the limit, put in by fill_in; a refused
 * limit is an error with a fixed text. The two warnings take their arguments as finished text, so
 * a caller formats a number with value_message_number first.
 */
#include "objectlist/core/value_messages.h"

#include "objectlist/core/unilist_errors.h"
#include "platform/format.h"

namespace objectlist {

namespace {

// The texts as the translatable resource strings hold them; each %S takes one argument in turn.
constexpr const char* kBelowMinimum =
    "Der neue Wert (%S) ist kleiner als der minimal erforderliche Wert von %S. Der Wert wird "
    "nicht übernommen.";
constexpr const char* kAboveMaximum =
    "Der neue Wert (%S) ist größer als der maximal zulässige Wert von %S. Der Wert wird nicht "
    "übernommen.";
constexpr const char* kMinimumAboveValue =
    "Der neue Minimalwert ist größer als der aktuelle Wert. Bitte ändern Sie zuerst den aktuellen "
    "Wert, bevor der Minimalwert auf den gewünschten Wert gesetzt werden kann.";
// Names the minimum although it refuses a maximum: the text stays as users know it.
constexpr const char* kMaximumBelowValue =
    "Der neue Maximalwert ist kleiner als der aktuelle Wert. Bitte ändern Sie zuerst den aktuellen "
    "Wert, bevor der Minimalwert auf den gewünschten Wert gesetzt werden kann.";
constexpr const char* kMaximumBelowMinimum =
    "Der neue Maximalwert ist kleiner als der neue Minimalwert!";

// Works in one pass and appends the arguments straight to the output, so a "%S" inside an argument
// is not replaced in its turn. A third "%S" or a lone "%" is copied as it stands.
std::string fill_in(const std::string& Text, const std::string& First, const std::string& Second) {
  std::string out;
  const std::string* next[] = {&First, &Second};
  size_t used = 0;
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '%' && i + 1 < Text.size() && Text[i + 1] == 'S' && used < 2) {
      out += *next[used++];
      // Moves on to the 'S'; the loop's own step then passes it.
      ++i;
    } else {
      out += Text[i];
    }
  }
  return out;
}

}  // namespace

void report_value_below_minimum(const std::string& NewValue, const std::string& Limit) {
  ReportValueMessage(fill_in(kBelowMinimum, NewValue, Limit), mtWarning);
}

void report_value_above_maximum(const std::string& NewValue, const std::string& Limit) {
  ReportValueMessage(fill_in(kAboveMaximum, NewValue, Limit), mtWarning);
}

void report_minimum_above_value() {
  ReportValueMessage(kMinimumAboveValue, mtError);
}

void report_maximum_below_value() {
  ReportValueMessage(kMaximumBelowValue, mtError);
}

void report_maximum_below_minimum() {
  ReportValueMessage(kMaximumBelowMinimum, mtError);
}

// Rounding can make two different numbers look alike in a message: 1.0004 and 1.0 both end up with
// the decimals 000.
std::string value_message_number(double Value) {
  return platform::Format("%.3f", {Value}, platform::ProcessFormatSettings());
}

}  // namespace objectlist
