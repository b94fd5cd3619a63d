#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "cad/document/cad_model_spaces.h"
#include "cad/document/cad_paper_spaces.h"
#include "cad/document/cad_view.h"
#include "cad/document/tests/view_host_double.h"
#include "cad/geometry/matrix4.h"

namespace cad {
namespace {

using test_support::RecordingViewHost;

struct Box {
  double xmin, xmax, ymin, ymax, zmin, zmax;
};

// A view whose viewer is 200 x 100 pixels (both strips 16 wide, no buttons) with the camera
// over (0, 0) at scene scale 1: 100 units across, 2 pixels a unit, centre pixel (100, 50).
// The drawing's limits are the box, the same with and without the view's rotation.
class NavigationView {
 public:
  explicit NavigationView(const Box& drawing, bool withLimits = true) : drawing_(drawing) {
    view.SetHost(&host);
    view.SetVisibleZoomButtons(0);
    view.Resize(216, 116);
    if (withLimits) {
      view.SetUpdateLimit([this](bool, TCAD_ViewDimensions*& limits) {
        limits->Init(drawing_.xmax, drawing_.ymax, drawing_.zmax, drawing_.xmin, drawing_.ymin,
                     drawing_.zmin);
      });
    }
    view.SetOnZoomAllesBtnClick([this](TObject* sender) {
      ++fit_requests;
      fit_sender = sender;
    });
    view.SetOnCancelZoom([this](TObject*) { ++cancels; });
    view.RenderFrame();  // no GL context: only the mapping's matrices are kept
  }
  ~NavigationView() { view.SetHost(nullptr); }

  [[nodiscard]] float Scale() const { return view.GetCamera().GetSceneScale(); }
  [[nodiscard]] int32_t Saved() { return view.GetCamera().GetViewmemory().Count(); }

  TCAD_View view{16};
  RecordingViewHost host;
  int fit_requests = 0;
  TObject* fit_sender = &view;
  int cancels = 0;

