/*
 * Drives gap_sort through its two callbacks, the out-of-order test and the exchange, which receive
 * positions and not values. One test reads the gap sequence from the distances compared, the
 * others let the callbacks work on a vector and check the resulting order.
 */
#include "objectlist/numbers/gap_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace objectlist {
namespace {

TEST(GapSort, GapSequenceByCount) {
  struct Case {
    int32_t count;
    std::vector<int32_t> gaps;
  };
  // The first gap rises only past a count of 4: four items are compared at distance 1 alone, five
  // at 2 and then 1.
  const Case cases[] = {
      {0, {}},     {1, {}},        {2, {1}},        {3, {1}},           {4, {1}},
      {5, {2, 1}}, {9, {4, 2, 1}}, {10, {4, 2, 1}}, {17, {8, 4, 2, 1}},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> gaps;
    gap_sort(
        c.count,
        [&](int32_t a, int32_t b) {
          // Repeated comparisons at one distance collapse into one entry. Answering false prevents
          // exchanges, so the sequence depends on the count alone.
          if (gaps.empty() || gaps.back() != b - a) gaps.push_back(b - a);
          return false;
        },
        [](int32_t, int32_t) {});
    EXPECT_EQ(gaps, c.gaps) << "count " << c.count;
  }
}

TEST(GapSort, OrdersAscendingByTheOutOfOrderTest) {
  const std::vector<std::vector<int>> inputs = {
      {2, 1},
      {5, 3},
      {4, 1, 3, 2},
      {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
      {3, 3, 1, 3, 1},
      {1, 2, 3},
      {-5, 7, 0, -5, 12, 7, 7, 1, -100, 42, 3},
  };
  for (std::vector<int> v : inputs) {
    std::vector<int> expected = v;
    std::sort(expected.begin(), expected.end());
    gap_sort(
        static_cast<int32_t>(v.size()), [&](int32_t a, int32_t b) { return v[a] > v[b]; },
        [&](int32_t a, int32_t b) { std::swap(v[a], v[b]); });
    EXPECT_EQ(v, expected);
  }
}

// Equal items are exchanged when the test says so: a "not greater" test reverses them.
TEST(GapSort, EqualItemsMayChangePlaces) {
  std::vector<std::pair<int, char>> v = {{1, 'a'}, {1, 'b'}};
  gap_sort(
      2, [&](int32_t a, int32_t b) { return !(v[a].first > v[b].first); },
      [&](int32_t a, int32_t b) { std::swap(v[a], v[b]); });
  EXPECT_EQ(v[0].second, 'b');
  EXPECT_EQ(v[1].second, 'a');
}

}  // namespace
}  // namespace objectlist
