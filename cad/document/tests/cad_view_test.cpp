/*
 * Drives a view through its public calls and checks its button and scroll strips, update bracket,
 * lock, events and the mapping between drawing points and pixels. A recording double takes the
 * host window's place and counts the repaints and control changes the view asks for, so neither a
 * window nor a GL context is needed. The plain fixture starts from a view in its initial state;
 * the mapping fixture builds on it and prepares a 200 x 100 viewer. Mapping depends on the order
 * of calls: strips and size first, then a frame, and only then a conversion. The last test gives
 * its view an inner scope to see what the host is told on destruction.
 */
#include "cad/document/cad_view.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "cad/document/named_event.h"
#include "cad/document/registered_messages.h"
#include "cad/document/tests/view_host_double.h"

namespace cad {
namespace {

using test_support::RecordingViewHost;

// Members are destroyed in reverse order, so the host goes before the view. The view reports its
// own end to its host, so TearDown must detach the host first or that report would reach a
// destroyed object.
class CadViewTest : public ::testing::Test {
 protected:
  void SetUp() override { view.SetHost(&host); }
  void TearDown() override { view.SetHost(nullptr); }

  // 16 is the thickness of both strips: a 400 x 300 view with them shown leaves 384 x 284 for the
  // viewer.
  TCAD_View view{16};
  RecordingViewHost host;
};

TEST_F(CadViewTest, StartsWithNineButtonsScrollBarsAndAWhiteParallelView) {
  EXPECT_TRUE(view.GetInitialized());
  // One bit per button: 511 is 2^9 - 1, so the nine buttons are shown.
  EXPECT_EQ(view.GetVisibleZoomButtons(), 511);
  EXPECT_TRUE(view.GetScrollsVisible());
  EXPECT_EQ(view.GetClientAreaColor(), 0xFFFFFFu);
  EXPECT_EQ(view.GetCameraFocallength(), 100.0f);
  EXPECT_EQ(view.GetZoomSchrittweite(), 1.25);
  EXPECT_EQ(view.GetViewStatus(), vsNothing);
  EXPECT_FALSE(view.GetForceMouseMoveEvent());
  EXPECT_FALSE(view.GetDrawFramebufferToPanel());
  EXPECT_FALSE(view.IsPainting());
  for (const TCADScrollBar* bar : {&view.FScrollBar_rechts, &view.FScrollBar_unten}) {
    EXPECT_EQ(bar->GetMin(), 0);
    EXPECT_EQ(bar->GetMax(), 1000);
    EXPECT_EQ(bar->GetPosition(), 500);
    EXPECT_EQ(bar->GetLargeChange(), 917);
    EXPECT_TRUE(bar->GetVisible());
  }
  EXPECT_EQ(view.GetScrollPosRechts(), 500);
  EXPECT_EQ(view.GetScrollPosUnten(), 500);
  const TCADCamera& camera = view.GetCamera();
  EXPECT_EQ(camera.GetCameraStyle(), csOrthogonal);
  EXPECT_EQ(camera.GetPosition()[2], 1000.0f);
  EXPECT_EQ(camera.GetDepthOfView(), 2000.0f);
  EXPECT_TRUE(view.GetSceneBuffer().NothingRendered());
}

TEST_F(CadViewTest, ButtonsCarryTheirResourcesHintsGroupsAndPlaces) {
  struct Row {
    const char* name;
    const char* resource;
    const char* hint;
    // 0 marks a plain button that springs back. The three mode buttons have different groups, so
    // pressing one does not release another: pan and rotate can be down together.
    int32_t group;
  };
  const Row rows[] = {
      {"ZoomAllesSBtn", "ZoomAlles", "Zoom Alles|Komplette Zeichnung anzeigen", 0},
      {"ZoomVorherSBtn", "ZoomVorher", "Zoom Vorher|Wiederherstellung des letzten Zoomfaktors", 0},
      {"ZoomFensterSBtn", "ZoomFenster", "Zoom Fenster|Darstellung eines wählbaren Bereiches", 1},
      {"ZoomGroesserSBtn", "ZoomGroesser", "Zoom größer|Vergrößerung der Ansicht", 0},
      {"ZoomKleinerSBtn", "ZoomKleiner", "Zoom kleiner|Verkleinerung der Ansicht", 0},
      {"PanSBtn", "Pan", "Pan|Verschiebung des Anzeigebereiches", 2},
      {"RotateSBtn", "ZOOMROTATENEU", "Rotation|Rotation um X-,Y- und Z-Achse", 3},
      {"OriginSBtn", "ZOOMORIGIN", "Zoom Original", 0},
      {"SpecialSBtn", "ZoomSpecial", "Zoom Ankerplatte", 0},
  };
  const std::vector<TCADSpeedButton*> buttons = view.Buttons();
  ASSERT_EQ(buttons.size(), std::size(rows));
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(buttons[i]->Name(), rows[i].name);
    EXPECT_EQ(buttons[i]->GlyphResource(), rows[i].resource);
    EXPECT_EQ(buttons[i]->GetHint(), rows[i].hint);
    EXPECT_EQ(buttons[i]->GroupIndex(), rows[i].group);
    EXPECT_EQ(buttons[i]->GetLeft(), static_cast<int32_t>(i) * 15);
    EXPECT_TRUE(buttons[i]->GetVisible());
  }
}

TEST_F(CadViewTest, ButtonLayoutFollowsTheMaskAndTheScrollBars) {
  struct Case {
    const char* name;
    bool scrolls;
    int32_t mask;
    // The bottom strip holds both buttons and the horizontal bar, so it is shown when either is
    // wanted; the right strip depends on the scroll bars alone.
    bool bottom_strip;
    // The bar starts at 19 * (shown buttons + 1). Mask 29 is 16 + 8 + 4 + 1, four buttons, which
    // gives 19 * 5 = 95; no buttons give 19 and nine give 190.
    int32_t bar_left;
  };
  const Case cases[] = {
      {"nothing without bars", false, 0, false, 19},
      {"no buttons with bars", true, 0, true, 19},
      {"window zoom and pan", false, 4 + 32, true, 57},
      {"the drawing's set", true, 29, true, 95},
      {"all", true, 511, true, 190},
  };
  // One view serves the whole table, so each round sets both properties and also proves that
  // nothing lingers from the round before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.SetScrollsVisible(c.scrolls);
    view.SetVisibleZoomButtons(c.mask);
    EXPECT_EQ(view.GetVisibleZoomButtons(), c.mask);
    EXPECT_EQ(view.scrollpanel_unten.GetVisible(), c.bottom_strip);
    EXPECT_EQ(view.scrollpanel_rechts.GetVisible(), c.scrolls);
    EXPECT_EQ(view.FScrollBar_unten.GetVisible(), c.scrolls);
    EXPECT_EQ(view.FScrollBar_rechts.GetVisible(), c.scrolls);
    EXPECT_EQ(view.FScrollBar_unten.GetLeft(), c.bar_left);
    // Shown buttons close up at a pitch of 15 and hidden ones take no room: with mask 4 + 32 the
    // third button stands at 0 and the sixth at 15.
    int32_t expected_left = 0;
    for (TCADSpeedButton* button : view.Buttons()) {
      if (!button->GetVisible()) continue;
      EXPECT_EQ(button->GetLeft(), expected_left) << button->Name();
      expected_left += 15;
    }
  }
  EXPECT_GT(host.control_changes, 0);
}

