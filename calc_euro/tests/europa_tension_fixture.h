#pragma once
// What the tension checks' tests share: a product record that every check can run with (no
// pull-out value and no splitting set unless a test adds them) and one run of the method over
// a parameter set.

#include "calc_euro/cc_europa_neu.h"
#include "calc_euro/tests/shared_builders.h"

namespace calc_euro::test_support {

// hef 100, c_cr,N 150, s_cr,N 300, NRk,s 50 kN, VRk,s 20 kN (10 kN in every fire duration),
// l_f 100, d_nom 12, every partial factor 1.5.
inline ProductRecord tension_record() {
  ProductRecord record;
  record.set_double(20, 100).set_double(82, 150).set_double(83, 300).set_double(43, 50);
  record.set_double(99, 20).set_double(105, 100).set_double(106, 12);
  for (int32_t fire_vrks : {128, 129, 130, 131}) record.set_double(fire_vrks, 10);
  for (int32_t gamma : {44, 84, 85, 86, 100, 102, 107}) record.set_double(gamma, 1.5);
  return record;
}

// A single anchor at the origin in uncracked C20/25 (fck,cube 25, PsiBeton 1), no edges, design
// values entered directly.
inline void single_anchor(ParameterSet& Set, double Kraft) {
  Set.geometry().SetTyp(1);
  Set.add_anchor(0, 0);
  Set.set_loads(0, 0, {Kraft});
  Set.material().SetFck_cube(25);
  Set.material().SetPsiBeton(1);
  Set.material().SetGerissen(false);
  Set.loads().SetBemessungswerte(true);
}

// Two anchors 100 apart along x (first at the origin), a horizontal pair.
inline void anchor_pair(ParameterSet& Set, double Kraft1, double Kraft2) {
  Set.geometry().SetTyp(2);
  Set.geometry().Setb1(100);
  Set.add_anchor(0, 0);
  Set.add_anchor(100, 0);
  Set.set_loads(0, 0, {Kraft1});
  Set.set_loads(1, 0, {Kraft2});
  Set.material().SetFck_cube(25);
  Set.material().SetPsiBeton(1);
  Set.material().SetGerissen(false);
  Set.loads().SetBemessungswerte(true);
}

inline void calculate(ParameterSet& Set, const ProductRecord& Record) {
  calc_base::CreateCalc<TCCEuropa_Neu>(Set.list(), Record.get())->Berechnung();
}

}  // namespace calc_euro::test_support
