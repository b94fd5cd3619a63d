// Kalmendo.so as the calculation driver runs it: loaded at run time, calc bound by name, a
// payload item's child list in the stream, the forces read back from the stream.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "anchor_forces/calc_entry.h"
#include "anchormodel/anchor_list_view.h"
#include "anchormodel/calc_payload_layout.h"
#include "anchormodel/result_view.h"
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
using calc_base::test_support::Payload;
using calc_base::test_support::ProductRecord;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// An M12 rod: NRk,s 42.2 kN, γMs 1.5, M0Rk,s 100 N·m.
ProductRecord m12() {
  ProductRecord record;
  record.set_double(3, 12.0).set_double(43, 42.2).set_double(44, 1.5).set_double(101, 100.0);
  return record;
}

// Two parameter sets: a 300 x 300 plate with four anchors at ±100 under Ng 10000, Nq 5000 and
// Vyg 2000; and the same plate with its second anchor 151 mm from the centre, outside it.
std::vector<uint8_t> sample_payload() {
  const ProductRecord record = m12();
  Payload payload(record.get());
  calc_base::test_support::ParameterSet& loaded = payload.add_parameter_set();
  loaded.geometry().Setb(300);
  loaded.geometry().Setd(300);
  for (double z : {100.0, -100.0}) {
    for (double y : {-100.0, 100.0}) loaded.add_anchor(y, z);
  }
  loaded.loads().SetBemessungswerte(false);
  loaded.loads().SetNg(10000);
  loaded.loads().SetNq(5000);
  loaded.loads().SetVyg(2000);

  payload.add_load_case();
  calc_base::test_support::ParameterSet& outside = payload.add_parameter_set();
  outside.geometry().Setb(300);
  outside.geometry().Setd(300);
  outside.add_anchor(0, 0);
  outside.add_anchor(0, 151);
  outside.loads().SetN(1000);

  platform::TMemoryStream stream;
  payload.save(stream);
  return stream.Bytes();
}

// The project lists of the parameter sets of a payload read back from Bytes, in order.
std::vector<TUniversalList*> parameter_sets(TUniversalList& List,
                                            const std::vector<uint8_t>& Bytes) {
  platform::TMemoryStream stream(Bytes);
  EXPECT_TRUE(List.LoadFrom_ExternMemoryStream(stream, "", true));
  std::vector<TUniversalList*> sets;
  TUniversalObject* cases = List.SearchObjectByTypID(anchormodel::kLoadCaseNodeTypID, true);
  if (cases == nullptr || cases->GetChildList() == nullptr) return sets;
  for (int32_t i = 0; i < cases->GetChildList()->GetCount(); ++i) {
    TUniversalList* entry = cases->GetChildList()->Get(i)->GetChildList();
    for (int32_t j = 0; entry != nullptr && j < entry->GetCount(); ++j) {
      sets.push_back(entry->Get(j)->GetChildList());
    }
  }
  return sets;
}

class KalmendoLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library_.Load(KALMENDO_LIBRARY)) << library_.Error();
    calc_ = library_.Bind<int32_t(CalcStream*)>(BRIMLOW_CALC_SYMBOL);
    ASSERT_NE(calc_, nullptr);
  }

  platform::DynamicLibrary library_;
  int32_t (*calc_)(CalcStream*) = nullptr;
};

