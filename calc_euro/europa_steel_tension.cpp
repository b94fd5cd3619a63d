// Steel failure under tension of the most loaded anchor.
// Worked by hand: docs/checks.md §3.1.

#include "anchormodel/product_record.h"
#include "calc_euro/cc_europa_neu.h"

namespace calc_euro {

using calc_base::guarded_utilisation;

void TCCEuropa_Neu::NachweisStahlversagen() {
  anchormodel::TErgebnis& result = Ergebnis();
  const double nsdh = store_nsdh();
  // A fire duration without values of its own keeps the resistance the result held.
  switch (Belastung().GetFeuer()) {
    case 0:
      result.SetNrks_erg(anchormodel::GetDuebelNRks(Duebel()));
      break;
    case 30:
      result.SetNrks_erg(anchormodel::GetDuebelNRksR30(Duebel()));
      break;
    case 60:
      result.SetNrks_erg(anchormodel::GetDuebelNRksR60(Duebel()));
      break;
    case 90:
      result.SetNrks_erg(anchormodel::GetDuebelNRksR90(Duebel()));
      break;
    case 120:
      result.SetNrks_erg(anchormodel::GetDuebelNRksR120(Duebel()));
      break;
    default:
      break;
  }
  // Only the resistance is guarded: a partial factor of 0 is a fault of the record.
  result.SetMaxAuslastung_Stahlversagen(
      guarded_utilisation(nsdh, result.GetNrks_erg(), partial_factor(EuropaFactor::SteelTension)));
  raise_max_auslastung(result.GetMaxAuslastung_Stahlversagen());
}

}  // namespace calc_euro
