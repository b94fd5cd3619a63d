#pragma once
// The range rules of the number, date and time kinds: a value must lie within the inclusive
// limits of its definition, and a limit may not pass the current value. A refusal changes
// nothing and is shown as a value message (never raised); the kinds pass how they write a
// value in those messages.

#include <functional>
#include <string>

namespace objectlist {

// The text of a value or limit in the below-minimum and above-maximum messages.
using RangeValueText = std::function<std::string(double)>;

// True when Min <= Value <= Max; otherwise false with the below-minimum or above-maximum
// message, which shows the value and the limit it passed.
bool value_in_range(double Value, double Min, double Max, const RangeValueText& Text);
// A new minimum may not lie above the current value, a new maximum not below it.
bool new_minimum_allowed(double NewMinValue, double Value);
bool new_maximum_allowed(double NewMaxValue, double Value);
// Value and both limits at once: the maximum may not lie below the minimum, then as
// value_in_range.
bool all_values_allowed(double NewValue, double NewMinValue, double NewMaxValue,
                        const RangeValueText& Text);

// A number with three decimals and the layer's decimal separator ("%.3f").
std::string three_decimals_text(double Value);

}  // namespace objectlist
