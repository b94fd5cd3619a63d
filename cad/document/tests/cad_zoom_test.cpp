// The zoom object's rules without a picture: rotation modes and limits, sticky drags, the
// window zoom's factor, the fits to chosen constructions, the state reports and the window
// selection.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/document_doubles.h"
#include "cad/document/tests/filled_square.h"
#include "cad/document/tests/view_host_double.h"
#include "cad/navigation/root_rotation.h"

namespace cad {
namespace {

using test_support::add_filled_square;
using test_support::RecordingViewHost;

// A document on a 400 x 300 viewer (no strips) whose mapping follows its camera.
class ZoomTest : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, as owned is empty once the document has the view.
  // Buttons and scroll bars are hidden before the resize, so the tests can count on the full 400 x
  // 300 for zoom factors and for the centre at 200, 150.
  void SetUp() override {
    auto owned = std::make_unique<TCAD_View>();
    view = owned.get();
    view->SetHost(&host);
    document.Initialize(std::move(owned));
    document.New(true);
    view->SetVisibleZoomButtons(0);
    view->SetScrollsVisible(false);
    view->Resize(400, 300);
    view->RenderFrame();  // no GL context: only the mapping's matrices
  }
  // Runs before the members are destroyed, so the view no longer points to the host while the
  // document goes.
  void TearDown() override { view->SetHost(nullptr); }

  // Looked up at each call, because one test puts another zoom object into the document.
  TCAD_Zoom& zoom() { return *document.Zoom; }
  Matrix root() const { return view->GetRootGLObject().GetMatrix(); }

  // Declared before the document and so destroyed after it.
  RecordingViewHost host;
  TCAD_Document document;
  TCAD_View* view = nullptr;
};

void expect_matrix_near(const Matrix& a, const Matrix& b) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.val[r][c], b.val[r][c], 1e-9) << r << "," << c;
}

TEST_F(ZoomTest, XOrYModeLocksTheAxisOfTheFirstMove) {
  // The larger displacement picks the axis: 3, 5 is mostly vertical and locks X, 5, 3 is mostly
  // horizontal and locks Y. The tie -4, 4 goes to Y.
  const struct {
    int dx, dy;
    TRotateNewDirection direction;
    TCursorState state;
  } cases[] = {{3, 5, rdX, csRotateX}, {5, 3, rdY, csRotateY}, {-4, 4, rdY, csRotateY}};
  for (const auto& c : cases) {
    zoom().SetRotateNewMode(rmXorY);
    zoom().RotateNew_Start(100, 100);
    zoom().RotateNew(100 + c.dx, 100 + c.dy);
    EXPECT_EQ(zoom().GetRotateNewDirection(), c.direction) << c.dx << "," << c.dy;
    EXPECT_EQ(zoom().GetMouseInteraction().GetCurrentState(), c.state);
    // The choice holds for the rest of the drag.
    zoom().RotateNew(100 + c.dx + 50 * c.dy, 100 + c.dy + 50 * c.dx);
    // For 3, 5 the second move ends 253 across and 155 down from the start, which would pick Y if
    // the axis were chosen again; X has to stay.
    EXPECT_EQ(zoom().GetRotateNewDirection(), c.direction);
    zoom().RotateNew_Stop();
    EXPECT_EQ(zoom().GetRotateNewDirection(), rdNone);
  }
}

TEST_F(ZoomTest, LimitedRotationStopsAtTheLimitsAndRollsBackwardsAboutMinusZ) {
  // 10 pixels up at 10/6 degrees a pixel: a1 = 10 degrees; 8 pixels left: a2 = 8 degrees.
  zoom().GetMouseInteraction().EnableRotateXNZ(0, 90, -90, 90, 10.0 / 6, mbRight);
  EXPECT_EQ(zoom().GetRotateNewMode(), rmLimited);
  // Starting at 85 leaves 5 degrees up to the limit of 90, so the 10 degrees of the drag are cut
  // to 5, in the angle and in the matrix alike.
  zoom().SetRotateNewCurrentAngle1(85);
  const Matrix start = root();
  zoom().RotateNew_Start(100, 100);
  zoom().RotateNew(92, 90);
  EXPECT_NEAR(zoom().GetRotateNewCurrentAngle1(), 90, 1e-9);  // d1 = 5
  EXPECT_NEAR(zoom().GetRotateNewCurrentAngle2(), 8, 1e-9);

  // A second root repeats the turn by hand from the matrix saved before the drag. The order
  // counts, as the two turns do not commute: first the 5 degrees about X that the limit leaves,
  // then the roll, whose sign is opposite to the counted angle of 8.
  TGLQVZBaseRootClass expected;
  expected.SetMatrix(start);
  RotateRootAbsolute(expected, {1, 0, 0}, 5);
  RollRoot(expected, -8);
  expect_matrix_near(root(), expected.GetMatrix());
}

