#include "calc_base/concrete_edge_check.h"

#include <algorithm>
#include <cmath>

#include "anchormodel/datenformat.h"
#include "calc_base/checked_rounding.h"
#include "calc_base/design_rules.h"

namespace calc_base {

namespace {

using anchormodel::TErgebnis;
using Setter = void (TErgebnis::*)(double);

// The result properties of one edge.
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

constexpr double kDegree = 0.017453292519943295;  // π / 180

// The effective distance c' of an edge at distance C, with P1 and P2 the distances of the two
// edges across it: a member narrow across the edge and thin limits the failure cone.
int32_t effective_edge_distance(int32_t C, double P1, double P2, double Dicke, double Spacing) {
  // 1.5 C in double: C may be the largest Integer (an edge no anchor is loaded toward).
  const double limit = 1.5 * C;
  if (P1 >= limit || P2 >= limit || Dicke >= limit) return C;
  return round_to_int32(std::max({std::max(P1, P2) / 1.5, Dicke / 1.5, Spacing}));
}

double psi_alpha_v(double AngleDegrees) {
  const double cos_a = std::cos(AngleDegrees * kDegree);
  const double sin_a = std::sin(AngleDegrees * kDegree) / 2.5;
  return std::max(std::sqrt(1 / (cos_a * cos_a + sin_a * sin_a)), 1.0);
}

}  // namespace

double concrete_edge_load_case(const TCustomCalc& Calc, uint8_t LF, const ConcreteEdgeInputs& In) {
  TErgebnis& result = Calc.Ergebnis();
  const anchormodel::TGeometrie& g = Calc.Geometrie();
  const int32_t c_left = Calc.RandabstandLinksQ(LF);
  const int32_t c_right = Calc.RandabstandRechtsQ(LF);
  const int32_t c_bottom = Calc.RandabstandUntenQ(LF);
  const int32_t c_top = Calc.RandabstandObenQ(LF);
  const int32_t c_min = std::min({c_left, c_right, c_bottom, c_top});
  for (const EdgeProperties& edge : kEdgeProperties) (result.*edge.Vsdg)(0);
  // c' 0: the report tells an edge this load case checked (c' > 0) from one it did not.
  for (int32_t edge = 1; edge <= 4; ++edge) result.SetCstrich(edge, 0);

  // A small group far from every edge cannot break an edge off.
  if (Calc.Duebellist().GetCount() <= 4 && c_min > 10 * In.Hef && c_min > 60 * In.D) return 0;
  if (std::fabs(Calc.ResultierendeQuerkraft(LF)) <= 1e-6 &&
      std::fabs(Calc.Belastung().GetMxd(LF)) <= 1e-6)
    return 0;

  const double fck = Calc.Material().GetFck_cube();
  const int32_t dicke = g.GetDicke();
  const bool flags[4] = {g.GetisRandLinks(), g.GetisRandRechts(), g.GetisRandUnten(),
                         g.GetisRandOben()};
  const int32_t distances[4] = {c_left, c_right, c_bottom, c_top};

  // What the reference resistances are formed from, for the report.
  result.SetK1Kantenbruch(In.K1);
  result.SetFaktorVrkc0(In.ReferenceFactor);
  result.SetDKantenbruch(In.Diameter);
  result.SetLfKantenbruch(In.AlphaLength);
  result.SetHefKantenbruch(In.Hef);

  double highest = 0;
  for (uint8_t code = 0; code < 4; ++code) {
    if (!flags[code]) continue;
    const EdgeProperties& edge = kEdgeProperties[code];
    const bool side_edge = code <= 1;
    // The edges across are measured from the anchors loaded toward this edge, whatever their
    // own shear: at a corner the other edge cuts the cone even when the shear runs along it.
    int32_t across[4] = {c_left, c_right, c_bottom, c_top};
    const uint8_t first_across = side_edge ? 2 : 0;
    for (uint8_t other = first_across; other < first_across + 2; ++other)
      across[other] = Calc.side_edge_distance_q(other, code, LF);
    const double p1 = side_edge ? across[2] : across[0];
    const double p2 = side_edge ? across[3] : across[1];
    const int32_t c_eff = effective_edge_distance(distances[code], p1, p2, dicke, In.Spacing);
    // c' may be near the largest Integer: its powers and products stay in double.
    const double c = c_eff;
    const double alpha = 0.1 * std::pow(In.AlphaLength / c, 0.5);
    const double beta = 0.1 * std::pow(In.Diameter / c, 0.2);
    result.SetCstrich(code + 1, c);
    result.SetAlphaKante(code + 1, alpha);
    result.SetBetaKante(code + 1, beta);

    double angle = 0, shear = 0;
    Calc.QuerkraftWinkel(LF, code, angle, shear);
    (result.*edge.Vsdg)(shear);

    const double vrkc0 = In.K1 * std::pow(In.Diameter, alpha) * std::pow(In.Hef, beta) *
                         std::sqrt(fck) * std::pow(c, 1.5) * In.ReferenceFactor;
    (result.*edge.Vrkc0)(vrkc0);
    // 4.5 c'² in 100 mm² units.
    const double acv0 = c * c * 0.045;
    const double acv =
        Calc.BerechneAcv(LF, code, across[3], across[2], across[1], across[0], c_eff);
    (result.*edge.Acv0)(acv0);
    (result.*edge.Acv)(acv);

    const double psisv = std::min(0.7 + 0.3 * std::min(p1, p2) / (1.5 * c), 1.0);
    const double psihv = std::max(std::pow(1.5 * c / dicke, In.PsihExponent), 1.0);
    const double psiav = psi_alpha_v(angle);
    const double psiecv = Calc.PsiEcV(LF, code, c);
    const double psirev = Calc.PsiReV();
    (result.*edge.Psisv)(psisv);
    (result.*edge.Psihv)(psihv);
    (result.*edge.Psiav)(psiav);
    (result.*edge.Psiecv)(psiecv);
    result.SetPsirev(psirev);

    const double vrkc = acv / acv0 * vrkc0 * psisv * psihv * psiav * psiecv * psirev;
    (result.*edge.Vrkc)(vrkc);
    highest = std::max(highest, utilisation_newton(shear, vrkc, In.Gamma));
  }
  return highest;
}

}  // namespace calc_base