 private:
  Box drawing_;
};

const Box kWide{-100, 100, -50, 50, 0, 10};

TEST(CadViewZoomTest, StepsScaleThePictureAndSaveTheViewBeforeEach) {
  struct Case {
    const char* name;
    std::vector<double> factors;  // 0: the larger step, -1: the smaller step
    float scale;
    int32_t saved;
    int cancels;
  };
  const Case cases[] = {
      {"in then out by two percent", {1.02, 0.98}, 0.9996f, 2, 0},
      {"larger step", {0}, 1.25f, 1, 1},
      {"smaller step", {-1}, 0.8f, 1, 1},
      {"larger then smaller step", {0, -1}, 1.0f, 2, 2},
      {"twice doubled", {2, 2}, 4.0f, 2, 0},
  };
  for (const Case& c : cases) {
    NavigationView nav(kWide);
    for (double f : c.factors) {
      if (f == 0) {
        nav.view.Zoom_Groesser(nullptr);
      } else if (f == -1) {
        nav.view.Zoom_Kleiner(nullptr);
      } else {
        nav.view.Zoom(f);
      }
    }
    EXPECT_FLOAT_EQ(nav.Scale(), c.scale) << c.name;
    EXPECT_EQ(nav.Saved(), c.saved) << c.name;
    EXPECT_EQ(nav.cancels, c.cancels) << c.name;
  }
}

TEST(CadViewZoomTest, DoesNothingBeforeTheViewIsInitialised) {
  NavigationView nav(kWide);
  nav.view.SetInitialized(false);
  nav.view.Zoom(2);
  EXPECT_FLOAT_EQ(nav.Scale(), 1);
  EXPECT_EQ(nav.Saved(), 0);
}

TEST(CadViewZoomTest, FitsTheWholeDrawingFromItsLimits) {
  struct Case {
    Box drawing;
    float x, y, z, depth, scale;
  };
  // Camera over the middle, 1000 above the top, seeing 100 below the bottom; scale 100 / d
  // (d the drawing length on the viewer's longer side) with 5 % room.
  const Case cases[] = {
      // 200 x 50 on a 2:1 viewer: the width governs, d = 200.
      {{-50, 150, 0, 50, 0, 10}, 50, 25, 1010, 1110, 0.5f * 0.95f},
      // 100 x 200: the height governs, d = 200 * 2.
      {{0, 100, 0, 200, -5, 5}, 50, 100, 1005, 1110, 0.25f * 0.95f},
      // 400 x 100: the width governs, d = 400.
      {{-200, 200, -50, 50, 0, 0}, 0, 0, 1000, 1100, 0.25f * 0.95f},
  };
  for (const Case& c : cases) {
    NavigationView nav(c.drawing);
    nav.view.GetCamera().SetSceneScale(3);
    nav.view.FScrollBar_unten.SetPosition(100);
    nav.view.FScrollBar_rechts.SetPosition(900);
    nav.view.Zoom_Alles(nullptr);
    const TCADCamera& camera = nav.view.GetCamera();
    EXPECT_FLOAT_EQ(camera.GetPosition()[0], c.x);
    EXPECT_FLOAT_EQ(camera.GetPosition()[1], c.y);
    EXPECT_FLOAT_EQ(camera.GetPosition()[2], c.z);
    EXPECT_FLOAT_EQ(camera.GetDepthOfView(), c.depth);
    EXPECT_FLOAT_EQ(camera.GetSceneScale(), c.scale);
    EXPECT_FLOAT_EQ(camera.GetFocalLength(), 1);
    EXPECT_EQ(nav.view.GetScrollPosUnten(), 500);
    EXPECT_EQ(nav.view.GetScrollPosRechts(), 500);
    EXPECT_EQ(nav.Saved(), 1);
    EXPECT_EQ(nav.cancels, 1);
    EXPECT_FALSE(nav.view.IsPainting());
  }
}

TEST(CadViewZoomTest, FitWithoutLimitsOnlyCentresTheScrollBars) {
  NavigationView nav(kWide, false);
  nav.view.FScrollBar_unten.SetPosition(100);
  nav.view.Zoom_Alles(nullptr);
  EXPECT_EQ(nav.view.GetScrollPosUnten(), 500);
  EXPECT_FLOAT_EQ(nav.Scale(), 1);
  EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[2], 1000);
  EXPECT_EQ(nav.Saved(), 1);
}

TEST(CadViewZoomTest, FitsASelectedBoxAsItsSpaceShowsIt) {
  TCAD_ModelSpace model(nullptr);
  TCAD_PaperSpace paper(nullptr);
  struct Case {
    const char* name;
    TObject* space;
    bool standing;  // the drawing turned to the front first
    bool cubePoints;
    float x, y, z, depth, scale;
  };
  // The box 50 x 100 x 10 from the origin on a 2:1 viewer; no room is left around a
  // selection.
  const Case cases[] = {
      {"model space", &model, false, false, 25, 50, 1010, 1110, 0.5f},
      {"model space, corner points", &model, false, true, 25, 50, 1010, 1110, 0.5f},
      // Seen from the front the box is 50 wide and 10 high, 100 deep.
      {"model space from the front", &model, true, false, 25, 5, 1000, 1200, 2.0f},
      // The paper space's own matrix turns Y and Z over.
      {"paper space", &paper, false, false, 25, -50, 1000, 1110, 0.5f},
      {"paper space, corner points", &paper, false, true, 25, -50, 1000, 1110, 0.5f},
  };
  for (const Case& c : cases) {
    NavigationView nav(kWide);
    if (c.standing) nav.view.RotateAxis(rotX, 90);
    if (c.cubePoints) {
      nav.view.Zoom_SelectedNew(c.space, {0, 0, 0}, {50, 100, 10});
    } else {
      nav.view.Zoom_Selected(c.space, {0, 0, 0}, {50, 100, 10});
    }
    const TCADCamera& camera = nav.view.GetCamera();
    EXPECT_FLOAT_EQ(camera.GetPosition()[0], c.x) << c.name;
    EXPECT_FLOAT_EQ(camera.GetPosition()[1], c.y) << c.name;
    EXPECT_FLOAT_EQ(camera.GetPosition()[2], c.z) << c.name;
    EXPECT_FLOAT_EQ(camera.GetDepthOfView(), c.depth) << c.name;
    EXPECT_FLOAT_EQ(camera.GetSceneScale(), c.scale) << c.name;
    EXPECT_EQ(nav.Saved(), 1) << c.name;
    EXPECT_EQ(nav.cancels, 1) << c.name;
  }
}

TEST(CadViewZoomTest, ASelectedBoxOfNoKnownSpaceLeavesTheCamera) {
  NavigationView nav(kWide);
  nav.view.FScrollBar_unten.SetPosition(100);
  // Without a model or paper space the box has no place: no fit to empty limits.
  nav.view.Zoom_Selected(nullptr, {0, 0, 0}, {10, 10, 0});
  EXPECT_FLOAT_EQ(nav.Scale(), 1);
  EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[0], 0);
  EXPECT_EQ(nav.view.GetScrollPosUnten(), 500);
  EXPECT_EQ(nav.Saved(), 1);
}

