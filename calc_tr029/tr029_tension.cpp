// The concrete checks under tension: combined pull-out and concrete failure, concrete cone and
// splitting, with the narrow-member rule and the factors they share.
// Worked by hand: docs/checks.md §3.3, §3.4 and §3.5.

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "anchormodel/ap_utils.h"
#include "anchormodel/bond_strength.h"
#include "anchormodel/math_parser.h"
#include "anchormodel/product_record.h"
#include "calc_tr029/tr029.h"
#include "calc_tr029/tr029_rules.h"

namespace calc_tr029 {

using calc_base::CriticalDistances;

namespace {

// The average of the spacings whose field applies to the layout; 0 when none does.
double mean_of_valid(int32_t A, anchormodel::TEingabetyp FieldA, int32_t B,
                     anchormodel::TEingabetyp FieldB, int32_t Typ) {
  // A field that does not apply adds neither to the sum nor to the count: 100 and 200 give 150,
  // but 100 with an invalid second field gives 100, not 50.
  double sum = 0;
  int count = 0;
  if (anchormodel::TAPUtils::IsEditValueValid(FieldA, Typ)) sum += A, ++count;
  if (anchormodel::TAPUtils::IsEditValueValid(FieldB, Typ)) sum += B, ++count;
  return count == 0 ? 0.0 : sum / count;
}

// Evaluates Formula with the evaluator's variables as they stand and answers the parse value.
double evaluate(anchormodel::TMathParser& Parser, const std::string& Formula) {
  Parser.SetParseString(Formula);
  Parser.Parse();
  return static_cast<double>(Parser.ParseValue);
}

// Variables reach the evaluator with 3 decimal places.
constexpr uint8_t kDecimals = 3;

}  // namespace

// Cracked concrete and a flooded bore hole together pick one of four product factors. Both the
// pull-out and the cone check divide by it; splitting has its own.
double TTR029::gamma_mp() const {
  const bool flooded = Geometrie().GetFloodedBoreHole();
  if (Material().GetGerissen()) {
    return flooded ? anchormodel::GetDuebelGammaMpTR029GerissenNass(Duebel())
                   : anchormodel::GetDuebelGammaMpTR029Gerissen(Duebel());
  }
  return flooded ? anchormodel::GetDuebelGammaMpTR029Nass(Duebel())
                 : anchormodel::GetDuebelGammaMpTR029(Duebel());
}

CriticalDistances TTR029::narrow_member(uint8_t LF, double Scr, double Hef,
                                        AnchorSelection Which) const {
  const RunKey key = selection_key(RunQuestion::NarrowMember, Which, LF, Scr, Hef);
  return FNarrowMember.get(key, [&]() -> CriticalDistances {
    // The critical edge distance is half the spacing, and it decides which edges count as near.
    // With Hef 100 and Scr 300 it is 150, and up to two near edges return 100, 300 and 150
    // unchanged. From the third near edge on, all three values are reduced together, so callers
    // must take Hef, Scr and Ccr from the same answer.
    const double ccr = Scr / 2;
    int32_t cmax = 0;
    const int32_t near = Which == AnchorSelection::Sheared ? AnzahlNaheRaenderQ(LF, cmax, ccr)
                                                           : AnzahlNaheRaenderZ(LF, cmax, ccr);
    if (near < 3) return {Hef, Scr, ccr};
    return calc_base::reduced_critical_distances(cmax, MaxAchsabstand(Scr), Hef, Scr, ccr);
  });
}

double TTR029::MittlererAchsabstand() const {
  const anchormodel::TGeometrie& geometry = Geometrie();
  const int32_t typ = geometry.GetTyp();
  const double b =
      mean_of_valid(geometry.Getb1(), anchormodel::tb1, geometry.Getb4(), anchormodel::tb4, typ);
  const double d =
      mean_of_valid(geometry.Getd1(), anchormodel::td1, geometry.Getd4(), anchormodel::td4, typ);
  // A zero means that no spacing applies in that direction, so it must not enter the average: 120
  // and 0 give 120, while 100 and 200 give 150. If both are zero the answer is 0, and
  // group_factors then leaves Psig equal to Psig0.
  if (b == 0 || d == 0) return std::max(b, d);
  return (b + d) / 2;
}

double TTR029::pullout_spacing(double Hef) const {
  const double d = anchormodel::GetDuebelDurchmesser(Duebel());
  // The characteristic spacing always follows the uncracked bond strength.
  const double tau_ucr =
      anchormodel::BestimmeTauRk(Belastung(), Geometrie(), false, nullptr, Duebel());
  // The cone spacing 3 * Hef is the upper limit. With d = 12 and a bond strength of 7.5 the first
  // term is 240: it governs at Hef 100, but at Hef 70 the limit of 210 does.
  return std::min(20 * d * std::sqrt(tau_ucr / 7.5), 3 * Hef);
}

TTR029::GroupFactors TTR029::group_factors(double Taurk, double HefReduced,
                                           double ScrReduced) const {
  const anchormodel::TMaterial& material = Material();
  const double d = anchormodel::GetDuebelDurchmesser(Duebel());
  const double k = material.GetGerissen() ? 2.3 : 3.2;
  // n counts every anchor of the layout, loaded or not.
  const double root_n = std::sqrt(static_cast<double>(anchor_count()));
  // Worked example: four anchors give root_n = 2. A bond ratio of 0.25 raised to 1.5 is 0.125, so
  // psig0 = 2 - 0.125 = 1.875. With s / ScrReduced = 0.25 the root is 0.5, and Psig = 1.875 - 0.5
  // * 0.875 = 1.4375.
  const double bond_ratio =
      material.GetPsiBeton() * Taurk * d / (k * std::sqrt(material.GetFck_cube() * HefReduced));
  // A bond ratio above 1 would push the factor of a group below 1; the limit keeps the group
  // effect from lowering the resistance.
  const double psig0 = std::max(1.0, root_n - (root_n - 1) * std::pow(bond_ratio, 1.5));
  const double s = MittlererAchsabstand();
  return {psig0, std::max(1.0, psig0 - std::sqrt(s / ScrReduced) * (psig0 - 1))};
}

void TTR029::NachweisHerausziehen() {
  const double u = governing_load_case([this](uint8_t LF) { return HerausziehenLastfall(LF); });
  // NachweisInteraktion reads this maximum back from the result, so this check has to run before
  // it.
  Ergebnis().SetMaxAuslastung_Herausziehen(u);
  raise_max_auslastung(u);
}

double TTR029::HerausziehenLastfall(uint8_t LF) {
  anchormodel::TErgebnis& result = Ergebnis();
  const anchormodel::TMaterial& material = Material();
  // The cone and splitting checks write the same Nsdg, so it holds the tension of whichever check
  // ran last.
  result.SetNsdg(SummeZugkraefte(LF));
  const cad::TPoint2D e = stored_tension_eccentricity(LF);
  const double hef = Geometrie().hef(Duebel());
  const double d = anchormodel::GetDuebelDurchmesser(Duebel());
  // From here on depth, spacing and edge distance are the reduced ones; mixing in the full hef
  // would break the ratio of actual to reference area.
  const CriticalDistances reduced = narrow_member(LF, pullout_spacing(hef), hef);
  const bool cracked = material.GetGerissen();
  // The bond strength follows the real crack state here, whereas pullout_spacing asks for the
  // uncracked one.
  result.SetTaurk(anchormodel::BestimmeTauRk(Belastung(), Geometrie(), cracked, nullptr, Duebel()));
  // With the bond strength in N/mm² and lengths in mm, 0.001 turns N into kN: d = 12, depth 100,
  // strength 10 and a concrete factor of 1 give about 37.7.
  result.SetNrkp0(material.GetPsiBeton() * std::numbers::pi * d * reduced.Hef * result.GetTaurk() *
                  0.001);
  result.SetApn0(calc_base::reference_area(reduced.Scr));
  result.SetApn(tension_area(LF, reduced.Scr));
  result.SetPsisnp(calc_base::psi_s(tension_edge_distance(LF), reduced.Ccr));
  const GroupFactors group = group_factors(result.GetTaurk(), reduced.Hef, reduced.Scr);
  result.SetPsignp0(group.Psig0);
  result.SetPsignp(group.Psig);
  result.SetPsiecnp(calc_base::psi_ec(e.x, e.y, reduced.Scr));
  result.SetPsirenp(calc_base::psi_re(material.GetDicht(), reduced.Hef));
  // The product reads its factors back from the result, so each of them must be stored before this
  // line.
  result.SetNrkp(result.GetNrkp0() * result.GetApn() / result.GetApn0() * result.GetPsisnp() *
                 result.GetPsignp() * result.GetPsiecnp() * result.GetPsirenp());
  return calc_base::guarded_utilisation(result.GetNsdg(), result.GetNrkp(), gamma_mp(),
                                        kConcreteZeroTolerance);
}

void TTR029::NachweisBetonausbruch() {
  const double u = governing_load_case([this](uint8_t LF) { return BetonausbruchLastfall(LF); });
  Ergebnis().SetMaxAuslastung_Betonausbruch(u);
  raise_max_auslastung(u);
}

double TTR029::BetonausbruchLastfall(uint8_t LF) {
  anchormodel::TErgebnis& result = Ergebnis();
  const anchormodel::TMaterial& material = Material();
  result.SetNsdg(SummeZugkraefte(LF));
  const cad::TPoint2D e = stored_tension_eccentricity(LF);
  const double hef = Geometrie().hef(Duebel());
  // Same course as the pull-out check, but the spacing comes from the depth alone and no group
  // factor enters. For hef = 100 the unreduced spacing is 300.
  const CriticalDistances reduced = narrow_member(LF, 3 * hef, hef);
  result.SetNrkc0(calc_base::cone_reference_resistance(cone_k1(material.GetGerissen()),
                                                       material.GetFck_cube(), reduced.Hef));
  result.SetAcn0(calc_base::reference_area(reduced.Scr));
  result.SetAcn(tension_area(LF, reduced.Scr));
  result.SetPsisn(calc_base::psi_s(tension_edge_distance(LF), reduced.Ccr));
  result.SetPsiren(calc_base::psi_re(material.GetDicht(), reduced.Hef));
  result.SetPsiecn(calc_base::psi_ec(e.x, e.y, reduced.Scr));
  result.SetNrkc(result.GetNrkc0() * result.GetAcn() / result.GetAcn0() * result.GetPsisn() *
                 result.GetPsiren() * result.GetPsiecn());
  return calc_base::guarded_utilisation(result.GetNsdg(), result.GetNrkc(), gamma_mp(),
                                        kConcreteZeroTolerance);
}

void TTR029::SpaltRandabstaende(double Cmin, double& CcrSp, double& ScrSp) const {
  const objectlist::TUniversalObject* record = Duebel();
  const double hef = Geometrie().hef(record);
  // One evaluator for all formulas: a variable set for one stays defined for the later ones.
  anchormodel::TMathParser parser;
  const std::string thin = anchormodel::GetDuebelCcrspFormelDuenn(record);
  const std::string thick = anchormodel::GetDuebelCcrspFormelDick(record);
  if (!thin.empty() || !thick.empty()) {
    parser.AddVariable("HEF", hef, kDecimals);
    parser.AddVariable("D", anchormodel::GetDuebelDurchmesser(record), kDecimals);
    // For hef = 100 and Cmin = 81 the power is 27 and t = 100 + 135 = 235. A member 200 thick
    // takes the thin formula, one of 250 the thick one; equality takes the thick one.
    const double t = hef + 5 * std::pow(Cmin, 0.75);
    CcrSp = evaluate(parser, t > Geometrie().GetDicke() ? thin : thick);
  } else {
    parser.AddVariable("HEF", hef, kDecimals);
    // Both limits are evaluated before H is defined, so their formulas can rely on HEF only.
    const double lower = evaluate(parser, anchormodel::GetDuebelCcrspMinFormel(record));
    const double upper = evaluate(parser, anchormodel::GetDuebelCcrspMaxFormel(record));
    parser.AddVariable("H", Geometrie().GetDicke(), kDecimals);
    const double value = evaluate(parser, anchormodel::GetDuebelCcrspFormel(record));
    // The upper limit is applied last and wins if the two limits cross. A value of 90 between
    // limits of 100 and 200 becomes 100.
    CcrSp = std::min(std::max(value, lower), upper);
  }
  // The spacing formula may refer to CCRSP, so the edge distance must be final before it is
  // evaluated.
  parser.AddVariable("CCRSP", CcrSp, kDecimals);
  ScrSp = evaluate(parser, anchormodel::GetDuebelScrspFormel(record));
}

double TTR029::MindestBauteildicke() const {
  anchormodel::TMathParser parser;
  parser.AddVariable("HEF", Geometrie().hef(Duebel()), kDecimals);
  // The name is spelled with the letter O, not a zero, and the product's formula has to match it.
  parser.AddVariable("DO", anchormodel::GetDuebelBohrlochdurchmesser(Duebel()), kDecimals);
  // Rounded up to a whole number, so 130.2 becomes 131. SpaltenLastfall divides by this value.
  return std::ceil(evaluate(parser, anchormodel::GetDuebelHminFormel(Duebel())));
}

void TTR029::NachweisSpalten() {
  const anchormodel::TGeometrie& geometry = Geometrie();
  const double cmin =
      std::min({geometry.Getc1(), geometry.Getc2(), geometry.Getc3(), geometry.Getc4()});
  double ccr_sp = 0;
  double scr_sp = 0;
  SpaltRandabstaende(cmin, ccr_sp, scr_sp);
  // Both comparisons are strict. With ccr_sp = 150 and a minimum thickness of 130, the smallest
  // edge distance must exceed 180 and the member must be thicker than 260.
  const bool wide_and_thick =
      cmin > 1.2 * ccr_sp && geometry.GetDicke() > 2 * MindestBauteildicke();
  // Reinforcement that limits the crack width takes up the splitting forces.
  const bool reinforced = Material().GetBewehrungRBO3vorh() && Material().GetGerissen();
  if (wide_and_thick || reinforced) {
    // The zero has to be written although nothing is checked, because the interaction takes this
    // value into its maximum. The detailed splitting values are not written on this path.
    Ergebnis().SetMaxAuslastung_Spalten(0);
    return;
  }
  const double u = governing_load_case(
      [this, ccr_sp, scr_sp](uint8_t LF) { return SpaltenLastfall(LF, ccr_sp, scr_sp); });
  Ergebnis().SetMaxAuslastung_Spalten(u);
  raise_max_auslastung(u);
}

// Splitting takes hef of the geometry without the narrow-member reduction.
double TTR029::SpaltenLastfall(uint8_t LF, double CcrSp, double ScrSp) {
  anchormodel::TErgebnis& result = Ergebnis();
  const anchormodel::TMaterial& material = Material();
  const double hef = Geometrie().hef(Duebel());
  result.SetNsdg(SummeZugkraefte(LF));
  result.SetNrkc0sp(calc_base::cone_reference_resistance(cone_k1(material.GetGerissen()),
                                                         material.GetFck_cube(), hef));
  result.SetAcn0sp(calc_base::reference_area(ScrSp));
  // Area, edge factor and eccentricity factor use the splitting distances from the product
  // formulas, not those of the cone, while the reference resistance keeps the cone formula.
  result.SetAcnsp(tension_area(LF, ScrSp));
  result.SetPsisnsp(calc_base::psi_s(tension_edge_distance(LF), CcrSp));
  result.SetPsirensp(calc_base::psi_re(material.GetDicht(), hef));
  const cad::TPoint2D e = stored_tension_eccentricity(LF);
  result.SetPsiecnsp(calc_base::psi_ec(e.x, e.y, ScrSp));
  // Raised to 1 first, then limited by the depth term: the result may end below 1.
  const double thickness =
      std::max(1.0, std::pow(Geometrie().GetDicke() / MindestBauteildicke(), 2.0 / 3.0));
  // For thickness 200, minimum 125 and hef 50, the first term is 1.6 to the power 2/3, about 1.37,
  // and the depth term 0.8 to the power 2/3, about 0.86. The smaller one, 0.86, is stored.
  result.SetPsihsp(std::min(thickness, std::pow(2 * hef / MindestBauteildicke(), 2.0 / 3.0)));
  result.SetNrksp(result.GetNrkc0sp() * result.GetAcnsp() / result.GetAcn0sp() *
                  result.GetPsisnsp() * result.GetPsirensp() * result.GetPsiecnsp() *
                  result.GetPsihsp());
  // Unlike gamma_mp, this factor depends on the flooded bore hole only, not on the crack state.
  const double gamma = Geometrie().GetFloodedBoreHole()
                           ? anchormodel::GetDuebelGammaMspTR029Nass(Duebel())
                           : anchormodel::GetDuebelGammaMspTR029(Duebel());
  return calc_base::guarded_utilisation(result.GetNsdg(), result.GetNrksp(), gamma,
                                        kConcreteZeroTolerance);
}

}  // namespace calc_tr029
