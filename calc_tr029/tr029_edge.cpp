// Concrete edge failure toward each member edge that exists, by the shear acting toward it: the
// TR 029 values of the shared check. The resistances of this check are in newtons.
// Worked by hand: docs/checks.md §4.4; departure §8 item 20.

#include <cstdint>

#include "anchormodel/product_record.h"
#include "calc_base/concrete_edge_check.h"
#include "calc_tr029/tr029.h"
#include "calc_tr029/tr029_rules.h"

namespace calc_tr029 {

void TTR029::NachweisBetonkantenbruchQ() {
  Ergebnis().SetMaxAuslastung_BetonkantenbruchQ(0);
  const double u = governing_load_case([this](uint8_t LF) { return BetonkantenbruchLastfall(LF); });
  Ergebnis().SetMaxAuslastung_BetonkantenbruchQ(u);
  raise_max_auslastung(u);
}

double TTR029::BetonkantenbruchLastfall(uint8_t LF) {
  const double hef = Geometrie().hef(Duebel());
  const double d = anchormodel::GetDuebelDurchmesser(Duebel());
  calc_base::ConcreteEdgeInputs inputs{};
  inputs.K1 = Material().GetGerissen() ? 1.7 : 2.4;
  inputs.Hef = hef;
  inputs.D = d;
  inputs.AlphaLength = hef;
  inputs.Diameter = d;
  inputs.Spacing = MaxAchsabstand(3 * hef) / 3;
  inputs.PsihExponent = 1.0 / 3;
  inputs.ReferenceFactor = 1;
  inputs.Gamma = anchormodel::GetDuebelGammaMcKante(Duebel());
  return calc_base::concrete_edge_load_case(*this, LF, inputs);
}

}  // namespace calc_tr029
