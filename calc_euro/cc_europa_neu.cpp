#include "calc_euro/cc_europa_neu.h"

#include <cmath>

#include "anchormodel/ap_utils.h"
#include "anchormodel/product_record.h"
#include "calc_euro/europa_product_values.h"
#include "objectlist/core/universal_object.h"

namespace calc_euro {

using calc_base::CriticalDistances;
using calc_base::partial_factor_in_fire;
using calc_base::reduced_critical_distances;

using anchormodel::TAPUtils;

void TCCEuropa_Neu::Berechnung() {
  if (!Ergebnis().GetFehlertext().empty()) return;
  Ergebnis().SetMaxAuslastung(0);
  // The checks write the result and load views alone: the anchors and the geometry stay as they
  // are for the whole run, so they are read once instead of per load case, check and edge.
  const HeldAnchors held(*this);
  run_check([this] { NachweisStahlversagen(); });
  run_check([this] { NachweisHerausziehen(); });
  run_check([this] { NachweisBetonausbruch(); });
  run_check([this] { NachweisSpalten(); });
  run_check([this] { NachweisStahlversagenQ(); });
  run_check([this] { NachweisStahlversagenQH(); });
  run_check([this] { NachweisBetonausbruchQ(); });
  run_check([this] { NachweisBetonausbruchQDuebel(); });
  run_check([this] { NachweisBetonkantenbruchQ(); });
  run_check([this] { NachweisInteraktion(); });
}

int32_t TCCEuropa_Neu::AnzahlLastfaelle() const {
  return Belastung().GetBemessungswerte() ? 1 : 3;
}

double TCCEuropa_Neu::partial_factor(EuropaFactor Factor) const {
  using Reader = double (*)(const objectlist::TUniversalObject*);
  // In the order of EuropaFactor.
  static constexpr Reader kReaders[] = {
      anchormodel::GetDuebelGammaMs,      anchormodel::GetDuebelGammaMp,
      anchormodel::GetDuebelGammaMc,      anchormodel::GetDuebelGammaMsp,
      anchormodel::GetDuebelGammaMsV,     anchormodel::GetDuebelGammaMsVHebelarm,
      anchormodel::GetDuebelGammaMcKante,
  };
  const double gamma = kReaders[static_cast<int>(Factor)](Duebel());
  if (Factor == EuropaFactor::Splitting) return gamma;
  return partial_factor_in_fire(gamma, Belastung().GetFeuer());
}

CriticalDistances TCCEuropa_Neu::narrow_member_distances(double Cmax, double Hef) const {
  const double scr_n = GetDuebelScrN(Duebel());
  return reduced_critical_distances(Cmax, MaxAchsabstand(scr_n), Hef, scr_n,
                                    GetDuebelCcrN(Duebel()));
}

double TCCEuropa_Neu::store_nsdh() {
  const double nsdh = highest_over_load_cases([this](uint8_t LF) { return MaxDuebelKraft(LF); });
  Ergebnis().SetNsdh(nsdh);
  return nsdh;
}

}  // namespace calc_euro
