// The result trees' state without any handler: levels, radio buttons, expansion, sorting per
// level and what observers hear.

#include "app/trees/result_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using Tree = ResultTree<std::string>;
using Node = Tree::Node;

// Turns each call of the tree into one word, so a test can compare the whole sequence, order
// included. "order?" is the announcement before a sort and "order" the message after it.
class Recorder : public ResultTreeObserver {
 public:
  void rows_about_to_be_replaced() override { log.push_back("about"); }
  void rows_replaced() override { log.push_back("replaced"); }
  void order_about_to_change() override { log.push_back("order?"); }
  void order_changed() override { log.push_back("order"); }
  void rows_changed() override { log.push_back("rows"); }
  void expansion_changed() override { log.push_back("expansion"); }
  void focus_changed() override { log.push_back("focus"); }
  void tree_destroyed() override { log.push_back("gone"); }
  std::vector<std::string> log;
};

std::vector<std::string> names(const std::vector<Node*>& Rows) {
  std::vector<std::string> out;
  for (const Node* row : Rows) out.push_back(row->Data);
  return out;
}

// Compares ascending in both sorts below; the tree applies the direction, so no second comparison
// is needed.
int32_t by_name(const Node& a, const Node& b) {
  return a.Data < b.Data ? -1 : (b.Data < a.Data ? 1 : 0);
}

TEST(ResultTree, SortingOrdersEveryLevelAndChildrenStayWithTheirParent) {
  Tree tree;
  Node* b = tree.AddChild(nullptr, "b");
  Node* a = tree.AddChild(nullptr, "a");
  tree.AddChild(b, "b2");
  tree.AddChild(b, "b1");
  tree.AddChild(a, "a1");
  tree.SortTree(sdAscending, by_name);
  EXPECT_EQ(names(tree.AllRows()), (std::vector<std::string>{"a", "a1", "b", "b1", "b2"}));
  // Each level is reversed on its own: b comes before a and b2 before b1, yet the children still
  // follow their parent. Reversing the flat list would have put b2 ahead of b.
  tree.SortTree(sdDescending, by_name);
  EXPECT_EQ(names(tree.AllRows()), (std::vector<std::string>{"b", "b2", "b1", "a", "a1"}));
  // The index follows the current order, so b moves from 1 to 0 with the descending sort.
  EXPECT_EQ(tree.IndexOf(b), 0);
  EXPECT_EQ(tree.GetTotalCount(), 5);
}

TEST(ResultTree, VisibleRowsAreTheChildrenOfExpandedRowsOnly) {
  Tree tree;
  Node* a = tree.AddChild(nullptr, "a");
  Node* a1 = tree.AddChild(a, "a1");
  tree.AddChild(a1, "a11");
  tree.AddChild(nullptr, "b");
  // New rows start collapsed, which leaves just the top level visible.
  EXPECT_EQ(names(tree.VisibleRows()), (std::vector<std::string>{"a", "b"}));
  // Opens one level: a11 stays hidden because its parent a1 is still collapsed.
  tree.SetExpanded(a, true);
  EXPECT_EQ(names(tree.VisibleRows()), (std::vector<std::string>{"a", "a1", "b"}));
  tree.FullExpand();
  EXPECT_EQ(names(tree.VisibleRows()), (std::vector<std::string>{"a", "a1", "a11", "b"}));
  EXPECT_FALSE(tree.GetExpanded(tree.ChildrenOf(nullptr)[1].get())) << "b has no children";
}

TEST(ResultTree, TickingARadioButtonUnticksItsSiblingRadioButtonsOnly) {
  Tree tree;
  Node* group = tree.AddChild(nullptr, "group");
  Node* other_group = tree.AddChild(nullptr, "other");
  Node* r1 = tree.AddChild(group, "r1");
  Node* r2 = tree.AddChild(group, "r2");
  Node* plain = tree.AddChild(group, "plain");
  Node* cousin = tree.AddChild(other_group, "cousin");
  for (Node* radio : {r1, r2, cousin}) tree.SetCheckType(radio, ctRadioButton);
  // Ticked but not a radio button, so it must keep its tick although it is a sibling of r1 and r2.
  plain->CheckState = csCheckedNormal;
  // Ticked first, so that the ticks in the other group would clear it if the rule reached beyond
  // siblings.
  tree.SetCheckState(cousin, csCheckedNormal);
  tree.SetCheckState(r1, csCheckedNormal);
  tree.SetCheckState(r2, csCheckedNormal);
  EXPECT_EQ(r1->CheckState, csUncheckedNormal);
  EXPECT_EQ(r2->CheckState, csCheckedNormal);
  EXPECT_EQ(plain->CheckState, csCheckedNormal);
  EXPECT_EQ(cousin->CheckState, csCheckedNormal);
}

TEST(ResultTree, ChangesInsideAnUpdateArriveOnceAtTheEnd) {
  // Declared outside the inner scope because the tree calls its observers while it is destroyed;
  // the recorder has to outlive it.
  Recorder recorder;
  {
    Tree tree;
    tree.AddObserver(&recorder);
    tree.BeginUpdate();
    // Announced at once, even inside the bracket, as observers must let go of the old rows before
    // they vanish. The adding, expanding and sorting that follow are covered by the single
    // "replaced" at the end.
    tree.Clear();
    Node* a = tree.AddChild(nullptr, "a");
    tree.AddChild(a, "a1");
    tree.SetExpanded(a, true);
    tree.SortTree(sdAscending, by_name);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"about"}));
    tree.EndUpdate();
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"about", "replaced"}));

    recorder.log.clear();
    {
      // The selection and the refresh both count as changed rows and merge into one message, which
      // comes after the expansion.
      ResultTreeUpdate<Tree> update(tree);
      tree.SetExpanded(a, false);
      tree.SetSelected(a, true);
      tree.ReinitNodes();
    }
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"expansion", "rows"}));

    recorder.log.clear();
    tree.SortTree(sdDescending, by_name);
    tree.SetFocusedNode(a);
    // Focusing the same row again is silent, hence one "focus" in the log. Clearing drops the
    // focus without a message of its own.
    tree.SetFocusedNode(a);
    tree.Clear();
    EXPECT_EQ(tree.GetFocusedNode(), nullptr);
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"order?", "order", "focus", "about", "replaced"}));
    // Emptied before the scope ends, so only the destruction is left to record.
    recorder.log.clear();
  }
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"gone"}));
}

TEST(ResultTree, RowsOfAnotherTreeAreIgnored) {
  Tree tree;
  Tree other;
  // A valid row, but owned by the other tree. Calls on the first tree must neither change it nor
  // take it as parent, focus or index.
  Node* foreign = other.AddChild(nullptr, "x");
  EXPECT_EQ(tree.AddChild(foreign, "y"), nullptr);
  tree.SetFocusedNode(foreign);
  tree.SetSelected(foreign, true);
  tree.SetExpanded(foreign, true);
  tree.SetCheckState(foreign, csCheckedNormal);
  EXPECT_EQ(tree.GetFocusedNode(), nullptr);
  EXPECT_FALSE(foreign->Selected);
  EXPECT_FALSE(foreign->Expanded);
  EXPECT_EQ(foreign->CheckState, csUncheckedNormal);
  EXPECT_EQ(tree.IndexOf(foreign), -1);
  EXPECT_EQ(tree.IndexOf(nullptr), -1);
  EXPECT_EQ(tree.GetTotalCount(), 0);
}

}  // namespace
}  // namespace app
