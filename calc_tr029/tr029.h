#pragma once
// TTR029: the TR 029 method, the calculation of Kalkora. One object calculates one parameter
// set: Berechnung runs the checks in their fixed order, each writing its utilisation and
// intermediate values into the result view and raising MaxAuslastung. Later checks read what
// earlier ones wrote (the lever-arm check the tension utilisation, the interaction all of them).
// Worked by hand: docs/checks.md §2; departure §8 item 14 (no calculation in fire).
//
// Nothing is caught: a failure ends the run and fails the call. A floating-point division by
// zero, invalid operation or overflow inside a check counts as such a failure, and so does a
// check that leaves an infinite or NaN value in the result view.

#include <cstdint>
#include <vector>

#include "calc_base/custom_calc.h"
#include "calc_base/design_rules.h"
#include "calc_tr029/tr029_run_memo.h"

namespace calc_tr029 {

// The anchors a routine takes in a load case: Kraft > 0 (the tension areas, the near edges),
// Kraft != 0 (the tension edge distance), Querkraft > 0 (the pry-out area).
enum class AnchorSelection : uint8_t { Pulling, WithTension, Sheared };
// What a remembered answer answers.
enum class RunQuestion : uint32_t {
  TensionEdge,
  ShearEdge,
  TensionArea,
  ShearArea,
  NarrowMember,
  Selection
};

class TTR029 : public calc_base::TCustomCalc {
 public:
  // Leaves the parameter set unchanged when its result carries an error text; refuses a set
  // with a fire duration with the fire class as its error (no check runs); otherwise sets
  // MaxAuslastung to 0 and runs the checks.
  void Berechnung();

 private:
  // ---- the base's routines over the anchors, formed once per run (tr029_run_values.cpp) ----
  // Later checks, the second run of a governing load case, the other load cases and every anchor
  // of the single-anchor pry-out ask for them again with the same arguments; each walks every
  // anchor. A routine over the anchors a force selects answers the same for every load case
  // that selects the same anchors.

  // smallest_edge_distance_z and smallest_edge_distance_q.
  int32_t tension_edge_distance(uint8_t LF) const;
  int32_t shear_edge_distance(uint8_t LF) const;
  // BerechneAcn and BerechneAcnPryout.
  double tension_area(uint8_t LF, double s) const;
  double shear_area(uint8_t LF, double s) const;
  // single_anchor_area and single_anchor_edge_distance of one anchor.
  double own_area(int32_t Anchor, double s) const;
  double own_edge_distance(int32_t Anchor) const;
  // tension_eccentricity: stores the centroids of load case LF into the result view the first
  // time it is asked for LF (the values stored later would be the same).
  cad::TPoint2D stored_tension_eccentricity(uint8_t LF);
  // Empties the remembered answers: a run starts from the views as they are.
  void forget_run_values();

  // Whether Which takes Anchor in LF.
  bool takes(AnchorSelection Which, int32_t Anchor, uint8_t LF) const;
  // The anchors Which takes in LF, anchor i as bit i; for layouts of up to 64 anchors.
  uint64_t selected_anchors(AnchorSelection Which, uint8_t LF) const;
  // The key of Question over the anchors Which takes in LF with the further arguments s and t:
  // by the anchors taken where they fit a key word, so that load cases taking the same anchors
  // share an answer; by the load case otherwise.
  RunKey selection_key(RunQuestion Question, AnchorSelection Which, uint8_t LF, double s,
                       double t) const;

  // The largest anchor tension / anchor shear over the three load cases, from 0.
  double highest_tension() const;
  double highest_shear() const;

  // Steel failure under tension, under shear without and with lever arm.
  void NachweisStahlversagen();
  void NachweisStahlversagenQ();
  void NachweisStahlversagenQH();
  // γMp of the pull-out and cone checks, by cracked concrete and flooded bore hole.
  double gamma_mp() const;
  // hef', s_cr' and c_cr' = s_cr' / 2 for the characteristic spacing Scr: reduced when three or
  // four edges of the anchors Which selects (the tension anchors, or for pry-out the shear
  // anchors) are nearer than Scr / 2.
  calc_base::CriticalDistances narrow_member(
      uint8_t LF, double Scr, double Hef, AnchorSelection Which = AnchorSelection::Pulling) const;
  // The mean of the outer spacings that apply to the layout (b1, b4 and d1, d4).
  double MittlererAchsabstand() const;

