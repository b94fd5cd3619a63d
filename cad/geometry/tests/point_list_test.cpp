#include "cad/geometry/point_list.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/exception.h"

namespace cad {
namespace {

using platform::EArgumentOutOfRangeException;
using platform::TMemoryStream;

TPoint3DList ListOf(std::initializer_list<TPoint3D> points) {
  TPoint3DList l;
  for (const TPoint3D& p : points) l.Add(p);
  return l;
}

TEST(Point3DList, IndexRules) {
  TPoint3DList l = ListOf({{0, 0, 0}, {1, 1, 1}, {2, 0, 0}, {3, 0, 0}, {1, 1, 1}});
  EXPECT_EQ(l.IndexOf({1, 1, 1}), 4);  // the highest match
  EXPECT_EQ(l.IndexOf({1 + 1e-13, 1, 1}), 4);
  EXPECT_EQ(l.IndexOf({9, 9, 9}), -1);
  EXPECT_TRUE(l.Contains({3, 0, 0}));
  EXPECT_FALSE(l.Contains({3, 0.1, 0}));

  EXPECT_EQ(l.GetItem(l.Count()), ZeroPoint3D);
  EXPECT_EQ(l.GetItem(100), ZeroPoint3D);
  EXPECT_THROW((void)l.GetItem(-1), EArgumentOutOfRangeException);
  EXPECT_THROW(l.SetItem(5, {}), EArgumentOutOfRangeException);
  EXPECT_THROW(l.SetItem(-1, {}), EArgumentOutOfRangeException);
  EXPECT_THROW(l.Delete(5), EArgumentOutOfRangeException);
  EXPECT_THROW((void)l.ToPointList(3, 3), EArgumentOutOfRangeException);
  EXPECT_THROW((void)l.ToPointList(-1, 1), EArgumentOutOfRangeException);
  EXPECT_THROW(l.Insert(-1, {}), EArgumentOutOfRangeException);
  EXPECT_EQ(l.Count(), 5);  // nothing changed by the failures

  EXPECT_TRUE(l.Insert(5, {7, 7, 7}));
  EXPECT_EQ(l.Last(), TPoint3D(7, 7, 7));
  EXPECT_FALSE(l.Insert(7, {8, 8, 8}));
  EXPECT_EQ(l.Count(), 6);
  EXPECT_TRUE(l.Insert(0, {-1, 0, 0}));
  EXPECT_EQ(l.First(), TPoint3D(-1, 0, 0));
  l.Delete(0);
  l.SetItem(0, {5, 5, 5});
  EXPECT_EQ(l.GetItem(0), TPoint3D(5, 5, 5));
  const TPointList part = l.ToPointList(2, 2);
  ASSERT_EQ(part.size(), 2u);
  EXPECT_EQ(part[0], TPoint3D(2, 0, 0));
  EXPECT_EQ(part[1], TPoint3D(3, 0, 0));

  TPoint3DList empty;
  EXPECT_EQ(empty.First(), ZeroPoint3D);
  EXPECT_EQ(empty.Last(), ZeroPoint3D);
}

TEST(Point3DList, ExtentsAndCentre) {
  TPoint3DList empty;
  EXPECT_EQ(empty.MinX(), 0);
  EXPECT_EQ(empty.MaxX(), 0);
  EXPECT_EQ(empty.GetCenter(), ZeroPoint3D);
  EXPECT_EQ(empty.MaxDistance(), 0);

  TPoint3DList l = ListOf({{0, 0, 0}, {0, 0, 0}, {3, 0, 0}});
  EXPECT_EQ(l.GetCenter(), TPoint3D(1, 0, 0));  // the mean, not the middle of the extents

  TPoint3DList box = ListOf({{2, -1, 5}, {-3, 4, 7}, {1, 1, -2}});
  EXPECT_EQ(box.MinX(), -3);
  EXPECT_EQ(box.MinY(), -1);
  EXPECT_EQ(box.MinZ(), -2);
  EXPECT_EQ(box.MaxX(), 2);
  EXPECT_EQ(box.MaxY(), 4);
  EXPECT_EQ(box.MaxZ(), 7);
  EXPECT_DOUBLE_EQ(box.MaxDistance(), std::sqrt(16.0 + 9 + 81));
  EXPECT_EQ(ListOf({{4, 4, 4}}).MaxDistance(), 0);
}

TEST(Point3DList, WholeListOperations) {
  TPoint3DList sq = ListOf({{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}});
  sq.GrowFromCenter(1);
  const double d = 1 + 1 / std::sqrt(2.0);
  EXPECT_EQ(sq.GetItem(0), TPoint3D(d, d, 0));
  EXPECT_EQ(sq.GetItem(2), TPoint3D(-d, -d, 0));

  TPoint3DList l = ListOf({{1, 2, 3}, {4, 5, 6}});
  l.Move(1, 0, -1);
  EXPECT_EQ(l.GetItem(1), TPoint3D(5, 5, 5));
  l.Scale(2);
  EXPECT_EQ(l.GetItem(0), TPoint3D(4, 4, 4));
  l.SetZ(0);
  EXPECT_EQ(l.GetItem(1), TPoint3D(10, 10, 0));
  l.UpdateAll([](const TPoint3D& p) { return p.IncX(1); });
  EXPECT_EQ(l.GetItem(0), TPoint3D(5, 4, 0));
  l.Rotate(ZeroPoint3D, ZAxis3D, 90);
  EXPECT_NEAR(l.GetItem(0).x, -4, 1e-14);
  EXPECT_NEAR(l.GetItem(0).y, 5, 1e-14);
  const Matrix m = TMatrixUtils::TranslateMatrix({1, 2, 3});
  l.Transform(m);
  l.Untransform(m);
  EXPECT_NEAR(l.GetItem(0).y, 5, 1e-14);
  l.FromWcsToOcs(NegZAxis3D);
  EXPECT_NEAR(l.GetItem(0).x, 4, 1e-14);
  l.FromOcsToWcs(NegZAxis3D);
  EXPECT_NEAR(l.GetItem(0).x, -4, 1e-14);

  TPoint3DList copy;
  copy.Add(9, 9, 9);
  copy.Assign(l);
  EXPECT_EQ(copy.Count(), 2);
  copy.Assign(copy);
  EXPECT_EQ(copy.Count(), 2);  // assigning a list to itself keeps its points
  copy.AddList(copy);
  EXPECT_EQ(copy.Count(), 4);
  copy.AddList(TPointList{{1, 1, 1}});
  EXPECT_EQ(copy.Last(), TPoint3D(1, 1, 1));
  EXPECT_GE(copy.GetCapacity(), 5);

  const TPointList2D flat = ListOf({{1, 2, 3}}).ToPointList2D(csIgnoreY);
  EXPECT_TRUE(flat[0] == TPoint2D(1, 3));
  const TPointList4D hom = ListOf({{1, 2, 3}}).ToPointList4D(0.5);
  EXPECT_EQ(hom[0].w, 0.5);
  int n = 0;
  for (const TPoint3D& p : copy) n += p == copy.GetItem(n) ? 1 : 0;
  EXPECT_EQ(n, copy.Count());

  TPointList arr{{1, 1, 1}, {2, 2, 2}};
  MovePointListXYZ(arr, 1, 0, -1);
  EXPECT_EQ(arr[1], TPoint3D(3, 2, 1));
}

TEST(Point3DList, StreamForm) {
  TPoint3DList l = ListOf({{1, 2, 3}});
  TMemoryStream s;
  s.WriteValue<uint64_t>(0xFFFFFFFFFFFFFFFF);  // old content past the block is cut off
  s.WriteValue<uint64_t>(0xFFFFFFFFFFFFFFFF);
  s.WriteValue<uint64_t>(0xFFFFFFFFFFFFFFFF);
  s.WriteValue<uint64_t>(0xFFFFFFFFFFFFFFFF);
  l.SaveToStream(s, 10);
  // Count 1, then 10.0, 20.0, 30.0 as little-endian doubles.
  const std::vector<uint8_t> golden = {0x01, 0x00, 0x00, 0x00,                          //
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40,  //
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x34, 0x40,  //
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x40};
  EXPECT_EQ(s.Bytes(), golden);

  TPoint3DList back = ListOf({{7, 7, 7}});
  back.LoadFromSream(s);
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back.GetItem(0), TPoint3D(10, 20, 30));  // not divided by the factor
}

TEST(Point3DList, ShortStreamsKeepWhatWasRead) {
  struct Case {
    const char* what;
    int32_t announced;
    int full_points;
    int extra_bytes;
    int expected;
  };
  const Case cases[] = {
      {"announces 3, holds 2", 3, 2, 0, 2},
      {"announces 3, holds 2 and half a point", 3, 2, 12, 2},
      {"announces a huge count", 0x7FFFFFFF, 1, 0, 1},
      {"negative count", -5, 1, 0, 0},
  };
  for (const Case& c : cases) {
    TMemoryStream s;
    s.WriteValue<int32_t>(c.announced);
    for (int i = 0; i < c.full_points * 3 + c.extra_bytes / 8; ++i) s.WriteValue<double>(i);
    for (int i = 0; i < c.extra_bytes % 8; ++i) s.WriteValue<uint8_t>(0);
    TPoint3DList l;
    EXPECT_NO_THROW(l.LoadFromSream(s)) << c.what;
    EXPECT_EQ(l.Count(), c.expected) << c.what;
  }
  for (int size = 0; size < 4; ++size) {
    TMemoryStream s(std::vector<uint8_t>(size, 1));
    TPoint3DList l = ListOf({{1, 1, 1}});
    l.LoadFromSream(s);
    EXPECT_EQ(l.Count(), 0) << size;
  }
}

TEST(Point2DList, AreaAndCentreOfGravity) {
  struct Case {
    const char* what;
    TPointList2D points;
    double area;
    TPoint2D centre;
  };
  const Case cases[] = {
      {"unit square ccw", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, {0.5, 0.5}},
      {"unit square cw", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, -1, {0.5, 0.5}},
      {"collinear", {{0, 0}, {1, 1}, {2, 2}}, 0, {0, 0}},
      {"two points", {{0, 0}, {5, 5}}, 0, {0, 0}},
      {"empty", {}, 0, {0, 0}},
      {"triangle", {{0, 0}, {3, 0}, {0, 3}}, 4.5, {1, 1}},
  };
  for (const Case& c : cases) {
    TPoint2DList l;
    l.AddRange(c.points);
    EXPECT_DOUBLE_EQ(l.Area(), c.area) << c.what;
    EXPECT_NEAR(l.CenterOfGravity().x, c.centre.x, 1e-15) << c.what;
    EXPECT_NEAR(l.CenterOfGravity().y, c.centre.y, 1e-15) << c.what;
  }
}

TEST(Point2DList, ListOperations) {
  TPoint2DList l;
  l.Add(1, 2);
  l.Add({3, -4});
  EXPECT_TRUE(l.GetItem(2) == ZeroPoint2D);
  EXPECT_THROW((void)l.GetItem(-1), EArgumentOutOfRangeException);
  EXPECT_THROW(l.SetItem(2, {}), EArgumentOutOfRangeException);
  EXPECT_EQ(l.MinY(), -4);
  EXPECT_EQ(l.MaxX(), 3);
  EXPECT_TRUE(l.GetCenter() == TPoint2D(2, -1));
  l.Move({1, 1});
  l.Scale(2);
  EXPECT_TRUE(l.GetItem(0) == TPoint2D(4, 6));
  const TPointList raised = l.ToPointList(csIgnoreX);
  EXPECT_EQ(raised[1], TPoint3D(0, 8, -6));
  EXPECT_EQ(l.ToPointList2D(1, 1).size(), 1u);
  EXPECT_THROW((void)l.ToPointList2D(1, 2), EArgumentOutOfRangeException);

  TPoint2DList other;
  other.AddRange(l);
  other.AddRange(other);
  EXPECT_EQ(other.Count(), 4);
  other.Assign(&l);
  EXPECT_EQ(other.Count(), 2);
  other.Assign(nullptr);
  EXPECT_EQ(other.Count(), 0);
  EXPECT_EQ(l.List().size(), 2u);
}

}  // namespace
}  // namespace cad
