// The calculation driver over stand-in libraries: which library sees which item, the result
// codes, and what the items hold after a run that fails part-way.

#include "app/calc/calc_driver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "anchormodel/calc_payload_layout.h"
#include "app/calc/calc_libraries.h"
#include "app/calc/tests/calc_test_support.h"
#include "language/text_ids.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace app {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using Calls = std::vector<std::string>;

const std::string kMendo = "Kalmendo.so";
const std::string kVento = "Kalvento.so";
const std::string kKora = "Kalkora.so";

class CalcDriverTest : public ::testing::Test {
 protected:
  CalcDriverTest() { libraries_.install_all(); }

  // One item per type id; each child list holds an anchor node whose record names the item.
  void add_items(const std::vector<int32_t>& TypIDs) {
    for (int32_t typ_id : TypIDs) {
      // Taken before the insert, the count gives both id and name: the third item gets id 4 - 1 =
      // 3 and is called "ErgebnisObj 2".
      const int32_t n = list_.GetCount();
      TUniversalObject* item = list_.NewItem(n + 1, 0, typ_id, "ErgebnisObj " + std::to_string(n));
      TUniversalObject* node =
          item->PrepareChildList()->NewItem(&list_, anchormodel::kAnchorNodeTypID, "DuebelObject");
      // The text carries the item's position, so payloads of the same type id still differ and a
      // mixed-up item shows in the byte comparison.
      node->PrepareChildList()
          ->NewItem(&list_, typ_id, "record")
          ->SetShortPropValue_Text("item " + std::to_string(n), 136);
    }
  }
  std::vector<uint8_t> item_bytes(int32_t Index) {
    // Compares the child list alone, because that is what crosses calc; the item's own id, type id
    // and name stay outside.
    return test_support::stream_bytes(*list_.Get(Index)->GetChildList());
  }
  std::vector<std::vector<uint8_t>> all_item_bytes() {
    std::vector<std::vector<uint8_t>> all;
    for (int32_t i = 0; i < list_.GetCount(); ++i) all.push_back(item_bytes(i));
    return all;
  }
  // A valid answer that differs from every item's payload.
  void prepare_answer() {
    TUniversalList answer;
    answer.NewItem(-2, 0, anchormodel::kAnchorNodeTypID, "DuebelObject")
        ->SetShortPropValue_Text("calculated", 7);
    libraries_.set_answer(answer);
    // Kept as bytes, since the list itself ends with this method.
    answer_bytes_ = test_support::stream_bytes(answer);
  }

  objectlist::test_support::MessageLog messages_;
  test_support::CalcLibraryFolder libraries_;
  TUniversalList list_;
  std::vector<uint8_t> answer_bytes_;
};

// Kalmendo gets all four items in list order, 4711 included, before the second pass begins. That
// pass sends 1002 to Kalvento, 1015 to Kalkora and 1003 to Kalvento again, and goes past 4711
// without a call, which makes seven calls in all.
TEST_F(CalcDriverTest, EveryItemGoesToKalmendoThenToTheLibraryOfItsMethod) {
  add_items({1002, 1015, 4711, 1003});
  const std::vector<uint8_t> unknown_before = item_bytes(2);

  EXPECT_EQ(BerechneMitDLLs(&list_), 0);
  EXPECT_EQ(libraries_.calls(), (Calls{kMendo, kMendo, kMendo, kMendo, kVento, kKora, kVento}));
  EXPECT_EQ(item_bytes(2), unknown_before);
  EXPECT_EQ(messages_.size(), 0u);
}

// The method libraries are bound before the second pass looks at its items, so a missing Kalkora
// fails even an empty list.
TEST_F(CalcDriverTest, NoItemsCallNothingButStillNeedEveryLibrary) {
  EXPECT_EQ(BerechneMitDLLs(&list_), 0);
  EXPECT_EQ(BerechneMitDLLs(nullptr), 0);
  EXPECT_TRUE(libraries_.calls().empty());

  libraries_.remove(kKora);
  EXPECT_EQ(BerechneMitDLLs(&list_), text_id::kCalculationLibraryError);
}

