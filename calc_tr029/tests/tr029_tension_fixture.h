#pragma once
// The inputs the tension tests of TTR029 start from: a TR 029 record with d 12 and γ 1.5
// everywhere (τRk 10 uncracked, 6 cracked; c_cr,sp = 1.5 hef from formula 196, s_cr,sp = 2 c_cr,sp,
// h_min = 2 hef), and a parameter set with hef 100, C20/25 (`Fck_cube` 25), `PsiBeton` 1, a
// member 10000 mm thick and, unless a test switches them on, no edges.

#include <cstdint>

#include "calc_base/tests/calc_fuzz_support.h"
#include "calc_base/tests/payload_builder.h"
#include "calc_tr029/tr029.h"

namespace calc_tr029::test_support {

inline void fill_tension_record(calc_base::test_support::ProductRecord& Record) {
  Record.set_double(3, 12).set_double(43, 1000).set_double(44, 1.5);
  Record.set_double(99, 1000).set_double(100, 1.5);
  calc_base::test_support::add_tr029_values(Record, 1.5);
}

inline void fill_tension_set(calc_base::test_support::ParameterSet& Set, bool Gerissen) {
  Set.geometry().SetDefaulthef(false);
  Set.geometry().SetCustomHef(100);
  Set.geometry().SetDicke(10000);
  Set.material().SetFck_cube(25);
  Set.material().SetPsiBeton(1);
  Set.material().SetGerissen(Gerissen);
}

struct NoAnchor {};

struct TensionRun {
  calc_base::test_support::ErrorSwitchGuard switches;
  calc_base::test_support::ParameterSet set;
  calc_base::test_support::ProductRecord record{1015, 1, "Verbundanker TR"};

  // The anchors are added by the test.
  TensionRun(NoAnchor, bool Gerissen) {
    fill_tension_record(record);
    fill_tension_set(set, Gerissen);
  }
  // One anchor at (0, 0), LF 0 pulling with N newtons.
  explicit TensionRun(double N, bool Gerissen = false) : TensionRun(NoAnchor{}, Gerissen) {
    add_anchor(0, 0, N);
  }
  // The next anchor at (X, Y), LF 0 pulling with N newtons.
  void add_anchor(double X, double Y, double N) {
    set.add_anchor(X, Y);
    set.set_loads(set.anchors().GetCount() - 1, 0, {N, 0, 1, 0, 0, 0});
  }
  void calculate() { calc_base::CreateCalc<TTR029>(set.list(), record.get())->Berechnung(); }
  const anchormodel::TCustomErgebnis& result() { return set.result(); }
};

}  // namespace calc_tr029::test_support
