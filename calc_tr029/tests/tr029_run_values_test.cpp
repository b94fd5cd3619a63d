// The answers a run of the checks remembers: formed once per question, told apart bit for bit,
// shared only between load cases that take the same anchors, and forgotten when a run starts.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "calc_base/custom_calc.h"
#include "calc_tr029/tests/tr029_tension_fixture.h"
#include "calc_tr029/tr029.h"
#include "calc_tr029/tr029_run_memo.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"

namespace calc_tr029 {
namespace {

using test_support::NoAnchor;
using test_support::TensionRun;

TEST(Tr029RunMemo, FormsEachQuestionOnce) {
  RunMemo<double> memo;
  int formed = 0;
  auto form = [&formed] { return static_cast<double>(++formed); };
  const struct {
    RunKey key;
    double answer;  // the count of forms when the key was first asked
  } kCases[] = {
      {{1, key_bits(2.5), 0, 0}, 1},
      {{1, key_bits(2.5), 0, 0}, 1},
      {{2, key_bits(2.5), 0, 0}, 2},
      // +0 and -0 are two questions.
      {{1, key_bits(0.0), 0, 0}, 3},
      {{1, key_bits(-0.0), 0, 0}, 4},
      {{1, key_bits(0.0), 0, 0}, 3},
      {{1, key_bits(2.5), 0, 7}, 5},
  };
  for (const auto& c : kCases) EXPECT_EQ(memo.get(c.key, form), c.answer);
  EXPECT_EQ(formed, 5);
  memo.clear();
  EXPECT_EQ(memo.get({1, key_bits(2.5), 0, 0}, form), 6);
}

TEST(Tr029RunMemo, AFailedFormRemembersNothing) {
  RunMemo<int> memo;
  EXPECT_THROW(memo.get({1, 0, 0, 0}, []() -> int { throw std::runtime_error("no"); }),
               std::runtime_error);
  EXPECT_EQ(memo.get({1, 0, 0, 0}, [] { return 4; }), 4);

  AnchorRunMemo anchors;
  EXPECT_THROW(anchors.get(1, 3, 0, []() -> double { throw std::runtime_error("no"); }),
               std::runtime_error);
  EXPECT_EQ(anchors.get(1, 3, 0, [] { return 2.0; }), 2.0);
  EXPECT_EQ(anchors.get(1, 3, 0, [] { return 9.0; }), 2.0);
  EXPECT_EQ(anchors.get(1, 3, 5, [] { return 9.0; }), 9.0);
  EXPECT_EQ(anchors.get(2, 3, 0, [] { return 7.0; }), 7.0);
}

// Anchors at (0, 0) and (200, 0), hef 100 (s_cr,N 300, Acn0 900), no edges: LF 0 pulls the first
// anchor alone (Acn 900), LF 1 pulls both (Acn 300 * 500 = 1500) with the larger utilisation, so
// LF 1 governs and its second run must find its own area, not the first case's.
TEST(Tr029RunValues, LoadCasesTakingOtherAnchorsKeepTheirOwnAreas) {
  TensionRun run(NoAnchor{}, false);
  run.add_anchor(0, 0, 10000);
  run.add_anchor(200, 0, 0);
  run.set.set_loads(0, 1, {15000, 0, 1, 0, 0, 0});
  run.set.set_loads(1, 1, {15000, 0, 1, 0, 0, 0});
  run.calculate();
  EXPECT_DOUBLE_EQ(run.result().GetAcn0(), 900);
  EXPECT_DOUBLE_EQ(run.result().GetAcn(), 1500);
  EXPECT_DOUBLE_EQ(run.result().GetNsdg(), 30000);
}

// Every short value of the result object by id.
std::map<int32_t, double> result_values(const anchormodel::TCustomErgebnis& Result) {
  std::map<int32_t, double> values;
  const objectlist::TPropertyList_Short* list = Result.GetUniObject()->GetShortProps();
  for (int32_t i = 0; list && i < list->GetCount(); ++i) {
    bool success = false;
    const double value = list->Get(i)->GetValueAsDouble(success);
    if (success) values[list->Get(i)->GetID()] = value;
  }
  return values;
}

// Two anchors sheared with torsion, so that every check runs; the second anchor is pulled, the
// first only when Both: the anchors taken, the centroids and the edge distances all change.
void load_pair(TensionRun& Run, bool Both) {
  for (int32_t i = 0; i < 2; ++i)
    for (uint8_t LF = 0; LF < 3; ++LF)
      Run.set.set_loads(i, LF,
                        {(i == 1 || Both) ? 4000.0 * (i + 1) * (3 - LF) : 0.0, 900.0 * (i + 2), 300,
                         -200, 40.0 * (i + 1), -30});
}

TEST(Tr029RunValues, ASecondRunOfOneObjectReadsTheChangedLoads) {
  TensionRun reused(NoAnchor{}, true);
  reused.add_anchor(0, 0, 0);
  reused.add_anchor(0, 150, 0);
  reused.set.set_edge(calc_base::test_support::kEdgeLeft, 120);
  load_pair(reused, true);
  auto calc = calc_base::CreateCalc<TTR029>(reused.set.list(), reused.record.get());
  calc->Berechnung();
  const std::map<int32_t, double> first = result_values(reused.result());
  load_pair(reused, false);
  calc->Berechnung();

  TensionRun fresh(NoAnchor{}, true);
  fresh.add_anchor(0, 0, 0);
  fresh.add_anchor(0, 150, 0);
  fresh.set.set_edge(calc_base::test_support::kEdgeLeft, 120);
  load_pair(fresh, false);
  fresh.calculate();

  const std::map<int32_t, double> second = result_values(reused.result());
  EXPECT_NE(second, first);
  EXPECT_EQ(second, result_values(fresh.result()));
}

}  // namespace
}  // namespace calc_tr029