TEST_F(CadViewTest, ResizeGivesTheViewerWhatTheStripsLeave) {
  view.Resize(400, 300);
  EXPECT_EQ(view.GetViewerWidth(), 384);
  EXPECT_EQ(view.GetViewerHeight(), 284);
  // The arcball's radii are half the viewer, not half the whole view: 384 / 2 = 192 and 284 / 2 =
  // 142.
  EXPECT_EQ(view.GetCamera().GetArcball().GetXRadius(), 192.0f);
  EXPECT_EQ(view.GetCamera().GetArcball().GetYRadius(), 142.0f);
  // Nine buttons, then the bar up to the corner under the right strip.
  EXPECT_EQ(view.FScrollBar_unten.GetLeft(), 190);
  EXPECT_EQ(view.FScrollBar_unten.GetWidth(), 400 - 16 - 190);
  EXPECT_EQ(view.FScrollBar_unten.GetHeight(), 16);

  // With no buttons and no bars neither strip takes room, so the same outer size now goes to the
  // viewer undiminished.
  view.SetVisibleZoomButtons(0);
  view.SetScrollsVisible(false);
  view.Resize(400, 300);
  EXPECT_EQ(view.GetViewerWidth(), 400);
  EXPECT_EQ(view.GetViewerHeight(), 300);
}

