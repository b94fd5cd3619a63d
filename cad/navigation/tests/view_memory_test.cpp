/*
 * Tests the bounded stack of saved CAD views: its order, its limit, what it does when empty, and
 * how faithfully one view survives a save. The stack tests feed it through a helper that marks
 * each view by its camera's x, then pop and compare that mark. The round-trip test goes through a
 * whole camera instead: it sets each saved value, saves, changes the sources, and only then pops,
 * so an item that still referred to the live objects would fail. The last test covers an item into
 * which no arcball was ever saved.
 */
#include "cad/navigation/view_memory.h"

#include <gtest/gtest.h>

#include "cad/navigation/arcball.h"
#include "cad/navigation/cad_camera.h"
#include "objectlist/core/universal_object.h"

namespace cad {
namespace {

// A camera at x = Index, so that items tell where they came from.
void push(TViewMemory& memory, float index) {
  // Only x differs between views. The root object and arcball are temporaries that die with the
  // Add statement, so an item must not keep references to them.
  TGLCamera camera;
  camera.SetPosition({index, 0, 0, 1});
  memory.Add(camera, TGLQVZBaseRootClass{}, TArcball{});
}

TEST(ViewMemory, PopsTheNewestFirst) {
  TViewMemory memory;
  EXPECT_EQ(memory.Count(), 0);
  for (float i : {1.0f, 2.0f, 3.0f}) push(memory, i);
  EXPECT_EQ(memory.Count(), 3);
  for (float expected : {3.0f, 2.0f, 1.0f}) {
    auto item = memory.Pop();
    ASSERT_NE(item, nullptr);
    // Exact comparison of floats is fine here: small whole numbers have exact float forms and are
    // only copied on the way.
    EXPECT_EQ(item->GetPositionX(), expected);
  }
  EXPECT_EQ(memory.Count(), 0);
}

TEST(ViewMemory, EmptyMemoryPopsNothing) {
  TViewMemory memory;
  EXPECT_EQ(memory.Pop(), nullptr);
  push(memory, 1);
  EXPECT_NE(memory.Pop(), nullptr);
  EXPECT_EQ(memory.Pop(), nullptr);
  EXPECT_EQ(memory.Count(), 0);
}

// 102 views go in, marked 0 to 101. Items 0 and 1 fall out at the bottom, so the pops must give
// 101 down to 2, which is 100 views.
TEST(ViewMemory, KeepsTheNewestHundred) {
  TViewMemory memory;
  for (int i = 0; i < 100; ++i) push(memory, static_cast<float>(i));
  EXPECT_EQ(memory.Count(), 100);
  push(memory, 100);  // the 101st drops item 0
  EXPECT_EQ(memory.Count(), 100);
  push(memory, 101);  // and the 102nd item 1
  EXPECT_EQ(memory.Count(), 100);

  // No view is marked -1, so the final check also fails if the loop never runs.
  float oldest = -1;
  for (float expected = 101; memory.Count() > 0; --expected) {
    auto item = memory.Pop();
    EXPECT_EQ(item->GetPositionX(), expected);
    oldest = item->GetPositionX();
  }
  EXPECT_EQ(oldest, 2.0f);
}

TEST(ViewMemory, ClearEmptiesIt) {
  TViewMemory memory;
  for (int i = 0; i < 5; ++i) push(memory, static_cast<float>(i));
  memory.Clear();
  EXPECT_EQ(memory.Count(), 0);
  EXPECT_EQ(memory.Pop(), nullptr);
  // A cleared stack must still take new views.
  push(memory, 9);
  EXPECT_EQ(memory.Count(), 1);
}

TEST(ViewMemory, ItemHoldsExactlyTheSavedCameraRootObjectAndArcball) {
  TCADCamera camera;
  camera.Initialize();
  camera.SetPosition({12.5f, -3.25f, 1010, 1});
  camera.SetUp({0.1f, 0.2f, 0.3f, 0.4f});
  camera.SetDirection({-0.5f, 0.6f, -0.7f, 0.8f});
  camera.SetFocalLength(100);
  camera.SetDepthOfView(1110);
  camera.SetSceneScale(0.75f);
  camera.SetCameraStyle(csPerspective);

  TGLQVZBaseRootClass root;
  Matrix m = IdentityMatrix;
  // These fractions are exact in binary, so the conversion to float in the save loses nothing and
  // the checks below can ask for equality.
  m.val[1][0] = 0.25;  // up, with z and w that a rotation never has
  m.val[1][1] = 0.5;
  m.val[1][2] = -0.75;
  m.val[1][3] = 2;
  m.val[2][0] = -1;  // direction
  m.val[2][1] = 0.125;
  m.val[2][2] = 0.375;
  m.val[2][3] = -3;
  root.SetMatrix(m);

  TArcball& ball = camera.GetArcball();
  ball.SetXRadius(200);
  ball.SetYRadius(100);
  ball.MouseMove(200, 100);
  ball.BeginDrag();
  ball.MouseMove(260, 40);
  ball.EndDrag();
  // A copy, taken before Init below changes the same ball, since ball refers to the camera's own
  // arcball.
  const TMatrix4f rotation = ball.GetMatrix();

  camera.AddViewMemoryItem(root);
  // Later changes do not reach the saved view.
  camera.SetPosition({0, 0, 0, 1});
  ball.Init(1.0f);
  root.ResetMatrix();

  auto item = camera.GetViewmemory().Pop();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetPosition(), (TVector4f{12.5f, -3.25f, 1010, 1}));
  EXPECT_EQ(item->GetUp(), (TVector4f{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(item->GetDirection(), (TVector4f{-0.5f, 0.6f, -0.7f, 0.8f}));
  EXPECT_EQ(item->GetFocallength(), 100.0f);
  EXPECT_EQ(item->GetDepthOfView(), 1110.0f);
  EXPECT_EQ(item->GetScenescale(), 0.75f);
  EXPECT_EQ(item->GetCameraStyle(), csPerspective);
  EXPECT_EQ(item->GetRootGLaobjectUp(), (TVector4f{0.25f, 0.5f, -0.75f, 2}));
  EXPECT_EQ(item->GetRootGLaobjectUpZ(), -0.75f);
  EXPECT_EQ(item->GetRootGLaobjectUpW(), 2.0f);
  EXPECT_EQ(item->GetRootGLaobjectDir(), (TVector4f{-1, 0.125f, 0.375f, -3}));

  TArcball restored;
  // Loading into a fresh ball shows that the saved container alone is enough to rebuild the
  // rotation.
  ASSERT_TRUE(restored.LoadFromUniobject(item->GetArcballInfo()));
  EXPECT_EQ(restored.GetMatrix(), rotation);
}

TEST(ViewMemory, NewItemHasAnEmptyArcballContainer) {
  TViewMemoryItem item;
  ASSERT_NE(item.GetArcballInfo(), nullptr);
  EXPECT_EQ(item.GetArcballInfo()->GetID(), 0);
  EXPECT_EQ(item.GetArcballInfo()->GetName(), "");
  TArcball b;
  // A container that no arcball was saved into must be refused, not read as some default rotation.
  EXPECT_FALSE(b.LoadFromUniobject(item.GetArcballInfo()));
}

}  // namespace
}  // namespace cad
