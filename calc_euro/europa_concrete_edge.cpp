// Concrete edge failure toward each declared member edge, by the shear share acting toward it:
// the European method's values of the shared check. The resistances are in newtons.
// Worked by hand: docs/checks.md §4.4; departures §8 items 4 and 17.

#include <cstdint>

#include "anchormodel/product_record.h"
#include "calc_base/concrete_edge_check.h"
#include "calc_euro/cc_europa_neu.h"
#include "calc_euro/europa_product_values.h"

namespace calc_euro {

using calc_base::concrete_edge_load_case;
using calc_base::ConcreteEdgeInputs;

void TCCEuropa_Neu::NachweisBetonkantenbruchQ() {
  Ergebnis().SetMaxAuslastung_BetonkantenbruchQ(0);
  const double u =
      governing_load_case([this](uint8_t LF) { return BetonkantenbruchQLastfall(LF); });
  Ergebnis().SetMaxAuslastung_BetonkantenbruchQ(u);
  raise_max_auslastung(u);
}

double TCCEuropa_Neu::BetonkantenbruchQLastfall(uint8_t LF) {
  const int32_t feuer = Belastung().GetFeuer();
  ConcreteEdgeInputs inputs{};
  inputs.K1 = Material().GetGerissen() || feuer > 0 ? 1.7 : 2.4;
  inputs.Hef = anchormodel::GetDuebelHef(Duebel());
  inputs.D = anchormodel::GetDuebelDurchmesser(Duebel());
  inputs.AlphaLength = GetDuebelLf(Duebel());
  inputs.Diameter = GetDuebelDnom(Duebel());
  inputs.Spacing = MaxAchsabstand(GetDuebelScrN(Duebel()) / 3);
  inputs.PsihExponent = 0.5;
  inputs.ReferenceFactor = feuer > 0 && feuer <= 90 ? 0.25 : feuer == 120 ? 0.2 : 1.0;
  inputs.Gamma = partial_factor(EuropaFactor::ConcreteShear);
  return concrete_edge_load_case(*this, LF, inputs);
}

}  // namespace calc_euro
