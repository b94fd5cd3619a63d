// The graphic page's zoom, pan and rotate actions and the mouse wheel, the user's way in the
// real window over a new project.

#include <QtTest/qtestspontaneevent.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <array>
#include <string>
#include <vector>

#include "app/ui/session/drawing_panel_widget.h"
#include "app/ui/session/program_style.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_view.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"
#include "cad/ui/cad_view_widget.h"
#include "plate_drawing/connection_drawing.h"
#include "plate_drawing/drawing_groups.h"

namespace app::test_support {
namespace {

class MainZoomTest : public AnchorMainFormTest {
 protected:
  TFormCustomerAnchorMain& OnGraphicPage() {
    TFormCustomerAnchorMain& w = OpenShown();
    Control<QAction>(w, "actNewProject")->trigger();
    Control<QTabWidget>(w, "PageControlMain")
        ->setCurrentWidget(Control<QWidget>(w, "tsGraphicInput"));
    Settle();
    return w;
  }
  static void Settle() {
    QTest::qWait(0);
    QApplication::processEvents();
  }
  plate_drawing::TGrafikanzeige& Drawing() { return window_->DrawingWidget()->Drawing(); }
  cad::TCAD_View& View() { return *Drawing().GetDocument()->GetCurrentView(); }
  double Scale() { return View().GetCamera().GetSceneScale(); }
  // Where the view puts the anchor plate: the window pixels of its extents' corners.
  QRect PlatePixelBox() {
    cad::TUniversalCADObject* plate = plate_drawing::FindNode(*Drawing().GetDocument(), "AP");
    EXPECT_NE(plate, nullptr);
    if (plate == nullptr) return {};
    cad::TPoint3D high, low;
    EXPECT_TRUE(plate->GetEntities()->GetItem(0)->Max_Min_Extents(high, low));
    QRect box;
    for (const double x : {low.x, high.x}) {
      for (const double y : {low.y, high.y}) {
        for (const double z : {low.z, high.z}) {
          const platform::TPoint p = View().CAD_to_Screen({x, y, z}, nullptr);
          box |= QRect(p.X, p.Y, 1, 1);
        }
      }
    }
    return box;
  }
  QSize Viewer() { return QSize(View().GetViewerWidth(), View().GetViewerHeight()); }
  // The view's viewer: the widget the mouse and the keys of the drawing reach.
  static QWidget* ViewerOf(QWidget& Area) {
    for (QObject* child : Area.findChildren<QObject*>()) {
      if (auto* widget = dynamic_cast<cad::ui::CadViewWidget*>(child)) return widget->Viewer();
    }
    return nullptr;
  }
  // The plate's pixel box in a frame of the view drawn into Gl.
  QRect RenderedPlateBox(cad::test_support::OffscreenGLContext& Gl) {
    Gl.MakeCurrent();
    View().RenderFrame();
    return PlatePixelBox();
  }
  // One wheel notch over the middle of Widget, delivered as the window system delivers it: to
  // the widget under the mouse, from which it travels up the parents until one takes it.
  static void Wheel(QWidget& Widget, int Delta) {
    const QPoint middle = Widget.rect().center();
    QWidget* under = Widget.childAt(middle);
    QWidget& target = under != nullptr ? *under : Widget;
    const QPointF at = target.mapFrom(&Widget, QPointF(middle));
    QWheelEvent event(at, target.mapToGlobal(at), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Handed to the application as it is: sending it would make it a synthesized one, which
    // stays where it is sent.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(&target, &event);
  }
};

TEST_F(MainZoomTest, EnteringTheGraphicPageFitsTheDrawingIntoTheViewer) {
  TFormCustomerAnchorMain& w = OpenShown();
  Control<QAction>(w, "actNewProject")->trigger();
  QTabBar& tabs = *Control<QTabWidget>(w, "PageControlMain")->tabBar();
  QTest::mouseClick(&tabs, Qt::LeftButton, {},
                    tabs.tabRect(Control<QTabWidget>(w, "PageControlMain")
                                     ->indexOf(Control<QWidget>(w, "tsGraphicInput")))
                        .center());
  Settle();
  const double entered = Scale();
  const QRect viewer(QPoint(0, 0), Viewer());
  ASSERT_EQ(viewer.size(),
            HostFormIn(*Control<QFrame>(w, "PanelGrafikMain"))->CADViewPanel->size());

  cad::test_support::OffscreenGLContext gl(viewer.width(), viewer.height());
  if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
  const QRect plate = RenderedPlateBox(gl);
  EXPECT_TRUE(viewer.contains(plate)) << plate.x() << "," << plate.y() << " " << plate.width();
  EXPECT_GT(plate.width(), viewer.width() / 10);
  const std::array<uint8_t, 3> middle =
      gl.Pixel(plate.center().x(), viewer.height() - 1 - plate.center().y());
  EXPECT_NE(middle, (std::array<uint8_t, 3>{255, 255, 255})) << "the plate is drawn there";
  // Zoom Alles clicked now, with a drawn frame to measure by, finds the view nearly as it is
  // (the perspective fit measures at the scale it starts from: within a few per cent).
  Control<QAction>(w, "actZoomAlles")->trigger();
  EXPECT_NEAR(Scale() / entered, 1, 0.03);
}

TEST_F(MainZoomTest, ZoomActionsAndTheWheelScaleTheCamera) {
  TFormCustomerAnchorMain& w = OnGraphicPage();
  struct Case {
    std::function<void()> Do;
    double Factor;
  };
  const Case cases[] = {
      {[&] { Control<QAction>(w, "actZoomIn")->trigger(); }, 1.02},
      {[&] { Control<QAction>(w, "actZoomOut")->trigger(); }, 0.98},
      {[&] { Wheel(*Control<QFrame>(w, "PanelGrafikMain"), 120); }, 1.02},
      {[&] { Wheel(*Control<QFrame>(w, "PanelGrafikMain"), -120); }, 0.98},
      {[&] {
         Control<QAction>(w, "actZoomPan")->trigger();
         Wheel(*Control<QFrame>(w, "PanelGrafikMain"), 120);
         Control<QAction>(w, "actZoomPan")->trigger();
       },
       1.0},
      {[&] {
         Control<app_ui::NumberEditWidget>(w, "FValEdit")->show();
         Wheel(*Control<QFrame>(w, "PanelGrafikMain"), 120);
         Control<app_ui::NumberEditWidget>(w, "FValEdit")->hide();
       },
       1.0},
  };
  cad::test_support::OffscreenGLContext gl(Viewer().width(), Viewer().height());
  if (!gl.Ok()) CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl.Reason());
  // The plate across most of the viewer, so that a step of 2 % moves its edges by pixels.
  Control<QAction>(w, "actZoomAnkerplatte")->trigger();
  int i = 0;
  for (const Case& k : cases) {
    const double before = Scale();
    const QRect box = RenderedPlateBox(gl);
    ASSERT_GT(box.width(), 100);
    k.Do();
    EXPECT_NEAR(Scale() / before, k.Factor, 1e-5) << "case " << i;
    EXPECT_NEAR(static_cast<double>(RenderedPlateBox(gl).width()) / box.width(), k.Factor, 0.006)
        << "case " << i;
    ++i;
  }
}

// The start page makes no zoom buttons; the graphic page shows them, one per zoom action with
// its icon and hint, in the tool bars' style, and a click on one runs its action.
TEST_F(MainZoomTest, TheZoomButtonsAreMadeForTheGraphicPage) {
  TFormCustomerAnchorMain& start = OpenShown();
  EXPECT_EQ(FindControl<QToolBar>(start, "ToolBarGrafik"), nullptr);
  TFormCustomerAnchorMain& w = OnGraphicPage();
  QToolBar* tool_bar = Control<QToolBar>(w, "ToolBarGrafik");
  ASSERT_NE(tool_bar, nullptr);
  EXPECT_EQ(ControlCount(w, "ToolBarGrafik"), 1);
  EXPECT_TRUE(tool_bar->isVisible());
  EXPECT_TRUE(tool_bar->property(app_ui::kHotTrackColorProperty).isValid());
  const std::vector<QAction*> zoom = {
      Control<QAction>(w, "actZoomAlles"),   Control<QAction>(w, "actZoomAnkerplatte"),
      Control<QAction>(w, "actZoomFenster"), Control<QAction>(w, "actZoomOriginal"),
      Control<QAction>(w, "actZoomIn"),      Control<QAction>(w, "actZoomOut"),
      Control<QAction>(w, "actZoomPan"),     Control<QAction>(w, "actZoomRotate")};
  EXPECT_EQ(tool_bar->actions(), QList<QAction*>(zoom.begin(), zoom.end()));
  for (QAction* action : zoom) {
    const std::string name = action->objectName().toStdString();
    auto* button = qobject_cast<QToolButton*>(tool_bar->widgetForAction(action));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->isVisible()) << name;
    EXPECT_FALSE(button->icon().isNull()) << name;
    EXPECT_FALSE(button->toolTip().isEmpty()) << name;
  }
  QTest::mouseClick(tool_bar->widgetForAction(Control<QAction>(w, "actZoomPan")), Qt::LeftButton);
  EXPECT_TRUE(Drawing().GetPanModeOn());
  EXPECT_TRUE(Control<QAction>(w, "actZoomPan")->isChecked());
}

TEST_F(MainZoomTest, ZoomButtonsOfTheViewAreClicked) {
  TFormCustomerAnchorMain& w = OnGraphicPage();
  std::vector<std::string> clicked;
  cad::TCAD_View& view = View();
  for (cad::TCADSpeedButton* button :
       {&view.ZoomAllesSBtn, &view.SpecialSBtn, &view.ZoomFensterSBtn, &view.OriginSBtn}) {
    auto original = button->OnClick;
    button->OnClick = [&clicked, button, original](cad::TObject* Sender) {
      clicked.push_back(button->Name());
      if (original) original(Sender);
    };
  }
  const std::pair<QAction*, std::vector<std::string>> cases[] = {
      {Control<QAction>(w, "actZoomAlles"), {view.ZoomAllesSBtn.Name()}},
      {Control<QAction>(w, "actZoomAnkerplatte"), {view.SpecialSBtn.Name()}},
      {Control<QAction>(w, "actZoomFenster"), {view.ZoomFensterSBtn.Name()}},
      {Control<QAction>(w, "actZoomOriginal"), {view.OriginSBtn.Name(), view.ZoomAllesSBtn.Name()}},
  };
  for (const auto& [action, names] : cases) {
    clicked.clear();
    action->trigger();
    EXPECT_EQ(clicked, names) << action->objectName().toStdString();
  }
}

TEST_F(MainZoomTest, PanAndRotateModes) {
  TFormCustomerAnchorMain& w = OnGraphicPage();
  QWidget& client = *HostFormIn(*Control<QFrame>(w, "PanelGrafikMain"))->CADViewPanel;
  // Leaving the page ends pan mode.
  Control<QAction>(w, "actZoomPan")->trigger();
  Control<QTabWidget>(w, "PageControlMain")->setCurrentWidget(Control<QWidget>(w, "tsProjectInfo"));
  EXPECT_FALSE(Drawing().GetPanModeOn());
  EXPECT_FALSE(Control<QAction>(w, "actZoomPan")->isChecked());
  Control<QTabWidget>(w, "PageControlMain")
      ->setCurrentWidget(Control<QWidget>(w, "tsGraphicInput"));
  Settle();

  Control<QAction>(w, "actZoomPan")->trigger();
  EXPECT_TRUE(Drawing().GetPanModeOn());
  EXPECT_EQ(client.cursor().shape(), Qt::PointingHandCursor);

  // Rotate while panning: pan ends first.
  Control<QAction>(w, "actZoomRotate")->trigger();
  EXPECT_FALSE(Control<QAction>(w, "actZoomPan")->isChecked());
  EXPECT_FALSE(Drawing().GetPanModeOn());
  EXPECT_TRUE(Drawing().GetRotateModeOn());
  EXPECT_EQ(client.cursor().shape(), Qt::CrossCursor);
  EXPECT_TRUE(View().GetRotateButtonDown());

  // Escape in the viewer ends the mode through the drawing's event.
  QWidget& viewer = *ViewerOf(client);
  QTest::keyClick(&viewer, Qt::Key_Escape);
  EXPECT_FALSE(Control<QAction>(w, "actZoomRotate")->isChecked());
  EXPECT_FALSE(Drawing().GetRotateModeOn());
  EXPECT_FALSE(View().GetRotateButtonDown());
  EXPECT_EQ(client.cursor().shape(), Qt::ArrowCursor);

  Control<QAction>(w, "actZoomPan")->trigger();
  QTest::keyClick(&viewer, Qt::Key_Escape);
  EXPECT_FALSE(Control<QAction>(w, "actZoomPan")->isChecked());
  EXPECT_FALSE(Drawing().GetPanModeOn());

  // The zoom window takes the next drag: a pan or rotate mode would take it first.
  for (QAction* mode : {Control<QAction>(w, "actZoomPan"), Control<QAction>(w, "actZoomRotate")}) {
    mode->trigger();
    Control<QAction>(w, "actZoomFenster")->trigger();
    EXPECT_FALSE(mode->isChecked()) << mode->objectName().toStdString();
    EXPECT_FALSE(Drawing().GetPanModeOn());
    EXPECT_FALSE(Drawing().GetRotateModeOn());
    EXPECT_FALSE(View().GetRotateButtonDown());
    EXPECT_EQ(client.cursor().shape(), Qt::ArrowCursor);
  }
}

TEST_F(MainZoomTest, TheWheelScrollsTheProjectPageByATenthOfItsTurn) {
  TFormCustomerAnchorMain& w = OpenShown();
  w.setWindowState(Qt::WindowNoState);
  Control<QAction>(w, "actNewProject")->trigger();
  w.resize(1024, 400);
  Settle();
  QScrollBar& bar = *Control<QScrollArea>(w, "ScrollBoxProjekt")->verticalScrollBar();
  ASSERT_TRUE(bar.isVisible());
  bar.setValue(50);
  Wheel(*Control<QScrollArea>(w, "ScrollBoxProjekt")->viewport(), -120);
  EXPECT_EQ(bar.value(), 62);
  Wheel(*Control<QScrollArea>(w, "ScrollBoxProjekt")->viewport(), 120);
  EXPECT_EQ(bar.value(), 50);
}

}  // namespace
}  // namespace app::test_support
