// Interaction of tension and shear: the governing tension and shear utilisations combined into
// one value that can raise MaxAuslastung.
// Worked by hand: docs/checks.md §5.

#include <algorithm>

#include "anchormodel/interaction.h"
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
  // Exact comparison with the stored maxima: on a tie with a concrete mode, steel governs.
  const bool steel_governs = steel_n == betan && (steel_v == betav || steel_vh == betav);
  const double interaktion = anchormodel::InteractionUtilisation(betan, betav, steel_governs);
  result.SetInteraktion(interaktion);
  raise_max_auslastung(interaktion);
}

}  // namespace calc_euro
