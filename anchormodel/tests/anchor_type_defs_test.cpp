#include "anchormodel/anchor_type_defs.h"

#include <gtest/gtest.h>

namespace anchormodel {
namespace {

// The ordinals are stored in settings and passed between units.
static_assert(sizeof(TEingabetyp) == 1);
static_assert(tb1 == 0 && tb4 == 1 && td1 == 2 && td4 == 3);

TEST(AnchorTypeDefsTest, RectangleNamesAndCornersAreTheSameValues) {
  TDoubleRect rect{{1, 2}, {3, 4}};
  EXPECT_EQ(rect.Left(), 1);
  EXPECT_EQ(rect.Top(), 2);
  EXPECT_EQ(rect.Right(), 3);
  EXPECT_EQ(rect.Bottom(), 4);

  rect.TopLeft.x = -7;
  EXPECT_EQ(rect.Left(), -7);
  rect.Bottom() = 11;
  EXPECT_EQ(rect.BottomRight.y, 11);
  rect.Top() = 5;
  rect.BottomRight.x = 6;
  const TDoubleRect& view = rect;
  EXPECT_EQ(view.TopLeft.y, 5);
  EXPECT_EQ(view.Right(), 6);
}

}  // namespace
}  // namespace anchormodel
