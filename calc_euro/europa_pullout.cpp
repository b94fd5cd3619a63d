// Pull-out failure of the most loaded anchor. The check also decides whether the product's
// maximum values apply and leaves that in Option_MaxTragfaehigkeit for the checks after it.
// Worked by hand: docs/checks.md §3.2 and §6 (the maximum values).

#include "anchormodel/bond_strength.h"
#include "anchormodel/product_record.h"
#include "cad/geometry/tolerance.h"
#include "calc_euro/cc_europa_neu.h"

namespace calc_euro {

using calc_base::utilisation;

namespace {

// Pull-out values below this count as missing.
constexpr double kPullOutTolerance = 1e-5;

}  // namespace

void TCCEuropa_Neu::NachweisHerausziehen() {
  anchormodel::TErgebnis& result = Ergebnis();
  Belastung().SetOption_MaxTragfaehigkeit(false);
  result.SetNrkpMaximalwerte(false);
  double nrkp = anchormodel::BestimmeNRkp(Belastung(), Material(), Duebel(), nullptr, Geometrie());
  result.SetNrkp(nrkp);
  const double gamma = partial_factor(EuropaFactor::PullOut);
  // The increasing factor of the concrete class enters the utilisation, not the stored value.
  const double psi_beton = Material().GetPsiBeton();
  if (cad::is_zero(nrkp, kPullOutTolerance) || cad::is_zero(psi_beton) || cad::is_zero(gamma)) {
    result.SetMaxAuslastung_Herausziehen(0);
    return;
  }
  const double nsdh = store_nsdh();
  double u = utilisation(nsdh, psi_beton * nrkp, gamma);
  if (u > 100 && anchormodel::HasDuebelMaxTragfaehigkeit(Duebel())) {
    Belastung().SetOption_MaxTragfaehigkeit(true);
    nrkp = anchormodel::BestimmeNRkp(Belastung(), Material(), Duebel(), nullptr, Geometrie());
    result.SetNrkp(nrkp);
    // For the report: the option holds, but only uncracked concrete without fire has the set.
    result.SetNrkpMaximalwerte(anchormodel::nrkp_is_maximum(
        Duebel(), anchormodel::nrkp_conditions(Belastung(), Material(), Geometrie())));
    u = cad::is_zero(nrkp) ? 0.0 : utilisation(nsdh, psi_beton * nrkp, gamma);
  }
  result.SetMaxAuslastung_Herausziehen(u);
  raise_max_auslastung(u);
}

}  // namespace calc_euro