TEST_F(CadViewTest, NestedUpdatesInvalidateOnlyWhenTheOuterBracketCloses) {
  view.BeginUpdate();
  view.BeginUpdate();
  EXPECT_TRUE(view.IsPainting());
  EXPECT_TRUE(view.GetSceneBuffer().IsUpdating());
  view.EndUpdate();
  EXPECT_EQ(host.panel_invalidations, 0);
  EXPECT_TRUE(view.IsPainting());
  view.EndUpdate();
  EXPECT_EQ(host.panel_invalidations, 1);
  EXPECT_FALSE(view.IsPainting());
  EXPECT_FALSE(view.GetSceneBuffer().IsUpdating());
  // A closing call without its opening one changes nothing: the next bracket still holds.
  view.EndUpdate();
  EXPECT_EQ(host.panel_invalidations, 1);
  // Had the extra EndUpdate taken the nesting count to -1, this call would only bring it back to 0
  // and the view would not be held.
  view.BeginUpdate();
  EXPECT_TRUE(view.IsPainting());
  view.EndUpdate();
}

TEST_F(CadViewTest, PaintingRepaintsTheViewerUnlessHeldBack) {
  view.WMPaint();
  EXPECT_EQ(host.viewer_invalidations, 1);
  view.BeginUpdate();
  view.WMPaint();
  EXPECT_EQ(host.viewer_invalidations, 1);
  // Closing the bracket invalidates the panel, which is counted separately, so the viewer's count
  // stays at 1 for the next check.
  view.EndUpdate();
  view.SetInitialized(false);
  view.WMPaint();
  EXPECT_EQ(host.viewer_invalidations, 1);
  EXPECT_EQ(view.WMEraseBkgnd(), 0);
  view.SetInitialized(true);
  EXPECT_EQ(view.WMEraseBkgnd(), -1);
}

TEST_F(CadViewTest, TheStopDrawingMessageSetsTheNamedEventOthersPassOn) {
  // The event belongs to the process, not to this view, so an earlier test may have left it set;
  // without the reset the check after the loop could fail for no fault of the view.
  StopDrawingEvent.ResetEvent();
  for (const RegisteredMessage& message : registered_messages()) {
    // Compares the address of the variable holding the id, not the id's value. The other messages
    // must come back as not handled.
    if (message.id == &StopDrawingMessage) continue;
    EXPECT_FALSE(view.WndProc(*message.id)) << message.name;
  }
  EXPECT_FALSE(view.WndProc(0));
  EXPECT_FALSE(StopDrawingEvent.IsSet());
  EXPECT_TRUE(view.WndProc(StopDrawingMessage));
  // Opening the event by its name must reach the same event as the global object, which is how
  // code knowing only the name sees the stop.
  EXPECT_TRUE(OpenNamedEvent("Zelb Stop Drawing")->IsSet());
  // Manual reset: it stays set.
  EXPECT_TRUE(StopDrawingEvent.WaitFor(std::chrono::milliseconds(0)));
  EXPECT_TRUE(StopDrawingEvent.IsSet());
}

