// Kalvento.so as the calculation driver meets it: loaded with dlopen, calc bound by name, a
// payload handed over in the caller's buffer.

#include "calc_euro/tests/kalvento_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchormodel/calc_payload_layout.h"
#include "calc_base/tests/calc_stream_buffer.h"
#include "calc_euro/tests/shared_builders.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/encoding.h"
#include "platform/runtime_abi.h"
#include "platform/stream.h"

namespace calc_euro {
namespace {

using test_support::CalcStreamBuffer;
using test_support::kalvento_calc;
using test_support::Payload;
using test_support::payload_bytes;
using test_support::ProductRecord;

// MaxAuslastung of every parameter set, in order, after loading Bytes.
std::vector<double> max_auslastungen(const std::vector<uint8_t>& Bytes) {
  // Walks the saved tree from the load case node to its cases, then to the parameter sets of each
  // case, and reads property 853 of the object with ID 107 below each set. Values come out case by
  // case, and within a case in list order.
  objectlist::TUniversalList list;
  platform::TMemoryStream stream(Bytes);
  // EXPECT and not ASSERT, since gtest's ASSERT macros need a function returning void; a failed
  // load is recorded and the walk still goes on.
  EXPECT_TRUE(list.LoadFrom_ExternMemoryStream(stream, "", false));
  std::vector<double> result;
  objectlist::TUniversalList* cases =
      list.SearchObjectByTypID(anchormodel::kLoadCaseNodeTypID, true)->GetChildList();
  for (int32_t i = 0; i < cases->GetCount(); ++i) {
    objectlist::TUniversalList* sets = cases->Get(i)->GetChildList();
    for (int32_t j = 0; j < sets->GetCount(); ++j) {
      // -1 matches neither value the caller expects (0 and 55), so a read that leaves it untouched
      // fails the comparison.
      double value = -1;
      sets->Get(j)
          ->GetChildList()
          ->SearchObjectByID(107, 0, true)
          ->GetShortPropValue_Double(853, value);
      result.push_back(value);
    }
  }
  return result;
}

class KalventoLibrary : public ::testing::Test {
 protected:
  // calc_ is initialised when the fixture is constructed, before SetUp runs; a fatal failure here
  // keeps the test body from calling through a null pointer.
  void SetUp() override { ASSERT_NE(calc_, nullptr) << dlerror(); }
  CalcFunction calc_ = kalvento_calc();
};

TEST_F(KalventoLibrary, CalculatesEachParameterSetOfAPayload) {
  // Declared before payload, which is handed record.get(), so the record is destroyed after it.
  const ProductRecord record = test_support::seed_product();
  Payload payload(record.get());
  // Both sets start with 55 stored. The one with an empty error text is calculated and its 55
  // becomes 0, as its anchor is given no loads; the one with a text keeps 55.
  for (const char* error : {"", "Keine Ankerkräfte"}) {
    test_support::ParameterSet& set = payload.add_parameter_set();
    set.add_anchor(0, 0);
    set.result().SetMaxAuslastung(55);
    set.result().SetFehlertext(error);
  }
  test_support::ErrorSwitchGuard guard;
  // Set to true before the call, so that a switch the library cleared in the program's copy would
  // show in the checks at the end.
  objectlist::UniList_ShowLoadSaveErrors = true;
  objectlist::UniList_ShowIndexErrors = true;
  objectlist::UniList_ShowValueMessages = true;
  CalcStreamBuffer buffer(payload_bytes(payload));
  ASSERT_EQ(calc_(buffer.stream()), 0);
  EXPECT_EQ(max_auslastungen(buffer.bytes()), (std::vector<double>{0, 55}));
  // The library switched its own object-list layer to exceptions, not the program's.
  EXPECT_TRUE(objectlist::UniList_ShowLoadSaveErrors);
  EXPECT_TRUE(objectlist::UniList_ShowIndexErrors);
  EXPECT_TRUE(objectlist::UniList_ShowValueMessages);
}

// A rejected anchor is not calculated: it comes back as the version-15 save it was sent as,
// every byte of its texts included, also those Windows-1252 leaves undefined.
TEST_F(KalventoLibrary, ARejectedAnchorComesBackAsSent) {
  const ProductRecord record = test_support::seed_product();
  Payload payload(record.get());
  std::string every_byte;
  // Starts at 1, leaving out the zero byte, which gives 255 characters. The counter is an int
  // because an 8-bit one would wrap before reaching 256.
  for (int c = 1; c < 256; ++c) every_byte += static_cast<char>(c);
  objectlist::TUniversalObject* reasons =
      payload.list().NewItem(nullptr, anchormodel::kErrorNodeTypID, "Fehlerobject ");
  reasons->PrepareChildList()
      ->NewItem(nullptr, 0, "Verbundanker M12")
      ->SetShortPropValue_Text(platform::Win1252ToUtf8(every_byte), 60003);
  const std::vector<uint8_t> sent = payload_bytes(payload);

  CalcStreamBuffer buffer(sent);
  ASSERT_EQ(calc_(buffer.stream()), 0);
  EXPECT_EQ(buffer.bytes(), sent);
}

TEST_F(KalventoLibrary, FailuresLeaveTheCallersBytesAsSent) {
  EXPECT_EQ(calc_(nullptr), BRIMLOW_CALC_FAILED);

  const ProductRecord record = test_support::seed_product();
  Payload payload(record.get());
  payload.add_parameter_set().add_anchor(0, 0);
  const std::vector<uint8_t> good = payload_bytes(payload);
  // Keeps the first third, rounded down: of 1000 bytes, 333 remain.
  const std::vector<uint8_t> cut(good.begin(), good.begin() + good.size() / 3);
  Payload without_result(record.get());
  test_support::ParameterSet& set = without_result.add_parameter_set();
  set.add_anchor(0, 0);
  // 107 is the ID under which max_auslastungen looks for the result values.
  set.remove_object(107);
  const struct {
    const char* name;
    std::vector<uint8_t> sent;
    bool refuse_resize;
  } kCases[] = {
      {"resize refused", good, true},
      {"cut payload", cut, false},
      {"parameter set without its result object", payload_bytes(without_result), false},
  };
  for (const auto& c : kCases) {
    CalcStreamBuffer buffer(c.sent);
    // Must come before the call. Each case has its own buffer, so the refusal does not carry over
    // to the next one.
    if (c.refuse_resize) buffer.fail_resize();
    EXPECT_EQ(calc_(buffer.stream()), BRIMLOW_CALC_FAILED) << c.name;
    EXPECT_EQ(buffer.bytes(), c.sent) << c.name;
  }
}

}  // namespace
}  // namespace calc_euro
