// Concrete cone failure of the tension anchors: by the cone formula with its fire rules and the
// reduced embedment depth of narrow members, or, for bonded products that say so, by the smaller
// of a pull-out cone on the product's pull-out value and a cone of fixed proportions.
// Worked by hand: docs/checks.md §3.4 and §7; departures §8 items 12, 16 and 18.

#include <algorithm>
#include <cmath>

#include "anchormodel/bond_strength.h"
#include "anchormodel/product_record.h"
#include "calc_euro/cc_europa_neu.h"
#include "calc_euro/europa_product_values.h"

namespace calc_euro {

using calc_base::cone_reference_resistance;
using calc_base::guarded_utilisation;
using calc_base::psi_ec;
using calc_base::psi_re;
using calc_base::psi_s;
using calc_base::reference_area;

namespace {

// Resistances of the concrete checks below this count as missing.
constexpr double kConcreteTolerance = 1e-6;

// k1 of the cone formula in cracked concrete; in fire whatever the concrete.
constexpr double kCrackedK1 = 7.2;

// What the cone evaluations store for one load case.
struct ConeValues {
  double Nrkc0;
  double Acn0;
  double Acn;
  double Psisn;
  double Psiren;
  double Psiecn;
  double Nrkc;
};

void store(anchormodel::TErgebnis& Result, const ConeValues& Values) {
  Result.SetNrkc0(Values.Nrkc0);
  Result.SetAcn0(Values.Acn0);
  Result.SetAcn(Values.Acn);
  Result.SetPsisn(Values.Psisn);
  Result.SetPsiren(Values.Psiren);
  Result.SetPsiecn(Values.Psiecn);
  Result.SetNrkc(Values.Nrkc);
}

double characteristic(const ConeValues& Values) {
  return Values.Nrkc0 * Values.Acn / Values.Acn0 * Values.Psisn * Values.Psiren * Values.Psiecn;
}

// The product's reference cone resistance for the fire duration; nullptr when it has none.
using FireReader = double (*)(const objectlist::TUniversalObject*);
FireReader fire_cone_reader(int32_t Feuer) {
  switch (Feuer) {
    case 30:
      return GetDuebelN0RkcR30;
    case 60:
      return GetDuebelN0RkcR60;
    case 90:
      return GetDuebelN0RkcR90;
    case 120:
      return GetDuebelN0RkcR120;
    default:
      return nullptr;
  }
}

// The reference value in a fire of Feuer minutes: the product's own value when it has one, else
// the cold value times min(hef / 200, 1), for 120 minutes 0.8 times that.
double fire_reference(FireReader Reader, const objectlist::TUniversalObject* Duebel, int32_t Feuer,
                      double Cold, double Hef) {
  const double product_value = Reader(Duebel);
  if (product_value != 0) return product_value;
  const double depth_factor = std::min(Hef / 200, 1.0);
  // For 120 minutes the factor is 0.8 times the depth factor, not both in turn.
  return Feuer == 120 ? Cold * 0.8 * depth_factor : Cold * depth_factor;
}

}  // namespace

ConeReference TCCEuropa_Neu::cone_reference(ConeKind Kind, int32_t NearEdges, int32_t Cmax,
                                            double PullOut) const {
  const int32_t feuer = Belastung().GetFeuer();
  const double hef = anchormodel::GetDuebelHef(Duebel());
  const double fck = Material().GetFck_cube();
  const bool dicht = Material().GetDicht();
  const bool narrow = NearEdges >= 3;
  ConeReference cone{
      0, psi_re(dicht, hef), {hef, GetDuebelScrN(Duebel()), GetDuebelCcrN(Duebel())}};
  // In fire the formula's cone and the fixed cone are one fire cone: the record's fire value,
  // else the formula's value with k1 = 7.2 reduced (the fixed cone's own reference reduced
  // would be 1.61 times that), over the fire distances and never narrowed.
  if (const FireReader reader = Kind == ConeKind::PullOut ? nullptr : fire_cone_reader(feuer)) {
    cone.Nrkc0 = fire_reference(reader, Duebel(), feuer,
                                cone_reference_resistance(kCrackedK1, fck, hef), hef);
    cone.D = {hef, 4 * hef, 2 * hef};
    return cone;
  }
  switch (Kind) {
    case ConeKind::Formula: {
      const double k1 = Material().GetGerissen() || feuer > 0 ? kCrackedK1 : 10.1;
      if (narrow && feuer <= 0) {
        cone.D = narrow_member_distances(Cmax, hef);
        cone.Nrkc0 = cone_reference_resistance(k1, fck, cone.D.Hef);
      } else {
        cone.Nrkc0 = cone_reference_resistance(k1, fck, hef);
      }
      break;
    }
    case ConeKind::PullOut:
      // The narrow member reduces the pull-out cone in fire too.
      cone.Nrkc0 = PullOut;
      if (narrow) {
        cone.D = narrow_member_distances(Cmax, hef);
        cone.Nrkc0 = PullOut * cone.D.Hef / hef;
        cone.Psiren = psi_re(dicht, cone.D.Hef);
      }
      break;
    case ConeKind::Fixed:
      // Proportions fixed at s_cr = 3 hef and c_cr = 1.5 hef, the same in cracked concrete.
      cone.Nrkc0 = 0.011625 * std::pow(hef, 1.5) * std::sqrt(fck);
      cone.D = {hef, 3 * hef, 1.5 * hef};
      break;
  }
  return cone;
}

double TCCEuropa_Neu::bond_pull_out_value() const {
  return Material().GetPsiBeton() *
         anchormodel::BestimmeNRkp(Belastung(), Material(), Duebel(), nullptr, Geometrie());
}

ConeReference TCCEuropa_Neu::pryout_reference(uint8_t LF, ConeKind Kind, double PullOut) const {
  int32_t cmax = 0;
  const int32_t near_edges = AnzahlNaheRaenderQ(LF, cmax, GetDuebelCcrN(Duebel()));
  return cone_reference(Kind, near_edges, cmax, PullOut);
}

std::vector<ConeReference> TCCEuropa_Neu::pryout_references(uint8_t LF) const {
  if (!IsDuebelVerbundversagen(Duebel())) return {pryout_reference(LF, ConeKind::Formula, 0)};
  return {pryout_reference(LF, ConeKind::Fixed, 0),
          pryout_reference(LF, ConeKind::PullOut, bond_pull_out_value())};
}

void TCCEuropa_Neu::NachweisBetonausbruch() {
  const bool bond = IsDuebelVerbundversagen(Duebel());
  const double u = governing_load_case([this, bond](uint8_t LF) {
    return bond ? BetonausbruchVerbundLastfall(LF) : BetonausbruchLastfall(LF);
  });
  Ergebnis().SetMaxAuslastung_Betonausbruch(u);
  raise_max_auslastung(u);
}

namespace {

// The values of a cone of reference Reference over the tension anchors of the load case.
ConeValues tension_cone(const ConeReference& Reference, double Acn, double Cmin,
                        const cad::TPoint2D& E) {
  ConeValues cone{};
  cone.Nrkc0 = Reference.Nrkc0;
  cone.Acn0 = reference_area(Reference.D.Scr);
  cone.Acn = Acn;
  cone.Psisn = psi_s(Cmin, Reference.D.Ccr);
  cone.Psiecn = psi_ec(E.x, E.y, Reference.D.Scr);
  cone.Psiren = Reference.Psiren;
  cone.Nrkc = characteristic(cone);
  return cone;
}

}  // namespace

double TCCEuropa_Neu::BetonausbruchLastfall(uint8_t LF) {
  anchormodel::TErgebnis& result = Ergebnis();
  const double nsdg = SummeZugkraefte(LF);
  result.SetNsdg(nsdg);
  const cad::TPoint2D e = tension_eccentricity(LF);
  int32_t cmax = 0;
  const int32_t near_edges = AnzahlNaheRaenderZ(LF, cmax, GetDuebelCcrN(Duebel()));
  const ConeReference reference = cone_reference(ConeKind::Formula, near_edges, cmax, 0);
  const ConeValues cone =
      tension_cone(reference, BerechneAcn(LF, reference.D.Scr), smallest_edge_distance_z(LF), e);
  store(result, cone);
  return guarded_utilisation(nsdg, cone.Nrkc, partial_factor(EuropaFactor::ConcreteCone),
                             kConcreteTolerance);
}

double TCCEuropa_Neu::BetonausbruchVerbundLastfall(uint8_t LF) {
  anchormodel::TErgebnis& result = Ergebnis();
  const double nsdg = SummeZugkraefte(LF);
  result.SetNsdg(nsdg);
  const cad::TPoint2D e = tension_eccentricity(LF);
  int32_t cmax = 0;
  const int32_t near_edges = AnzahlNaheRaenderZ(LF, cmax, GetDuebelCcrN(Duebel()));
  const double nrkp = bond_pull_out_value();
  const double cmin = smallest_edge_distance_z(LF);
  const ConeReference pull_out_reference =
      cone_reference(ConeKind::PullOut, near_edges, cmax, nrkp);
  const ConeValues pull_out =
      tension_cone(pull_out_reference, BerechneAcn(LF, pull_out_reference.D.Scr), cmin, e);
  const ConeReference concrete_reference = cone_reference(ConeKind::Fixed, near_edges, cmax, 0);
  const ConeValues concrete =
      tension_cone(concrete_reference, BerechneAcn(LF, concrete_reference.D.Scr), cmin, e);

  // The smaller resistance governs; on equality the concrete cone. Without an anchor in tension
  // both are 0: the values kept are then those of the cone that is the weaker for pry-out over
  // the group and the sheared anchors (the smaller reference value when no anchor is sheared
  // either). The reference values alone are no measure: a pull-out cone of short distances can
  // be the stronger over an area with the smaller reference value.
  bool concrete_governs = pull_out.Nrkc >= concrete.Nrkc;
  if (pull_out.Nrkc == 0 && concrete.Nrkc == 0) {
    const double pull_out_demand = pryout_demand(LF, pryout_reference(LF, ConeKind::PullOut, nrkp));
    const double concrete_demand = pryout_demand(LF, pryout_reference(LF, ConeKind::Fixed, 0));
    concrete_governs = pull_out_demand == 0 && concrete_demand == 0
                           ? pull_out.Nrkc0 >= concrete.Nrkc0
                           : concrete_demand >= pull_out_demand;
  }
  const ConeValues& governing = concrete_governs ? concrete : pull_out;
  store(result, governing);
  return guarded_utilisation(nsdg, governing.Nrkc, partial_factor(EuropaFactor::ConcreteCone),
                             kConcreteTolerance);
}

}  // namespace calc_euro
