// The drawing nodes' widths and what their changes tell the owner.

#include "cad/entities/polylines/polyline_nodes.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

class CountingOwner : public TGLQVZSceneObject {
 public:
  void StructureChanged() override { ++changes; }
  int changes = 0;
};

TEST(PolyLineNodes, WidthsStartAtOneAndAChangeTellsTheOwner) {
  CountingOwner owner;
  TGLPolyLineNodes nodes(&owner);
  nodes.AddNode(1, 2, 3);
  ASSERT_EQ(owner.changes, 1);
  TGLPolyLineNode& node = nodes.GetItem(0);
  EXPECT_EQ(node.GetStartWidth(), 1.0);
  EXPECT_EQ(node.GetEndWidth(), 1.0);
  node.SetStartWidth(1.0);
  node.SetEndWidth(1.0);
  EXPECT_EQ(owner.changes, 1) << "an unchanged width is no change";
  node.SetStartWidth(2.5);
  node.SetEndWidth(0.5);
  EXPECT_EQ(owner.changes, 3);

  TGLPolyLineNodes orphans(nullptr);
  orphans.AddNode(0, 0, 0);
  orphans.GetItem(0).Assign(node);  // without an owner nobody is told
  EXPECT_EQ(orphans.GetItem(0).GetStartWidth(), 2.5);
  EXPECT_EQ(orphans.GetItem(0).P[1], 2.0f);
}

}  // namespace
}  // namespace cad
