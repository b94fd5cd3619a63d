// The calculation driver's two passes over one payload item: Kalmendo.so puts the anchor
// forces into the stream, Kalvento.so checks the anchors against them on the same stream, and
// the calculation base reads the forces from what comes back.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "anchormodel/anchor_layout.h"
#include "anchormodel/calc_payload_layout.h"
#include "anchormodel/result_view.h"
#include "calc_base/custom_calc.h"
#include "calc_base/tests/calc_fuzz_support.h"
#include "calc_base/tests/calc_stream_buffer.h"
#include "calc_base/tests/payload_builder.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/dynamic_library.h"
#include "platform/runtime_abi.h"
#include "platform/stream.h"

namespace anchor_forces {
namespace {

using calc_base::test_support::CalcStreamBuffer;

// Both libraries, loaded and bound as the driver does for one run.
class DriverPasses : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kalmendo_.Load(KALMENDO_LIBRARY)) << kalmendo_.Error();
    ASSERT_TRUE(kalvento_.Load(KALVENTO_LIBRARY)) << kalvento_.Error();
    kalmendo_calc_ = kalmendo_.Bind<int32_t(CalcStream*)>(BRIMLOW_CALC_SYMBOL);
    kalvento_calc_ = kalvento_.Bind<int32_t(CalcStream*)>(BRIMLOW_CALC_SYMBOL);
    ASSERT_NE(kalmendo_calc_, nullptr);
    ASSERT_NE(kalvento_calc_, nullptr);
  }

  // A 300 x 300 plate with four anchors at ±75 (layout 6) in a 200 mm member, no edges.
  static calc_base::test_support::ParameterSet& plate_set(
      calc_base::test_support::Payload& payload) {
    calc_base::test_support::ParameterSet& set = payload.add_parameter_set();
    set.geometry().SetTyp(6);
    set.geometry().Setb(300), set.geometry().Setd(300);
    set.geometry().Setb1(150), set.geometry().Setd1(150);
    set.geometry().SetDicke(200);
    anchormodel::ErzeugeDuebelpositionen(set.geometry(), set.anchors());
    return set;
  }

  // Both passes; the stream then holds what the driver reads back.
  void run_both(CalcStreamBuffer& buffer) {
    ASSERT_EQ(kalmendo_calc_(buffer.stream()), 0);
    ASSERT_EQ(kalvento_calc_(buffer.stream()), 0);
  }

  // The first parameter set of the payload in Bytes.
  static objectlist::TUniversalList* first_set(objectlist::TUniversalList& List,
                                               const std::vector<uint8_t>& Bytes) {
    platform::TMemoryStream stream(Bytes);
    EXPECT_TRUE(List.LoadFrom_ExternMemoryStream(stream, "", true));
    return List.SearchObjectByTypID(anchormodel::kLoadCaseNodeTypID, true)
        ->GetChildList()
        ->Get(0)
        ->GetChildList()
        ->Get(0)
        ->GetChildList();
  }

  calc_base::test_support::ErrorSwitchGuard switches_;
  const calc_base::test_support::ProductRecord product_ = calc_base::test_support::seed_product();
  platform::DynamicLibrary kalmendo_, kalvento_;
  int32_t (*kalmendo_calc_)(CalcStream*) = nullptr;
  int32_t (*kalvento_calc_)(CalcStream*) = nullptr;
};

