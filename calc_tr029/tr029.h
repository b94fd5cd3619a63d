#pragma once
// TTR029: the TR 029 method, the calculation of Kalkora. One object calculates one parameter
// set: Berechnung runs the checks in their fixed order, each writing its utilisation and
// intermediate values into the result view and raising MaxAuslastung. Later checks read what
// earlier ones wrote (the lever-arm check the tension utilisation, the interaction all of them).
//
// Nothing is caught: a failure ends the run and fails the call. A floating-point division by
// zero, invalid operation or overflow inside a check counts as such a failure, and so does a
// check that leaves an infinite or NaN value in the result view.

#include <cstdint>

#include "calc_euro/custom_calc.h"
#include "calc_euro/europa_rules.h"

namespace calc_tr029 {

class TTR029 : public calc_euro::TCustomCalc {
 public:
  // Leaves the parameter set unchanged when its result carries an error text; otherwise sets
  // MaxAuslastung to 0 and runs the checks.
  void Berechnung();

 private:
  // Runs one check under the floating-point and finite-result guard.
  template <typename Check>
  void run_check(Check check);
  // MaxAuslastung := the larger of itself and Utilisation.
  void raise_max_auslastung(double Utilisation);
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
  // four edges of the tension anchors are nearer than Scr / 2.
  calc_euro::CriticalDistances narrow_member(uint8_t LF, double Scr, double Hef) const;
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
  // Pry-out of the group and of the most loaded anchor, with hef of the geometry for the
  // product: not calculated yet, they change nothing.
  void NachweisBetonausbruchQ(double Hef);
  void NachweisBetonausbruchQDuebel(double Hef);
  // Concrete edge failure toward every edge that exists; the load case's value is the largest
  // edge utilisation, and the edge values it writes are per edge (1 left to 4 top).
  void NachweisBetonkantenbruchQ();
  double BetonkantenbruchLastfall(uint8_t LF);
  // Whether the single anchor's pry-out governs that of the group.
  void BestimmePryoutEinzelduebel();
  // Interaction of tension and shear.
  void NachweisInteraktion();
};

}  // namespace calc_tr029