// A missing Kalmendo file is no failure: its pass is skipped, and the run still answers 0.
TEST_F(CalcDriverTest, WithoutKalmendoOnlyTheMethodPassRuns) {
  libraries_.remove(kMendo);
  add_items({1015, 1002});
  EXPECT_EQ(BerechneMitDLLs(&list_), 0);
  EXPECT_EQ(libraries_.calls(), (Calls{kKora, kVento}));
}

// A method library that is missing, no library at all, or one without calc fails every run
// before any item of its pass is calculated, also for items of the other method.
TEST_F(CalcDriverTest, AMethodLibraryThatCannotBeBoundFailsTheWholeSecondPass) {
  struct Case {
    std::string file;
    enum { kMissing, kNotALibrary, kWithoutCalc } fault;
    Calls calls;
  };
  // Both items are of type 1002, so the Kalkora rows show that a library no item needs still fails
  // the run. Kalmendo has seen both items by then, because the method libraries are bound after
  // its pass; a Kalmendo that exists but cannot be bound stops the run before any call.
  const Case cases[] = {
      {kKora, Case::kMissing, {kMendo, kMendo}},
      {kVento, Case::kMissing, {kMendo, kMendo}},
      {kKora, Case::kNotALibrary, {kMendo, kMendo}},
      {kVento, Case::kWithoutCalc, {kMendo, kMendo}},
      {kMendo, Case::kNotALibrary, {}},
      {kMendo, Case::kWithoutCalc, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " fault " + std::to_string(c.fault));
    // A folder for each case keeps its faults and recorded calls apart from those of the next.
    test_support::CalcLibraryFolder libraries;
    libraries.install_all();
    if (c.fault == Case::kMissing) libraries.remove(c.file);
    // The file must exist here: for Kalmendo, a missing one would only skip the pass instead of
    // failing the run.
    if (c.fault == Case::kNotALibrary) std::ofstream(libraries.dll() / c.file) << "no ELF";
    if (c.fault == Case::kWithoutCalc) libraries.install(c.file, APP_TEST_WITHOUT_CALC);
    TUniversalList list;
    list.NewItem(1, 0, 1002, "a")
        ->PrepareChildList()
        ->NewItem(&list, anchormodel::kAnchorNodeTypID, "DuebelObject");
    list.NewItem(2, 0, 1002, "b")
        ->PrepareChildList()
        ->NewItem(&list, anchormodel::kAnchorNodeTypID, "DuebelObject");

    EXPECT_EQ(BerechneMitDLLs(&list), text_id::kCalculationLibraryError);
    EXPECT_EQ(libraries.calls(), c.calls);
  }
}

TEST_F(CalcDriverTest, KalmendosFirstRefusalIsTheResultAndSkipsTheSecondPass) {
  add_items({1002, 1015, 1002});
  // The codes answer the three items in turn. A nonzero code does not stop the pass, so all three
  // are sent, and the first one, 7, is kept over the later 9.
  libraries_.script("Kalmendo", "0,7,9");
  EXPECT_EQ(BerechneMitDLLs(&list_), 7);
  EXPECT_EQ(libraries_.calls(), (Calls{kMendo, kMendo, kMendo}));
}

TEST_F(CalcDriverTest, AMethodLibraryRefusalIsNotHiddenByALaterSuccess) {
  add_items({1002, 1002});
  // The second item is still sent after the 3, and its 0 must not overwrite that code.
  libraries_.script("Kalvento", "3,0");
  EXPECT_EQ(BerechneMitDLLs(&list_), 3);
  EXPECT_EQ(libraries_.calls(), (Calls{kMendo, kMendo, kVento, kVento}));
}

