#pragma once
// TCCEuropa_Neu: the European method, the calculation of Kalvento. One object calculates one
// parameter set: Berechnung runs the ten checks in their fixed order, each writing its
// utilisation and intermediate values into the result view and raising MaxAuslastung. The
// order carries data: later checks read what earlier ones left in the result and loads views.
// Worked by hand: docs/checks.md §2 (the rules every check shares) and §7 (fire).
//
// A check never catches: every failure ends the run and fails the call. A floating-point
// division by zero, invalid operation or overflow inside a check counts as such a failure, and
// so does a check that leaves an infinite or NaN value in the result view.

#include <cstdint>
#include <vector>

#include "cad/geometry/cad_types.h"
#include "calc_base/custom_calc.h"
#include "calc_base/design_rules.h"

namespace calc_euro {

// The partial factors the checks take from the product record.
enum class EuropaFactor {
  SteelTension,        // γMs, 44
  PullOut,             // γMp, 85
  ConcreteCone,        // γMc, 84
  Splitting,           // γMsp, 86
  SteelShear,          // γMs, 100
  SteelShearLeverArm,  // γMs, 102
  ConcreteShear,       // γMc, 107 (pry-out and concrete edge)
};

// The cones of the cone and pry-out checks: by the cone formula, a bond-type anchor's pull-out
// cone on the product's pull-out value, or its cone of fixed proportions.
enum class ConeKind { Formula, PullOut, Fixed };

// A cone's reference value, its shell spalling factor and the critical distances the reference
// value belongs to.
struct ConeReference {
  double Nrkc0;
  double Psiren;
  calc_base::CriticalDistances D;
};

class TCCEuropa_Neu : public calc_base::TCustomCalc {
 public:
  // Leaves the parameter set unchanged when its result carries an error text; otherwise sets
  // MaxAuslastung to 0 and runs the checks.
  void Berechnung();

 protected:
  // 1 with design values entered directly (only LF 0 carries actions), else 3.
  int32_t AnzahlLastfaelle() const;
  // The product's factor; 1 in fire. The splitting check does not run in fire, so its factor
  // stays the product's.
  double partial_factor(EuropaFactor Factor) const;

  // The largest Action(LF) over the load cases, from 0.
  template <typename Action>
  double highest_over_load_cases(Action action) const {
    return calc_base::highest_over_load_cases(AnzahlLastfaelle(), action);
  }
  // The governing load case's utilisation; Evaluate(LF) writes that case's values last.
  template <typename Evaluate>
  double governing_load_case(Evaluate evaluate) const {
    return calc_base::governing_load_case(AnzahlLastfaelle(), evaluate);
  }

  // The narrow-member distances with c_max from the near-edge count: hef' and the critical
  // distances scaled from the product's s_cr,N and c_cr,N, with s_max = MaxAchsabstand(s_cr,N).
  calc_base::CriticalDistances narrow_member_distances(double Cmax, double Hef) const;

  // Interaction of tension and shear; reads only the utilisations the checks before it wrote.
  void NachweisInteraktion();

 private:
  // Steel failure and pull-out under tension.
  void NachweisStahlversagen();
  void NachweisHerausziehen();
  // The largest anchor tension force over the load cases, stored into Nsdh.
  double store_nsdh();
  // Concrete cone failure; one load case by the cone formula or by the bond variant.
  void NachweisBetonausbruch();
  double BetonausbruchLastfall(uint8_t LF);
  double BetonausbruchVerbundLastfall(uint8_t LF);
  // The cone of kind Kind with NearEdges edges nearer than c_cr,N, the farthest of them Cmax:
  // from three on the narrow-member rule reduces it (not the formula's cone in fire). In fire
  // the formula's and the fixed cone take the fire reference value and the fire distances
  // s_cr = 4 hef, c_cr = 2 hef. PullOut: the product's pull-out value with PsiBeton, which the
  // pull-out cone is built on.
  ConeReference cone_reference(ConeKind Kind, int32_t NearEdges, int32_t Cmax,
                               double PullOut) const;
  // The product's pull-out value with PsiBeton, which a bond-type anchor's pull-out cone is
  // built on.
  double bond_pull_out_value() const;
  // The same cone for pry-out in load case LF: the member is narrow by the edges near the
  // shear-loaded anchors, whatever pulls.
  ConeReference pryout_reference(uint8_t LF, ConeKind Kind, double PullOut) const;
  // The cones pry-out forms in load case LF: the formula's cone, or both cones of a bond-type
  // anchor, the fixed cone first. The group and each sheared anchor keep the one that resists
  // them least, the first on a tie (so the fixed cone, as in the cone check), whatever cone
  // the cone check kept: a trace of tension must not change pry-out.
  std::vector<ConeReference> pryout_references(uint8_t LF) const;
  // Splitting failure with the critical distances picked before the load cases; one load case
  // by the cone formula, by the pull-out value or by the tabulated set (the maximum one when
  // Max).
  void NachweisSpalten();
  double SpaltenBetonausbruchLastfall(uint8_t LF, double Scr, double Ccr);
  double SpaltenVerbundLastfall(uint8_t LF, double Scr, double Ccr);
  double SpaltenTabelleLastfall(uint8_t LF, bool Max, double Scr, double Ccr);
  // The part the three splitting evaluations share: writes the load case's values with the
  // given reference resistance and thickness factor, answers the utilisation.
  double splitting_load_case(uint8_t LF, double Scr, double Ccr, double Nrkc0sp, double Psihsp);
  // Steel failure under shear without and with lever arm.
  // The largest anchor shear force over the load cases, stored into Vsdh.
  double store_vsdh();
  void NachweisStahlversagenQ();
  void NachweisStahlversagenQH();
  // Pry-out failure of the group and of the most loaded anchor.
  void NachweisBetonausbruchQ();
  void NachweisBetonausbruchQDuebel();
  double BetonausbruchQLastfall(uint8_t LF);
  // The group's pry-out cone of the cone Reference: the shear-loaded anchors' area and their
  // smallest edge distance's psi_s (psi_ec and k apart).
  struct PryoutCone {
    double Acn, Psisn, Nrkc;
  };
  PryoutCone pryout_cone(uint8_t LF, const ConeReference& Reference) const;
  // The same for the anchor at Index alone: its share of the concrete and its own edge distance.
  PryoutCone single_anchor_pryout_cone(
      int32_t Index, const ConeReference& Reference,
      const std::vector<anchormodel::TDuebelpoint2d>& Points) const;
  // How hard the shear of load case LF presses the cone Reference: the largest ratio of shear
  // to cone resistance over the group and each sheared anchor (0 without shear). Of two cones,
  // the one with the larger ratio is the weaker.
  double pryout_demand(uint8_t LF, const ConeReference& Reference) const;
  // Writes the single-anchor values only for an anchor that raises the load case's best
  // utilisation; answers the property as it then holds (its old value when none did).
  double BetonausbruchQDuebelLastfall(uint8_t LF);
  // Concrete edge failure, edges 1 to 4; one load case answers its largest edge utilisation.
  void NachweisBetonkantenbruchQ();
  double BetonkantenbruchQLastfall(uint8_t LF);
};

}  // namespace calc_euro