TEST(CadViewPreviousViewTest, StepsBackThroughTheSavedViewsButKeepsTheOldest) {
  NavigationView nav(kWide);
  nav.view.Zoom_Vorher();  // nothing saved
  EXPECT_FLOAT_EQ(nav.Scale(), 1);
  nav.view.Zoom(2);
  nav.view.Zoom_Vorher();  // one saved view: it stays
  EXPECT_FLOAT_EQ(nav.Scale(), 2);
  EXPECT_EQ(nav.Saved(), 1);

  nav.view.Ansicht(vdFront);  // saves the top view at scale 2
  nav.view.Zoom(2);           // saves the front view at scale 2
  nav.view.Move(30, 0, 0);
  nav.view.Zoom(2);  // saves the moved front view at scale 4
  EXPECT_FLOAT_EQ(nav.Scale(), 8);

  struct Step {
    float scale, x, upY;
    int32_t saved;
  };
  // Each step restores scale, position and the drawing's rotation (the up axis of the
  // drawing, row 1: +Y in the top view, -Z pointing away in the front view).
  const Step steps[] = {
      {4, 30, 0, 3}, {2, 0, 0, 2}, {2, 0, 1, 1}, {2, 0, 1, 1},  // the oldest stays
  };
  for (const Step& s : steps) {
    nav.view.Zoom_Vorher();
    EXPECT_FLOAT_EQ(nav.Scale(), s.scale);
    EXPECT_NEAR(nav.view.GetCamera().GetPosition()[0], s.x, 1e-4);
    EXPECT_NEAR(nav.view.GetRootGLObject().GetMatrix().val[1][1], s.upY, 1e-6);
    EXPECT_EQ(nav.Saved(), s.saved);
  }
  // The camera stands 1000 above the drawing again after each step.
  EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[2], 1010);
}

class FailingMappingView : public TCAD_View {
 public:
  FailingMappingView() : TCAD_View(16) {}
  Matrix GetCurrentOCS() const override {
    if (failures > 0) {
      --failures;
      throw std::runtime_error("no mapping");
    }
    return TCAD_View::GetCurrentOCS();
  }
  mutable int failures = 0;
};

TEST(CadViewPreviousViewTest, AFailedMappingStepsBackToThePreviousView) {
  FailingMappingView view;
  view.Resize(216, 116);
  view.RenderFrame();
  view.Zoom(2);
  view.Zoom(2);
  view.failures = 1;
  const platform::TPoint p = view.CAD_to_Screen({10, 10, 0}, nullptr);
  EXPECT_EQ(p.X, 0);
  EXPECT_EQ(p.Y, 0);
  EXPECT_FLOAT_EQ(view.GetCamera().GetSceneScale(), 2);
  EXPECT_EQ(view.GetCamera().GetViewmemory().Count(), 1);
}

TEST(CadViewScrollBarTest, BarsFollowWhereTheDrawingLiesOnTheScreen) {
  struct Case {
    const char* name;
    Box drawing;
    bool horizontal, vertical;
    int32_t x, y;  // positions of the bars still shown
  };
  // Pixels: x = 100 + 2 X, y = 50 - 2 Y; the middle 80 % are 20 .. 180 and 10 .. 90.
  const Case cases[] = {
      {"inside the middle", {-20, 20, -10, 10, 0, 0}, false, false, 500, 500},
      {"centre at the smallest x, largest y", {0, 100, 0, 50, 0, 0}, true, true, 0, 1000},
      {"centre at the largest x, smallest y", {-100, 0, -50, 0, 0, 0}, true, true, 1000, 0},
      {"centred overflow", {-50, 50, -25, 25, 0, 0}, true, true, 500, 500},
      {"into the outer tenth of x only", {-45, 45, -15, 15, 0, 0}, true, false, 500, 500},
  };
  for (const Case& c : cases) {
    NavigationView nav(c.drawing);
    nav.view.ReSet_ScrollParams();
    EXPECT_EQ(nav.view.FScrollBar_unten.GetVisible(), c.horizontal) << c.name;
    EXPECT_EQ(nav.view.FScrollBar_rechts.GetVisible(), c.vertical) << c.name;
    EXPECT_EQ(nav.view.scrollpanel_rechts.GetVisible(), c.vertical) << c.name;
    EXPECT_EQ(nav.view.GetScrollPosUnten(), c.x) << c.name;
    EXPECT_EQ(nav.view.GetScrollPosRechts(), c.y) << c.name;
  }
}