// A library that fails, or answers 0 but leaves no object list, ends the run: the item it had
// keeps what was sent, the items before keep their answers, the items after are not sent.
TEST_F(CalcDriverTest, AFailedOrUnreadableAnswerKeepsTheItemAsSentAndEndsTheRun) {
  const char* faults[] = {"-1", "junk", "empty", "cheat"};
  for (const char* fault : faults) {
    SCOPED_TRACE(fault);
    test_support::CalcLibraryFolder libraries;
    libraries.install_all();
    // The fault falls on the second of three items, so one run shows an item before it, the item
    // itself and one after it. The last "answer" is not reached, as the two Kalvento calls
    // expected below confirm.
    libraries.script("Kalvento", std::string("answer,") + fault + ",answer");
    // The list belongs to the fixture and still holds the previous fault's outcome, including the
    // replaced first item.
    list_.Clear();
    add_items({1002, 1002, 1002});
    TUniversalList answer;
    answer.NewItem(-2, 0, anchormodel::kAnchorNodeTypID, "DuebelObject")
        ->SetShortPropValue_Text("calculated", 7);
    libraries.set_answer(answer);
    // Taken before Kalmendo's pass, so the comparisons below also rely on the unscripted Kalmendo
    // leaving the payloads unchanged.
    const auto sent = all_item_bytes();

    EXPECT_EQ(BerechneMitDLLs(&list_), text_id::kCalculationLibraryError);
    EXPECT_EQ(libraries.calls(), (Calls{kMendo, kMendo, kMendo, kVento, kVento}));
    EXPECT_EQ(item_bytes(0), test_support::stream_bytes(answer));
    EXPECT_EQ(item_bytes(1), sent[1]);
    EXPECT_EQ(item_bytes(2), sent[2]);
  }
  // The driver reports failure through its code alone: refusing the unreadable answers must leave
  // no message in the log.
  EXPECT_EQ(messages_.size(), 0u);
}

TEST_F(CalcDriverTest, AFailureInsideKalmendoStopsAtOnce) {
  add_items({1002, 1002, 1002});
  // The second call fails, so the third item is not sent and the second pass does not begin. The
  // first item keeps its answer although the run as a whole fails.
  libraries_.script("Kalmendo", "answer,-1");
  prepare_answer();
  const auto sent = all_item_bytes();

  EXPECT_EQ(BerechneMitDLLs(&list_), text_id::kCalculationLibraryError);
  EXPECT_EQ(libraries_.calls(), (Calls{kMendo, kMendo}));
  EXPECT_EQ(item_bytes(0), answer_bytes_);
  EXPECT_EQ(item_bytes(1), sent[1]);
  EXPECT_EQ(item_bytes(2), sent[2]);
}

TEST_F(CalcDriverTest, TheItemCallbackRunsAfterEveryItemOfBothPasses) {
  add_items({1002, 4711, 1015});
  int32_t calls = 0;
  EXPECT_EQ(BerechneMitDLLs(&list_, [&] { ++calls; }), 0);
  // Three items in two passes make six; 4711 counts in the second pass too, although no library is
  // called for it.
  EXPECT_EQ(calls, 6);
}

TEST_F(CalcDriverTest, ACallbackThatRaisesEndsTheRunWithoutEscaping) {
  add_items({1002, 1002});
  int32_t calls = 0;
  // The callback raises after the first item, so one callback and one Kalmendo call are all that
  // happen. The driver is noexcept: an exception it let through would end the program instead of
  // failing this test.
  const int32_t result = BerechneMitDLLs(&list_, [&] {
    ++calls;
    throw std::runtime_error("window gone");
  });
  EXPECT_EQ(result, text_id::kCalculationLibraryError);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(libraries_.calls(), (Calls{kMendo}));
}

TEST_F(CalcDriverTest, ThePayloadCrossesAsAnUnpackedVersion15Stream) {
  add_items({1015});
  const std::vector<uint8_t> sent = item_bytes(0);
  EXPECT_EQ(BerechneMitDLLs(&list_), 0);

  TUniversalList received;
  ASSERT_TRUE(libraries_.load_received(kKora, 0, received));
  EXPECT_EQ(libraries_.received_bytes(), sent);
  ASSERT_EQ(received.GetCount(), 1);
  // Written as a number rather than through the constant, so that a changed type id of the anchor
  // node in the stream is noticed here.
  EXPECT_EQ(received.Get(0)->GetTypID(), 1);
}

