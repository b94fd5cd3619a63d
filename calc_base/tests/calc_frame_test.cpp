// The frame of calc over payload trees of its own: what it hands to the callback, what it
// writes back, and that every failure leaves the caller's bytes as they were sent.

#include "calc_base/calc_frame.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <stdexcept>
#include <string>
#include <vector>

#include "anchormodel/calc_payload_layout.h"
#include "calc_base/tests/calc_stream_buffer.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/stream.h"

namespace calc_base {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using objectlist::test_support::MessageLog;
using test_support::CalcStreamBuffer;

constexpr int32_t kMarkID = 7;  // a text each parameter set carries, to tell them apart

std::vector<uint8_t> saved(TUniversalList& List,
                           int32_t Version = anchormodel::kPayloadStreamVersion,
                           bool Packed = false) {
  platform::TMemoryStream stream;
  EXPECT_TRUE(List.SaveTo_ExternMemoryStream(stream, Packed, "", Version));
  return stream.Bytes();
}

void load(TUniversalList& List, const std::vector<uint8_t>& Bytes) {
  platform::TMemoryStream stream(Bytes);
  ASSERT_TRUE(List.LoadFrom_ExternMemoryStream(stream, "", true));
}

TUniversalObject* child(TUniversalObject* Parent, int32_t TypID, const std::string& Name) {
  return Parent->PrepareChildList()->NewItem(nullptr, TypID, Name);
}

// A payload tree: the anchor node with its product record, a rejection node of type id 3, and
// a load-case node whose entries hold the parameter sets named in Sets, one entry per inner
// vector; each set's child list holds one object whose text kMarkID is the set's name.
struct Payload {
  explicit Payload(const std::vector<std::vector<std::string>>& Sets) {
    TUniversalObject* anchor =
        list.NewItem(nullptr, anchormodel::kAnchorNodeTypID, "DuebelObject 0");
    child(anchor, 1002, "Produkt")->SetShortPropValue_Double(12.0, 3);
    TUniversalObject* rejected =
        list.NewItem(nullptr, anchormodel::kErrorNodeTypID, "Fehlerobject ");
    child(rejected, 0, "Anker")->SetShortPropValue_Text("Grund", 60001);
    if (Sets.empty()) return;
    TUniversalObject* cases = list.NewItem(nullptr, anchormodel::kLoadCaseNodeTypID, "Lastfaelle ");
    for (const std::vector<std::string>& entry : Sets) {
      TUniversalObject* load_case = child(cases, 0, "Lastfall 0");
      for (const std::string& name : entry) {
        child(child(load_case, 0, name), 101, "Belastung")->SetShortPropValue_Text(name, kMarkID);
      }
    }
  }
  TUniversalList list;
};

// What the callback saw of each parameter set, and a result it leaves in each.
struct Recorder {
  void operator()(TUniversalList& Parameterlist, TUniversalObject& Duebel) {
    TUniversalObject* project = Parameterlist.Get(0);
    std::string mark;
    double diameter = 0;
    project->GetShortPropValue_Text(kMarkID, mark);
    Duebel.GetShortPropValue_Double(3, diameter);
    seen.push_back(mark + "/" + std::to_string(static_cast<int>(diameter)));
    if (mark == fail_at) throw std::runtime_error("check failed");
    project->SetShortPropValue_Text("Ergebnis " + mark, kMarkID + 1);
  }
  std::vector<std::string> seen;
  std::string fail_at;
};

TEST(CalcFrame, EveryParameterSetInListOrderGetsItsOwnResult) {
  Payload payload({{"Params 0", "Params 1"}, {"Params 2"}});
  CalcStreamBuffer buffer(saved(payload.list));
  Recorder recorder;
  ASSERT_EQ(run_calc_frame(buffer.stream(), recorder), 0);
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"Params 0/12", "Params 1/12", "Params 2/12"}));

  TUniversalList back;
  load(back, buffer.bytes());
  TUniversalObject* cases = back.SearchObjectByTypID(anchormodel::kLoadCaseNodeTypID, true);
  ASSERT_NE(cases, nullptr);
  std::vector<std::string> results;
  for (int32_t i = 0; i < cases->GetChildList()->GetCount(); ++i) {
    TUniversalList* sets = cases->GetChildList()->Get(i)->GetChildList();
    for (int32_t j = 0; j < sets->GetCount(); ++j) {
      std::string result;
      sets->Get(j)->GetChildList()->Get(0)->GetShortPropValue_Text(kMarkID + 1, result);
      results.push_back(result);
    }
  }
  EXPECT_EQ(results, (std::vector<std::string>{"Ergebnis Params 0", "Ergebnis Params 1",
                                               "Ergebnis Params 2"}));
  std::string reason;
  back.SearchObjectByTypID(anchormodel::kErrorNodeTypID, true)
      ->GetChildList()
      ->Get(0)
      ->GetShortPropValue_Text(60001, reason);
  EXPECT_EQ(reason, "Grund");
}

