#pragma once
// TTR029: the TR 029 method, the calculation of Kalkora. One object calculates one parameter
// set: Berechnung runs the checks in their fixed order, each writing its utilisation and
// intermediate values into the result view and raising MaxAuslastung. Later checks read what
// earlier ones wrote (the lever-arm check the tension utilisation, the interaction all of them).
//
// Nothing is caught: a failure ends the run and fails the call. A floating-point division by
// zero, invalid operation or overflow inside a check counts as such a failure, and so does a
// check that leaves an infinite or NaN value in the result view.

#include "calc_euro/custom_calc.h"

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
  // Combined pull-out and concrete failure, concrete cone and splitting: not calculated yet,
  // they change nothing.
  void NachweisHerausziehen();
  void NachweisBetonausbruch();
  void NachweisSpalten();
  // Pry-out of the group and of the most loaded anchor, with hef of the geometry for the
  // product, and concrete edge failure: not calculated yet, they change nothing.
  void NachweisBetonausbruchQ(double Hef);
  void NachweisBetonausbruchQDuebel(double Hef);
  void NachweisBetonkantenbruchQ();
  // Whether the single anchor's pry-out governs that of the group.
  void BestimmePryoutEinzelduebel();
  // Interaction of tension and shear.
  void NachweisInteraktion();
};

}  // namespace calc_tr029
