#include "calc_tr029/tr029.h"

#include <cstdint>

#include "anchormodel/fire_class.h"
#include "anchormodel/product_record.h"
#include "calc_base/design_rules.h"
#include "calc_tr029/tr029_rules.h"
#include "language/text_ids.h"

namespace calc_tr029 {

void TTR029::Berechnung() {
  if (!Ergebnis().GetFehlertext().empty()) return;
  // TR 029 has no fire rules and its records no fire values: a set in fire is refused with the
  // fire class, never checked with the cold values as if it were not burning.
  const int32_t feuer = Belastung().GetFeuer();
  if (feuer != 0) {
    Ergebnis().SetFehlertext(anchormodel::FireClassText(feuer));
    Ergebnis().SetFehlernummer(text_id::kNotSuitableForFireClass);
    return;
  }
  Ergebnis().SetMaxAuslastung(0);
  forget_run_values();
  // The checks write the result view alone: the anchors stay as they are for the whole run.
  const HeldAnchors held(*this);
  run_check([this] { NachweisStahlversagen(); });
  run_check([this] { NachweisHerausziehen(); });
  run_check([this] { NachweisBetonausbruch(); });
  run_check([this] { NachweisSpalten(); });
  run_check([this] { NachweisStahlversagenQ(); });
  run_check([this] { NachweisStahlversagenQH(); });
  const double hef = Geometrie().hef(Duebel());
  run_check([this, hef] { NachweisBetonausbruchQ(hef); });
  run_check([this, hef] { NachweisBetonausbruchQDuebel(hef); });
  run_check([this] { BestimmePryoutEinzelduebel(); });
  run_check([this] { NachweisBetonkantenbruchQ(); });
  run_check([this] { NachweisInteraktion(); });
}

double TTR029::highest_tension() const {
  return calc_base::highest_over_load_cases(kLoadCaseCount,
                                            [this](uint8_t LF) { return MaxDuebelKraft(LF); });
}

double TTR029::highest_shear() const {
  return calc_base::highest_over_load_cases(kLoadCaseCount,
                                            [this](uint8_t LF) { return MaxDuebelQuerkraft(LF); });
}

void TTR029::BestimmePryoutEinzelduebel() {
  anchormodel::TErgebnis& result = Ergebnis();
  result.SetNachweisPryoutEinzelduebel(greater_beyond_tolerance(
      result.GetMaxAuslastung_BetonausbruchQDuebel(), result.GetMaxAuslastung_BetonausbruchQ()));
}

}  // namespace calc_tr029
