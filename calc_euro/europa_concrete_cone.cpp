// Concrete cone failure of the tension anchors: by the cone formula with its fire rules and the
// reduced embedment depth of narrow members, or, for bonded products that say so, by the smaller
// of a pull-out cone on the product's pull-out value and a cone of fixed proportions.

#include <algorithm>
#include <cmath>

#include "anchormodel/bond_strength.h"
#include "anchormodel/product_record.h"
#include "calc_euro/cc_europa_neu.h"
#include "calc_euro/europa_product_values.h"

namespace calc_euro {

using calc_base::cone_reference_resistance;
using calc_base::CriticalDistances;
using calc_base::guarded_utilisation;
using calc_base::psi_ec;
using calc_base::psi_re;
using calc_base::psi_s;
using calc_base::reference_area;

namespace {

// Resistances of the concrete checks below this count as missing.
constexpr double kConcreteTolerance = 1e-6;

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

}  // namespace

void TCCEuropa_Neu::NachweisBetonausbruch() {
  const bool bond = IsDuebelVerbundversagen(Duebel());
  const double u = governing_load_case([this, bond](uint8_t LF) {
    return bond ? BetonausbruchVerbundLastfall(LF) : BetonausbruchLastfall(LF);
  });
  Ergebnis().SetMaxAuslastung_Betonausbruch(u);
  raise_max_auslastung(u);
}

double TCCEuropa_Neu::BetonausbruchLastfall(uint8_t LF) {
  anchormodel::TErgebnis& result = Ergebnis();
  const double nsdg = SummeZugkraefte(LF);
  result.SetNsdg(nsdg);
  const cad::TPoint2D e = tension_eccentricity(LF);
  const double ccr_n = GetDuebelCcrN(Duebel());
  int32_t cmax = 0;
  const int32_t near_edges = AnzahlNaheRaenderZ(LF, cmax, ccr_n);

  const int32_t feuer = Belastung().GetFeuer();
  const double hef = anchormodel::GetDuebelHef(Duebel());
  const double fck = Material().GetFck_cube();
  const double k1 = Material().GetGerissen() || feuer > 0 ? 7.2 : 10.1;
  ConeValues cone{};
  CriticalDistances distances{hef, GetDuebelScrN(Duebel()), ccr_n};
  if (near_edges < 3 || feuer > 0) {
    cone.Nrkc0 = cone_reference_resistance(k1, fck, hef);
    if (const FireReader reader = fire_cone_reader(feuer)) {
      const double product_value = reader(Duebel());
      const double depth_factor = std::min(hef / 200, 1.0);
      if (product_value != 0) {
        cone.Nrkc0 = product_value;
      } else if (feuer == 120) {
        // For 120 minutes the factor is 0.8 times the depth factor, not both in turn.
        cone.Nrkc0 *= 0.8 * depth_factor;
      } else {
        cone.Nrkc0 *= depth_factor;
      }
      distances.Scr = 4 * hef;
      distances.Ccr = 2 * hef;
    }
  } else {
    distances = narrow_member_distances(cmax, hef);
    cone.Nrkc0 = cone_reference_resistance(k1, fck, distances.Hef);
  }
  cone.Acn0 = reference_area(distances.Scr);
  cone.Acn = BerechneAcn(LF, distances.Scr);
  cone.Psisn = psi_s(smallest_edge_distance_z(LF), distances.Ccr);
  cone.Psiecn = psi_ec(e.x, e.y, distances.Scr);
  cone.Psiren = psi_re(Material().GetDicht(), hef);
  cone.Nrkc = characteristic(cone);
  store(result, cone);
  kept_cone_distances_ = distances;
  return guarded_utilisation(nsdg, cone.Nrkc, partial_factor(EuropaFactor::ConcreteCone),
                             kConcreteTolerance);
}

double TCCEuropa_Neu::BetonausbruchVerbundLastfall(uint8_t LF) {
  anchormodel::TErgebnis& result = Ergebnis();
  const double nsdg = SummeZugkraefte(LF);
  result.SetNsdg(nsdg);
  const cad::TPoint2D e = tension_eccentricity(LF);
  const double ccr_n = GetDuebelCcrN(Duebel());
  int32_t cmax = 0;
  const int32_t near_edges = AnzahlNaheRaenderZ(LF, cmax, ccr_n);

  const double hef = anchormodel::GetDuebelHef(Duebel());
  const bool dicht = Material().GetDicht();
  const double nrkp =
      Material().GetPsiBeton() *
      anchormodel::BestimmeNRkp(Belastung(), Material(), Duebel(), nullptr, Geometrie());
  // The narrow member reduces the pull-out cone in fire too.
  CriticalDistances distances{hef, GetDuebelScrN(Duebel()), ccr_n};
  double n0p = nrkp;
  if (near_edges >= 3) {
    distances = narrow_member_distances(cmax, hef);
    n0p = nrkp * distances.Hef / hef;
  }
  const double cmin = smallest_edge_distance_z(LF);

  ConeValues pull_out{};
  pull_out.Nrkc0 = n0p;
  pull_out.Acn0 = reference_area(distances.Scr);
  pull_out.Acn = BerechneAcn(LF, distances.Scr);
  pull_out.Psisn = psi_s(cmin, distances.Ccr);
  pull_out.Psiecn = psi_ec(e.x, e.y, distances.Scr);
  pull_out.Psiren = psi_re(dicht, distances.Hef);
  pull_out.Nrkc = characteristic(pull_out);

  // A cone of fixed proportions (s_cr = 3 hef, c_cr = 1.5 hef), the same in cracked concrete.
  ConeValues concrete{};
  concrete.Nrkc0 = 0.011625 * std::pow(hef, 1.5) * std::sqrt(Material().GetFck_cube());
  concrete.Acn0 = reference_area(3 * hef);
  concrete.Acn = BerechneAcn(LF, 3 * hef);
  concrete.Psisn = psi_s(cmin, 1.5 * hef);
  concrete.Psiecn = psi_ec(e.x, e.y, 3 * hef);
  concrete.Psiren = psi_re(dicht, hef);
  concrete.Nrkc = characteristic(concrete);

  // The smaller resistance governs; on equality the concrete cone. Without an anchor in tension
  // both are 0: the cone kept is then only what pry-out scales, over the group and over each
  // sheared anchor, so the cone that is the weaker there governs (the smaller reference value
  // when no anchor is sheared either). The reference values alone are no measure: a pull-out
  // cone of short distances can be the stronger over an area with the smaller reference value.
  const CriticalDistances concrete_distances{hef, 3 * hef, 1.5 * hef};
  bool concrete_governs = pull_out.Nrkc >= concrete.Nrkc;
  if (pull_out.Nrkc == 0 && concrete.Nrkc == 0) {
    const double pull_out_demand = pryout_demand(LF, pull_out.Nrkc0, pull_out.Psiren, distances);
    const double concrete_demand =
        pryout_demand(LF, concrete.Nrkc0, concrete.Psiren, concrete_distances);
    concrete_governs = pull_out_demand == 0 && concrete_demand == 0
                           ? pull_out.Nrkc0 >= concrete.Nrkc0
                           : concrete_demand >= pull_out_demand;
  }
  const ConeValues& governing = concrete_governs ? concrete : pull_out;
  store(result, governing);
  kept_cone_distances_ = concrete_governs ? concrete_distances : distances;
  return guarded_utilisation(nsdg, governing.Nrkc, partial_factor(EuropaFactor::ConcreteCone),
                             kConcreteTolerance);
}

}  // namespace calc_euro
