// Pry-out failure: k times the smaller of a combined pull-out and a concrete cone resistance of
// the shear-loaded anchors, once for them as a group under the resultant shear and once for each
// shear-loaded anchor with the concrete it has to itself (under torsion only).
// Worked by hand: docs/checks.md §4.3; departures §8 items 5, 13, 21 and 22.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "anchormodel/bond_strength.h"
#include "anchormodel/product_record.h"
#include "calc_base/design_rules.h"
#include "calc_tr029/tr029.h"
#include "calc_tr029/tr029_rules.h"

namespace calc_tr029 {

using calc_base::CriticalDistances;

namespace {

// Below these magnitudes a pry-out resistance or its partial factor counts as zero.
constexpr double kSingleAnchorZeroTolerance = 1e-12;
constexpr double kGammaZeroTolerance = 1e-12;
// A torsion share above this magnitude makes the single-anchor check run.
constexpr double kTorsionTolerance = 1e-8;

// Evaluates the load cases that take part in turn; one becomes the governing case when its
// utilisation exceeds the largest so far (from 0) beyond the value tolerance. The governing case
// is evaluated once more, so that the values it writes are the ones kept, and its utilisation
// answered; 0 when no case governs.
template <typename TakesPart, typename Evaluate>
double governing_pryout_case(TakesPart takes_part, Evaluate evaluate) {
  double best = 0;
  int32_t governing = -1;
  for (int32_t LF = 0; LF < kLoadCaseCount; ++LF) {
    if (!takes_part(static_cast<uint8_t>(LF))) continue;
    const double u = evaluate(static_cast<uint8_t>(LF));
    if (greater_beyond_tolerance(u, best)) {
      best = u;
      governing = LF;
    }
  }
  return governing < 0 ? 0.0 : evaluate(static_cast<uint8_t>(governing));
}

// |S| * 0.1 / (R / Gamma), or 0 when R or Gamma counts as zero.
double pryout_utilisation(double S, double R, double Gamma, double Tolerance) {
  if (std::fabs(Gamma) <= kGammaZeroTolerance) return 0.0;
  return calc_base::guarded_utilisation(S, R, Gamma, Tolerance);
}

}  // namespace

void TTR029::pryout_area(uint8_t LF, int32_t Anchor, const PryoutShared& Shared,
                         PryoutPart& Part) const {
  const CriticalDistances& reduced = Shared.Reduced;
  Part.A0 = calc_base::reference_area(reduced.Scr);
  if (Anchor < 0) {
    Part.A = shear_area(LF, reduced.Scr);
    Part.Psis = calc_base::psi_s(shear_edge_distance(LF), reduced.Ccr);
  } else {
    Part.A = own_area(Anchor, reduced.Scr);
    Part.Psis = calc_base::psi_s(own_edge_distance(Anchor), reduced.Ccr);
  }
}

TTR029::PryoutShared TTR029::pryout_pullout_shared(uint8_t LF, double Hef) {
  anchormodel::TErgebnis& result = Ergebnis();
  const anchormodel::TMaterial& material = Material();
  result.SetTaurk(anchormodel::BestimmeTauRk(Belastung(), Geometrie(), material.GetGerissen(),
                                             nullptr, Duebel()));
  // Pry-out is the resistance of the shear anchors: their edges make the member narrow, whether
  // or not any anchor pulls.
  PryoutShared shared{narrow_member(LF, pullout_spacing(Hef), Hef, AnchorSelection::Sheared), {}};
  PryoutPart& part = shared.Part;
  part.N0 = material.GetPsiBeton() * std::numbers::pi *
            anchormodel::GetDuebelDurchmesser(Duebel()) * shared.Reduced.Hef * result.GetTaurk() *
            0.001;
  part.Psig = group_factors(result.GetTaurk(), shared.Reduced.Hef, shared.Reduced.Scr).Psig;
  part.Psiec = 1;
  part.Psire = calc_base::psi_re(material.GetDicht(), shared.Reduced.Hef);
  return shared;
}

TTR029::PryoutPart TTR029::pryout_pullout_part(uint8_t LF, int32_t Anchor,
                                               const PryoutShared& Shared) const {
  PryoutPart part = Shared.Part;
  pryout_area(LF, Anchor, Shared, part);
  part.N = part.N0 * part.A / part.A0 * part.Psis * part.Psig * part.Psiec * part.Psire;
  return part;
}

TTR029::PryoutShared TTR029::pryout_cone_shared(uint8_t LF, double Hef) const {
  const anchormodel::TMaterial& material = Material();
  PryoutShared shared{narrow_member(LF, 3 * Hef, Hef, AnchorSelection::Sheared), {}};
  PryoutPart& part = shared.Part;
  part.N0 = calc_base::cone_reference_resistance(cone_k1(material.GetGerissen()),
                                                 material.GetFck_cube(), shared.Reduced.Hef);
  part.Psig = 1;
  part.Psiec = 1;
  part.Psire = calc_base::psi_re(material.GetDicht(), shared.Reduced.Hef);
  return shared;
}

TTR029::PryoutPart TTR029::pryout_cone_part(uint8_t LF, int32_t Anchor,
                                            const PryoutShared& Shared) const {
  PryoutPart part = Shared.Part;
  pryout_area(LF, Anchor, Shared, part);
  part.N = part.N0 * part.A / part.A0 * part.Psis * part.Psire * part.Psiec;
  return part;
}

double TTR029::PryoutHerausziehen(uint8_t LF, double Hef) {
  const PryoutPart part = pryout_pullout_part(LF, -1, pryout_pullout_shared(LF, Hef));
  anchormodel::TErgebnis& result = Ergebnis();
  result.SetNrkp0Pryout(part.N0);
  result.SetApn0Pryout(part.A0);
  result.SetApnPryout(part.A);
  result.SetPsignPryout(part.Psig);
  return part.N;
}

double TTR029::PryoutBetonausbruch(uint8_t LF, double Hef) {
  const PryoutPart part = pryout_cone_part(LF, -1, pryout_cone_shared(LF, Hef));
  anchormodel::TErgebnis& result = Ergebnis();
  result.SetNrkc0Pryout(part.N0);
  result.SetAcn0Pryout(part.A0);
  result.SetAcnPryout(part.A);
  result.SetPsisnPryout(part.Psis);
  result.SetPsirenPryout(part.Psire);
  result.SetPsiecnPryout(part.Psiec);
  return part.N;
}

double TTR029::PryoutLastfall(uint8_t LF, double Hef) {
  anchormodel::TErgebnis& result = Ergebnis();
  result.SetVsdg_Pryout(ResultierendeQuerkraft(LF));
  result.SetNrkpPryout(PryoutHerausziehen(LF, Hef));
  result.SetNrkcPryout(PryoutBetonausbruch(LF, Hef));
  result.Setk_cp(anchormodel::GetDuebelKPryout(Duebel()));
  result.Setgamma_Mcp(anchormodel::GetDuebelGammaMcKante(Duebel()));
  result.SetVrkcp(result.Getk_cp() * std::min(result.GetNrkpPryout(), result.GetNrkcPryout()));
  return pryout_utilisation(result.GetVsdg_Pryout(), result.GetVrkcp(), result.Getgamma_Mcp(),
                            kConcreteZeroTolerance);
}

void TTR029::NachweisBetonausbruchQ(double Hef) {
  const double u = governing_pryout_case(
      [](uint8_t) { return true; }, [this, Hef](uint8_t LF) { return PryoutLastfall(LF, Hef); });
  Ergebnis().SetMaxAuslastung_BetonausbruchQ(u);
  raise_max_auslastung(u);
}

TTR029::PryoutPart TTR029::PryoutDuebelHerausziehen(uint8_t LF, int32_t Anchor,
                                                    const PryoutShared& Shared, bool StoreN0) {
  const PryoutPart part = pryout_pullout_part(LF, Anchor, Shared);
  if (StoreN0) Ergebnis().SetNrkp0PryoutDuebel(part.N0);
  return part;
}

TTR029::PryoutPart TTR029::PryoutDuebelBetonausbruch(uint8_t LF, int32_t Anchor,
                                                     const PryoutShared& Shared, bool StoreN0) {
  const PryoutPart part = pryout_cone_part(LF, Anchor, Shared);
  if (StoreN0) Ergebnis().SetNrkc0PryoutDuebel(part.N0);
  return part;
}

double TTR029::PryoutDuebelLastfall(uint8_t LF, double Hef) {
  anchormodel::TErgebnis& result = Ergebnis();
  result.Setgamma_Mcp(anchormodel::GetDuebelGammaMcKante(Duebel()));
  result.Setk_cp(anchormodel::GetDuebelKPryout(Duebel()));
  // As stored, read once: nothing in the walk writes them.
  const double k_cp = result.Getk_cp();
  const double gamma_mcp = result.Getgamma_Mcp();
  // What does not depend on the anchor (the narrow-member rule walks every anchor, its values
  // are read from the views) is formed once per load case, at the first shear anchor.
  std::optional<PryoutShared> pullout_shared, cone_shared;
  double best = 0;
  // The largest so far is only stored once the walk is over: with loads rising along the list,
  // storing every new largest would write its twelve values for nearly every anchor.
  struct Largest {
    double Shear, V;
    PryoutPart Pullout, Cone;
  };
  std::optional<Largest> largest;
  for (int32_t i = 0; i < anchor_count(); ++i) {
    const double shear = anchor_querkraft(i, LF);
    if (shear == 0.0) continue;
    // The first shear anchor forms the shared values and stores the N0 they hold.
    const bool first = !pullout_shared;
    if (first) {
      pullout_shared = pryout_pullout_shared(LF, Hef);
      cone_shared = pryout_cone_shared(LF, Hef);
    }
    const PryoutPart pullout = PryoutDuebelHerausziehen(LF, i, *pullout_shared, first);
    const PryoutPart cone = PryoutDuebelBetonausbruch(LF, i, *cone_shared, first);
    const double v = k_cp * std::min(pullout.N, cone.N);
    const double u = pryout_utilisation(shear, v, gamma_mcp, kSingleAnchorZeroTolerance);
    if (!(u > best)) continue;
    best = u;
    largest = Largest{shear, v, pullout, cone};
  }
  if (largest) {
    // The shear keeps its sign.
    result.SetVsdhPryoutDuebel(largest->Shear);
    result.SetNrkpPryoutDuebel(largest->Pullout.N);
    result.SetApnPryoutDuebel(largest->Pullout.A);
    result.SetApn0PryoutDuebel(largest->Pullout.A0);
    result.SetPsignPryoutDuebel(largest->Pullout.Psig);
    result.SetNrkcPryoutDuebel(largest->Cone.N);
    result.SetAcnPryoutDuebel(largest->Cone.A);
    result.SetAcn0PryoutDuebel(largest->Cone.A0);
    result.SetPsisnPryoutDuebel(largest->Cone.Psis);
    result.SetPsiecnPryoutDuebel(largest->Cone.Psiec);
    result.SetPsirenPryoutDuebel(largest->Cone.Psire);
    result.SetVrkcpDuebel(largest->V);
  }
  return best;
}

bool TTR029::HatTorsionsanteile(uint8_t LF) const {
  for (int32_t i = 0; i < anchor_count(); ++i) {
    if (std::fabs(torsion_share_y(i, LF)) > kTorsionTolerance ||
        std::fabs(torsion_share_z(i, LF)) > kTorsionTolerance)
      return true;
  }
  return false;
}

void TTR029::NachweisBetonausbruchQDuebel(double Hef) {
  const double u =
      governing_pryout_case([this](uint8_t LF) { return HatTorsionsanteile(LF); },
                            [this, Hef](uint8_t LF) { return PryoutDuebelLastfall(LF, Hef); });
  Ergebnis().SetMaxAuslastung_BetonausbruchQDuebel(u);
  raise_max_auslastung(u);
}

}  // namespace calc_tr029