TEST_F(CalcDriverTest, AnAnswerReplacesTheItemsChildList) {
  add_items({1002, 1015});
  // Only Kalkora has a scripted answer, so the 1002 item serves as the control and must keep its
  // bytes. The 1015 item gets new children but keeps its own type id and name.
  libraries_.script("Kalkora", "answer");
  prepare_answer();
  const std::vector<uint8_t> european = item_bytes(0);

  EXPECT_EQ(BerechneMitDLLs(&list_), 0);
  EXPECT_EQ(item_bytes(0), european);
  EXPECT_EQ(item_bytes(1), answer_bytes_);
  EXPECT_EQ(list_.Get(1)->GetTypID(), 1015);
  EXPECT_EQ(list_.Get(1)->GetName(), "ErgebnisObj 1");
}

// Libraries the caller keeps are bound once: later runs use them, even after their files are gone.
TEST_F(CalcDriverTest, KeptLibrariesStayLoadedFromOneRunToTheNext) {
  add_items({1002, 1015});
  TCalcLibraries kept;
  EXPECT_EQ(BerechneMitDLLs(&list_, {}, nullptr, &kept), 0);
  // With the files gone, a run that looked for them again would skip Kalmendo's pass and fail on
  // the method libraries. The same four calls a second time show that the bound functions were
  // used.
  for (const std::string& file : {kMendo, kVento, kKora}) libraries_.remove(file);
  EXPECT_EQ(BerechneMitDLLs(&list_, {}, nullptr, &kept), 0);
  EXPECT_EQ(libraries_.calls(),
            (Calls{kMendo, kMendo, kVento, kKora, kMendo, kMendo, kVento, kKora}));
}

// A kept library that is missing, no library or without calc fails every run, not only the
// first, and is bound by the first run after it has been put right.
TEST_F(CalcDriverTest, AKeptLibraryThatCannotBeBoundFailsEveryRunUntilItCan) {
  struct Case {
    std::string file;
    enum { kMissing, kNotALibrary, kWithoutCalc } fault;
  };
  const Case cases[] = {
      {kVento, Case::kMissing}, {kKora, Case::kNotALibrary}, {kMendo, Case::kWithoutCalc}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " fault " + std::to_string(c.fault));
    test_support::CalcLibraryFolder libraries;
    libraries.install_all();
    if (c.fault == Case::kMissing) libraries.remove(c.file);
    if (c.fault == Case::kNotALibrary) std::ofstream(libraries.dll() / c.file) << "no ELF";
    if (c.fault == Case::kWithoutCalc) libraries.install(c.file, APP_TEST_WITHOUT_CALC);
    TUniversalList list;
    list.NewItem(1, 0, 1002, "a")
        ->PrepareChildList()
        ->NewItem(&list, anchormodel::kAnchorNodeTypID, "DuebelObject");
    // One object serves all three runs of a case, so a failed bind must leave nothing behind that
    // decides the next attempt.
    TCalcLibraries kept;

    EXPECT_EQ(BerechneMitDLLs(&list, {}, nullptr, &kept), text_id::kCalculationLibraryError);
    EXPECT_EQ(BerechneMitDLLs(&list, {}, nullptr, &kept), text_id::kCalculationLibraryError);
    // With a faulty method library, Kalmendo still gets the one item in each of the two failed
    // runs, hence two calls; when Kalmendo itself is faulty, nothing is called.
    EXPECT_EQ(libraries.calls(), c.file == kMendo ? Calls{} : (Calls{kMendo, kMendo}));
    libraries.install(c.file);
    EXPECT_EQ(BerechneMitDLLs(&list, {}, nullptr, &kept), 0);
  }
}

}  // namespace
}  // namespace app
