// Interaction of tension and shear: the last check, over the utilisations the others wrote.
// Worked by hand: docs/checks.md §5.

#include <algorithm>

#include "calc_tr029/tr029.h"
#include "calc_tr029/tr029_rules.h"

namespace calc_tr029 {

void TTR029::NachweisInteraktion() {
  anchormodel::TErgebnis& result = Ergebnis();
  result.SetBetan(
      std::max({result.GetMaxAuslastung_Stahlversagen(), result.GetMaxAuslastung_Herausziehen(),
                result.GetMaxAuslastung_Betonausbruch(), result.GetMaxAuslastung_Spalten()}));
  result.SetBetav(std::max(
      {result.GetMaxAuslastung_StahlversagenQ(), result.GetMaxAuslastung_StahlversagenQH(),
       result.GetMaxAuslastung_BetonausbruchQ(), result.GetMaxAuslastung_BetonausbruchQDuebel(),
       result.GetMaxAuslastung_BetonkantenbruchQ()}));
  const double betan = result.GetBetan();
  const double betav = result.GetBetav();
  // Exact equality: steel governs a side only when its own value is that side's maximum.
  const bool steel_governs_both = result.GetMaxAuslastung_Stahlversagen() == betan &&
                                  (result.GetMaxAuslastung_StahlversagenQ() == betav ||
                                   result.GetMaxAuslastung_StahlversagenQH() == betav);
  result.SetInteraktion(interaction(betan, betav, steel_governs_both));
  raise_max_auslastung(result.GetInteraktion());
}

}  // namespace calc_tr029
