// Pry-out failure: the shear-loaded anchors as one group under the resultant shear, and each
// shear-loaded anchor with its own share of the concrete. Both form their cones for the
// shear-loaded anchors; a bond-type anchor's group and each of its sheared anchors keep the
// weaker of its two cones.
// Worked by hand: docs/checks.md §4.3; departures §8 items 3, 4, 6, 7, 11, 13 and 22.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "anchormodel/product_record.h"
#include "cad/geometry/tolerance.h"
#include "calc_euro/cc_europa_neu.h"
#include "calc_euro/europa_product_values.h"

namespace calc_euro {

using calc_base::guarded_utilisation;
using calc_base::psi_ec;
using calc_base::psi_s;
using calc_base::reference_area;

namespace {

// Pry-out resistances below this count as missing.
constexpr double kPryoutTolerance = 1e-6;

// Of the Cones, the one whose pry-out cone FormCone gives the smallest resistance, with that
// cone; the first on a tie.
template <typename Form>
auto weakest_cone(const std::vector<ConeReference>& Cones, Form FormCone) {
  size_t kept = 0;
  auto cone = FormCone(Cones[0]);
  for (size_t i = 1; i < Cones.size(); ++i) {
    const auto other = FormCone(Cones[i]);
    if (other.Nrkc < cone.Nrkc) {
      kept = i;
      cone = other;
    }
  }
  return std::pair{Cones[kept], cone};
}

}  // namespace

void TCCEuropa_Neu::NachweisBetonausbruchQ() {
  const double u = governing_load_case([this](uint8_t LF) { return BetonausbruchQLastfall(LF); });
  Ergebnis().SetMaxAuslastung_BetonausbruchQ(u);
  raise_max_auslastung(u);
}

double TCCEuropa_Neu::BetonausbruchQLastfall(uint8_t LF) {
  anchormodel::TErgebnis& result = Ergebnis();
  const double vsdg = ResultierendeQuerkraft(LF);
  result.SetVsdg_Pryout(vsdg);
  const auto [reference, cone] = weakest_cone(
      pryout_references(LF), [&](const ConeReference& r) { return pryout_cone(LF, r); });
  // The reference is the pry-out check's own (its load case's shear anchors decide the narrow
  // member), so it is stored beside the areas for the report, not read back from the cone check.
  result.SetNrkc0Pryout(reference.Nrkc0);
  result.SetPsirenPryout(reference.Psiren);
  result.SetAcn0Pryout(reference_area(reference.D.Scr));
  result.SetAcnPryout(cone.Acn);
  result.SetPsisnPryout(cone.Psisn);
  // No anchor lies in the line of action of code 4, so this is 1.
  const double psi_ec = PsiEcV(LF, 4, reference.D.Scr / 3);
  result.SetNrkcPryout(cone.Nrkc * psi_ec);
  result.SetVrkcp(anchormodel::GetDuebelKPryout(Duebel()) * result.GetNrkcPryout());
  return guarded_utilisation(vsdg, result.GetVrkcp(), partial_factor(EuropaFactor::ConcreteShear),
                             kPryoutTolerance);
}

TCCEuropa_Neu::PryoutCone TCCEuropa_Neu::pryout_cone(uint8_t LF,
                                                     const ConeReference& Reference) const {
  PryoutCone cone{};
  cone.Acn = BerechneAcnPryout(LF, Reference.D.Scr);
  cone.Psisn = psi_s(smallest_edge_distance_q(LF), Reference.D.Ccr);
  cone.Nrkc =
      cone.Acn / reference_area(Reference.D.Scr) * Reference.Nrkc0 * cone.Psisn * Reference.Psiren;
  return cone;
}

TCCEuropa_Neu::PryoutCone TCCEuropa_Neu::single_anchor_pryout_cone(
    int32_t Index, const ConeReference& Reference,
    const std::vector<anchormodel::TDuebelpoint2d>& Points) const {
  PryoutCone cone{};
  cone.Acn = single_anchor_area(Index, Reference.D.Scr, Points);
  cone.Psisn = psi_s(single_anchor_edge_distance(Index), Reference.D.Ccr);
  cone.Nrkc =
      Reference.Nrkc0 * cone.Acn / reference_area(Reference.D.Scr) * cone.Psisn * Reference.Psiren;
  return cone;
}

double TCCEuropa_Neu::pryout_demand(uint8_t LF, const ConeReference& Reference) const {
  double demand = 0;
  const double group = pryout_cone(LF, Reference).Nrkc;
  if (group > 0) demand = std::abs(ResultierendeQuerkraft(LF)) / group;
  const std::vector<anchormodel::TDuebelpoint2d> points = anchor_points();
  for (int32_t i = 0; i < anchor_count(); ++i) {
    const double vsd = anchor(i).GetQuerkraft(LF);
    if (!(vsd > 0)) continue;
    const double single = single_anchor_pryout_cone(i, Reference, points).Nrkc;
    if (single > 0) demand = std::max(demand, vsd / single);
  }
  return demand;
}

void TCCEuropa_Neu::NachweisBetonausbruchQDuebel() {
  const double u =
      governing_load_case([this](uint8_t LF) { return BetonausbruchQDuebelLastfall(LF); });
  Ergebnis().SetMaxAuslastung_BetonausbruchQDuebel(u);
  raise_max_auslastung(u);
}

double TCCEuropa_Neu::BetonausbruchQDuebelLastfall(uint8_t LF) {
  anchormodel::TErgebnis& result = Ergebnis();
  if (anchor_count() == 0) return result.GetMaxAuslastung_BetonausbruchQDuebel();
  const std::vector<ConeReference> references = pryout_references(LF);
  const double gamma = partial_factor(EuropaFactor::ConcreteShear);
  const double k = anchormodel::GetDuebelKPryout(Duebel());
  const std::vector<anchormodel::TDuebelpoint2d> points = anchor_points();
  double best = 0;
  for (int32_t i = 0; i < anchor_count(); ++i) {
    const double vsd = anchor(i).GetQuerkraft(LF);
    if (!(vsd > 0)) continue;
    const auto [reference, cone] = weakest_cone(references, [&](const ConeReference& r) {
      return single_anchor_pryout_cone(i, r, points);
    });
    const double v = k * cone.Nrkc;
    const double u = guarded_utilisation(vsd, v, gamma, kPryoutTolerance);
    if (u > best) {
      best = u;
      result.SetNrkc0PryoutDuebel(reference.Nrkc0);
      result.SetPsirenPryoutDuebel(reference.Psiren);
      result.SetAcn0PryoutDuebel(reference_area(reference.D.Scr));
      result.SetAcnPryoutDuebel(cone.Acn);
      result.SetVsdhPryoutDuebel(vsd);
      result.SetPsisnPryoutDuebel(cone.Psisn);
      result.SetNrkcPryoutDuebel(cone.Nrkc);
      result.SetVrkcpDuebel(v);
      result.SetMaxAuslastung_BetonausbruchQDuebel(u);
    }
  }
  return result.GetMaxAuslastung_BetonausbruchQDuebel();
}

}  // namespace calc_euro
