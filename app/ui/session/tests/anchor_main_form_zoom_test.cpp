// The graphic page's zoom, pan and rotate actions and the mouse wheel, the user's way in the
// real window over a new project.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "app/ui/session/drawing_panel_widget.h"
#include "app/ui/session/tests/anchor_main_form_fixture.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_view.h"
#include "plate_drawing/grafikanzeige.h"

namespace app::testing {
namespace {

class MainZoomTest : public AnchorMainFormTest {
 protected:
  TFormCustomerAnchorMain& OnGraphicPage() {
    TFormCustomerAnchorMain& w = OpenShown();
    w.actNewProject->trigger();
    w.PageControlMain->setCurrentWidget(w.tsGraphicInput);
    Settle();
    return w;
  }
  static void Settle() {
    QTest::qWait(0);
    QApplication::processEvents();
  }
  plate_drawing::TGrafikanzeige& Drawing() {
    return dynamic_cast<TGrafikanzeige*>(window_->Session().GetGrafikanzeige())->Drawing();
  }
  cad::TCAD_View& View() { return *Drawing().GetDocument()->GetCurrentView(); }
  double Scale() { return View().GetCamera().GetSceneScale(); }
  // One wheel notch over the middle of Widget, as it arrives there from the widget under the
  // mouse (a turn sent by hand does not travel up to the parents).
  static void Wheel(QWidget& Widget, int Delta) {
    const QPointF middle = Widget.rect().center();
    QWheelEvent event(middle, Widget.mapToGlobal(middle), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Widget, &event);
  }
};

TEST_F(MainZoomTest, ZoomActionsAndTheWheelScaleTheCamera) {
  TFormCustomerAnchorMain& w = OnGraphicPage();
  struct Case {
    std::function<void()> Do;
    double Factor;
  };
  const Case cases[] = {
      {[&] { w.actZoomIn->trigger(); }, 1.02},
      {[&] { w.actZoomOut->trigger(); }, 0.98},
      {[&] { Wheel(*w.PanelGrafikMain, 120); }, 1.02},
      {[&] { Wheel(*w.PanelGrafikMain, -120); }, 0.98},
      {[&] {
         w.actZoomPan->trigger();
         Wheel(*w.PanelGrafikMain, 120);
         w.actZoomPan->trigger();
       },
       1.0},
      {[&] {
         w.FValEdit->show();
         Wheel(*w.PanelGrafikMain, 120);
         w.FValEdit->hide();
       },
       1.0},
  };
  int i = 0;
  for (const Case& k : cases) {
    const double before = Scale();
    ASSERT_GT(before, 0);
    k.Do();
    EXPECT_NEAR(Scale() / before, k.Factor, 1e-5) << "case " << i++;
  }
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
      {w.actZoomAlles, {view.ZoomAllesSBtn.Name()}},
      {w.actZoomAnkerplatte, {view.SpecialSBtn.Name()}},
      {w.actZoomFenster, {view.ZoomFensterSBtn.Name()}},
      {w.actZoomOriginal, {view.OriginSBtn.Name(), view.ZoomAllesSBtn.Name()}},
  };
  for (const auto& [action, names] : cases) {
    clicked.clear();
    action->trigger();
    EXPECT_EQ(clicked, names) << action->objectName().toStdString();
  }
}

TEST_F(MainZoomTest, PanAndRotateModes) {
  TFormCustomerAnchorMain& w = OnGraphicPage();
  QWidget& client = *HostFormIn(*w.PanelGrafikMain)->CADViewPanel;
  // Leaving the page ends pan mode.
  w.actZoomPan->trigger();
  w.PageControlMain->setCurrentWidget(w.tsProjectInfo);
  EXPECT_FALSE(Drawing().GetPanModeOn());
  EXPECT_FALSE(w.actZoomPan->isChecked());
  w.PageControlMain->setCurrentWidget(w.tsGraphicInput);
  Settle();

  w.actZoomPan->trigger();
  EXPECT_TRUE(Drawing().GetPanModeOn());
  EXPECT_EQ(client.cursor().shape(), Qt::PointingHandCursor);

  // Rotate while panning: pan ends first.
  w.actZoomRotate->trigger();
  EXPECT_FALSE(w.actZoomPan->isChecked());
  EXPECT_FALSE(Drawing().GetPanModeOn());
  EXPECT_TRUE(Drawing().GetRotateModeOn());
  EXPECT_EQ(client.cursor().shape(), Qt::CrossCursor);
  EXPECT_TRUE(View().GetRotateButtonDown());

  // Escape in the view ends the mode through the drawing's event.
  Drawing().GetOnEndRotate()(nullptr);
  EXPECT_FALSE(w.actZoomRotate->isChecked());
  EXPECT_FALSE(Drawing().GetRotateModeOn());
  EXPECT_FALSE(View().GetRotateButtonDown());
  EXPECT_EQ(client.cursor().shape(), Qt::ArrowCursor);

  w.actZoomPan->trigger();
  Drawing().GetOnEndPan()(nullptr);
  EXPECT_FALSE(w.actZoomPan->isChecked());
  EXPECT_FALSE(Drawing().GetPanModeOn());
}

TEST_F(MainZoomTest, TheWheelScrollsTheProjectPageByATenthOfItsTurn) {
  TFormCustomerAnchorMain& w = OpenShown();
  w.setWindowState(Qt::WindowNoState);
  w.actNewProject->trigger();
  w.resize(1024, 400);
  Settle();
  QScrollBar& bar = *w.ScrollBoxProjekt->verticalScrollBar();
  ASSERT_TRUE(bar.isVisible());
  bar.setValue(50);
  Wheel(*w.ScrollBoxProjekt->viewport(), -120);
  EXPECT_EQ(bar.value(), 62);
  Wheel(*w.ScrollBoxProjekt->viewport(), 120);
  EXPECT_EQ(bar.value(), 50);
}

}  // namespace
}  // namespace app::testing
