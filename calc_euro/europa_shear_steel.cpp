// Steel failure under shear of the most loaded anchor, without and with lever arm.
// Worked by hand: docs/checks.md §4.1 and §4.2; departure §8 item 1.

#include "anchormodel/bond_strength.h"
#include "anchormodel/product_record.h"
#include "cad/geometry/tolerance.h"
#include "calc_euro/cc_europa_neu.h"
#include "calc_euro/europa_product_values.h"

namespace calc_euro {

using calc_base::utilisation;

namespace {

using Reader = double (*)(const objectlist::TUniversalObject*);

// The product value for the fire duration: Cold without fire, nullptr for a duration without
// values of its own.
Reader by_fire(int32_t Feuer, Reader Cold, Reader R30, Reader R60, Reader R90, Reader R120) {
  switch (Feuer) {
    case 0:
      return Cold;
    case 30:
      return R30;
    case 60:
      return R60;
    case 90:
      return R90;
    case 120:
      return R120;
    default:
      return nullptr;
  }
}

}  // namespace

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
  if (const Reader reader =
          by_fire(Belastung().GetFeuer(), anchormodel::GetDuebelVRks, GetDuebelVRksR30,
                  GetDuebelVRksR60, GetDuebelVRksR90, GetDuebelVRksR120))
    result.SetVrks_erg(reader(Duebel()));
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
    if (const Reader reader =
            by_fire(Belastung().GetFeuer(), anchormodel::GetDuebelM0Rks,
                    anchormodel::GetDuebelM0RksR30, anchormodel::GetDuebelM0RksR60,
                    anchormodel::GetDuebelM0RksR90, anchormodel::GetDuebelM0RksR120))
      result.SetMrks_erg(rest * reader(Duebel()));
  }
  const double lever_arm = anchormodel::ShearLeverArm(e, Geometrie().GetKlemmung(), Duebel());
  // N·m over mm gives kN.
  const double vrksh = result.GetMrks_erg() * Geometrie().GetAlpham() / lever_arm;
  result.SetVrksh(vrksh);
  const double u = cad::is_zero(vrksh) ? 0.0 : utilisation(vsdh, vrksh, gamma);
  result.SetMaxAuslastung_StahlversagenQH(u);
  raise_max_auslastung(u);
}

}  // namespace calc_euro
