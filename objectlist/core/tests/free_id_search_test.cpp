// The kept-up free-id search answers, step by step, what the search over the whole tree
// answers, while objects with ids of their own, subtrees and pages join the tree.

#include "objectlist/core/free_id_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace objectlist {
namespace {

std::pair<int32_t, uint8_t> searched(TUniversalList& List) {
  int32_t id = 0;
  uint8_t page = 0;
  List.FindNextFreeID(id, page);
  return {id, page};
}

std::pair<int32_t, uint8_t> kept(const TFreeIDSearch& Search) {
  int32_t id = 0;
  uint8_t page = 0;
  Search.Next(id, page);
  return {id, page};
}

TEST(FreeIDSearch, AnswersWhatTheWholeTreeSearchAnswersAsObjectsJoin) {
  struct Step {
    std::string what;
    int32_t id;  // 0: the next free id
    uint8_t page;
    int32_t children;  // a subtree of that many objects with ids 10 * i - 40 on the same page
  };
  const std::vector<Step> steps = {
      {"free", 0, 0, 0},
      {"positive", 7, 0, 0},
      {"free", 0, 0, 0},
      {"low own id", -50, 0, 0},
      {"free", 0, 0, 3},
      {"subtree", 3, 0, 9},
      {"next page", -4, 2, 0},
      {"free", 0, 2, 2},
      {"lower page", -900, 1, 0},
      {"free", 0, 0, 0},
      {"bottom", -2147483646, 2, 0},
      {"free", 0, 0, 0},
  };
  TUniversalList tree;
  tree.NewItem(-3, 0, 1, "before");  // the search starts from what the tree holds
  TFreeIDSearch search(tree);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    auto [id, page] = step.id != 0 ? std::pair<int32_t, uint8_t>{step.id, step.page} : kept(search);
    TUniversalObject* added = tree.NewItem(id, page, 1, step.what);
    for (int32_t i = 0; i < step.children; ++i)
      added->PrepareChildList()->NewItem(10 * i - 40, page, 2, "child");
    search.Note(*added);
    EXPECT_EQ(kept(search), searched(tree));
  }
  TUniversalList joined;
  joined.NewItem(5, 7, 1, "a page above all");
  search.NoteList(joined);
  tree.Get(0)->PrepareChildList()->NewItem(5, 7, 1, "a page above all");
  EXPECT_EQ(kept(search), searched(tree));
}

}  // namespace
}  // namespace objectlist