TEST_F(KalmendoLibrary, PutsTheForcesOfEverySetIntoTheStream) {
  CalcStreamBuffer buffer(sample_payload());
  ASSERT_EQ(calc_(buffer.stream()), 0);

  TUniversalList list;
  const std::vector<TUniversalList*> sets = parameter_sets(list, buffer.bytes());
  ASSERT_EQ(sets.size(), 2u);
  // The anchor node still carries its product record.
  TUniversalObject* anchor_node = list.SearchObjectByTypID(anchormodel::kAnchorNodeTypID, true);
  ASSERT_NE(anchor_node, nullptr);
  double diameter = 0;
  anchor_node->GetChildList()->Get(0)->GetShortPropValue_Double(3, diameter);
  EXPECT_EQ(diameter, 12.0);

  // Nd 21000, 17500, 13500 and Vyd 2700, 2000, 2700 over four anchors.
  anchormodel::TCustomDuebelList anchors(sets[0]);
  ASSERT_TRUE(anchors.LoadDuebelListFromUniList(sets[0]));
  ASSERT_EQ(anchors.GetCount(), 4);
  const double tension[] = {5250, 4375, 3375};
  const double shear[] = {675, 500, 675};
  for (int32_t i = 0; i < 4; ++i) {
    const anchormodel::TCustomPrivateDuebel& a = *anchors.GeTCustomPrivateDuebel(i);
    for (uint8_t lf = 0; lf < 3; ++lf) {
      SCOPED_TRACE(testing::Message() << "anchor " << i << " LF " << int{lf});
      EXPECT_NEAR(a.GetKraft(lf), tension[lf], 1e-6);
      EXPECT_NEAR(a.GetQiQy(lf), shear[lf], 1e-9);
      EXPECT_NEAR(a.GetQuerkraft(lf), shear[lf], 1e-9);
    }
  }
  anchormodel::TCustomErgebnis loaded_result(sets[0]);
  ASSERT_TRUE(loaded_result.LoadErgebnisFromUniList(sets[0]));
  EXPECT_EQ(loaded_result.GetFehlertext(), "");
  EXPECT_NEAR(loaded_result.GetMrks(), 100 * (1 - 5250 / (42200 / 1.5)), 1e-9);

  anchormodel::TCustomErgebnis outside_result(sets[1]);
  ASSERT_TRUE(outside_result.LoadErgebnisFromUniList(sets[1]));
  EXPECT_EQ(outside_result.GetFehlernummer(), 200005);
  EXPECT_EQ(outside_result.GetFehlertext(), ": Dübel 2");
}

TEST_F(KalmendoLibrary, APayloadWithoutLoadCasesComesBackAsItWas) {
  const ProductRecord record = m12();
  Payload payload(record.get());
  platform::TMemoryStream stream;
  payload.save(stream);
  CalcStreamBuffer buffer(stream.Bytes());
  ASSERT_EQ(calc_(buffer.stream()), 0);
  EXPECT_EQ(buffer.bytes(), stream.Bytes());
}

// Cut and changed payloads: the answer is 0 or the failure value, a failure leaves the bytes as
// they were sent, and whatever comes back with 0 is an object list again.
TEST_F(KalmendoLibrary, CorruptStreamsFailCleanly) {
  const std::vector<uint8_t> good = sample_payload();
  std::vector<std::vector<uint8_t>> inputs = {{}, {0x00}, {0xff, 0xff, 0xff, 0xff}};
  for (size_t cut : {size_t{1}, size_t{16}, good.size() / 3, good.size() / 2, good.size() - 1}) {
    inputs.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
  }
  for (size_t at = 0; at < good.size(); at += 101) {
    std::vector<uint8_t> changed = good;
    changed[at] ^= 0xa5;
    inputs.push_back(changed);
  }
  int32_t failures = 0;
  for (const std::vector<uint8_t>& input : inputs) {
    SCOPED_TRACE(input.size());
    CalcStreamBuffer buffer(input);
    const int32_t result = calc_(buffer.stream());
    if (result == BRIMLOW_CALC_FAILED) {
      ++failures;
      EXPECT_EQ(buffer.bytes(), input);
    } else {
      ASSERT_EQ(result, 0);
      TUniversalList list;
      platform::TMemoryStream back(buffer.bytes());
      EXPECT_TRUE(list.LoadFrom_ExternMemoryStream(back, "", true));
    }
  }
  EXPECT_GE(failures, 8);  // at least the empty, short and cut streams
  EXPECT_EQ(calc_(nullptr), BRIMLOW_CALC_FAILED);
}

// The library's calc and the in-process entry give the same bytes.
TEST_F(KalmendoLibrary, AnswersAsTheInProcessEntry) {
  calc_base::test_support::ErrorSwitchGuard switches;
  const std::vector<uint8_t> payload = sample_payload();
  CalcStreamBuffer through_library(payload);
  CalcStreamBuffer in_process(payload);
  ASSERT_EQ(calc_(through_library.stream()), 0);
  ASSERT_EQ(calculate_anchor_forces(in_process.stream()), 0);
  EXPECT_EQ(through_library.bytes(), in_process.bytes());
}

}  // namespace
}  // namespace anchor_forces
