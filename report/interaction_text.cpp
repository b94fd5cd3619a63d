// The interaction line of the verification summary: which of the stored forms governed, with
// its numbers filled in so that the printed total is what the printed terms give.

#include <cmath>
#include <cstdint>
#include <string>

#include "anchormodel/datenformat.h"
#include "anchormodel/interaction.h"
#include "anchormodel/project_container.h"
#include "anchormodel/result_view.h"
#include "platform/format.h"
#include "report/report_build.h"

namespace report {
namespace {

enum class Form { Linear, Exponent, Steel };

// The numbers of one printing of the line, in units of its last decimal.
struct Figures {
  int32_t Decimals;
  double N, V, Total;
};

double PowerOfTen(int32_t Exponent) {
  return std::pow(10.0, Exponent);
}

enum class Rounding { Up, Nearest, Down };

// A utilisation in per cent as a fraction in units of its Decimals-th decimal: rounded up past
// the round-off, as every printed utilisation, to the nearest or down.
double Units(double Percent, int32_t Decimals, Rounding R) {
  const double scaled = Percent * PowerOfTen(Decimals - 2);
  switch (R) {
    case Rounding::Up:
      return anchormodel::AuslastungRoundedUp(scaled);
    case Rounding::Nearest:
      return std::nearbyint(scaled);
    case Rounding::Down:
      break;
  }
  return std::floor(scaled);
}

// The terms at Decimals decimals and the total they give: their sum for the linear form (exact
// in units), else the form of the printed terms, rounded up.
Figures FiguresAt(Form F, double Betan, double Betav, int32_t Decimals, Rounding R) {
  Figures f{Decimals, Units(Betan, Decimals, R), Units(Betav, Decimals, R), 0};
  if (F == Form::Linear) {
    f.Total = f.N + f.V;
  } else {
    const double scale = PowerOfTen(Decimals - 2);
    const double n = f.N / scale;
    const double v = f.V / scale;
    const double total = F == Form::Steel ? anchormodel::InteractionSteelForm(n, v)
                                          : anchormodel::InteractionExponentForm(n, v);
    f.Total = anchormodel::AuslastungRoundedUp(total * scale);
  }
  return f;
}

// Whether the printed total lies above the form's limit (1.2 or 1).
bool LooksExceeded(Form F, const Figures& Printed) {
  const double limit = (F == Form::Linear ? 1.2 : 1.0) * PowerOfTen(Printed.Decimals);
  return Printed.Total > std::nearbyint(limit);
}

// The printing whose total agrees with the verdict of the stored value, with the fewest
// decimals: the terms rounded up as every utilisation; else, for a sum at the limit within the
// last decimal, to the nearest; else, for a passing one, down (its total then lies below the
// true one, never above the limit). A failing value agrees rounded up from three decimals on.
// Only a stored value that its own terms do not give agrees in no way; that one keeps two
// decimals and its own total rounded up.
Figures Printed(Form F, double Betan, double Betav, double Interaktion) {
  constexpr int32_t kMostDecimals = 6;
  const bool exceeded = anchormodel::ExceedsAuslastungLimit(Interaktion);
  for (const Rounding r : {Rounding::Up, Rounding::Nearest, Rounding::Down}) {
    for (int32_t decimals = 2; decimals <= kMostDecimals; ++decimals) {
      const Figures f = FiguresAt(F, Betan, Betav, decimals, r);
      if (LooksExceeded(F, f) == exceeded) return f;
    }
  }
  Figures f = FiguresAt(F, Betan, Betav, 2, Rounding::Up);
  f.Total = anchormodel::AuslastungRoundedUp(F == Form::Linear ? Interaktion * 1.2 : Interaktion);
  return f;
}

}  // namespace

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
  const platform::TFormatSettings& fs = Context.Settings;
  Form form = Form::Steel;
  const bool steel = r.GetMaxAuslastung_Stahlversagen() == betan &&
                     (r.GetMaxAuslastung_StahlversagenQ() == betav ||
                      r.GetMaxAuslastung_StahlversagenQH() == betav);
  if (!steel) {
    form = interaktion == anchormodel::InteractionExponentForm(betan, betav) ? Form::Exponent
                                                                             : Form::Linear;
  }
  const Figures f = Printed(form, betan, betav, interaktion);
  const double scale = PowerOfTen(f.Decimals);
  const std::string number = "%." + std::to_string(f.Decimals) + "f";
  if (form == Form::Linear) {
    Text = platform::Format(
               "β<sub>n</sub> + β<sub>v</sub> = " + number + " + " + number + " = " + number + " ",
               {f.N / scale, f.V / scale, f.Total / scale}, fs) +
           relation + " 1" + fs.DecimalSeparator + "2";
    return;
  }
  const double alpha = form == Form::Steel ? 2.0 : 1.5;
  Text = platform::Format("(β<sub>n</sub>)<sup>α</sup> + (β<sub>v</sub>)<sup>α</sup> = " + number +
                              "<sup>%.1f</sup> + " + number + "<sup>%.1f</sup> = " + number + " ",
                          {f.N / scale, alpha, f.V / scale, alpha, f.Total / scale}, fs) +
         relation + " 1";
}

}  // namespace report