  // Combined pull-out and concrete failure, concrete cone and splitting; each answers the
  // utilisation of one load case and writes its values.
  void NachweisHerausziehen();
  double HerausziehenLastfall(uint8_t LF);
  void NachweisBetonausbruch();
  double BetonausbruchLastfall(uint8_t LF);
  void NachweisSpalten();
  double SpaltenLastfall(uint8_t LF, double CcrSp, double ScrSp);
  // c_cr,sp and s_cr,sp from the product's formulas, with Cmin the smallest of c1 to c4.
  void SpaltRandabstaende(double Cmin, double& CcrSp, double& ScrSp) const;
  // The minimum member thickness from the product's formula, rounded up.
  double MindestBauteildicke() const;
  // s_cr,Np of the combined pull-out: 20 d (τRk,ucr / 7.5)^0.5, at most 3 Hef.
  double pullout_spacing(double Hef) const;
  // ψ0g (raised to 1) and ψg (raised to 1) of the combined pull-out for the reduced hef' and
  // s_cr' and the bond strength Taurk; n counts every anchor of the layout.
  struct GroupFactors {
    double Psig0, Psig;
  };
  GroupFactors group_factors(double Taurk, double HefReduced, double ScrReduced) const;

  // Pry-out of the group and of the most unfavourable anchor, with hef of the geometry for the
  // product.
  void NachweisBetonausbruchQ(double Hef);
  void NachweisBetonausbruchQDuebel(double Hef);
  // One part of a pry-out resistance (kN) with the values it was formed with.
  struct PryoutPart {
    double N0, A, A0, Psis, Psig, Psiec, Psire, N;
  };
  // What a part shares between the group and every single anchor of one load case: the
  // reduced distances and the part's values except A, ψs and N.
  struct PryoutShared {
    calc_base::CriticalDistances Reduced;
    PryoutPart Part;
  };
  // A0, A and ψs of a part for the reduced distances: the group's area and smallest shear edge
  // distance, or the anchor's own region and edge distance.
  void pryout_area(uint8_t LF, int32_t Anchor, const PryoutShared& Shared, PryoutPart& Part) const;
  // The combined pull-out and the cone part for the shear anchors as a group (Anchor < 0) or
  // for anchor Anchor alone, from the load case's shared values; both answer the values
  // without storing them (the pull-out's shared values store τRk).
  PryoutShared pryout_pullout_shared(uint8_t LF, double Hef);
  PryoutShared pryout_cone_shared(uint8_t LF, double Hef) const;
  PryoutPart pryout_pullout_part(uint8_t LF, int32_t Anchor, const PryoutShared& Shared) const;
  PryoutPart pryout_cone_part(uint8_t LF, int32_t Anchor, const PryoutShared& Shared) const;
  // The group's parts and one load case of the group (its utilisation).
  double PryoutHerausziehen(uint8_t LF, double Hef);
  double PryoutBetonausbruch(uint8_t LF, double Hef);
  double PryoutLastfall(uint8_t LF, double Hef);
  // One anchor's parts and the largest single-anchor utilisation of one load case. N0 of a part
  // is the load case's, the same for every anchor: it is stored when StoreN0 asks for it.
  PryoutPart PryoutDuebelHerausziehen(uint8_t LF, int32_t Anchor, const PryoutShared& Shared,
                                      bool StoreN0);
  PryoutPart PryoutDuebelBetonausbruch(uint8_t LF, int32_t Anchor, const PryoutShared& Shared,
                                       bool StoreN0);
  double PryoutDuebelLastfall(uint8_t LF, double Hef);
  // Whether some anchor carries a torsion share (y or z) above 1e-8 in load case LF.
  bool HatTorsionsanteile(uint8_t LF) const;
  // Concrete edge failure toward every edge that exists; the load case's value is the largest
  // edge utilisation, and the edge values it writes are per edge (1 left to 4 top).
  void NachweisBetonkantenbruchQ();
  double BetonkantenbruchLastfall(uint8_t LF);
  // Whether the single anchor's pry-out governs that of the group.
  void BestimmePryoutEinzelduebel();
  // Interaction of tension and shear.
  void NachweisInteraktion();

  mutable RunMemo<int32_t> FEdgeDistances;
  mutable RunMemo<double> FAreas;
  mutable AnchorRunMemo FOwnAreas;
  mutable AnchorRunMemo FOwnEdgeDistances;
  mutable RunMemo<calc_base::CriticalDistances> FNarrowMember;
  RunMemo<cad::TPoint2D> FEccentricities;
  mutable RunMemo<uint64_t> FSelections;
  // anchor_points, read once per run.
  mutable std::vector<anchormodel::TDuebelpoint2d> FPoints;
  mutable bool FPointsRead = false;
};

}  // namespace calc_tr029
