// Steel failure under tension and under shear without and with lever arm. Unlike the concrete
// checks they do not run per load case: each checks the most loaded anchor of the three cases.
// Worked by hand: docs/checks.md §3.1, §4.1 and §4.2; departure §8 item 1.

#include <cmath>

#include "anchormodel/bond_strength.h"
#include "anchormodel/product_record.h"
#include "calc_base/design_rules.h"
#include "calc_tr029/tr029.h"
#include "calc_tr029/tr029_rules.h"

namespace calc_tr029 {

void TTR029::NachweisStahlversagen() {
  anchormodel::TErgebnis& result = Ergebnis();
  result.SetNsdh(highest_tension());
  result.SetNrks_erg(anchormodel::GetDuebelNRks(Duebel()));
  const double gamma = anchormodel::GetDuebelGammaMs(Duebel());
  result.SetMaxAuslastung_Stahlversagen(calc_base::guarded_utilisation(
      result.GetNsdh(), result.GetNrks_erg(), gamma, kSteelZeroTolerance));
  raise_max_auslastung(result.GetMaxAuslastung_Stahlversagen());
}

// No zero test: a zero resistance or factor is a floating-point fault that fails the run.
void TTR029::NachweisStahlversagenQ() {
  anchormodel::TErgebnis& result = Ergebnis();
  result.SetVsdh(highest_shear());
  result.SetVrks_erg(anchormodel::GetDuebelVRks(Duebel()));
  const double gamma = anchormodel::GetDuebelGammaMsV(Duebel());
  result.SetMaxAuslastung_StahlversagenQ(
      calc_base::utilisation(result.GetVsdh(), result.GetVrks_erg(), gamma));
  raise_max_auslastung(result.GetMaxAuslastung_StahlversagenQ());
}

void TTR029::NachweisStahlversagenQH() {
  anchormodel::TErgebnis& result = Ergebnis();
  const anchormodel::TGeometrie& geometry = Geometrie();
  if (geometry.Gete() == 0) {
    result.SetVrksh(0);
    result.SetMrks_erg(0);
    result.SetMaxAuslastung_StahlversagenQH(0);
    return;
  }
  result.SetVsdh(highest_shear());
  // Above 100 % tension the steel has no bending resistance left; the overall utilisation is
  // above 100 already.
  double gamma = 0;
  if (result.GetMaxAuslastung_Stahlversagen() > 100) {
    result.SetMrks_erg(0);
  } else {
    result.SetMrks_erg(anchormodel::GetDuebelM0Rks(Duebel()) *
                       (1 - result.GetMaxAuslastung_Stahlversagen() * 0.01));
    gamma = anchormodel::GetDuebelGammaMsVHebelarm(Duebel());
  }
  const double lever_arm =
      anchormodel::ShearLeverArm(geometry.Gete(), geometry.GetKlemmung(), Duebel());
  // N·m over mm gives kN.
  result.SetVrksh(geometry.GetAlpham() * result.GetMrks_erg() / lever_arm);
  result.SetMaxAuslastung_StahlversagenQH(
      result.GetVrksh() <= 0 ? 0.0
                             : calc_base::utilisation(result.GetVsdh(), result.GetVrksh(), gamma));
  raise_max_auslastung(result.GetMaxAuslastung_StahlversagenQH());
}

}  // namespace calc_tr029