// Without load cases nothing is calculated and the list comes back as a version-15 save,
// unpacked and without password, whatever form it came in.
TEST(CalcFrame, WithoutParameterSetsTheListComesBackAsAVersion15Save) {
  Payload payload({});
  const std::vector<uint8_t> expected = saved(payload.list, anchormodel::kPayloadStreamVersion);
  for (const std::vector<uint8_t>& sent : {expected, saved(payload.list, 17, true)}) {
    CalcStreamBuffer buffer(sent);
    Recorder recorder;
    ASSERT_EQ(run_calc_frame(buffer.stream(), recorder), 0);
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(buffer.bytes(), expected);
    EXPECT_EQ(buffer.resize_calls(), 1);
  }
}

// Each way to fail answers the reserved value and leaves the caller's bytes as they were.
TEST(CalcFrame, FailuresLeaveTheCallersBytesUnchanged) {
  MessageLog log;  // load errors are shown while the layer's switches are on
  Payload good({{"Params 0"}});
  const std::vector<uint8_t> good_bytes = saved(good.list);

  Payload without_anchor({{"Params 0"}});
  without_anchor.list.Get(0)->SetTypID(4);
  Payload without_record({{"Params 0"}});
  without_record.list.Get(0)->FreeAndNilChildList();
  Payload without_project({{"Params 0"}});
  without_project.list.Get(2)
      ->GetChildList()
      ->Get(0)
      ->GetChildList()
      ->Get(0)
      ->FreeAndNilChildList();

  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string fail_at = {};
    bool fail_resize = false;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"not an object list", {'B', 'r', 'i', 'm', 'l', 'o', 'w', 0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"cut in the header", {good_bytes.begin(), good_bytes.begin() + 12}},
      {"cut in the list", {good_bytes.begin(), good_bytes.begin() + good_bytes.size() / 2}},
      {"cut before the end marker", {good_bytes.begin(), good_bytes.end() - 6}},
      {"no anchor node", saved(without_anchor.list)},
      {"anchor node without product record", saved(without_record.list)},
      {"parameter set without project", saved(without_project.list)},
      {"callback raises", good_bytes, "Params 0"},
      {"resize refused", good_bytes, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalcStreamBuffer buffer(c.bytes);
    if (c.fail_resize) buffer.fail_resize();
    Recorder recorder;
    recorder.fail_at = c.fail_at;
    EXPECT_EQ(run_calc_frame(buffer.stream(), recorder), BRIMLOW_CALC_FAILED);
    EXPECT_EQ(buffer.bytes(), c.bytes);
    EXPECT_EQ(buffer.resize_calls(), c.fail_resize ? 1 : 0);
  }
}

TEST(CalcFrame, RefusesAStreamItCannotAnswerThrough) {
  Recorder recorder;
  EXPECT_EQ(run_calc_frame(nullptr, recorder), BRIMLOW_CALC_FAILED);
  CalcStream without_resize{nullptr, 0, nullptr, nullptr};
  EXPECT_EQ(run_calc_frame(&without_resize, recorder), BRIMLOW_CALC_FAILED);
  CalcStream without_bytes{nullptr, 16, nullptr, [](CalcStream*, uint64_t) { return 0; }};
  EXPECT_EQ(run_calc_frame(&without_bytes, recorder), BRIMLOW_CALC_FAILED);
  EXPECT_TRUE(recorder.seen.empty());
}

// A method's class reference runs like any callback; a missing one is refused.
int32_t g_sets_calculated = 0;
void count_set(TUniversalList*, TUniversalObject*) {
  ++g_sets_calculated;
}

TEST(CalcFrame, RunsAClassReferencePerParameterSet) {
  Payload payload({{"Params 0"}, {"Params 1"}});
  CalcStreamBuffer buffer(saved(payload.list));
  g_sets_calculated = 0;
  EXPECT_EQ(run_calc_frame(buffer.stream(), &count_set), 0);
  EXPECT_EQ(g_sets_calculated, 2);
  EXPECT_EQ(run_calc_frame(buffer.stream(), CalcClassReference{nullptr}), BRIMLOW_CALC_FAILED);
}

// The checks clear and test the floating-point flags; the caller's own flags survive the call.
TEST(CalcFrame, KeepsTheCallersFloatingPointFlags) {
  Payload payload({{"Params 0"}});
  CalcStreamBuffer buffer(saved(payload.list));
  auto raise_overflow = [](TUniversalList&, TUniversalObject&) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_OVERFLOW);
  };
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_DIVBYZERO);
  ASSERT_EQ(run_calc_frame(buffer.stream(), raise_overflow), 0);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_DIVBYZERO);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace calc_base
