/*
 * Drives the CAD host form and its view widget through real Qt events and checks that widget, view
 * and document agree. Each test gets a new application and form from the fixture, turns the form
 * into a host with ChangeToPlanvex or ChangeToDrawing, and only then can find a view widget on the
 * panel. No event loop runs here, so tests that depend on posted events or deferred deletions
 * deliver them by hand. The OpenGL viewer may be replaced by a plain one where no context can be
 * made.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cad/document/named_event.h"
#include "cad/document/registered_messages.h"
#include "cad/entities/tests/keep_gl_driver_loaded.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/ui/cad_main_form.h"
#include "cad/ui/cad_view_widget.h"
#include "cad/ui/window_messages.h"
#include "platform/message_hook.h"

namespace cad::ui {
namespace {

class CadUiTest : public ::testing::Test {
 protected:
  // QApplication keeps references to argc and argv for its whole life, so they are static rather
  // than locals of SetUp.
  void SetUp() override {
    static int argc = 1;
    static char name[] = "cad_ui_tests";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    // The callback ignores the milliseconds it is handed and returns at once, so it adds no
    // waiting to the tests.
    form = std::make_unique<TCADMainForm>(nullptr, [](std::chrono::milliseconds) {});
  }
  // The order matters: widgets must be gone before their QApplication, and deletions the form left
  // to the event loop are run here, while the application still exists.
  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cad::test_support::keep_gl_driver_loaded();
    app.reset();
  }

  // Looked up anew on each call, because ChangeToPlanvex and ChangeToDrawing put the widget on the
  // panel. Before the first of them the result is null.
  CadViewWidget* view_widget() const {
    return form->CADViewPanel->findChild<CadViewWidget*>(QString(), Qt::FindDirectChildrenOnly);
  }

  // Declared before the form, so that even without TearDown the form would be destroyed first.
  std::unique_ptr<QApplication> app;
  std::unique_ptr<TCADMainForm> form;
};

TEST_F(CadUiTest, TheFormHostsNoDocumentUntilItTurnsIntoAPlanvexHost) {
  EXPECT_EQ(form->windowTitle(), "Planvex");
  EXPECT_EQ(form->size(), QSize(589, 313));
  EXPECT_EQ(form->GetDocument(), nullptr);
  EXPECT_EQ(view_widget(), nullptr);

  form->ChangeToPlanvex(false, 0);
  form->show();
  ASSERT_NE(form->GetDocument(), nullptr);
  CadViewWidget* widget = view_widget();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->View(), form->GetDocument()->GetCurrentView());
  // The main handle stored in the document has to lead back to this very form through the handle
  // map.
  EXPECT_EQ(WidgetOfHandle(form->GetDocument()->GetMainhandle()), form.get());
  // No button, no scroll bar; the viewer fills the panel.
  EXPECT_FALSE(widget->BottomStrip()->isVisible());
  EXPECT_FALSE(widget->RightStrip()->isVisible());
  // isVisible is false for every child of a hidden window, so these checks mean something only
  // after the show above.
  for (QToolButton* button : widget->Buttons()) EXPECT_FALSE(button->isVisible());
  EXPECT_EQ(widget->size(), form->CADViewPanel->size());
  EXPECT_EQ(widget->Viewer()->size(), widget->size());
  EXPECT_EQ(widget->View()->GetClientAreaColor(), 0xFFFFFFu);
}

// The viewer, and with it any OpenGL context, waits for the panel's first show: a window whose
// drawing lies on a page not shown yet starts without the driver.
TEST_F(CadUiTest, TheViewerIsMadeWhenThePanelFirstShowsWithWhatWasAskedBefore) {
  form->ChangeToPlanvex(false, 0);
  CadViewWidget* widget = view_widget();
  ASSERT_NE(widget, nullptr);
  // Counts viewers of either class among the direct children. It avoids Viewer(), which makes the
  // viewer when there is none yet and would spoil the test.
  const auto viewers = [&] {
    int count = 0;
    for (QObject* child : widget->children()) {
      count += dynamic_cast<CadGLViewer*>(child) != nullptr ||
               dynamic_cast<CadPlainViewer*>(child) != nullptr;
    }
    return count;
  };
  // There is no viewer to take the cursor yet, so the widget has to remember it and apply it at
  // line-up with the first show.
  widget->SetViewerCursor(crHandPoint);
  QWidget* made = nullptr;
  bool shown_when_made = true;
  widget->WhenViewerMade([&](QWidget& Viewer) {
    made = &Viewer;
    shown_when_made = Viewer.isVisible();
  });
  // Invalidating must not bring the viewer into being either.
  widget->View()->InvalidateViewer();
  EXPECT_EQ(viewers(), 0);
  EXPECT_EQ(widget->GetViewerCursor(), crHandPoint);

  form->show();
  ASSERT_EQ(viewers(), 1);
  ASSERT_NE(made, nullptr);
  // The callback runs between making and showing, so its receiver can still prepare the viewer
  // before it is seen.
  EXPECT_FALSE(shown_when_made);
  EXPECT_EQ(made, widget->Viewer());
  EXPECT_TRUE(made->isVisible());
  EXPECT_EQ(made->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(made->size(), widget->size());
  // With the viewer already there, a new callback runs inside the call itself, so the count is 1
  // without any further event.
  int later = 0;
  widget->WhenViewerMade([&](QWidget&) { ++later; });
  EXPECT_EQ(later, 1);
  // A second show must find the existing viewer and not add another.
  form->hide();
  form->show();
  EXPECT_EQ(viewers(), 1);
}

// Asked for before any show, the viewer is made at once and shown with its panel.
TEST_F(CadUiTest, AViewerAskedForBeforeTheFirstShowIsTheOneShown) {
  form->ChangeToDrawing(false);
  CadViewWidget* widget = view_widget();
  ASSERT_NE(widget, nullptr);
  QWidget* viewer = widget->Viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->height(), widget->View()->GetViewerHeight());
  form->show();
  EXPECT_EQ(widget->Viewer(), viewer);
  EXPECT_TRUE(viewer->isVisible());
  // Below the strips (children are stacked in their order).
  const QObjectList& stack = widget->children();
  EXPECT_LT(stack.indexOf(viewer), stack.indexOf(widget->BottomStrip()));
  EXPECT_LT(stack.indexOf(viewer), stack.indexOf(widget->RightStrip()));
}

TEST_F(CadUiTest, ButtonsAndBarsShowWhatTheViewSays) {
  form->ChangeToDrawing(false);
  form->show();
  CadViewWidget* widget = view_widget();
  ASSERT_NE(widget, nullptr);
  TCAD_View& view = *widget->View();
  EXPECT_TRUE(widget->BottomStrip()->isVisible());
  EXPECT_TRUE(widget->HorizontalBar()->isVisible());
  EXPECT_TRUE(widget->VerticalBar()->isVisible());
  // A value of 500 with a maximum of 1000 puts the slider halfway.
  EXPECT_EQ(widget->HorizontalBar()->value(), 500);
  EXPECT_EQ(widget->HorizontalBar()->maximum(), 1000);
  const std::array<QToolButton*, 9>& buttons = widget->Buttons();
  // Mask 29: all, window, larger, smaller.
  const bool shown[] = {true, false, true, true, true, false, false, false, false};
  // The index is also the bit number: 29 = 1 + 4 + 8 + 16, so buttons 0, 2, 3 and 4 show and the
  // others stay hidden.
  for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->isVisible(), shown[i]) << i;
  EXPECT_EQ(buttons[2]->x(), 15);
  EXPECT_EQ(buttons[0]->toolTip(), "Zoom Alles");
  EXPECT_EQ(buttons[0]->statusTip(), "Komplette Zeichnung anzeigen");
  EXPECT_FALSE(buttons[0]->icon().isNull());
  EXPECT_EQ(widget->HorizontalBar()->x(), 5 * 19);
  EXPECT_EQ(widget->Viewer()->width(), view.GetViewerWidth());
  EXPECT_EQ(widget->Viewer()->height(), view.GetViewerHeight());
  EXPECT_EQ(view.GetViewerHeight(), widget->height() - widget->BottomStrip()->height());

  form->resize(300, 200);
  // Delivers whatever the resize has queued before the view is compared with the widget's new
  // size.
  QCoreApplication::processEvents();
  EXPECT_EQ(view.GetWidth(), widget->width());
  EXPECT_EQ(widget->Viewer()->width(), view.GetViewerWidth());
}

TEST_F(CadUiTest, ClickingButtonsReachesTheViewAndTheRotateButtonStaysDown) {
  // 511 is 2^9 - 1, one set bit for each of the nine buttons, so buttons 6 and 8 are there to be
  // clicked.
  form->ChangeToPlanvex(true, 511);
  form->show();
  CadViewWidget* widget = view_widget();
  ASSERT_NE(widget, nullptr);
  TCAD_View& view = *widget->View();
  int special = 0;
  view.SetOnZoomSpecialBtnClick([&](TObject*) { ++special; });
  QTest::mouseClick(widget->Buttons()[8], Qt::LeftButton);
  EXPECT_EQ(special, 1);
  QTest::mouseClick(widget->Buttons()[6], Qt::LeftButton);
  EXPECT_TRUE(view.GetRotateButtonDown());
  EXPECT_TRUE(widget->Buttons()[6]->isChecked());
  // This goes the other way round: a change made on the view has to come back to the button.
  view.SetRotateButtonDown(false);  // as a drawing does from its code
  EXPECT_FALSE(widget->Buttons()[6]->isChecked());
}

TEST_F(CadUiTest, AClickGivesTheViewerTheKeysAndTheViewHearsThemByTheirVirtualCodes) {
  form->ChangeToPlanvex(false, 0);
  form->show();
  CadViewWidget* widget = view_widget();
  ASSERT_NE(widget, nullptr);
  std::vector<uint16_t> keys;
  widget->View()->SetOnKeyDown([&](TObject*, uint16_t& Key, TShiftState) { keys.push_back(Key); });
  // keyClick sends its events straight to the given widget, focused or not, so the focus policy
  // needs a check of its own.
  EXPECT_EQ(widget->Viewer()->focusPolicy(), Qt::ClickFocus);
  QTest::keyClick(widget->Viewer(), Qt::Key_Escape);
  QTest::keyClick(widget->Viewer(), Qt::Key_A);
  QTest::keyClick(widget->Viewer(), Qt::Key_F5);  // no code: not passed on
  // Escape arrives as 27 and the A key as 65; F5 leaves no entry, so there are two codes for three
  // key strokes.
  EXPECT_EQ(keys, (std::vector<uint16_t>{27, 'A'}));
}

TEST_F(CadUiTest, ScrollBarActionsMoveTheCameraAndEndWithTheBar) {
  form->ChangeToPlanvex(true, 511);
  form->show();
  CadViewWidget* widget = view_widget();
  ASSERT_NE(widget, nullptr);
  TCAD_View& view = *widget->View();
  // A drawing 200 wide: each bar step is a thousandth of it.
  view.SetUpdateLimit(
      [](bool, TCAD_ViewDimensions*& limits) { limits->Init(100, 50, 0, -100, -50, 0); });
  // The limits run from -100 to 100, so one bar step is 200 / 1000 = 0.2 units. Camera positions
  // are compared with this start.
  const float x0 = view.GetCamera().GetPosition()[0];
  QScrollBar* bar = widget->HorizontalBar();

  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // a page, ended at once
  // From the middle, 500, to 1000 are 500 steps of 0.2, which moves the camera by 100.
  EXPECT_EQ(view.GetScrollPosUnten(), 1000);
  EXPECT_EQ(bar->value(), view.GetScrollPosUnten());
  EXPECT_NEAR(view.GetCamera().GetPosition()[0], x0 + 100, 1e-3);
  EXPECT_FALSE(view.GetScrollbarLocked());

  bar->setSliderDown(true);  // a drag stays open until the slider is let go
  // 900 lies 400 steps right of the middle, and 400 * 0.2 = 80. Both flags stay set because the
  // slider is still held down.
  bar->setSliderPosition(900);
  EXPECT_TRUE(view.GetScrollbarLocked());
  EXPECT_TRUE(view.GetScrollingUnten());
  EXPECT_NEAR(view.GetCamera().GetPosition()[0], x0 + 80, 1e-3);
  bar->setSliderDown(false);
  EXPECT_FALSE(view.GetScrollbarLocked());
  EXPECT_FALSE(view.GetScrollingUnten());
  EXPECT_EQ(bar->value(), view.GetScrollPosUnten());
}

TEST_F(CadUiTest, AFailingHandlerIsReportedNotThrownIntoTheEventLoop) {
  form->ChangeToPlanvex(true, 511);
  form->show();
  CadViewWidget* widget = view_widget();
  // Qt does not support exceptions passing through its event delivery, so the handler's error has
  // to be caught before it gets there and handed to the message hook.
  widget->View()->SetOnZoomAllesBtnClick([](TObject*) { throw std::runtime_error("no zoom"); });
  // Being static, the string can be used by the hook's lambda without a capture.
  static std::string reported;
  const platform::MessageHook previous =
      platform::SetMessageHook([](const std::string& text) { reported = text; });
  QTest::mouseClick(widget->Buttons()[0], Qt::LeftButton);
  // The earlier hook is put back before the check, so that later tests do not report into this
  // string.
  platform::SetMessageHook(previous);
  EXPECT_EQ(reported, "no zoom");
}

TEST_F(CadUiTest, TheStopDrawingMessageSetsTheEventOtherMessagesPassOn) {
  form->ChangeToPlanvex(false, 0);
  CadViewWidget* widget = view_widget();
  ASSERT_NE(widget, nullptr);
  const TWindowHandle handle = WindowHandleOf(widget);
  EXPECT_EQ(WindowHandleOf(widget), handle);
  // The event outlives this test, so it is cleared here and again at the end.
  StopDrawingEvent.ResetEvent();
  // A message the widget does not handle returns false from the send and leaves the event alone.
  EXPECT_FALSE(SendWindowMessage(handle, Zelb_DRAW, 0, 0));
  EXPECT_FALSE(StopDrawingEvent.IsSet());
  ASSERT_TRUE(PostWindowMessage(handle, StopDrawingMessage, 0, 0));
  // Posting only queues the message; this delivers it without an event loop.
  QCoreApplication::sendPostedEvents(widget);
  EXPECT_TRUE(StopDrawingEvent.IsSet());
  StopDrawingEvent.ResetEvent();
}

TEST_F(CadUiTest, ClosingCallsOnFormCloseAndDestroyingFreesDocumentAndView) {
  form->ChangeToPlanvex(false, 0);
  form->show();
  form->close();  // nothing assigned
  TObject* closed = nullptr;
  form->SetOnFormClose([&](TObject* sender) { closed = sender; });
  form->show();
  form->close();
  EXPECT_EQ(closed, static_cast<TObject*>(form.get()));
  // Taken while the widget still lives, because afterwards there is nothing left to ask for its
  // handle.
  const TWindowHandle handle = WindowHandleOf(view_widget());
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(WidgetOfHandle(handle), nullptr);
  EXPECT_FALSE(PostWindowMessage(handle, StopDrawingMessage, 0, 0));
}

TEST_F(CadUiTest, ASecondCallReplacesTheViewOnThePanel) {
  form->ChangeToPlanvex(false, 0);
  form->ChangeToPlanvex(true, 1);
  // Runs a deferred deletion of the first widget, which would otherwise still be counted as a
  // child of the panel.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const auto widgets =
      form->CADViewPanel->findChildren<CadViewWidget*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_EQ(widgets.size(), 1);
  EXPECT_EQ(widgets[0]->View(), form->GetDocument()->GetCurrentView());
}

TEST_F(CadUiTest, TheViewerShowsTheClientAreaColour) {
  form->ChangeToPlanvex(false, 0);
  form->show();
  CadViewWidget* widget = view_widget();
  // The colour keeps red in its lowest byte, so 0x0000FF is QColor(255, 0, 0) in the grabbed
  // image.
  widget->View()->SetClientAreaColor(0x0000FF);  // red
  // Either viewer: the one drawing the view's frames and the plain one where no context can
  // be made.
  auto* plain = new CadPlainViewer(*widget);
  plain->resize(widget->size());
  for (QWidget* viewer : {widget->Viewer(), static_cast<QWidget*>(plain)}) {
    // grab paints a widget even if it was never shown, as is the case for the plain viewer.
    const QImage image = viewer->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(255, 0, 0));
  }
  delete plain;
  // Comes last, so the plain viewer's colour has been checked even where OpenGL is not available.
  if (dynamic_cast<CadGLViewer*>(widget->Viewer()) == nullptr) {
    CAD_END_TEST_WITHOUT_GL_CONTEXT("the viewer got no OpenGL on "
                                    << QGuiApplication::platformName().toStdString());
  }
}

}  // namespace
}  // namespace cad::ui