TEST_F(CadViewTest, ButtonClicksRaiseTheirEvents) {
  struct Case {
    TCADSpeedButton* button;
    std::string expected;
    // Whether the click saves the current view. The origin button does so too, although it raises
    // no cancel event and passes itself as the sender.
    bool pushes_view;
    bool sender_is_view;
  };
  std::vector<std::string> log;
  TObject* last_sender = nullptr;
  auto logger = [&](const char* name) {
    // The name is captured by value because the returned handler outlives this call's parameter;
    // the log and sender are locals of the test and can be captured by reference.
    return [&, name](TObject* sender) {
      log.push_back(name);
      last_sender = sender;
    };
  };
  view.SetOnCancelZoom(logger("cancel"));
  view.SetOnZoomAllesBtnClick(logger("alles"));
  view.SetOnZoomVorherBtnClick(logger("vorher"));
  view.SetOnZoomFensterClick(logger("fenster"));
  view.SetOnZoomGroesserBtnClick(logger("groesser"));
  view.SetOnZoomKleinerBtnClick(logger("kleiner"));
  view.SetOnPanClick(logger("pan"));
  view.SetOnRotateClick(logger("rotate"));
  view.SetOnZoomOriginBtnClick(logger("origin"));
  view.SetOnZoomSpecialBtnClick(logger("special"));
  const Case cases[] = {
      {&view.ZoomAllesSBtn, "alles", false, false},
      {&view.ZoomVorherSBtn, "vorher", false, false},
      {&view.ZoomFensterSBtn, "cancel fenster", true, true},
      {&view.ZoomGroesserSBtn, "groesser", false, false},
      {&view.ZoomKleinerSBtn, "kleiner", false, false},
      {&view.PanSBtn, "cancel pan", true, true},
      {&view.RotateSBtn, "cancel rotate", true, true},
      {&view.OriginSBtn, "origin", true, false},
      {&view.SpecialSBtn, "special", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->Name());
    log.clear();
    // Saved views pile up from case to case, so the check uses the growth since this count rather
    // than a fixed total.
    const int32_t pushed = view.GetCamera().GetViewmemory().Count();
    c.button->Click();
    std::string joined;
    for (const std::string& entry : log) joined += (joined.empty() ? "" : " ") + entry;
    EXPECT_EQ(joined, c.expected);
    EXPECT_EQ(view.GetCamera().GetViewmemory().Count(), pushed + (c.pushes_view ? 1 : 0));
    EXPECT_EQ(last_sender,
              c.sender_is_view ? static_cast<TObject*>(&view) : static_cast<TObject*>(c.button));
  }
  // Grouped buttons stay down until clicked again; plain ones never stay down.
  EXPECT_TRUE(view.GetRotateButtonDown());
  EXPECT_TRUE(view.PanSBtn.GetDown());
  EXPECT_FALSE(view.ZoomAllesSBtn.GetDown());
  view.RotateSBtn.Click();
  EXPECT_FALSE(view.GetRotateButtonDown());
  // A button of group 0 ignores even a direct request to stay down.
  view.ZoomAllesSBtn.SetDown(true);
  EXPECT_FALSE(view.ZoomAllesSBtn.GetDown());
}

TEST_F(CadViewTest, MouseEventsPassThroughAndPanModeTracksTheDrag) {
  std::vector<std::string> log;
  view.SetOnMouseDown([&](TObject*, TMouseButton b, TShiftState, int32_t x, int32_t y) {
    log.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
  });
  view.SetOnMouseUp([&](TObject*, TMouseButton, TShiftState, int32_t x, int32_t y) {
    log.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  });
  view.SetOnMouseMove([&](TObject*, TShiftState, int32_t x, int32_t y) {
    log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  });
  view.SetOnDblClick([&](TObject*) { log.push_back("double"); });

  view.Mouse_Down(&view, mbRight, {}, 3, 4);
  view.Mouse_Move(&view, {}, 5, 6);
  view.Mouse_Up(&view, mbRight, {}, 7, 8);
  view.Dbl_Click(&view);
  view.SetViewStatus(vsPan);
  view.Mouse_Move(&view, {}, 10, 20);  // the drag's start, no event
  EXPECT_TRUE(view.GetPanActive());
  EXPECT_EQ(view.GetPanStartPoint().X, 10);
  // The start point follows the mouse, so a move pans by the distance since the previous move,
  // here 2 pixels each way, and not since the drag began. The move itself is not reported.
  view.Mouse_Move(&view, {}, 12, 22);
  EXPECT_EQ(view.GetPanStartPoint().Y, 22);
  view.SetForceMouseMoveEvent(true);
  view.Mouse_Move(&view, {}, 13, 23);  // forced: reported, still panning
  // Leaving pan mode also ends the drag, so a later pan takes a new start point instead of jumping
  // from the old one.
  view.SetViewStatus(vsNothing);
  EXPECT_FALSE(view.GetPanActive());
  view.Mouse_Move(&view, {}, 14, 24);  // forced, once
  view.SetInitialized(false);
  view.Mouse_Move(&view, {}, 15, 25);  // not yet a view
  EXPECT_EQ(log, (std::vector<std::string>{"down 1 3,4", "move 5,6", "up 7,8", "double",
                                           "move 13,23", "move 14,24"}));
}

