/*
 * Builds a payload with one product record and two parameter sets, saves it to a memory stream,
 * loads it into a fresh list and checks the tree by walking down from the two type-marked nodes.
 * Each level is asserted to exist before the next is dereferenced, so a broken tree ends the test
 * instead of crashing it. The values read back were set in different sets, which also shows that
 * the sets keep their order.
 */
#include "payload_builder.h"

#include <gtest/gtest.h>

#include <vector>

#include "anchormodel/calc_payload_layout.h"

namespace calc_base::test_support {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

std::vector<int32_t> ids_of(const TUniversalList& List) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < List.GetCount(); ++i) ids.push_back(List.Get(i)->GetID());
  return ids;
}

// The builder's payload crosses a stream and comes back with the tree the library frames read.
TEST(PayloadBuilder, RoundTripsTheTreeTheFramesRead) {
  // Must stand before the first parameter set: the guard copies the switches when constructed, and
  // creating calculation objects turns them off.
  ErrorSwitchGuard switches;
  ProductRecord record(1015, 7, "Ankerstange");
  record.set_double(3, 12.0);
  Payload payload(record.get());
  // No load case was added, so this call creates one and the later call joins it, hence one case
  // with two sets below. The reference survives that second call because the payload holds each
  // set through its own pointer.
  ParameterSet& first = payload.add_parameter_set();
  first.add_anchor(-50, 0);
  first.set_loads(0, 2, {.Kraft = 1500});
  payload.add_parameter_set().geometry().SetTyp(6);

  platform::TMemoryStream stream;
  payload.save(stream);
  TUniversalList loaded;
  ASSERT_TRUE(loaded.LoadFrom_ExternMemoryStream(stream, "", false));

  TUniversalObject* anchor_node = loaded.SearchObjectByTypID(anchormodel::kAnchorNodeTypID, true);
  ASSERT_TRUE(anchor_node && anchor_node->GetChildList());
  const TUniversalObject* copy = anchor_node->GetChildList()->Get(0);
  EXPECT_EQ(copy->GetTypID(), 1015);
  EXPECT_EQ(copy->GetName(), "Ankerstange");
  // Starts at 0 so that a property that was not read back fails the comparison with 12.
  double diameter = 0;
  copy->GetShortPropValue_Double(3, diameter);
  EXPECT_EQ(diameter, 12.0);

  TUniversalObject* cases = loaded.SearchObjectByTypID(anchormodel::kLoadCaseNodeTypID, true);
  ASSERT_TRUE(cases && cases->GetChildList());
  ASSERT_EQ(cases->GetChildList()->GetCount(), 1);
  TUniversalList* sets = cases->GetChildList()->Get(0)->GetChildList();
  ASSERT_TRUE(sets);
  ASSERT_EQ(sets->GetCount(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    TUniversalList* project = sets->Get(i)->GetChildList();
    ASSERT_TRUE(project);
    EXPECT_EQ(ids_of(*project), (std::vector<int32_t>{102, 103, 101, 105, 107, 104, 108}));
  }
  anchormodel::TCustomPrivateDuebel anchor(sets->Get(0)->GetChildList());
  // Anchors are numbered from 1 here, while set_loads above counted the same anchor as index 0.
  anchor.LoadDuebelfromUniList(sets->Get(0)->GetChildList(), 1);
  EXPECT_EQ(anchor.GetKraft(2), 1500);
  anchormodel::TCustomGeometrie geometry(sets->Get(1)->GetChildList());
  ASSERT_TRUE(geometry.LoadGeometrieFromUniList(sets->Get(1)->GetChildList()));
  EXPECT_EQ(geometry.GetTyp(), 6);
}

}  // namespace
}  // namespace calc_base::test_support
