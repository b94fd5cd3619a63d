// Picking and snapping the user's way: clicks and mouse moves on the viewer of the real host
// form, set up as the plate drawing sets it up, each picture rendered off screen and measured.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "cad/document/registered_messages.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/tests/keep_gl_driver_loaded.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/render/testing/offscreen_gl_context.h"
#include "cad/ui/cad_main_form.h"
#include "cad/ui/cad_view_widget.h"
#include "cad/ui/window_messages.h"

namespace cad::ui {
namespace {

// Counts the snap's cancel messages that reach the window it watches.
class CancelRecorder : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == WindowMessageEvent::EventType() &&
        static_cast<WindowMessageEvent*>(event)->Msg() == Zelb_ABORTFANG) {
      ++cancels;
    }
    return QObject::eventFilter(watched, event);
  }
  int cancels = 0;
};

class CadFangUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "cad_ui_tests";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    form = std::make_unique<TCADMainForm>(nullptr, [](std::chrono::milliseconds) {});
    form->ChangeToPlanvex(false, 0);
    form->show();
    widget = form->CADViewPanel->findChild<CadViewWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(widget, nullptr);
    view = widget->View();
    document = form->GetDocument();
    // As the plate drawing sets up the snap object.
    TCAD_Fang& fang = *document->Fang;
    fang.SetSearchType(ftObject);
    fang.SetFangStyle(fsFangBold);
    fang.SetDrawAfterSearchForConstruction(false);
    fang.SelectionPrioryList->NewItem(0);
    fang.SetOnConstructionsSelected([this](TObject*) { ++selections; });
    fang.SetOnFangPoint([this](const TPoint3D& P, TOnFangState State) {
      reports.push_back({P, State});
    });
    construction = document->GetCurrentConstruction();
    construction->GetEntities()->AddLine(1, 1, 0, {0, 0, 1}, 0, {-20, 0, 0}, {20, 0, 0});
    gl = std::make_unique<test_support::OffscreenGLContext>(800, 600);
    if (!gl->Ok())
      CAD_END_TEST_WITHOUT_GL_CONTEXT("no off-screen OpenGL context: " << gl->Reason());
    render();  // the mapping follows the first frame
    middle = pixel_of({0, 0, 0});
    end = pixel_of({20, 0, 0});
  }
  void TearDown() override {
    form.reset();
    gl.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cad::test_support::keep_gl_driver_loaded();
    app.reset();
  }

  QPoint pixel_of(const TPoint3D& P) const {
    const platform::TPoint p = view->CAD_to_Screen(P, nullptr);
    return {p.X, p.Y};
  }
  // The viewer's picture, top row first, RGB.
  std::vector<uint8_t> render() {
    gl->MakeCurrent();
    view->RenderFrame();
    const int w = view->GetViewerWidth(), h = view->GetViewerHeight();
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const size_t from = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
        std::copy_n(
            rgba.begin() + static_cast<std::ptrdiff_t>(from), 3,
            rgb.begin() + static_cast<std::ptrdiff_t>((static_cast<size_t>(y) * w + x) * 3));
      }
    }
    return rgb;
  }
  std::array<uint8_t, 3> pixel(const std::vector<uint8_t>& picture, int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * view->GetViewerWidth() + x) * 3;
    return {picture[i], picture[i + 1], picture[i + 2]};
  }
  // How many rows the line covers in the picture's column through its middle.
  int line_thickness() {
    const std::vector<uint8_t> picture = render();
    int rows = 0;
    for (int y = middle.y() - 8; y <= middle.y() + 8; ++y) {
      rows += pixel(picture, middle.x(), y) != std::array<uint8_t, 3>{255, 255, 255} ? 1 : 0;
    }
    return rows;
  }
  // A marker pixel, (0.5, 0.5, 1) in eight bits, within a pixel of (x, y).
  bool marker_near(const std::vector<uint8_t>& picture, int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const std::array<uint8_t, 3> p = pixel(picture, x + dx, y + dy);
        if (p[0] >= 127 && p[0] <= 128 && p[1] >= 127 && p[1] <= 128 && p[2] == 255) return true;
      }
    }
    return false;
  }
  QWidget* viewer() const { return widget->Viewer(); }
  void click(QPoint p, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(viewer(), Qt::LeftButton, modifiers, p);
  }
  // A mouse move without a button, as the viewer gets it while it tracks the mouse.
  void hover(QPoint p) {
    QMouseEvent move(QEvent::MouseMove, p, viewer()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewer(), &move);
  }
  std::vector<int32_t> selected() const {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < document->Fang->SelectedConstr->GetCount(); ++i) {
      ids.push_back(document->Fang->SelectedConstr->Get(i));
    }
    return ids;
  }

  struct Report {
    TPoint3D point;
    TOnFangState state;
  };

  std::unique_ptr<QApplication> app;
  std::unique_ptr<TCADMainForm> form;
  std::unique_ptr<test_support::OffscreenGLContext> gl;
  CadViewWidget* widget = nullptr;
  TCAD_View* view = nullptr;
  TCAD_Document* document = nullptr;
  TUniversalCADObject* construction = nullptr;
  QPoint middle, end;
  int selections = 0;
  std::vector<Report> reports;
};