TEST_F(CadViewTest, TryLockRefusesWhileAnotherThreadHoldsOrWaits) {
  EXPECT_TRUE(view.TryLock());
  EXPECT_EQ(view.LockCount(), 1);
  // Re-entrant for the holder, but TryLock only takes a free lock.
  EXPECT_FALSE(view.TryLock());
  view.Lock();
  EXPECT_EQ(view.LockCount(), 2);
  view.UnLock();
  view.UnLock();
  EXPECT_EQ(view.LockCount(), 0);

  // held makes the main thread wait until the lock is really taken; otherwise TryLock could run
  // first and succeed. release keeps it taken until the refusal has been checked.
  std::atomic<bool> held{false}, release{false};
  std::thread holder([&] {
    view.Lock();
    held = true;
    while (!release) std::this_thread::yield();
    view.UnLock();
  });
  while (!held) std::this_thread::yield();
  // EXPECT and not ASSERT: returning from the test here would destroy a joinable thread, which
  // ends the program, while the holder still waits for release.
  EXPECT_FALSE(view.TryLock());
  release = true;
  holder.join();
  EXPECT_TRUE(view.TryLock());
  view.UnLock();
  EXPECT_EQ(view.LockCount(), 0);
}

TEST_F(CadViewTest, CurrentOCSIsTheArcballAfterTheRootObject) {
  // A pure translation, so that the rotation can only come from the arcball and the root object's
  // share is easy to find in the result.
  Matrix root = TMatrixUtils::TranslateMatrix({5, 6, 7});
  view.GetRootGLObject().SetMatrix(root);
  TArcball& arcball = view.GetCamera().GetArcball();
  arcball.SetXRadius(50);
  arcball.SetYRadius(50);
  // BeginDrag takes no point, so the drag starts from this last mouse position. Moving on to 80
  // then turns the ball.
  arcball.MouseMove(50, 50);
  arcball.BeginDrag();
  arcball.MouseMove(80, 50);
  arcball.EndDrag();
  const Matrix expected = GLMatrixToMatrix(arcball.GetMatrix()).MatrixMultiply(root);
  const Matrix ocs = view.GetCurrentOCS();
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(ocs.val[i][j], expected.val[i][j]);
  // Reading the matrix must leave no lock behind.
  EXPECT_EQ(view.LockCount(), 0);

  view.Reset_Matrix();
  const Matrix reset = view.GetCurrentOCS();
  // The rotation is gone; the root object keeps its place.
  EXPECT_DOUBLE_EQ(reset.val[0][0], 1);
  EXPECT_DOUBLE_EQ(reset.val[1][1], 1);
  // The translation sits in the last row, so the root object's x offset of 5 is found at [3][0].
  EXPECT_DOUBLE_EQ(reset.val[3][0], 5);
}

TEST_F(CadViewTest, MapsNothingBeforeTheFirstFrame) {
  for (const TPoint3D& p : {TPoint3D(0, 0, 0), TPoint3D(10, -20, 30)}) {
    const platform::TPoint pixel = view.CAD_to_Screen(p, nullptr);
    EXPECT_EQ(pixel.X, 0);
    EXPECT_EQ(pixel.Y, 0);
  }
  EXPECT_EQ(view.Screen_to_CAD3D(platform::TPoint{5, 5}, IdentityMatrix).x, 0);
}

// A 200 x 100 viewer, camera over (0, 0) at scene scale 1: 100 units across, 2 pixels a unit.
class CadViewMappingTest : public CadViewTest {
 protected:
  // The strips are hidden before Resize; with them the viewer would get only 184 x 84. The frame
  // comes last because the conversions use the matrices it keeps.
  void SetUp() override {
    CadViewTest::SetUp();
    view.SetVisibleZoomButtons(0);
    view.SetScrollsVisible(false);
    view.Resize(200, 100);
    view.RenderFrame();  // no GL context: only the matrices are kept
  }
};