TEST(CadViewScrollBarTest, NothingChangesBeforeTheFirstFrameOrWithoutScrollBars) {
  TCAD_View fresh(16);
  fresh.SetUpdateLimit(
      [](bool, TCAD_ViewDimensions*& limits) { limits->Init(100, 50, 0, 0, 0, 0); });
  fresh.Resize(216, 116);
  fresh.ReSet_ScrollParams();
  EXPECT_EQ(fresh.GetScrollPosUnten(), 500);

  NavigationView nav({0, 100, 0, 50, 0, 0});
  nav.view.SetScrollsVisible(false);
  nav.view.ReSet_ScrollParams();
  EXPECT_FALSE(nav.view.FScrollBar_unten.GetVisible());
  EXPECT_EQ(nav.view.GetScrollPosUnten(), 500);
}

TEST(CadViewScrollBarTest, ScrollingMovesTheCameraByAShareOfTheDrawing) {
  struct Case {
    bool horizontal;
    float x, y;
    int32_t end;  // the bar's position once the drag ends
  };
  // The drawing is 200 wide and 100 high: 100 positions are a tenth of that.
  const Case cases[] = {{true, 20, 0, 600}, {false, 0, -10, 600}};
  for (const Case& c : cases) {
    NavigationView nav(kWide);
    nav.view.ReSet_ScrollParams();
    TCADScrollBar& bar = c.horizontal ? nav.view.FScrollBar_unten : nav.view.FScrollBar_rechts;
    ASSERT_EQ(bar.GetPosition(), 500);
    int32_t pos = 600;
    nav.view.ScrollBars_Scroll(&bar, scTrack, pos);
    EXPECT_TRUE(nav.view.GetScrollbarLocked());
    EXPECT_EQ(c.horizontal ? nav.view.GetScrollingUnten() : nav.view.GetScrollingRechts(), true);
    EXPECT_EQ(bar.GetPosition(), 600);
    EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[0], c.x);
    EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[1], c.y);
    EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[2], 1010);

    nav.view.ScrollBars_Scroll(&bar, scEndScroll, pos);
    EXPECT_FALSE(nav.view.GetScrollbarLocked());
    EXPECT_FALSE(nav.view.GetScrollingUnten());
    EXPECT_FALSE(nav.view.GetScrollingRechts());
    // Recomputed from the new picture: the drawing now reaches 160 pixels past the centre
    // on the far side of 400 (x) or 200 (y).
    EXPECT_EQ(bar.GetPosition(), c.end);
    EXPECT_EQ(pos, c.end);
    EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[0], c.x);
  }
}

TEST(CadViewScrollBarTest, ScrollingWithoutLimitsLeavesTheCamera) {
  NavigationView nav(kWide, false);
  int32_t pos = 700;
  nav.view.ScrollBars_Scroll(&nav.view.FScrollBar_unten, scTrack, pos);
  EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[0], 0);
  EXPECT_EQ(nav.view.GetScrollPosUnten(), 700);
}

TEST(CadViewScrollBarTest, PanningUpdatesTheBars) {
  NavigationView nav(kWide);
  nav.view.SetViewStatus(vsPan);
  nav.view.Mouse_Move(&nav.view, {}, 100, 50);
  nav.view.Mouse_Move(&nav.view, {}, 120, 50);  // 10 units to the right
  EXPECT_NEAR(nav.view.GetCamera().GetPosition()[0], -10, 1e-3);
  // x pixels now run from -80 to 320 around the centre 100.
  EXPECT_EQ(nav.view.GetScrollPosUnten(), 450);
  nav.view.SetViewStatus(vsNothing);
  EXPECT_FALSE(nav.view.GetPanActive());
}

TEST(CadViewScrollBarTest, CentreAndMove) {
  NavigationView nav(kWide);
  nav.view.FScrollBar_unten.SetPosition(10);
  nav.view.FScrollBar_rechts.SetPosition(990);
  nav.view.CenterPicture();
  EXPECT_EQ(nav.view.GetScrollPosUnten(), 500);
  EXPECT_EQ(nav.view.GetScrollPosRechts(), 500);
  nav.view.Move(5, -3, 7);
  // The height over the drawing comes back from the limits.
  EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[0], 5);
  EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[1], -3);
  EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[2], 1010);
  EXPECT_EQ(nav.Saved(), 0);
}