TEST_F(CadFangUiTest, AClickOnALineSelectsItsConstructionWhichThenDrawsBolder) {
  const int thin = line_thickness();
  ASSERT_GE(thin, 1);
  const std::vector<int32_t> picked{construction->GetID()};

  objectlist::TIntegerList under;
  EXPECT_TRUE(document->Fang->IsConstructionAtPoint(middle.x(), middle.y() + 2, &under));
  EXPECT_EQ(under.GetCount(), 1);
  EXPECT_EQ(under.Get(0), construction->GetID());
  EXPECT_TRUE(selected().empty()) << "pointing selects nothing";

  click(middle + QPoint(0, 2));
  EXPECT_EQ(selected(), picked);
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(line_thickness(), thin + 1);

  // Ctrl on an empty spot keeps the selection; a plain click there empties it.
  click(middle + QPoint(0, -60), Qt::ControlModifier);
  EXPECT_EQ(selected(), picked);
  EXPECT_EQ(selections, 2);
  click(middle + QPoint(0, -60));
  EXPECT_TRUE(selected().empty());
  EXPECT_EQ(selections, 3);
  EXPECT_EQ(line_thickness(), thin);
  EXPECT_FALSE(document->Fang->IsConstructionAtPoint(middle.x(), middle.y() - 60, nullptr));
}

TEST_F(CadFangUiTest, ARestingMouseNearALinesEndCatchesItAndAClickReportsIt) {
  document->Globals->SetOSMode(1);
  document->Fang->DrawStart();
  const QPoint near_end = end + QPoint(0, 3);
  hover(near_end);
  ASSERT_TRUE(document->Fang->GetFangTimerEnabled());
  document->Fang->FangTimerTick();  // the timer, fired by hand
  ASSERT_TRUE(document->Fang->GetPunktGefangen());
  EXPECT_EQ(document->Fang->GetFangPunkt(), TPoint3D(20, 0, 0));
  EXPECT_EQ(document->Fang->GetFangTag(), 1);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().point, TPoint3D(20, 0, 0));
  EXPECT_EQ(reports.back().state, ofsMove);

  // The square marker around the caught point; a kind without a marker of its own gets it too.
  const std::vector<uint8_t> square = render();
  for (const QPoint& edge : {QPoint(0, -5), QPoint(0, 5), QPoint(-5, 0), QPoint(5, 0)}) {
    EXPECT_TRUE(marker_near(square, end.x() + edge.x(), end.y() + edge.y()))
        << edge.x() << ", " << edge.y();
  }
  EXPECT_FALSE(marker_near(square, end.x(), end.y() - 12));
  document->Fang->SetFangTag(256);
  EXPECT_EQ(render(), square);

  click(near_end);
  EXPECT_EQ(reports.back().point, TPoint3D(20, 0, 0));
  EXPECT_EQ(reports.back().state, ofsselect);
  EXPECT_EQ(document->Fang->GetLastPoint(), TPoint3D(20, 0, 0));
  EXPECT_TRUE(selected().empty()) << "a click that gives a point picks nothing";

  // Nothing caught: the click gives the point under the mouse, with a parallel camera on the
  // view's near plane, with a perspective one on the plane z = 0.
  document->Fang->ResetFang();
  const QPoint away = middle + QPoint(40, -50);
  for (TGLCameraStyle style : {csOrthogonal, csPerspective}) {
    SCOPED_TRACE(style);
    view->GetCamera().SetCameraStyle(style);
    render();
    hover(away);
    click(away);
    const TPoint3D given = reports.back().point;
    EXPECT_EQ(reports.back().state, ofsselect);
    if (style == csPerspective) {
      EXPECT_NEAR(given.z, 0, 1e-6);
    }
    const QPoint back = pixel_of(given);
    EXPECT_LE(std::abs(back.x() - away.x()), 1);
    EXPECT_LE(std::abs(back.y() - away.y()), 1);
  }
}

