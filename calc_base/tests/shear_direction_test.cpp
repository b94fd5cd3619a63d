/*
 * Checks which shear directions an anchor admits, first through the plain function of direction,
 * anchor number and layout type, then through the variant that takes the model objects. The
 * expected answers come from a compact table that is expanded into a map keyed by type and anchor
 * number. Whatever the map lacks is expected to be admissible, so the sweep also catches refusals
 * outside the table. A separate count of the refusals guards the table itself.
 */
#include "calc_base/shear_direction.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "payload_builder.h"

namespace calc_base {
namespace {

// The admissibility table row by row: layout types, anchor number, then left, right, bottom, top.
struct Row {
  std::vector<int> Types;
  int Anchor;
  // 1 admits the direction, 0 refuses it. The columns follow the direction codes 0 to 3.
  int L, R, B, T;
};

// Types in one group share the same rows, so a change to a row applies to each type in its group.
const std::vector<int> k2 = {2, 11, 21}, k3 = {3, 12, 22}, k6 = {6, 13, 23}, k7 = {7, 16},
                       k8 = {8, 17}, k9 = {9, 110, 120, 130, 140, 150, 160, 170}, k14 = {14, 24},
                       k15 = {15, 25};
const Row kTable[] = {
    {k2, 1, 1, 0, 1, 1},  {k2, 2, 0, 1, 1, 1},                         //
    {k3, 1, 1, 1, 0, 1},  {k3, 2, 1, 1, 1, 0},                         //
    {{4}, 1, 1, 0, 1, 1}, {{4}, 2, 0, 0, 1, 1}, {{4}, 3, 0, 1, 1, 1},  //
    {{5}, 1, 1, 1, 0, 1}, {{5}, 2, 1, 1, 0, 0}, {{5}, 3, 1, 1, 1, 0},  //
    {k6, 1, 1, 0, 0, 1},  {k6, 2, 0, 1, 0, 1},  {k6, 3, 1, 0, 1, 0},   //
    {k6, 4, 0, 1, 1, 0},                                               //
    {k7, 1, 1, 0, 0, 1},  {k7, 2, 0, 1, 0, 1},  {k7, 3, 1, 0, 0, 0},   //
    {k7, 4, 0, 1, 0, 0},  {k7, 5, 1, 0, 1, 0},  {k7, 6, 0, 1, 1, 0},   //
    {k8, 1, 1, 0, 0, 1},  {k8, 2, 0, 0, 0, 1},  {k8, 3, 0, 1, 0, 1},   //
    {k8, 4, 1, 0, 1, 0},  {k8, 5, 0, 0, 1, 0},  {k8, 6, 0, 1, 1, 0},   //
    {k9, 1, 1, 0, 0, 1},  {k9, 2, 0, 0, 0, 1},  {k9, 3, 0, 1, 0, 1},   //
    {k9, 4, 1, 0, 0, 0},  {k9, 5, 0, 1, 0, 0},  {k9, 6, 1, 0, 1, 0},   //
    {k9, 7, 0, 0, 1, 0},  {k9, 8, 0, 1, 1, 0},                         //
    {k14, 1, 1, 1, 0, 1}, {k14, 2, 1, 0, 1, 0}, {k14, 3, 0, 1, 1, 0},  //
    {k15, 1, 1, 0, 0, 1}, {k15, 2, 0, 1, 0, 1}, {k15, 3, 1, 1, 1, 0},  //
};

// Every type, anchor number and direction: the listed cells as the table says, everything else
// (other types, other anchor numbers, direction 4 and above) admissible.
TEST(ShearDirection, EveryCellOfTheTable) {
  std::map<std::pair<int, int>, const Row*> listed;
  // The map points into kTable, which outlives it. A type and anchor number listed twice would
  // keep just the later row.
  for (const Row& row : kTable)
    for (int typ : row.Types) listed[{typ, row.Anchor}] = &row;
  int not_admissible = 0;
  // Types and anchor numbers run through the full range of a byte, and directions 4 and 5 stand
  // for those beyond the four sides.
  for (int typ = 0; typ <= 255; ++typ)
    for (int anchor = 0; anchor <= 255; ++anchor)
      for (int direction = 0; direction <= 5; ++direction) {
        bool expected = true;
        const auto found = listed.find({typ, anchor});
        if (found != listed.end() && direction <= 3) {
          const Row& r = *found->second;
          expected = (direction == 0 ? r.L : direction == 1 ? r.R : direction == 2 ? r.B : r.T);
        }
        // Counts the expected refusals, not the function's answers. The sum below is 280, so a row
        // lost, overwritten or mistyped with a different number of zeros shows up even if the
        // function agrees with it.
        not_admissible += !expected;
        ASSERT_EQ(IstDuebelRichtungZulaessig(direction, anchor, typ), expected)
            << "type " << typ << " anchor " << anchor << " direction " << direction;
      }
  // The table's zeros, each counted once per type of its group.
  EXPECT_EQ(not_admissible,
            2 * 3 + 2 * 3 + 4 + 4 + 8 * 3 + 14 * 2 + 14 * 2 + 20 * 8 + 5 * 2 + 5 * 2);
}

// The anchors take numbers 1 and 2 from the order in which they are added. In layout 2 each
// refuses the direction towards its neighbour: the one at x = -50 refuses right (1), the one at x
// = 50 refuses left (0).
TEST(ShearDirection, IstQuerkraftrichtungZulaessigUsesTheAnchorNumberAndTheLayout) {
  test_support::ParameterSet set;
  set.geometry().SetTyp(2);
  const anchormodel::TCustomPrivateDuebel& first = set.add_anchor(-50, 0);
  const anchormodel::TCustomPrivateDuebel& second = set.add_anchor(50, 0);
  const struct {
    const anchormodel::TCustomPrivateDuebel* Anchor;
    uint8_t Direction;
    bool Admissible;
  } kCases[] = {
      {&first, 0, true}, {&first, 1, false},  {&first, 2, true},  {&first, 3, true},
      {&first, 4, true}, {&second, 0, false}, {&second, 1, true}, {&second, 4, true},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(IstQuerkraftrichtungZulaessig(0, set.geometry(), set.loads(), *c.Anchor, nullptr,
                                            c.Direction),
              c.Admissible);
  // A single-anchor layout admits every direction.
  set.geometry().SetTyp(1);
  // Direction 1, refused for this same anchor under layout 2, is now admitted, so the layout must
  // be read from the geometry at each call.
  for (uint8_t direction = 0; direction <= 4; ++direction)
    EXPECT_TRUE(
        IstQuerkraftrichtungZulaessig(0, set.geometry(), set.loads(), first, nullptr, direction));
}

}  // namespace
}  // namespace calc_base