struct Axes {
  TPoint3D x, y, z;  // where the drawing's axes point on the screen
};

void ExpectAxes(const TCAD_View& view, const Axes& expected, const char* name) {
  const Matrix ocs = view.GetCurrentOCS();
  const TPoint3D images[] = {TransformPoint3D({1, 0, 0}, ocs), TransformPoint3D({0, 1, 0}, ocs),
                             TransformPoint3D({0, 0, 1}, ocs)};
  const TPoint3D wanted[] = {expected.x, expected.y, expected.z};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(images[i].x, wanted[i].x, 1e-6) << name << " axis " << i;
    EXPECT_NEAR(images[i].y, wanted[i].y, 1e-6) << name << " axis " << i;
    EXPECT_NEAR(images[i].z, wanted[i].z, 1e-6) << name << " axis " << i;
  }
}

TEST(CadViewTurningTest, StandardViewsLookFromTheirSide) {
  struct Case {
    const char* name;
    TViewDirection direction;
    Axes axes;  // screen right +x, up +y, towards the viewer +z
  };
  const Case cases[] = {
      {"top", vdTop, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {"front", vdFront, {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
      {"back", vdBack, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
      {"left", vdLeft, {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}},
      {"right", vdRight, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
      {"bottom", vdBottom, {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}},
  };
  for (const Case& c : cases) {
    NavigationView nav(kWide);
    nav.view.RotateAxis(rotZ, 33);  // any earlier rotation is dropped
    TArcball& arcball = nav.view.GetCamera().GetArcball();
    arcball.SetXRadius(50);
    arcball.SetYRadius(50);
    arcball.MouseMove(50, 50);
    arcball.BeginDrag();
    arcball.MouseMove(80, 60);
    arcball.EndDrag();
    nav.view.Ansicht(c.direction);
    ExpectAxes(nav.view, c.axes, c.name);
    EXPECT_EQ(nav.Saved(), 1) << c.name;
    EXPECT_EQ(nav.fit_requests, 1) << c.name;
    EXPECT_EQ(nav.fit_sender, nullptr) << c.name;
    EXPECT_FLOAT_EQ(nav.view.GetCamera().GetPosition()[2], 1010) << c.name;
  }
}

TEST(CadViewTurningTest, AxisRotationsTurnTheDrawingWithoutSavingTheView) {
  struct Case {
    const char* name;
    std::function<void(TCAD_View&)> turn;
    Axes axes;
  };
  const Case cases[] = {
      {"absolute z by 90",
       [](TCAD_View& v) {
         v.RotateAxis(TPoint3D{0, 0, 1}, 90);
       },
       {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},
      {"absolute x by -90",
       [](TCAD_View& v) {
         v.RotateAxis(TPoint3D{1, 0, 0}, -90);
       },
       {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
      {"own x by 90",
       [](TCAD_View& v) { v.RotateAxis(rotX, 90); },
       {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
      {"own y by 90",
       [](TCAD_View& v) { v.RotateAxis(rotY, 90); },
       {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}},
      {"own z by 90",
       [](TCAD_View& v) { v.RotateAxis(rotZ, 90); },
       {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
      {"none", [](TCAD_View& v) { v.RotateAxis(rotO, 45); }, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      // Own axes turn with the drawing: after standing it up, z turns about the upright axis.
      {"own x then own z",
       [](TCAD_View& v) {
         v.RotateAxis(rotX, 90);
         v.RotateAxis(rotZ, 90);
       },
       {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
      {"zero axis",
       [](TCAD_View& v) {
         v.RotateAxis(TPoint3D{0, 0, 0}, 90);
       },
       {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
  };
  for (const Case& c : cases) {
    NavigationView nav(kWide);
    c.turn(nav.view);
    ExpectAxes(nav.view, c.axes, c.name);
    EXPECT_EQ(nav.Saved(), 0) << c.name;
    EXPECT_FALSE(nav.view.IsPainting()) << c.name;
    EXPECT_FALSE(nav.view.GetSceneBuffer().IsUpdating()) << c.name;
  }
}

}  // namespace
}  // namespace cad
