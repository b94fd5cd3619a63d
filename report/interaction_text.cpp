// The interaction line of the verification summary: which of the stored forms governed, with
// its numbers filled in.

#include <cmath>
#include <string>

#include "anchormodel/datenformat.h"
#include "anchormodel/interaction.h"
#include "anchormodel/project_container.h"
#include "anchormodel/result_view.h"
#include "platform/format.h"
#include "report/report_build.h"

namespace report {

void GetInteractionText(const TReportContext& Context, std::string& Text) {
  Text.clear();
  const anchormodel::TErgebnis& r = *Context.Params.GetErgebnis();
  const double betan = r.GetBetan();
  const double betav = r.GetBetav();
  const double interaktion = r.GetInteraktion();
  // The sign follows the stored value, as the verdict and the lines of beta_N and beta_V do:
  // rounded to a whole per cent first, 100.33 % printed "1.01 ≤ 1" below a "not suitable".
  const std::string relation = anchormodel::ExceedsAuslastungLimit(interaktion) ? ">" : "≤";
  if (betan <= 0 || betav <= 0) return;
  const double n = anchormodel::AuslastungRoundedUp(betan) / 100;
  const double v = anchormodel::AuslastungRoundedUp(betav) / 100;
  const platform::TFormatSettings& fs = Context.Settings;
  double alpha = 2.0;
  const bool steel = r.GetMaxAuslastung_Stahlversagen() == betan &&
                     (r.GetMaxAuslastung_StahlversagenQ() == betav ||
                      r.GetMaxAuslastung_StahlversagenQH() == betav);
  if (!steel) {
    alpha = 1.5;
    if (interaktion != anchormodel::InteractionExponentForm(betan, betav)) {
      // The total from the stored value, rounded up as the exponent forms' total is: the sum
      // of the two rounded-up terms can pass the limit the stored value keeps ("1.21 ≤ 1.2").
      // (The stored value is the sum divided by 1.2: the product's last bit is no hundredth.)
      const double sum = std::ceil(interaktion * 1.2 - 1e-9) / 100;
      Text =
          platform::Format("β<sub>n</sub> + β<sub>v</sub> = %.2f + %.2f = %.2f ", {n, v, sum}, fs) +
          relation + " 1" + fs.DecimalSeparator + "2";
      return;
    }
  }
  Text = platform::Format(
             "(β<sub>n</sub>)<sup>α</sup> + (β<sub>v</sub>)<sup>α</sup> = "
             "%.2f<sup>%.1f</sup> + %.2f<sup>%.1f</sup> = %.2f ",
             {n, alpha, v, alpha, anchormodel::AuslastungRoundedUp(interaktion) / 100}, fs) +
         relation + " 1";
}

}  // namespace report
