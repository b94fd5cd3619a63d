#include "app/session/current_duebel_status.h"

#include <cmath>

#include "platform/number_text.h"

namespace app {

anchormodel::TDuebelStatus StatusbarImageStateFor(double MaxAuslastung) {
  return MaxAuslastung >= 0 && MaxAuslastung <= 100 ? anchormodel::dsOk : anchormodel::dsNotOk;
}

TSuitabilityLabel SuitabilityLabelFor(double MaxAuslastung) {
  if (MaxAuslastung < 0) return {};
  if (std::nearbyint(MaxAuslastung) <= 100) return {kTextSuitable, kSuitableColour};
  return {};
}

std::string UtilisationStatusText(double MaxAuslastung,
                                  const std::function<std::string(int32_t)>& GetText,
                                  const platform::TFormatSettings& FormatSettings) {
  return GetText(kTextUtilisation) + ": " +
         platform::FloatToStrF(MaxAuslastung, platform::ffFixed, 7, 2, FormatSettings) + "%";
}

}  // namespace app