TEST_F(ZoomTest, ANullSecondAxisTurnsOnlyAboutTheFirst) {
  zoom().GetMouseInteraction().EnableRotateLimited({0, 0, 2}, {0, 0, 0}, -90, 90, -90, 90, 1,
                                                   mbRight);
  // The axis was given with length 2 and is kept as a unit vector.
  EXPECT_NEAR(zoom().GetRotateNewAxis1().z, 1, 1e-12);
  const Matrix start = root();
  zoom().RotateNew_Start(0, 0);
  zoom().RotateNew(-50, 0);  // a2 = 30, no axis for it
  // The move has no vertical part, so the first angle does not change, and the second has no axis
  // to turn about. The matrix stays, yet the angle is counted. Fifty pixels at factor 1 make 30
  // degrees, or 0.6 a pixel; at 10/6 that is one degree a pixel, the rate in the limited test.
  expect_matrix_near(root(), start);
  EXPECT_NEAR(zoom().GetRotateNewCurrentAngle2(), 30, 1e-9);
}

TEST_F(ZoomTest, StoppingAStickyRotationKeepsXOrYPending) {
  // After the stop rmXandY has no state left, while rmXorY goes back to waiting for the next drag
  // to choose its axis.
  const std::pair<TRotateNewMode, TCursorState> cases[] = {{rmXandY, csNone},
                                                           {rmXorY, csRotateXorYPending}};
  for (const auto& [mode, after] : cases) {
    zoom().SetRotateNewMode(mode);
    zoom().RotateNew_Activate(true);
    zoom().RotateNew_Start(10, 10);
    zoom().RotateNew_Stop();
    EXPECT_EQ(zoom().GetMouseInteraction().GetCurrentState(), after) << int(mode);
    // The drag is over in both modes. The zoom status and the mouse state are separate, and it is
    // the mouse state that may stay pending until the tool is deactivated.
    EXPECT_EQ(zoom().GetZoomStatus(), zsNothing);
    zoom().RotateNew_Deactivate();
    EXPECT_EQ(zoom().GetMouseInteraction().GetCurrentState(), csNone);
  }
}

TEST_F(ZoomTest, AStickyPanKeepsTheRotationButtonFromRotating) {
  TMouseInteraction& mouse = zoom().GetMouseInteraction();
  mouse.EnablePan(mbMiddle);
  mouse.EnableRotate(rmXandY, mbRight);
  zoom().PanNew_Activate(true);
  bool handled = false;
  // The right button is bound to rotation, but the sticky pan takes precedence, so this press
  // starts a pan.
  zoom().HandleMouseDown(nullptr, mbRight, {}, 10, 10, handled);
  EXPECT_EQ(zoom().GetZoomStatus(), zsPanNew);
  EXPECT_EQ(mouse.GetCurrentState(), csPan);
  // Without this the next right press would pan again.
  zoom().PanNew_Deactivate();

  // Without the sticky pan the same press rotates.
  zoom().HandleMouseDown(nullptr, mbRight, {}, 10, 10, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(zoom().GetZoomStatus(), zsRotateNew);
  // A move that finds no button held ends the drag.
  zoom().HandleMouseMove(nullptr, {}, 20, 20, handled);
  EXPECT_EQ(zoom().GetZoomStatus(), zsNothing);
}

TEST_F(ZoomTest, StateChangesAreReportedOnceAndNotWhileAStickyDragStaysArmed) {
  std::vector<std::pair<TCursorState, TCursorState>> reports;
  zoom().GetMouseInteraction().SetOnCurrentStateChanged(
      [&](TCursorState from, TCursorState to) { reports.emplace_back(from, to); });
  // Not sticky, so the stop below also disarms the pan, which gives the second report.
  zoom().PanNew_Activate(false);
  zoom().PanNew_Start();  // csPan again: no report
  zoom().PanNew_Stop();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], std::make_pair(csNone, csPan));
  EXPECT_EQ(reports[1], std::make_pair(csPan, csNone));

  reports.clear();
  zoom().SetRotateNewMode(rmXandY);
  zoom().RotateNew_Activate(true);
  zoom().RotateNew_Start(0, 0);
  zoom().RotateNew_Stop();  // leaves the rotation state, but stays armed
  // The pan above reported its stop; here the stop is silent. The deactivation comes after the
  // check, so a report from it is not counted.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::make_pair(csNone, csRotateXandY));
  zoom().RotateNew_Deactivate();
}