TEST_F(CadFangUiTest, EachSnapKindHasItsMarkerAndAnyOtherTheSquare) {
  document->Globals->SetOSMode(1);
  document->Fang->DrawStart();
  hover(end);
  document->Fang->FangTimerTick();
  ASSERT_TRUE(document->Fang->GetPunktGefangen());
  // Per snap kind pixels (offsets from the caught point) its marker passes through and pixels
  // it keeps clear of, telling it from the square and the other kinds' shapes.
  struct Case {
    int32_t tag;
    std::vector<QPoint> on, off;
  };
  const Case cases[] = {
      {1, {{5, 0}}, {{0, 0}}},    {2, {{-3, 1}}, {{-5, -5}}},   {4, {{4, 4}}, {{0, 0}}},
      {8, {{0, 0}, {5, 0}}, {}},  {16, {{-3, -2}}, {{-5, -5}}}, {32, {{0, 0}}, {{0, 5}}},
      {64, {{2, -4}}, {{-5, 5}}}, {128, {{0, 0}}, {{5, -5}}},   {256, {{5, 0}}, {{0, 0}}},
      {0, {{5, 0}}, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    document->Fang->SetFangTag(c.tag);
    const std::vector<uint8_t> picture = render();
    for (QPoint p : c.on) EXPECT_TRUE(marker_near(picture, end.x() + p.x(), end.y() + p.y()));
    for (QPoint p : c.off) EXPECT_FALSE(marker_near(picture, end.x() + p.x(), end.y() + p.y()));
  }
}

TEST_F(CadFangUiTest, ARestingMouseOverTwoCrossingLinesCatchesTheirCrossing) {
  construction->GetEntities()->AddLine(1, 1, 0, {0, 0, 1}, 0, {5, -10, 0}, {5, 10, 0});
  document->Globals->SetOSMode(32);
  document->Fang->DrawStart();
  const QPoint crossing = pixel_of({5, 0, 0});
  hover(crossing + QPoint(2, -1));
  ASSERT_TRUE(document->Fang->GetFangTimerEnabled());
  document->Fang->FangTimerTick();
  ASSERT_TRUE(document->Fang->GetPunktGefangen());
  EXPECT_LT(document->Fang->GetFangPunkt().Distance({5, 0, 0}), 1e-9);
  EXPECT_EQ(document->Fang->GetFangTag(), kSnapIntersection);

  // The cross marker: both diagonals through the crossing, no square's edge.
  const std::vector<uint8_t> picture = render();
  for (const QPoint& corner : {QPoint(4, 4), QPoint(-4, -4), QPoint(4, -4), QPoint(-4, 4)}) {
    EXPECT_TRUE(marker_near(picture, crossing.x() + corner.x(), crossing.y() + corner.y()))
        << corner.x() << ", " << corner.y();
  }
  EXPECT_FALSE(marker_near(picture, crossing.x(), crossing.y() - 5));
}

TEST_F(CadFangUiTest, APerpendicularSnapOffersTheCirclesPointTowardsTheLastClick) {
  construction->GetEntities()->AddCircle(1, 1, 0, {0, 0, 1}, 0, 0, {0, 0, 0}, 5);
  document->Globals->SetOSMode(128);
  document->Fang->DrawStart();
  // A click where nothing is caught gives the last point, straight above the centre.
  const QPoint above = pixel_of({0, 12, 0});
  hover(above);
  click(above);
  ASSERT_NEAR(document->Fang->GetLastPoint().y, 12, 0.1);

  hover(pixel_of({0, 5, 0}) + QPoint(1, 1));
  document->Fang->FangTimerTick();
  ASSERT_TRUE(document->Fang->GetPunktGefangen());
  EXPECT_EQ(document->Fang->GetFangTag(), 128);
  EXPECT_LT(document->Fang->GetFangPunkt().Distance({0, 5, 0}), 0.05);
}

TEST_F(CadFangUiTest, CancellingTheSnapTellsTheMainWindowOnce) {
  CancelRecorder recorder;
  form->installEventFilter(&recorder);
  document->Globals->SetOSMode(1);
  document->Fang->DrawStart();
  hover(end);
  document->Fang->FangTimerTick();
  ASSERT_TRUE(document->Fang->GetPunktGefangen());
  document->Fang->FangCancel();
  EXPECT_EQ(recorder.cancels, 1);
  EXPECT_FALSE(document->Fang->GetPunktGefangen());
  form->removeEventFilter(&recorder);
}

TEST_F(CadFangUiTest, TheViewsTimerIsASingleShotOfItsInterval) {
  int fired = 0;
  std::unique_ptr<TViewTimer> timer = widget->MakeSingleShotTimer([&] { ++fired; });
  auto* qt = dynamic_cast<QtViewTimer*>(timer.get());
  ASSERT_NE(qt, nullptr);
  timer->Start(TCAD_Fang::FangTimerInterval);
  EXPECT_TRUE(qt->Timer().isActive());
  EXPECT_TRUE(qt->Timer().isSingleShot());
  EXPECT_EQ(qt->Timer().interval(), TCAD_Fang::FangTimerInterval);
  timer->Stop();
  EXPECT_FALSE(qt->Timer().isActive());
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace cad::ui
