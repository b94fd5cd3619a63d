/*
 * Keeps the ticks of the diameter filter and translates them to and from the project's diameter
 * set. FAll and FEntries change together: the all box sets every entry, and an entry recomputes
 * the all box. LoadFrom and StoreTo work with FDiameters, so ReadDiameters has to run before them
 * if the entries' texts are to count.
 */
#include "app/dialogs/nenndurchmesser_filter.h"

#include <algorithm>

#include "anchormodel/project_container.h"
#include "platform/format.h"
#include "platform/number_text.h"

namespace app {
namespace {

// Room below the entries for the all box, the OK button and the margins.
constexpr int32_t kFormExtraHeight = 88;
constexpr char kUnit[] = " mm";

}  // namespace

std::string TNenndurchmesserFilter::EntryText(int32_t Index) {
  return platform::Format("%d%s", {kNenndurchmesser.at(Index), kUnit});
}

double TNenndurchmesserFilter::EntryDiameter(const std::string& Text,
                                             const platform::TFormatSettings& Format) {
  std::string number = Text;
  // sizeof includes the terminating zero, so one is taken off and three characters go per hit: "8
  // mm" leaves "8".
  for (auto at = number.find(kUnit); at != std::string::npos; at = number.find(kUnit))
    number.erase(at, sizeof(kUnit) - 1);
  return platform::StrToFloat(number, Format);
}

void TNenndurchmesserFilter::ReadDiameters(std::span<const std::string> Texts,
                                           const platform::TFormatSettings& Format) {
  // Starting from the current diameters lets entries beyond a shorter Texts keep theirs; texts
  // beyond the twelfth are ignored.
  std::array<double, kNenndurchmesser.size()> read = FDiameters;
  for (size_t i = 0; i < read.size() && i < Texts.size(); ++i)
    read[i] = EntryDiameter(Texts[i], Format);
  FDiameters = read;
}

int32_t TNenndurchmesserFilter::FormHeight(int32_t EntryHeight) {
  // Twelve entries of 17 pixels give 12 * 17 + 88 = 292.
  return Count() * EntryHeight + kFormExtraHeight;
}

platform::TRect TNenndurchmesserFilter::FormRect(const platform::TRect& FilterPanel,
                                                 int32_t FormHeight) {
  return {FilterPanel.Left, FilterPanel.Top - FormHeight, FilterPanel.Right, FilterPanel.Top};
}

void TNenndurchmesserFilter::SetAllChecked(bool Checked) {
  FAll = Checked;
  FEntries.fill(Checked);
}

void TNenndurchmesserFilter::SetEntryChecked(int32_t Index, bool Checked) {
  // at() throws std::out_of_range for an index outside 0 to 11, before the all box is touched.
  FEntries.at(Index) = Checked;
  FAll = std::all_of(FEntries.begin(), FEntries.end(), [](bool ticked) { return ticked; });
}

void TNenndurchmesserFilter::LoadFrom(anchormodel::TParameters& Params) {
  for (int32_t i = 0; i < Count(); ++i) FEntries[i] = Params.IsDurchmesserEnabled(FDiameters[i]);
  FAll = false;
  // Tested after the single entries, because a 0 in the set overrides whatever they read.
  if (Params.IsDurchmesserEnabled(0)) SetAllChecked(true);
}

void TNenndurchmesserFilter::StoreTo(anchormodel::TParameters& Params) const {
  // A ticked all box adds 0 beside the single diameters, not in place of them: the loop below
  // still adds each one.
  if (FAll) {
    Params.AddDurchmesser(0);
  } else {
    Params.DeleteDurchmesser(0);
  }
  for (int32_t i = 0; i < Count(); ++i) {
    if (FEntries[i]) {
      Params.AddDurchmesser(FDiameters[i]);
    } else {
      Params.DeleteDurchmesser(FDiameters[i]);
    }
  }
}

}  // namespace app
