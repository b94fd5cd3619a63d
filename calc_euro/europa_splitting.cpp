// Splitting failure of the member under the tension anchors. Needed only near an edge or in a
// thin member; the resistance follows the cone formula, the product's pull-out value or its
// tabulated splitting sets.
// Worked by hand: docs/checks.md §3.5.

#include <algorithm>
#include <cmath>

#include "anchormodel/bond_strength.h"
#include "anchormodel/product_record.h"
#include "cad/geometry/tolerance.h"
#include "calc_euro/cc_europa_neu.h"
#include "calc_euro/europa_product_values.h"
#include "calc_euro/splitting_sets.h"

namespace calc_euro {

using calc_base::cone_reference_resistance;
using calc_base::guarded_utilisation;
using calc_base::psi_ec;
using calc_base::psi_re;
using calc_base::psi_s;
using calc_base::reference_area;

namespace {

constexpr double kConcreteTolerance = 1e-6;

// Member thickness factor (Dicke / 2 hef)^Exponent, at most 1.5.
double psi_h(int32_t Dicke, double Hef, double Exponent) {
  return std::min(std::pow(Dicke / (2 * Hef), Exponent), 1.5);
}

}  // namespace

void TCCEuropa_Neu::NachweisSpalten() {
  anchormodel::TErgebnis& result = Ergebnis();
  // Picked once: the tabulated evaluations change Option_MaxTragfaehigkeit.
  double scr = 0;
  double ccr = 0;
  BestimmeScrSpCcrSp(Belastung(), Material(), Duebel(), Geometrie(), scr, ccr);
  if (cad::is_zero(ccr) || cad::is_zero(scr)) {
    result.SetMaxAuslastung_Spalten(0);
    return;
  }
  const anchormodel::TGeometrie& geometry = Geometrie();
  const double near = 1.2 * ccr;
  const bool needed = near >= geometry.Getc1() || near >= geometry.Getc2() ||
                      near >= geometry.Getc3() || near >= geometry.Getc4() ||
                      geometry.GetDicke() <= 2 * anchormodel::GetDuebelHef(Duebel());
  if (!needed) {
    result.SetMaxAuslastung_Spalten(0);
    return;
  }
  // Crack-limiting reinforcement takes up splitting in cracked concrete; fire has no check.
  if ((Material().GetBewehrungRBO3vorh() && Material().GetGerissen()) ||
      Belastung().GetFeuer() > 0) {
    result.SetMaxAuslastung_Spalten(0);
    return;
  }

  double u = 0;
  if (IsDuebelVerbundversagen(Duebel())) {
    u = governing_load_case([&](uint8_t LF) { return SpaltenVerbundLastfall(LF, scr, ccr); });
  } else if (IsDuebelSpaltenNachBetonausbruch(Duebel())) {
    u = governing_load_case([&](uint8_t LF) { return SpaltenBetonausbruchLastfall(LF, scr, ccr); });
  } else if (HasDuebelSpaltenMax(Duebel())) {
    // Both sets, the smaller utilisation per load case; the maximum set's values stay stored.
    u = governing_load_case([&](uint8_t LF) {
      const double normal = SpaltenTabelleLastfall(LF, false, scr, ccr);
      const double maximum = SpaltenTabelleLastfall(LF, true, scr, ccr);
      return std::min(normal, maximum);
    });
  } else {
    u = governing_load_case(
        [&](uint8_t LF) { return SpaltenTabelleLastfall(LF, false, scr, ccr); });
  }
  result.SetMaxAuslastung_Spalten(u);
  raise_max_auslastung(u);
}

double TCCEuropa_Neu::SpaltenBetonausbruchLastfall(uint8_t LF, double Scr, double Ccr) {
  const double hef = anchormodel::GetDuebelHef(Duebel());
  const double k1 = Material().GetGerissen() ? 7.2 : 10.1;
  return splitting_load_case(LF, Scr, Ccr,
                             cone_reference_resistance(k1, Material().GetFck_cube(), hef),
                             psi_h(Geometrie().GetDicke(), hef, 2.0 / 3));
}

double TCCEuropa_Neu::SpaltenVerbundLastfall(uint8_t LF, double Scr, double Ccr) {
  // The pull-out value as the product gives it, without the concrete class's factor.
  return splitting_load_case(
      LF, Scr, Ccr,
      anchormodel::BestimmeNRkp(Belastung(), Material(), Duebel(), nullptr, Geometrie()), 1);
}

double TCCEuropa_Neu::SpaltenTabelleLastfall(uint8_t LF, bool Max, double Scr, double Ccr) {
  Belastung().SetOption_MaxTragfaehigkeit(Max);
  const double n0 = BestimmeN0Rksp(Belastung(), Material(), Duebel(), Geometrie());
  // The tabulated model keeps its exponent as this decimal.
  return splitting_load_case(
      LF, Scr, Ccr, n0,
      psi_h(Geometrie().GetDicke(), anchormodel::GetDuebelHef(Duebel()), 0.666666666));
}

double TCCEuropa_Neu::splitting_load_case(uint8_t LF, double Scr, double Ccr, double Nrkc0sp,
                                          double Psihsp) {
  anchormodel::TErgebnis& result = Ergebnis();
  const double nsdg = SummeZugkraefte(LF);
  result.SetNsdg(nsdg);
  result.SetNrkc0sp(Nrkc0sp);
  const double acn0 = reference_area(Scr);
  const double acn = BerechneAcn(LF, Scr);
  const double psis = psi_s(smallest_edge_distance_z(LF), Ccr);
  const double psire = psi_re(Material().GetDicht(), anchormodel::GetDuebelHef(Duebel()));
  const cad::TPoint2D e = tension_eccentricity(LF);
  const double psiec = psi_ec(e.x, e.y, Scr);
  const double nrksp = Nrkc0sp * acn / acn0 * psis * psire * psiec * Psihsp;
  result.SetAcn0sp(acn0);
  result.SetAcnsp(acn);
  result.SetPsisnsp(psis);
  result.SetPsirensp(psire);
  result.SetPsiecnsp(psiec);
  result.SetPsihsp(Psihsp);
  result.SetNrksp(nrksp);
  return guarded_utilisation(nsdg, nrksp, partial_factor(EuropaFactor::Splitting),
                             kConcreteTolerance);
}

}  // namespace calc_euro
