// Steel failure under shear of the most loaded anchor, without and with lever arm.

#include "anchormodel/product_record.h"
#include "cad/geometry/tolerance.h"
#include "calc_euro/cc_europa_neu.h"
#include "calc_euro/europa_product_values.h"

namespace calc_euro {

double TCCEuropa_Neu::store_vsdh() {
  const double vsdh =
      highest_over_load_cases([this](uint8_t LF) { return MaxDuebelQuerkraft(LF); });
  Ergebnis().SetVsdh(vsdh);
  return vsdh;
}

void TCCEuropa_Neu::NachweisStahlversagenQ() {
  anchormodel::TErgebnis& result = Ergebnis();
  const double vsdh = store_vsdh();
  // A fire duration without values of its own keeps the resistance the result held.
  switch (Belastung().GetFeuer()) {
    case 0:
      result.SetVrks_erg(anchormodel::GetDuebelVRks(Duebel()));
      break;
    case 30:
      result.SetVrks_erg(GetDuebelVRksR30(Duebel()));
      break;
    case 60:
      result.SetVrks_erg(GetDuebelVRksR60(Duebel()));
      break;
    case 90:
      result.SetVrks_erg(GetDuebelVRksR90(Duebel()));
      break;
    case 120:
      result.SetVrks_erg(GetDuebelVRksR120(Duebel()));
      break;
    default:
      break;
  }
  // Unguarded on purpose: a product without a shear resistance cannot pass, and the division
  // by zero fails the run instead of reporting 0 %.
  const double u =
      utilisation(vsdh, result.GetVrks_erg(), partial_factor(EuropaFactor::SteelShear));
  result.SetMaxAuslastung_StahlversagenQ(u);
  raise_max_auslastung(u);
}

void TCCEuropa_Neu::NachweisStahlversagenQH() {
  anchormodel::TErgebnis& result = Ergebnis();
  const int32_t e = Geometrie().Gete();
  if (e == 0) {
    result.SetVrksh(0);
    result.SetMrks_erg(0);
    result.SetMaxAuslastung_StahlversagenQH(0);
    return;
  }
  double gamma = 1;
  double vsdh = result.GetVsdh();
  const double tension = result.GetMaxAuslastung_Stahlversagen();
  if (tension > 100) {
    // The tension alone breaks the steel: no bending resistance is left, and the failure shows
    // in the tension check.
    result.SetMrks_erg(0);
  } else {
    vsdh = store_vsdh();
    const double rest = 1 - tension * 0.01;
    gamma = partial_factor(EuropaFactor::SteelShearLeverArm);
    // A fire duration without values of its own keeps the bending resistance the result held.
    switch (Belastung().GetFeuer()) {
      case 0:
        result.SetMrks_erg(rest * anchormodel::GetDuebelM0Rks(Duebel()));
        break;
      case 30:
        result.SetMrks_erg(rest * GetDuebelM0RksR30(Duebel()));
        break;
      case 60:
        result.SetMrks_erg(rest * GetDuebelM0RksR60(Duebel()));
        break;
      case 90:
        result.SetMrks_erg(rest * GetDuebelM0RksR90(Duebel()));
        break;
      case 120:
        result.SetMrks_erg(rest * GetDuebelM0RksR120(Duebel()));
        break;
      default:
        break;
    }
  }
  // A clamped anchor bends from the concrete surface, else from half a diameter inside.
  const double lever_arm =
      Geometrie().GetKlemmung() ? e : e + 0.5 * anchormodel::GetDuebelDurchmesser(Duebel());
  // N·m over mm gives kN.
  const double vrksh = result.GetMrks_erg() * Geometrie().GetAlpham() / lever_arm;
  result.SetVrksh(vrksh);
  const double u = cad::is_zero(vrksh) ? 0.0 : utilisation(vsdh, vrksh, gamma);
  result.SetMaxAuslastung_StahlversagenQH(u);
  raise_max_auslastung(u);
}

}  // namespace calc_euro