TEST_F(CadViewMappingTest, CADPointsMapToPixelsTopDown) {
  struct Case {
    TPoint3D p;
    int32_t x, y;
  };
  // x = 100 + 2 X and y = 50 - 2 Y, so (10, 10) lands on (120, 30). Depth does not matter in a
  // parallel view, as Z = -300 shows, and results are not clamped: (200, 100) lies just past the
  // last pixel.
  const Case cases[] = {
      {{0, 0, 0}, 100, 50}, {{10, 0, 0}, 120, 50},    {{0, 10, 0}, 100, 30},
      {{-50, 25, 0}, 0, 0}, {{50, -25, 0}, 200, 100}, {{10, 10, -300}, 120, 30},
  };
  for (const Case& c : cases) {
    const platform::TPoint pixel = view.CAD_to_Screen(c.p, nullptr);
    EXPECT_EQ(pixel.X, c.x) << c.p.x << "," << c.p.y;
    EXPECT_EQ(pixel.Y, c.y) << c.p.x << "," << c.p.y;
    const Matrix ocs = view.GetCurrentOCS();
    // A null matrix means the view's current one, so passing that matrix explicitly must give the
    // same pixel.
    const platform::TPoint same = view.CAD_to_Screen(c.p, &ocs);
    EXPECT_EQ(same.X, pixel.X);
    EXPECT_EQ(same.Y, pixel.Y);
    EXPECT_EQ(view.CoordConvert()(c.p, nullptr).X, pixel.X);
  }
}

TEST_F(CadViewMappingTest, PixelsMapBackToTheDrawing) {
  const TPoint3D p = view.Screen_to_CAD3D(platform::TPoint{120, 30}, IdentityMatrix);
  EXPECT_NEAR(p.x, 10, 1e-3);
  EXPECT_NEAR(p.y, 10, 1e-3);
  // The ray through a GL window point onto the plane z = 5 of the drawing.
  const TPoint3D q = view.Screen_to_CAD3D(platform::TPoint{120, 70}, {0, 0, 5}, {0, 0, 1});
  EXPECT_NEAR(q.x, 10, 1e-3);
  EXPECT_NEAR(q.y, 10, 1e-3);
  EXPECT_NEAR(q.z, 5, 1e-3);
  // A plane the ray runs along has no point: the origin.
  const TPoint3D none = view.Screen_to_CAD3D(platform::TPoint{120, 70}, {0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.z, 0);
}

TEST_F(CadViewMappingTest, PanningMovesTheCameraWithTheMouse) {
  view.SetViewStatus(vsPan);
  view.Mouse_Move(&view, {}, 100, 50);
  // 20 pixels at 2 pixels a unit are 10 units. The camera moves against the mouse so that the
  // drawing follows it; y falling from 50 to 30 is upwards on the screen.
  view.Mouse_Move(&view, {}, 120, 30);  // 10 units right and up
  EXPECT_NEAR(view.GetCamera().GetPosition()[0], -10, 1e-3);
  EXPECT_NEAR(view.GetCamera().GetPosition()[1], -10, 1e-3);
  EXPECT_GT(host.panel_invalidations, 0);
}

TEST(CadViewLifeTest, TellsItsHostWhenItGoesAndDropsItsLights) {
  RecordingViewHost host;
  TCAD_View* address = nullptr;
  {
    TCAD_View view;
    view.SetHost(&host);
    // Kept for comparison after the view is gone; it is not dereferenced then.
    address = &view;
    view.AddLightSource(TGLLightSource{});
    view.AddLightSource(TGLLightSource{});
    EXPECT_EQ(view.GetRootGLObject().LightCount(), 2);
    view.RemoveAllLightSources();
    EXPECT_EQ(view.GetRootGLObject().LightCount(), 0);
    view.SetClientAreaColor(0x0000FF);
    // Exactly one repaint so far, from the colour: adding and removing lights asked for none.
    EXPECT_EQ(host.panel_invalidations, 1);
    view.SetCameraFocallength(35);
    EXPECT_EQ(view.GetCamera().GetFocalLength(), 35.0f);
  }
  // The host was left attached on purpose and outlives the inner scope, so it can record which
  // view went.
  EXPECT_EQ(host.destroyed, address);
}

}  // namespace
}  // namespace cad
