// The viewport without OpenGL: its clip boundary in the tree or a paper space, its extents,
// window selection, copies and the writers that do not notify.

#include "cad/entities/scene/viewport.h"

#include <gtest/gtest.h>

#include "cad/document/cad_document.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_test_support.h"

namespace cad {
namespace {

using test_support::View;

// Checks a viewport's geometry through its methods alone, with no drawing. Each test starts from a
// 40 x 20 viewport about (100, 100) in the object tree of a new document. Changed fields reach the
// extents only after a notification, so SetUp ends with one and tests that alter the geometry
// trigger their own.
class ViewportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document.New(true);
    TUniversalCADObject& construction = *document.GetCurrentConstruction();
    construction.PrepareEntityList();
    tree = construction.GetEntities();
    viewport = tree->AddViewport(1, 0, ZAxis3D, "sheet");
    viewport->SetCenter({100, 100, 0});
    viewport->SetWidth(40);
    viewport->SetHeight(20);
    viewport->NotifyChange(viewport);
  }

  // Extents of the viewport, freshly measured.
  std::pair<TPoint3D, TPoint3D> Extents() {
    // The start values are inside out and far away, so any measured point replaces them.
    TPoint3D emax(-1e30, -1e30, -1e30), emin(1e30, 1e30, 1e30);
    viewport->Max_Min_Extents(emax, emin);
    return {emin, emax};
  }

  TCAD_Document document;
  TCAD_EntityList* tree = nullptr;
  TViewport_* viewport = nullptr;
};

// A centre of 100 with half sizes 20 and 10 gives 80 to 120 by 90 to 110. Move_ leaves the centre
// alone but refreshes the extents, which is when the centre set before it takes effect: -20 to 20
// by -10 to 10.
TEST_F(ViewportTest, TheRectangleLiesAboutTheCentreAndFollowsItOnlyAfterANotification) {
  EXPECT_EQ(Extents(), std::make_pair(TPoint3D(80, 90, 0), TPoint3D(120, 110, 0)));
  viewport->SetCenter({0, 0, 0});
  EXPECT_EQ(Extents().first, TPoint3D(80, 90, 0)) << "not yet notified";
  viewport->Move_({5, 5, 0});
  EXPECT_EQ(viewport->GetCenter(), TPoint3D(0, 0, 0)) << "a viewport does not move";
  EXPECT_EQ(Extents(), std::make_pair(TPoint3D(-20, -10, 0), TPoint3D(20, 10, 0)));
}

TEST_F(ViewportTest, AClipBoundaryOfAPaperSpaceClipsButIsNotSelectedThrough) {
  struct Row {
    const char* name;
    bool in_paper_space;
  };
  for (const Row r : {Row{"object tree", false}, Row{"paper space only", true}}) {
    // Starts each row with a new document. It also replaces tree and viewport, so it must run
    // before home is bound to the tree.
    SetUp();
    TCAD_EntityList& home = r.in_paper_space
                                ? document.GetPaperSpaces().NewPaperSpace("Sheet")->GetEntityList()
                                : *tree;
    TCircle_* circle = home.AddCircle(1, 1, 0, ZAxis3D, 0, 0, {10, 10, 0}, 5);
    viewport->SetClipboundobjecthandle(circle->GetEntityhandle());
    viewport->NotifyChange(viewport);
    EXPECT_EQ(viewport->ClipBoundary(), circle) << r.name;
    ASSERT_TRUE(viewport->ClipOutline().has_value()) << r.name;
    // The extents now follow the circle, 10 - 5 to 10 + 5 on both axes, instead of the viewport's
    // own rectangle.
    EXPECT_EQ(Extents(), std::make_pair(TPoint3D(5, 5, 0), TPoint3D(15, 15, 0))) << r.name;
    // The window encloses everything, so the answer depends only on where the clip entity lives.
    EXPECT_EQ(viewport->IsInsideRect3D(View(), {-1000, -1000}, {1000, 1000}), !r.in_paper_space)
        << r.name;
  }
}

TEST_F(ViewportTest, WithoutClipAllFourCornersMustLieInTheWindow) {
  EXPECT_TRUE(viewport->IsInsideRect3D(View(), {79, 89}, {121, 111}));
  // Moving the left side from 79 to 81 leaves the two corners at x = 80 outside.
  EXPECT_FALSE(viewport->IsInsideRect3D(View(), {81, 89}, {121, 111}));
  // This window covers the corner (120, 110) and so crosses two sides; the next one lies wholly
  // within the rectangle and meets none.
  EXPECT_TRUE(viewport->IsTouchRect3D(View(), {115, 105}, {125, 115}));
  EXPECT_FALSE(viewport->IsTouchRect3D(View(), {95, 95}, {105, 105})) << "inside, off the sides";
  // Even the viewport's centre is no hit for a point pick.
  EXPECT_FALSE(viewport->Is_Point_Inside_Object3D({100, 100}, View()));
}

TEST_F(ViewportTest, ACopyTakesEveryFieldAndAFrozenLayerListOfItsOwn) {
  auto layers = std::make_unique<TFrozenLayers>(TFrozenLayers{"A", "B"});
  viewport->SetFrozenLayers(std::move(layers));
  viewport->SetViewTwist(0.5);
  viewport->SetViewCenter({3, 4});
  viewport->SetPlotstylesheetname("mono");
  TViewport_* copy = tree->AddViewport(1, 0, ZAxis3D, "other");
  // The copy has no layer list beforehand, so the one found afterwards must come from Assign.
  ASSERT_EQ(copy->GetFrozenLayers(), nullptr);
  copy->Assign(viewport);
  ASSERT_NE(copy->GetFrozenLayers(), nullptr);
  // Different pointers with equal contents show that the list was duplicated rather than shared.
  EXPECT_NE(copy->GetFrozenLayers(), viewport->GetFrozenLayers());
  EXPECT_EQ(*copy->GetFrozenLayers(), (TFrozenLayers{"A", "B"}));
  EXPECT_EQ(copy->GetName(), "sheet");
  EXPECT_EQ(copy->GetCenter(), TPoint3D(100, 100, 0));
  EXPECT_EQ(copy->GetViewTwist(), 0.5);
  EXPECT_EQ(copy->GetViewCenter().x, 3);
  EXPECT_EQ(copy->GetPlotstylesheetname(), "mono");
  EXPECT_EQ(copy->SortOrder(), 110);
}

}  // namespace
}  // namespace cad
