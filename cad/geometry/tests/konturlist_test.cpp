#include "cad/geometry/konturlist.h"

#include <gtest/gtest.h>

#include "platform/exception.h"

namespace cad {
namespace {

TEST(Konturlist, CountElementsSumsTheContours) {
  TKonturlistcollection contours;
  EXPECT_EQ(contours.CountElements(), 0);
  TPoint3DList& first = contours.NewItem();
  EXPECT_EQ(contours.CountElements(), 0);
  first.Add(0, 0, 0);
  first.Add(1, 0, 0);
  TPoint3DList& second = contours.NewItem();
  second.Add(5, 5, 0);
  EXPECT_EQ(contours.Count(), 2);
  EXPECT_EQ(contours.CountElements(), 3);
  EXPECT_EQ(&contours[1], &second);
  EXPECT_THROW(contours[2], platform::EArgumentOutOfRangeException);
  contours.Clear();
  EXPECT_EQ(contours.CountElements(), 0);
}

}  // namespace
}  // namespace cad
