// Concrete edge failure toward each declared member edge, by the shear share acting toward it.
// The resistances are in newtons.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "anchormodel/product_record.h"
#include "calc_euro/cc_europa_neu.h"
#include "calc_euro/checked_rounding.h"
#include "calc_euro/europa_product_values.h"

namespace calc_euro {

namespace {

using anchormodel::TErgebnis;
using Setter = void (TErgebnis::*)(double);

// The result properties of one edge; the digit of their names is the edge: 1 left, 2 right,
// 3 bottom, 4 top.
struct EdgeProperties {
  Setter Vsdg, Vrkc0, Acv0, Acv, Psisv, Psihv, Psiav, Psiecv, Vrkc;
};

// In the order of the edge codes 0 left, 1 right, 2 bottom, 3 top.
const EdgeProperties kEdgeProperties[4] = {
    {&TErgebnis::SetVsdg_Betonkantenbruch1, &TErgebnis::SetVrkc0_1, &TErgebnis::SetAcv01,
     &TErgebnis::SetAcv1, &TErgebnis::SetPsisv1, &TErgebnis::SetPsihv1, &TErgebnis::SetPsiav1,
     &TErgebnis::SetPsiecv1, &TErgebnis::SetVrkc1},
    {&TErgebnis::SetVsdg_Betonkantenbruch2, &TErgebnis::SetVrkc0_2, &TErgebnis::SetAcv02,
     &TErgebnis::SetAcv2, &TErgebnis::SetPsisv2, &TErgebnis::SetPsihv2, &TErgebnis::SetPsiav2,
     &TErgebnis::SetPsiecv2, &TErgebnis::SetVrkc2},
    {&TErgebnis::SetVsdg_Betonkantenbruch3, &TErgebnis::SetVrkc0_3, &TErgebnis::SetAcv03,
     &TErgebnis::SetAcv3, &TErgebnis::SetPsisv3, &TErgebnis::SetPsihv3, &TErgebnis::SetPsiav3,
     &TErgebnis::SetPsiecv3, &TErgebnis::SetVrkc3},
    {&TErgebnis::SetVsdg_Betonkantenbruch4, &TErgebnis::SetVrkc0_4, &TErgebnis::SetAcv04,
     &TErgebnis::SetAcv4, &TErgebnis::SetPsisv4, &TErgebnis::SetPsihv4, &TErgebnis::SetPsiav4,
     &TErgebnis::SetPsiecv4, &TErgebnis::SetVrkc4},
};

constexpr double kDegree = 0.017453292519943295;

}  // namespace

void TCCEuropa_Neu::NachweisBetonkantenbruchQ() {
  Ergebnis().SetMaxAuslastung_BetonkantenbruchQ(0);
  const double u =
      governing_load_case([this](uint8_t LF) { return BetonkantenbruchQLastfall(LF); });
  Ergebnis().SetMaxAuslastung_BetonkantenbruchQ(u);
  raise_max_auslastung(u);
}

double TCCEuropa_Neu::BetonkantenbruchQLastfall(uint8_t LF) {
  TErgebnis& result = Ergebnis();
  const anchormodel::TGeometrie& g = Geometrie();
  const int32_t c_left = RandabstandLinksQ(LF);
  const int32_t c_right = RandabstandRechtsQ(LF);
  const int32_t c_bottom = RandabstandUntenQ(LF);
  const int32_t c_top = RandabstandObenQ(LF);
  const int32_t c_min = std::min({c_left, c_right, c_bottom, c_top});
  for (const EdgeProperties& edge : kEdgeProperties) (result.*edge.Vsdg)(0);

  const int32_t feuer = Belastung().GetFeuer();
  const double gamma = partial_factor(EuropaFactor::ConcreteShear);
  const double k1 = Material().GetGerissen() || feuer > 0 ? 1.7 : 2.4;
  const double hef = anchormodel::GetDuebelHef(Duebel());
  const double d = anchormodel::GetDuebelDurchmesser(Duebel());
  // A small group far from every edge cannot break an edge off.
  if (anchor_count() <= 4 && c_min > 10 * hef && c_min > 60 * d) return 0;
  if (std::fabs(ResultierendeQuerkraft(LF)) <= 1e-6 && std::fabs(Belastung().GetMxd(LF)) <= 1e-6)
    return 0;

  const double lf = GetDuebelLf(Duebel());
  const double dnom = GetDuebelDnom(Duebel());
  const double fck = Material().GetFck_cube();
  const int32_t dicke = g.GetDicke();
  const double spacing = MaxAchsabstand(GetDuebelScrN(Duebel()) / 3);
  const bool flags[4] = {g.GetisRandLinks(), g.GetisRandRechts(), g.GetisRandUnten(),
                         g.GetisRandOben()};
  const int32_t distances[4] = {c_left, c_right, c_bottom, c_top};

  double highest = 0;
  for (uint8_t code = 0; code < 4; ++code) {
    if (!flags[code]) continue;
    const EdgeProperties& edge = kEdgeProperties[code];
    const int32_t c = distances[code];
    const bool side_edge = code <= 1;
    const double p1 = side_edge ? c_bottom : c_left;
    const double p2 = side_edge ? c_top : c_right;
    // A member narrow across the edge and thin limits the failure cone: the effective distance.
    int32_t c_eff = c;
    if (p1 < 1.5 * c && p2 < 1.5 * c && dicke < 1.5 * c)
      c_eff = round_to_int32(std::max({std::max(p1, p2) / 1.5, dicke / 1.5, spacing}));
    const double alpha = 0.1 * std::pow(lf / c_eff, 0.5);
    const double beta = 0.1 * std::pow(dnom / c_eff, 0.2);

    double angle = 0, shear = 0;
    QuerkraftWinkel(LF, code, angle, shear);
    (result.*edge.Vsdg)(shear);

    double vrkc0 = k1 * std::pow(dnom, alpha) * std::pow(hef, beta) * std::sqrt(fck) *
                   std::pow(static_cast<double>(c_eff), 1.5);
    if (feuer > 0 && feuer <= 90) vrkc0 *= 0.25;
    if (feuer == 120) vrkc0 *= 0.2;
    (result.*edge.Vrkc0)(vrkc0);

    // c' * c' in 64 bits: an edge no anchor is loaded toward has c near the largest Integer.
    const double acv0 = static_cast<double>(int64_t{c_eff} * c_eff) * 0.045;
    const double acv = BerechneAcv(LF, code, c_top, c_bottom, c_right, c_left, c_eff);
    (result.*edge.Acv0)(acv0);
    (result.*edge.Acv)(acv);

    const double psisv = std::min(0.7 + 0.3 * std::min(p1, p2) / (1.5 * c_eff), 1.0);
    const double psihv = std::max(std::pow(1.5 * c_eff / dicke, 0.5), 1.0);
    const double cos_a = std::cos(angle * kDegree);
    const double sin_a = std::sin(angle * kDegree) / 2.5;
    const double psiav = std::max(std::sqrt(1 / (cos_a * cos_a + sin_a * sin_a)), 1.0);
    const double psiecv = PsiEcV(LF, code, c_eff);
    const double psirev = PsiReV();
    (result.*edge.Psisv)(psisv);
    (result.*edge.Psihv)(psihv);
    (result.*edge.Psiav)(psiav);
    (result.*edge.Psiecv)(psiecv);
    result.SetPsirev(psirev);

    const double vrkc = acv / acv0 * vrkc0 * psisv * psihv * psiav * psiecv * psirev;
    (result.*edge.Vrkc)(vrkc);
    // Unguarded: without d_nom or gamma the division meets zero and fails the run.
    const double u = utilisation_newton(shear, vrkc, gamma);
    if (u >= highest) highest = u;
  }
  return highest;
}

}  // namespace calc_euro
