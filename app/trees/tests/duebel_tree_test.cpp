// The anchor tree's state: what observers hear and when, and the order sorting leaves.

#include "app/trees/duebel_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// Records every notification as a word in order of arrival, so that one comparison checks the
// whole sequence and a surplus event fails as surely as a missing one.
class EventLog : public DuebelTreeObserver {
 public:
  std::vector<std::string> events;
  void rows_about_to_be_replaced() override { events.push_back("about to replace"); }
  void rows_replaced() override { events.push_back("replaced"); }
  void order_about_to_change() override { events.push_back("about to order"); }
  void order_changed() override { events.push_back("ordered"); }
  void rows_changed() override { events.push_back("rows"); }
  void visibility_changed() override { events.push_back("visibility"); }
  void focus_changed() override { events.push_back("focus"); }
  void scroll_into_view(const DuebelTreeNode*) override { events.push_back("scroll"); }
  void tree_destroyed() override { events.push_back("destroyed"); }
};

// Sets no anchor, which is why names reads Data.Name where the fixture asks the anchor for its
// name.
TDuebelNodeData row(const std::string& Name, double Durchmesser = 0) {
  TDuebelNodeData data;
  data.Name = Name;
  data.Durchmesser = Durchmesser;
  return data;
}

std::vector<std::string> names(const DuebelTree& Tree) {
  std::vector<std::string> result;
  for (const DuebelTreeNode* n : Tree.Rows()) result.push_back(n->Data.Name);
  return result;
}

// Three-way result: 8 against 12 gives -1, 12 against 8 gives 1 from the converted bool, and equal
// diameters give 0.
int32_t by_diameter(const DuebelTreeNode& a, const DuebelTreeNode& b) {
  return a.Data.Durchmesser < b.Data.Durchmesser ? -1 : (b.Data.Durchmesser < a.Data.Durchmesser);
}

TEST(DuebelTree, ChangesInsideAnUpdateArriveOnceAtTheEnd) {
  DuebelTree tree;
  EventLog log;
  tree.AddObserver(&log);
  {
    DuebelTreeUpdate outer(tree);
    tree.AddChild(row("a"), csCheckedNormal);
    tree.AddChild(row("b"), csUncheckedNormal);
    {
      DuebelTreeUpdate inner(tree);
      tree.SetVisible(tree.Rows()[0], false);
    }
    // Both diameters are 0 and compare equal, so a stays row 0 and b row 1, as the steps below
    // need. The warning has gone out with the first added row; it cannot wait for the end of the
    // bracket.
    tree.SortTree(sdDescending, by_diameter);
    EXPECT_EQ(log.events, (std::vector<std::string>{"about to replace"}));
  }
  EXPECT_EQ(log.events, (std::vector<std::string>{"about to replace", "replaced"}));

  log.events.clear();
  {
    DuebelTreeUpdate update(tree);
    tree.SetCheckState(tree.Rows()[1], csCheckedNormal);
    tree.SetVisible(tree.Rows()[0], true);
    tree.SetVisible(tree.Rows()[1], true);  // no change
  }
  // The tick was changed first, yet visibility is told first: a bracket reports by kind of change,
  // not in the order of the calls.
  EXPECT_EQ(log.events, (std::vector<std::string>{"visibility", "rows"}));

  // Outside a bracket every change is told at once; one that changes nothing is not.
  log.events.clear();
  // This row has been ticked since the bracket above, so this call adds no event either.
  tree.SetCheckState(tree.Rows()[1], csCheckedNormal);
  tree.SetApplicability(tree.Rows()[1], true, "");
  tree.SetApplicability(tree.Rows()[1], true, "");  // no change
  // Sorting is reported even though equal diameters leave the order as it was.
  tree.SortTree(sdAscending, by_diameter);
  tree.SetFocusedNode(tree.Rows()[0]);
  tree.SetFocusedNode(tree.Rows()[0]);
  tree.ScrollIntoView(tree.Rows()[0]);
  tree.ReinitNodes();
  EXPECT_EQ(log.events, (std::vector<std::string>{"rows", "about to order", "ordered", "focus",
                                                  "scroll", "rows"}));
  // The log is destroyed before the tree, which tells its observers of its own end, so it has to
  // be taken out first.
  tree.RemoveObserver(&log);
}

// Reversing the ascending result would put "second 12" ahead of "first 12"; descending may turn
// round only the comparison, not the order of equal rows.
TEST(DuebelTree, SortKeepsEqualRowsInTheirOrderBothWays) {
  DuebelTree tree;
  tree.AddChild(row("first 12", 12), csCheckedNormal);
  tree.AddChild(row("8", 8), csCheckedNormal);
  tree.AddChild(row("second 12", 12), csCheckedNormal);
  tree.SortTree(sdAscending, by_diameter);
  EXPECT_EQ(names(tree), (std::vector<std::string>{"8", "first 12", "second 12"}));
  tree.SortTree(sdDescending, by_diameter);
  EXPECT_EQ(names(tree), (std::vector<std::string>{"first 12", "second 12", "8"}));
  EXPECT_EQ(tree.DisplayIndexOf(tree.Rows()[2]), 2);
}

TEST(DuebelTree, RowsOfAnotherTreeAreIgnored) {
  DuebelTree tree;
  DuebelTree other;
  // A live row, but of the other tree: the setters must leave both it and the tree's focus alone,
  // and the index lookup answers -1 just as for null.
  DuebelTreeNode* foreign = other.AddChild(row("x"), csUncheckedNormal);
  tree.AddChild(row("a"), csUncheckedNormal);
  tree.SetCheckState(foreign, csCheckedNormal);
  tree.SetVisible(foreign, false);
  tree.SetFocusedNode(foreign);
  EXPECT_EQ(foreign->CheckState, csUncheckedNormal);
  EXPECT_TRUE(foreign->Visible);
  EXPECT_EQ(tree.GetFocusedNode(), nullptr);
  EXPECT_EQ(tree.DisplayIndexOf(foreign), -1);
  EXPECT_EQ(tree.DisplayIndexOf(nullptr), -1);
}

TEST(DuebelTree, ClearDropsFocusAndObserversHearOfTheEnd) {
  // Declared outside the block so that it outlives the tree and can hear of the destruction.
  EventLog log;
  {
    DuebelTree tree;
    tree.AddChild(row("a"), csUncheckedNormal);
    tree.SetFocusedNode(tree.Rows()[0]);
    tree.AddObserver(&log);
    // The focus goes with the rows and raises no focus event of its own, as the expected list
    // shows.
    tree.Clear();
    EXPECT_EQ(tree.GetFocusedNode(), nullptr);
    EXPECT_EQ(tree.GetTotalCount(), 0);
  }
  EXPECT_EQ(log.events, (std::vector<std::string>{"about to replace", "replaced", "destroyed"}));
}

}  // namespace
}  // namespace app