TEST_F(ZoomTest, TheWindowFactorIsTheSmallerOfTheTwoAndALineGivesNone) {
  // A 100 x 50 window allows 400 / 100 = 4 across and 300 / 50 = 6 down; the smaller one keeps the
  // whole window in view. A window without width or height leaves the scale alone, which the rows
  // give as 1.
  const struct {
    TPoint3D p1, p2;
    double factor;
    TCADZoom_Status status_after_first;
  } cases[] = {
      {{50, 50, 0}, {150, 100, 0}, 4.0, zsWindow_TO},  // 100 x 50 on 400 x 300
      {{50, 50, 0}, {150, 50, 0}, 1.0, zsWindow_TO},   // one row
      {{80, 20, 0}, {80, 220, 0}, 1.0, zsWindow_TO},   // one column
      {{10, 10, 0}, {10.4, 30, 0}, 1.0, zsWindow_TO},  // corners rounding onto one column
  };
  for (const auto& c : cases) {
    // Read for each case, as the camera keeps the scale of the case before: the first leaves it
    // four times as large.
    const float scale = view->GetCamera().GetSceneScale();
    zoom().ZoomFenster_Start();
    EXPECT_TRUE(view->ZoomFensterSBtn.GetDown());
    zoom().ZoomFenster_Point(c.p1);
    EXPECT_EQ(zoom().GetZoomStatus(), c.status_after_first);
    zoom().ZoomFenster_Point(c.p2);
    EXPECT_EQ(zoom().GetZoomStatus(), zsNothing);
    EXPECT_FALSE(view->ZoomFensterSBtn.GetDown());
    EXPECT_FLOAT_EQ(view->GetCamera().GetSceneScale(), scale * static_cast<float>(c.factor))
        << c.p2.x;
  }
}

TEST_F(ZoomTest, ZoomSelectedWaitsForDetailAndFallsBackToEverything) {
  class CountingZoom : public TCAD_Zoom {
   public:
    using TCAD_Zoom::TCAD_Zoom;
    // Counts instead of fitting, so that a fallback to everything shows as a number.
    void Zoom_Alles() override { ++fits; }
    int fits = 0;
  };
  // The document owns the object after the reset; the plain pointer stays valid as long as the
  // document keeps it.
  auto* counting = new CountingZoom(&document);
  document.Zoom.reset(counting);
  objectlist::TIntegerList ids;
  ids.NewItem(document.GetCurrentConstruction()->GetID());  // no entities yet
  ids.NewItem(-12345);                                      // names no node
  // A call that does nothing must not store a view either, so the view memory is compared along
  // with the fits.
  const int32_t saved = view->GetCamera().GetViewmemory().Count();
  counting->Zoom_Selected(ids, true);
  EXPECT_EQ(counting->fits, 0);
  EXPECT_EQ(view->GetCamera().GetViewmemory().Count(), saved);
  counting->SetZoomDetailAvailable(true);
  counting->Zoom_Selected(ids, true);
  // Neither id gives a box, one for want of entities and the other for want of a node, so the call
  // fits everything.
  EXPECT_EQ(counting->fits, 1);
  counting->Zoom_SelectedNew(ids);
  EXPECT_EQ(counting->fits, 2);
  counting->Pan_ToConstructions(ids);  // nothing to pan to: the fit, here everything
  EXPECT_EQ(counting->fits, 3);
}

TEST_F(ZoomTest, ZoomSelectedWidensTheBoxByTheFocalLengthMargin) {
  add_filled_square(document, -10, -10, 10, 10);
  objectlist::TIntegerList ids;
  ids.NewItem(-12345);  // skipped
  ids.NewItem(document.GetCurrentConstruction()->GetID());
  // Zooms twice and returns both scales: first through the zoom object, then straight through the
  // view with a box widened by hand. The square is centred on the origin, so scaling its corners
  // widens it evenly: a margin of 1.6415 turns 10 into 16.415.
  const auto fitted_scale = [&](uint16_t brennweite, double margin) {
    zoom().SetBrennweite(brennweite);
    zoom().Zoom_SelectedNew(ids);
    const float by_zoom = view->GetCamera().GetSceneScale();
    view->Zoom_SelectedNew(document.GetCurrentSpace(), TPoint3D(-10, -10, 0).Scale(margin),
                           TPoint3D(10, 10, 0).Scale(margin));
    return std::make_pair(by_zoom, view->GetCamera().GetSceneScale());
  };
  const auto [hundred, expected_hundred] = fitted_scale(100, 1.6415);
  EXPECT_NEAR(hundred, expected_hundred, expected_hundred * 1e-4);
  // A focal length of 1 would give a negative margin: the box stays as it is.
  const auto [one, expected_one] = fitted_scale(1, 1.0);
  EXPECT_FLOAT_EQ(one, expected_one);
}