// N 30 kN, My 0.5 kNm, Vy 10 kN: the anchors carry 7500 ± 0.5e6·75 / (4·75²) = 9166.67 (upper
// row) and 5833.33 (lower row) and 2500 of shear each. The calculation base reads back the
// largest tension, the sum N, its centroid at z = My / N = 16.67, and the shear.
TEST_F(DriverPasses, TheCalculationBaseReadsTheDistributedForces) {
  calc_base::test_support::Payload payload(product_.get());
  calc_base::test_support::ParameterSet& set = plate_set(payload);
  set.loads().SetN(30000);
  set.loads().SetMy(0.5e6);
  set.loads().SetVy(10000);
  CalcStreamBuffer buffer(calc_base::test_support::payload_bytes(payload));
  run_both(buffer);

  objectlist::TUniversalList list;
  objectlist::TUniversalList* parameters = first_set(list, buffer.bytes());
  objectlist::TUniversalObject* record =
      list.SearchObjectByTypID(anchormodel::kAnchorNodeTypID, true)->GetChildList()->Get(0);
  const std::unique_ptr<calc_base::TCustomCalc> base =
      calc_base::CreateCalc<calc_base::TCustomCalc>(parameters, record);
  EXPECT_EQ(base->Ergebnis().GetFehlertext(), "");
  EXPECT_NEAR(base->MaxDuebelKraft(0), 7500 + 5000.0 / 3, 1e-6);
  EXPECT_NEAR(base->SummeZugkraefte(0), 30000, 1e-6);
  const cad::TPoint2D centroid = base->SchwerpunktZugkraefte(0);
  EXPECT_NEAR(centroid.x, 0, 1e-9);
  EXPECT_NEAR(centroid.y, 0.5e6 / 30000, 1e-9);
  EXPECT_NEAR(base->MaxDuebelQuerkraft(0), 2500, 1e-9);
  EXPECT_NEAR(base->ResultierendeQuerkraft(0), 10000, 1e-9);
  double angle = -1, resultant = -1;
  base->QuerkraftWinkel(0, 1, angle, resultant);  // toward the right edge, straight on
  EXPECT_NEAR(angle, 0, 1e-9);
  EXPECT_NEAR(resultant, 10000, 1e-9);
  for (uint8_t lf = 1; lf < 3; ++lf) EXPECT_EQ(base->MaxDuebelKraft(lf), 0.0);
}

// N 30 kN on the four anchors: 7500 N each. The seed product's NRk,s 42 kN with γMs 1.5 gives
// 7500·0.1 / (42 / 1.5) = 26.79 % for steel; its NRk,p 30 kN (uncracked, 80/50 for the 0/0
// temperatures, as 40/24 has none) with γMp 1.8 and ψc 1 gives 7500·0.1 / (30 / 1.8) = 45 %
// for pull-out. Without Kalmendo Kalvento finds no forces.
TEST_F(DriverPasses, KalventoChecksTheDistributedForces) {
  calc_base::test_support::Payload payload(product_.get());
  plate_set(payload).loads().SetN(30000);
  const std::vector<uint8_t> sent = calc_base::test_support::payload_bytes(payload);

  CalcStreamBuffer alone(sent);
  ASSERT_EQ(kalvento_calc_(alone.stream()), 0);
  objectlist::TUniversalList alone_list;
  anchormodel::TCustomErgebnis alone_result(nullptr);
  ASSERT_TRUE(alone_result.LoadErgebnisFromUniList(first_set(alone_list, alone.bytes())));
  EXPECT_EQ(alone_result.GetMaxAuslastung(), 0.0);

  CalcStreamBuffer buffer(sent);
  run_both(buffer);
  objectlist::TUniversalList list;
  anchormodel::TCustomErgebnis result(nullptr);
  ASSERT_TRUE(result.LoadErgebnisFromUniList(first_set(list, buffer.bytes())));
  EXPECT_EQ(result.GetFehlertext(), "");
  EXPECT_DOUBLE_EQ(result.GetNsdh(), 7500);
  EXPECT_NEAR(result.GetMaxAuslastung_Stahlversagen(), 750 / (42 / 1.5), 1e-9);
  EXPECT_NEAR(result.GetMaxAuslastung_Herausziehen(), 45, 1e-9);
  EXPECT_GT(result.GetMaxAuslastung_Betonausbruch(), 0.0);
  EXPECT_GE(result.GetMaxAuslastung(), 45);
}

// A set Kalmendo cannot solve keeps its error text through Kalvento, which leaves it alone.
TEST_F(DriverPasses, AnErrorTextStopsTheSecondPass) {
  calc_base::test_support::Payload payload(product_.get());
  calc_base::test_support::ParameterSet& set = plate_set(payload);
  set.anchors().GeTCustomPrivateDuebel(1)->SetDPoint({200, 75});
  set.loads().SetN(30000);
  set.result().SetMaxAuslastung(55);
  CalcStreamBuffer buffer(calc_base::test_support::payload_bytes(payload));
  run_both(buffer);

  objectlist::TUniversalList list;
  anchormodel::TCustomErgebnis result(nullptr);
  ASSERT_TRUE(result.LoadErgebnisFromUniList(first_set(list, buffer.bytes())));
  EXPECT_EQ(result.GetFehlernummer(), 200005);
  EXPECT_EQ(result.GetFehlertext(), ": Dübel 2");
  EXPECT_EQ(result.GetMaxAuslastung(), 55.0);
}

}  // namespace
}  // namespace anchor_forces
