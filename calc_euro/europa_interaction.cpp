// Interaction of tension and shear: the governing tension and shear utilisations combined into
// one value that can raise MaxAuslastung.

#include <algorithm>
#include <cmath>

#include "calc_euro/cc_europa_neu.h"

namespace calc_euro {

void TCCEuropa_Neu::NachweisInteraktion() {
  anchormodel::TErgebnis& result = Ergebnis();
  const double steel_n = result.GetMaxAuslastung_Stahlversagen();
  const double steel_v = result.GetMaxAuslastung_StahlversagenQ();
  const double steel_vh = result.GetMaxAuslastung_StahlversagenQH();
  const double betan =
      std::max({steel_n, result.GetMaxAuslastung_Herausziehen(),
                result.GetMaxAuslastung_Betonausbruch(), result.GetMaxAuslastung_Spalten()});
  const double betav = std::max({steel_v, steel_vh, result.GetMaxAuslastung_BetonausbruchQ(),
                                 result.GetMaxAuslastung_BetonausbruchQDuebel(),
                                 result.GetMaxAuslastung_BetonkantenbruchQ()});
  result.SetBetan(betan);
  result.SetBetav(betav);
  double interaktion;
  if (betan <= 0 || betav <= 0) {
    interaktion = std::max(betan, betav);
  } else {
    const double bn = betan / 100;
    const double bv = betav / 100;
    // Exact comparison with the stored maxima: on a tie with a concrete mode, steel governs.
    if (steel_n == betan && (steel_v == betav || steel_vh == betav)) {
      interaktion = (bn * bn + bv * bv) * 100;
    } else {
      interaktion = std::min((std::pow(bn, 1.5) + std::pow(bv, 1.5)) * 100, (bn + bv) * 100 / 1.2);
    }
  }
  result.SetInteraktion(interaktion);
  raise_max_auslastung(interaktion);
}

}  // namespace calc_euro