TEST_F(ZoomTest, PanToConstructionsThatFitCentresThem) {
  add_filled_square(document, 20, 10, 30, 20);
  objectlist::TIntegerList ids;
  ids.NewItem(document.GetCurrentConstruction()->GetID());
  ids.NewItem(-999);
  const float scale = view->GetCamera().GetSceneScale();
  zoom().Pan_ToConstructions(ids);
  // The mapping follows the camera when a frame is rendered; without this CAD_to_Screen would
  // still use the matrices from before the pan.
  view->RenderFrame();
  const platform::TPoint centre = view->CAD_to_Screen({25, 15, 0}, nullptr);
  EXPECT_NEAR(centre.X, 200, 1);
  EXPECT_NEAR(centre.Y, 150, 1);
  EXPECT_FLOAT_EQ(view->GetCamera().GetSceneScale(), scale);
}

TEST_F(ZoomTest, EndingAnArcballRotationTwiceRestoresTheSnapOptionsOnce) {
  // The 7 is a marker in an outer saved item. Restoring once brings back 50; a second restore
  // would take this item too and leave 7.
  zoom().SetBrennweite(7);
  document.SaveFangOptions();  // an item the rotation did not push
  zoom().SetBrennweite(50);
  document.Fang->SetSearchType(ftObject);
  zoom().Rotate_Start();
  EXPECT_EQ(document.Fang->GetSearchType(), ftNone);
  bool handled = false;
  zoom().HandleMouseDown(nullptr, mbLeft, TShiftState{ssLeft}, 100, 100, handled);
  EXPECT_TRUE(view->GetCamera().GetArcball().GetDragging());
  zoom().HandleMouseUp(nullptr, mbLeft, {}, 120, 100);  // Rotate_Point stops, Rotate_Stop again
  EXPECT_FALSE(view->GetCamera().GetArcball().GetDragging());
  EXPECT_EQ(zoom().GetBrennweite(), 50);
  EXPECT_EQ(document.Fang->GetSearchType(), ftObject);
  // With no rotation running, the cancel must leave the marker item alone as well.
  zoom().Zoom_Cancel();  // nothing runs: nothing restored
  EXPECT_EQ(zoom().GetBrennweite(), 50);
}

TEST_F(ZoomTest, ChooseCancelEndsAnOpenWindowAndRepaints) {
  TCAD_Choose& choose = *document.Choose;
  const int repaints = host.panel_invalidations;
  choose.ChooseCancel();
  EXPECT_EQ(choose.GetChooseStatus(), csNothing);
  EXPECT_EQ(host.panel_invalidations, repaints);  // nothing open: no repaint
  // One point leaves the window open, so the move below drags its rectangle and the cancel has
  // something to end.
  choose.ChooseFenster_Start();
  choose.ChooseFenster_Point({10, 10, 0});
  bool handled = false;
  choose.HandleMouseMove(nullptr, {}, 50, 40, handled);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(choose.GetZoomRect().GetDragging());
  choose.ChooseCancel();
  EXPECT_EQ(choose.GetChooseStatus(), csNothing);
  EXPECT_FALSE(choose.GetZoomRect().GetDragging());
  EXPECT_GT(host.panel_invalidations, repaints);
}

TEST_F(ZoomTest, ALeftwardWindowTouchesOverTheTreeAndTouchesThenEnclosesOverSelected) {
  TUniversalCADObject& construction = *document.GetCurrentConstruction();
  // The doubles answer by flag: one passes the touch test alone, the other the inside test alone,
  // so the chosen list shows which tests a window ran.
  auto* touching = test_support::add_entity<test_support::PickEntity>(construction, "touching");
  touching->touches = true;
  auto* inside = test_support::add_entity<test_support::PickEntity>(construction, "inside");
  inside->inside = true;
  TCAD_ChooseList& chosen = document.Choose->GetChooseSelection();
  const auto window = [&](int x1, int x2) {
    document.Choose->ChooseFenster_Start();
    document.Choose->ChooseFenster_Point(TPoint3D(x1, 10, 0));
    document.Choose->ChooseFenster_Point(TPoint3D(x2, 90, 0));
  };
  window(90, 10);  // leftwards over the whole tree: the touch test only
  ASSERT_EQ(chosen.Count(), 1);
  EXPECT_EQ(chosen.GetItem(0), touching);
  // Nothing cleared the list after the first window, so the count of 1 also shows that a new
  // window replaces the old choice.
  window(10, 90);  // rightwards: the inside test only
  ASSERT_EQ(chosen.Count(), 1);
  EXPECT_EQ(chosen.GetItem(0), inside);

  document.Fang->SelectedConstr->NewItem(-4711);  // names no node
  document.Fang->SelectedConstr->NewItem(construction.GetID());
  // Emptied so that both entries below must come from this one window.
  chosen.Clear();
  window(90, 10);  // leftwards over the selection: touching, then inside
  ASSERT_EQ(chosen.Count(), 2);
  EXPECT_EQ(chosen.GetItem(0), touching);
  EXPECT_EQ(chosen.GetItem(1), inside);
}

}  // namespace
}  // namespace cad
