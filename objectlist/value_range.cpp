#include "objectlist/value_range.h"

#include "objectlist/unilist_errors.h"
#include "objectlist/unilist_format_settings.h"
#include "platform/format.h"

namespace objectlist {

bool value_in_range(double Value, double Min, double Max, const RangeValueText& Text) {
  if (Value < Min) {
    ReportValueMessage(
        platform::Format("Der neue Wert (%s) ist kleiner als der minimal "
                         "erforderliche Wert von %s. Der Wert wird nicht übernommen.",
                         {Text(Value), Text(Min)}),
        mtWarning);
    return false;
  }
  if (Value > Max) {
    ReportValueMessage(platform::Format("Der neue Wert (%s) ist größer als der maximal zulässige "
                                        "Wert von %s. Der Wert wird nicht übernommen.",
                                        {Text(Value), Text(Max)}),
                       mtWarning);
    return false;
  }
  return true;
}

bool new_minimum_allowed(double NewMinValue, double Value) {
  if (!(NewMinValue > Value)) return true;
  ReportValueMessage(
      "Der neue Minimalwert ist größer als der aktuelle Wert. Bitte ändern Sie zuerst den "
      "aktuellen Wert, bevor der Minimalwert auf den gewünschten Wert gesetzt werden kann.",
      mtError);
  return false;
}

bool new_maximum_allowed(double NewMaxValue, double Value) {
  if (!(NewMaxValue < Value)) return true;
  // The message names the minimum here too; that is the text the users know.
  ReportValueMessage(
      "Der neue Maximalwert ist kleiner als der aktuelle Wert. Bitte ändern Sie zuerst den "
      "aktuellen Wert, bevor der Minimalwert auf den gewünschten Wert gesetzt werden kann.",
      mtError);
  return false;
}

bool all_values_allowed(double NewValue, double NewMinValue, double NewMaxValue,
                        const RangeValueText& Text) {
  if (NewMaxValue < NewMinValue) {
    ReportValueMessage("Der neue Maximalwert ist kleiner als der neue Minimalwert!", mtError);
    return false;
  }
  return value_in_range(NewValue, NewMinValue, NewMaxValue, Text);
}

std::string three_decimals_text(double Value) {
  return platform::Format("%.3f", {Value}, UniList_FormatSettings);
}

}  // namespace objectlist
