#pragma once
// The messages that refuse a value or a limit of a property. They go through
// ReportValueMessage: shown while value messages are on, silent otherwise, never raised.

#include <string>

namespace objectlist {

// NewValue and Limit are already written as text: "%.3f" for numbers, dates and times as such.
void report_value_below_minimum(const std::string& NewValue, const std::string& Limit);
void report_value_above_maximum(const std::string& NewValue, const std::string& Limit);
// A new limit that would leave the current value outside.
void report_minimum_above_value();
void report_maximum_below_value();
// All three at once with the new maximum below the new minimum.
void report_maximum_below_minimum();

// A number as the two value messages write it: three decimals, the process-wide separator.
std::string value_message_number(double Value);

}  // namespace objectlist
