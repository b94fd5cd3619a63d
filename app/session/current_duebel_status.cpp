/*
 * Each function depends only on its arguments: the utilisation is judged once for the icon and
 * once for the label by the same test, while the status text just formats it.
 */
#include "app/session/current_duebel_status.h"

#include "anchormodel/result_view.h"
#include "language/text_ids.h"
#include "platform/number_text.h"

namespace app {

anchormodel::TDuebelStatus StatusbarImageStateFor(double MaxAuslastung) {
  return anchormodel::IsAdmissibleAuslastung(MaxAuslastung) ? anchormodel::dsOk
                                                            : anchormodel::dsNotOk;
}

TSuitabilityLabel SuitabilityLabelFor(double MaxAuslastung) {
  if (anchormodel::IsAdmissibleAuslastung(MaxAuslastung))
    return {text_id::kAnchorSuitable, kSuitableColour};
  // Empty braces take the struct's member defaults, the red "not suitable" pair.
  return {};
}

std::string UtilisationStatusText(double MaxAuslastung,
                                  const std::function<std::string(int32_t)>& GetText,
                                  const platform::TFormatSettings& FormatSettings) {
  // Rounding affects only this text: 100.004 reads as 100.00 here, yet fails the verdict.
  return GetText(text_id::kUtilisation) + ": " +
         platform::FloatToStrF(MaxAuslastung, platform::ffFixed, 7, 2, FormatSettings) + "%";
}

}  // namespace app
