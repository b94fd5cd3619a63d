/*
 * Exercises the typed view over a connection profile's property object, and two plain value
 * containers. A view is built on a list and its create call must succeed before anything else,
 * because it makes the object that the getters and setters work on. The tests then compare the
 * stored properties as text, or empty the object to see what a getter returns when nothing is
 * stored.
 */
#include "anchormodel/connection_profile_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchormodel/container_values.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "project_test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using test_support::stored;

TEST(ConnectionProfileView, CreateWritesTheSquareHollowSection) {
  TUniversalList list;
  TCustomAnschlussProfil p(&list);
  ASSERT_TRUE(p.CreateAnschlussprofil());
  EXPECT_EQ(p.GetUniObject()->GetName(), "Anschlussprofil");
  EXPECT_EQ(stored(*p.GetUniObject()),
            (std::vector<std::string>{"303 double 40", "300 double 40", "301 double 2.9",
                                      "302 bool true", "305 byte 13", "304 long 1",
                                      "306 text \"40 x 40 x 2,9\"", "307 bool false"}));
  EXPECT_EQ(p.GetTypAnschlussprofil(), 13);
}

TEST(ConnectionProfileView, AbsentDesignationIsOneBlank) {
  TUniversalList list;
  TCustomAnschlussProfil p(&list);
  ASSERT_TRUE(p.CreateAnschlussprofil());
  // Clearing removes every property but keeps the object, so each getter below shows its own
  // fallback instead of the created value, for example 0 instead of 13 for the type.
  p.GetUniObject()->GetShortProps()->Clear();
  EXPECT_EQ(p.GetTypname(), " ");
  EXPECT_FALSE(p.GetEinbaurichtung());
  EXPECT_EQ(p.GetTypAnschlussprofil(), 0);
  EXPECT_EQ(p.Getbp(), 0.0);
  p.SetTypname("");
  EXPECT_EQ(p.GetTypname(), "");
}

// The two arguments are the centre, and y grows upwards, so top is larger than bottom. With the
// orientation flag set, bp 40 lies along x: 10 - 20 = -10 to 10 + 20 = 30, and hp 60 along y: -5 +
// 30 = 25 to -5 - 30 = -35. With the flag off the two sides swap.
TEST(ConnectionProfileView, BorderRectFollowsTheOrientation) {
  struct Case {
    bool along;
    double left, top, right, bottom;
  } cases[] = {{true, -10, 25, 30, -35}, {false, -20, 15, 40, -25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.along);
    TUniversalList list;
    TCustomAnschlussProfil p(&list);
    ASSERT_TRUE(p.CreateAnschlussprofil());
    p.Setbp(40);
    p.Sethp(60);
    p.SetEinbaurichtung(c.along);
    const TDoubleRect r = p.SetBorderRect(10, -5);
    EXPECT_EQ(r.Left(), c.left);
    EXPECT_EQ(r.Top(), c.top);
    EXPECT_EQ(r.Right(), c.right);
    EXPECT_EQ(r.Bottom(), c.bottom);
  }
}

TEST(ContainerValues, ZeroUntilTheDefaultsAreSet) {
  TCustomMaxValues max;
  EXPECT_EQ(max.Getb(), 0);
  EXPECT_EQ(max.Getd4(), 0);
  max.SetDefaultValues();
  EXPECT_EQ(max.Getb(), 1500);
  EXPECT_EQ(max.Getd(), 1500);
  for (int32_t value : {max.Getb1(), max.Getb2(), max.Getb3(), max.Getb4(), max.Getd1(),
                        max.Getd2(), max.Getd3(), max.Getd4()})
    EXPECT_EQ(value, 1000);

  TCustomLastenPositions signs;
  EXPECT_EQ(signs.GetNd(), 0);
  signs.SetDefaultValues();
  for (int32_t value :
       {signs.GetMxd(), signs.GetMxg(), signs.GetMxq(), signs.GetMyd(), signs.GetMyg(),
        signs.GetMyq(), signs.GetMzd(), signs.GetMzg(), signs.GetMzq(), signs.GetNd(),
        signs.GetNg(), signs.GetNq(), signs.GetVyd(), signs.GetVyg(), signs.GetVyq(),
        signs.GetVzd(), signs.GetVzg(), signs.GetVzq()})
    EXPECT_EQ(value, 1);
  // A sign can be turned to -1 on its own; the neighbouring Vz value must stay at 1.
  signs.SetVzq(-1);
  EXPECT_EQ(signs.GetVzq(), -1);
  EXPECT_EQ(signs.GetVzg(), 1);
}

}  // namespace
}  // namespace anchormodel
