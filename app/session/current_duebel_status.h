#pragma once
// What the main window shows of the current anchor's utilisation, without any widget: the
// status bar's icon and right-hand text, and the short-result page's suitability label.
//
// Icon and label give one verdict, the result overview's (anchormodel::IsAdmissibleAuslastung):
// a utilisation from 0 to 100 % passes, compared exactly; a negative one means that the anchor
// does not suit the chosen system.

#include <cstdint>
#include <functional>
#include <string>

#include "anchormodel/anchor_utils.h"
#include "language/text_ids.h"
#include "platform/format_settings.h"

namespace app {

// Colours of the suitability label, 0xRRGGBB.
inline constexpr uint32_t kSuitableColour = 0x008000;
inline constexpr uint32_t kNotSuitableColour = 0xFF0000;

struct TSuitabilityLabel {
  int32_t Text = text_id::kAnchorNotSuitable;
  uint32_t Colour = kNotSuitableColour;
};

// dsOk for an admissible utilisation, else dsNotOk.
anchormodel::TDuebelStatus StatusbarImageStateFor(double MaxAuslastung);
// Green "suitable" for an admissible utilisation, else red "not suitable".
TSuitabilityLabel SuitabilityLabelFor(double MaxAuslastung);

// Text 20043, ": ", the utilisation fixed with 7 significant digits and 2 decimals, and "%".
std::string UtilisationStatusText(double MaxAuslastung,
                                  const std::function<std::string(int32_t)>& GetText,
                                  const platform::TFormatSettings& FormatSettings);

}  // namespace app
