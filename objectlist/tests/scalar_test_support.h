#pragma once
// Shared by the tests of the scalar kinds: German number text for the process while a test runs,
// properties by kind, and the value messages as users read them.

#include <memory>
#include <string>

#include "objectlist/properties/property_factory.h"
#include "objectlist/properties/property_object.h"
#include "platform/format_settings.h"

namespace objectlist::test_support {

class GermanNumbers {
 public:
  GermanNumbers() : saved_(platform::ProcessFormatSettings()) {
    platform::ProcessFormatSettings() = platform::TFormatSettings::German();
  }
  ~GermanNumbers() { platform::ProcessFormatSettings() = saved_; }
  GermanNumbers(const GermanNumbers&) = delete;
  GermanNumbers& operator=(const GermanNumbers&) = delete;

 private:
  platform::TFormatSettings saved_;
};

inline std::unique_ptr<TPropertyObject> definition(TPropertyKind Kind) {
  return CreatePropertyOfKind(Kind, 7, "Wert", nullptr);
}

inline std::unique_ptr<TPropertyObject_Short> value_of(TPropertyKind Kind,
                                                       TPropertyObject* Source = nullptr) {
  return CreateShortPropertyOfKind(Kind, Source, nullptr);
}

template <typename T, typename P>
T& as(const std::unique_ptr<P>& Property) {
  return dynamic_cast<T&>(*Property);
}

inline std::string below_minimum(const std::string& Value, const std::string& Limit) {
  return "Der neue Wert (" + Value + ") ist kleiner als der minimal erforderliche Wert von " +
         Limit + ". Der Wert wird nicht übernommen.";
}

inline std::string above_maximum(const std::string& Value, const std::string& Limit) {
  return "Der neue Wert (" + Value + ") ist größer als der maximal zulässige Wert von " + Limit +
         ". Der Wert wird nicht übernommen.";
}

inline const std::string kMinimumAboveValue =
    "Der neue Minimalwert ist größer als der aktuelle Wert. Bitte ändern Sie zuerst den aktuellen "
    "Wert, bevor der Minimalwert auf den gewünschten Wert gesetzt werden kann.";
inline const std::string kMaximumBelowValue =
    "Der neue Maximalwert ist kleiner als der aktuelle Wert. Bitte ändern Sie zuerst den aktuellen "
    "Wert, bevor der Minimalwert auf den gewünschten Wert gesetzt werden kann.";
inline const std::string kMaximumBelowMinimum =
    "Der neue Maximalwert ist kleiner als der neue Minimalwert!";

}  // namespace objectlist::test_support
