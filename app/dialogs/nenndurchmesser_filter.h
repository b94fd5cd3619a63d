#pragma once
// The state of the nominal-diameter filter: a tick per nominal diameter and a tick for all
// diameters, kept in step with each other, read from and written to the project's diameter
// set (in which 0 stands for all diameters).

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/format_settings.h"
#include "platform/screen_point.h"

namespace anchormodel {
class TParameters;
}

namespace app {

inline constexpr std::array<int32_t, 12> kNenndurchmesser = {8,  10, 12, 14, 16, 20,
                                                             24, 25, 27, 28, 30, 32};

class TNenndurchmesserFilter {
 public:
  static constexpr int32_t Count() { return kNenndurchmesser.size(); }
  // "8 mm", "10 mm", ...
  static std::string EntryText(int32_t Index);
  // The diameter an entry's text names: the text without " mm", read as a decimal number with
  // the settings' separator; EConvertError for a text that is no number.
  static double EntryDiameter(const std::string& Text, const platform::TFormatSettings& Format);
  // The pop-up's height: every entry shown, with room for the all box and the OK button.
  static int32_t FormHeight(int32_t EntryHeight);
  // Directly above the filter panel, as wide as the panel (screen coordinates).
  static platform::TRect FormRect(const platform::TRect& FilterPanel, int32_t FormHeight);

  bool AllChecked() const { return FAll; }
  bool EntryChecked(int32_t Index) const { return FEntries.at(Index); }
  // The all box changed: every entry follows it.
  void SetAllChecked(bool Checked);
  // An entry changed: the all box is ticked exactly when every entry is.
  void SetEntryChecked(int32_t Index, bool Checked);

  // Takes each entry's diameter from its text (EntryDiameter). Every text is read before any
  // diameter changes, so a text that is no number leaves the filter as it was.
  void ReadDiameters(std::span<const std::string> Texts, const platform::TFormatSettings& Format);

  // Ticks the entries whose diameter is in the set; the all box when 0 is in it (which ticks
  // every entry, as a click on it does).
  void LoadFrom(anchormodel::TParameters& Params);
  // OK: 0 in the set exactly when the all box is ticked, each diameter exactly when its
  // entry is ticked; other values of the set stay.
  void StoreTo(anchormodel::TParameters& Params) const;

 private:
  bool FAll = false;
  std::array<bool, kNenndurchmesser.size()> FEntries{};
  // The entries' diameters, by default the nominal diameters.
  std::array<double, kNenndurchmesser.size()> FDiameters = [] {
    std::array<double, kNenndurchmesser.size()> diameters{};
    for (size_t i = 0; i < diameters.size(); ++i) diameters[i] = kNenndurchmesser[i];
    return diameters;
  }();
};

}  // namespace app
