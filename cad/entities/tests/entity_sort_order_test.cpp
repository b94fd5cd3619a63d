/*
 * Checks the ranking that decides the order of entities, first as a three-way comparison of two
 * ranks and then as the predicate of a standard sort. The fixture makes recording entities whose
 * rank is set by hand, so no real geometry is needed. It owns them for the length of a test, while
 * the tests work with plain pointers.
 */
#include "cad/entities/entity_sort_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cad/entities/tests/entity_list_doubles.h"

namespace cad {
namespace {

using test_support::FakeDocument;
using test_support::RecordingEntity;

class EntitySortOrderTest : public ::testing::Test {
 protected:
  RecordingEntity* make(const std::string& name, int32_t rank) {
    // The vector may move its elements as it grows, but the entities stay where they are, so
    // pointers returned earlier remain valid.
    owned.push_back(std::make_unique<RecordingEntity>(list, name));
    owned.back()->sort_order = rank;
    return owned.back().get();
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
  std::vector<std::unique_ptr<RecordingEntity>> owned;
};

TEST_F(EntitySortOrderTest, CompareByRank) {
  using namespace sort_order;
  struct Row {
    int32_t left, right;
    int32_t expected;
  };
  const Row rows[] = {
      {kArc, kCircle, 1},         {kInsert, kViewport, -1},    {kCircle, kCircle, 0},
      {kPoint, kQuadricPoint, 1}, {kAttdef, kAttrib, -1},      {kRoundArrow, kArrow, 1},
      {kDimension, kHatch, 1},    {kLWPolyline, kPolyline, 1}, {kShadowPlane, kPlane, 1},
  };
  const TCADEntityComparer comparer;
  for (const Row& r : rows) {
    // The result is compared exactly, so Compare must return -1, 0 or 1 and not just a value of
    // the right sign.
    EXPECT_EQ(comparer.Compare(make("l", r.left), make("r", r.right)), r.expected)
        << r.left << " vs " << r.right;
  }
}

TEST_F(EntitySortOrderTest, SortingPutsInsertsFirstAndViewportsLast) {
  using namespace sort_order;
  std::vector<TCAD_Entity*> candidates = {make("viewport", kViewport), make("line", kLine),
                                          make("insert", kInsert),     make("solid", kSolid),
                                          make("circle", kCircle),     make("second line", kLine),
                                          make("attrib", kAttrib)};
  // Both lines have the same rank. Only a stable sort guarantees that "line" stays before "second
  // line".
  std::stable_sort(candidates.begin(), candidates.end(), TCADEntityComparer());
  std::vector<std::string> names;
  for (TCAD_Entity* e : candidates) names.push_back(static_cast<RecordingEntity*>(e)->name);
  EXPECT_EQ(names, (std::vector<std::string>{"insert", "attrib", "line", "second line", "circle",
                                             "solid", "viewport"}));
}

}  // namespace
}  // namespace cad
