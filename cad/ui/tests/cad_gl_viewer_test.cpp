// The OpenGL viewer, on the X server and on the offscreen platform (there in an EGL context): it
// paints the drawing as the view renders it, survives a frame that fails, keeps its glyph lists
// in its own context, and leaves the window it sits in a raster window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QTest>
#include <QWindow>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cad/document/tests/filled_square.h"
#include "cad/entities/tests/keep_gl_driver_loaded.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/render/gl_context_key.h"
#include "cad/render/picture_target.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/ui/cad_main_form.h"
#include "cad/ui/cad_view_widget.h"
#include "platform/message_hook.h"

namespace cad::ui {
namespace {

std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}

// The lower right half of the square (x0, y0) .. (x1, y1): its slanted edge shows whether the
// edges are smoothed.
class FilledTriangle : public test_support::FilledSquare {
 public:
  FilledTriangle(TCAD_EntityList& List, double X0, double Y0, double X1, double Y1)
      : FilledSquare(List, X0, Y0, X1, Y1), x0_(X0), y0_(Y0), x1_(X1), y1_(Y1) {}
  void BuildList(TRenderContextInfo&, const TParentDrawStates&) override {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glColor3f(1, 0, 0);
    glBegin(GL_TRIANGLES);
    glVertex3d(x0_, y0_, 0);
    glVertex3d(x1_, y0_, 0);
    glVertex3d(x1_, y1_, 0);
    glEnd();
    glPopAttrib();
  }

 private:
  double x0_, y0_, x1_, y1_;
};

// Pixels neither red nor white: the edges' blends.
int blended_pixels(const QImage& Image) {
  int count = 0;
  for (int y = 0; y < Image.height(); ++y) {
    for (int x = 0; x < Image.width(); ++x) {
      const QColor c = Image.pixelColor(x, y);
      count += c != QColor(255, 0, 0) && c != QColor(255, 255, 255);
    }
  }
  return count;
}

// Counts the window's painting passes (each composes the whole window through OpenGL) and
// the viewer's paints.
class PaintCounter : public QObject {
 public:
  PaintCounter(QWidget& Window, QWidget& Viewer) : FWindow(Window), FViewer(Viewer) {
    qApp->installEventFilter(this);
  }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;
  int Passes = 0;
  int ViewerPaints = 0;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::UpdateRequest && Watched == &FWindow) ++Passes;
    if (Event->type() == QEvent::Paint && Watched == &FViewer) ++ViewerPaints;
    return false;
  }

 private:
  QWidget& FWindow;
  QWidget& FViewer;
};

// Returns once every event posted before the call has been delivered, and what those posted in
// turn: the window's update requests are posted at low priority, and so is the probe, which
// therefore arrives after them.
void DeliverPostedEvents() {
  class Probe : public QObject {
   public:
    bool Arrived = false;

   protected:
    bool event(QEvent* Event) override {
      if (Event->type() != QEvent::User) return QObject::event(Event);
      Arrived = true;
      return true;
    }
  };
  for (int round = 0; round < 2; ++round) {
    Probe probe;
    QCoreApplication::postEvent(&probe, new QEvent(QEvent::User), Qt::LowEventPriority);
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.Arrived; }, 5000));
  }
}

class CadGLViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "cad_ui_tests";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    Messages().clear();
    previous_hook = platform::SetMessageHook([](const std::string& m) { Messages().push_back(m); });
    form = std::make_unique<TCADMainForm>(nullptr, [](std::chrono::milliseconds) {});
    form->ChangeToPlanvex(false, 0);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* widget = form->CADViewPanel->findChild<CadViewWidget*>();
    ASSERT_NE(widget, nullptr);
    viewer = dynamic_cast<CadGLViewer*>(widget->Viewer());
    if (viewer == nullptr) {
      CAD_END_TEST_WITHOUT_GL_CONTEXT("the viewer got no OpenGL on "
                                      << QGuiApplication::platformName().toStdString());
    }
    document().GetCurrentView()->SetClientAreaColor(0xFFFFFF);
  }
  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetMessageHook(previous_hook);
    cad::test_support::keep_gl_driver_loaded();
    app.reset();
  }

  TCAD_Document& document() { return *form->GetDocument(); }
  // A frame painted now, as the window system asks for it.
  QImage frame() {
    const QImage image = viewer->grab().toImage();
    QCoreApplication::processEvents();
    return image;
  }
  static QColor middle(const QImage& image) {
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }
  // Whether the viewer's own context knows List, asked outside a paint.
  bool viewer_has_list(GLuint List) {
    EXPECT_TRUE(viewer->Target().MakeCurrent());
    const bool known = glIsList(List) == GL_TRUE;
    FrameTarget::End();
    return known;
  }

  std::unique_ptr<QApplication> app;
  std::unique_ptr<TCADMainForm> form;
  CadGLViewer* viewer = nullptr;
  platform::MessageHook previous_hook = nullptr;
};

TEST_F(CadGLViewerTest, ThePaintShowsTheDrawing) {
  test_support::add_filled_square(document(), -10, -10, 10, 10);
  document().Zoom->Zoom_Alles();
  const QImage image = frame();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(middle(image), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 255, 255));
  // The context is named only while it draws.
  EXPECT_EQ(CurrentGLContext(), nullptr);
}

TEST_F(CadGLViewerTest, AFailingFrameShowsTheBackgroundAndItsMessageOnce) {
  test_support::add_filled_square(document(), -10, -10, 10, 10);
  document().Zoom->Zoom_Alles();
  document().GetCurrentView()->SetClientAreaColor(0xFF0000);  // blue
  bool fail = true;
  document().SetOnBeforeRender([&](TRenderContextInfo&, bool, bool) {
    if (fail) throw std::runtime_error("the drawing broke");
  });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(middle(frame()), QColor(0, 0, 255)) << i;
  {
    // A failing paint of the window's own, and whatever message it would post.
    PaintCounter counter(*form, *viewer);
    viewer->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.ViewerPaints > 0; }, 5000));
    DeliverPostedEvents();
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{"the drawing broke"});
  EXPECT_EQ(CurrentGLContext(), nullptr);
  // A frame that succeeds draws again; the next failure is told again.
  fail = false;
  EXPECT_EQ(middle(frame()), QColor(255, 0, 0));
  fail = true;
  frame();
  EXPECT_EQ(Messages().size(), 2u);
}

// The frame shown is the one the view renders: pixel for pixel what the document's picture
// path draws at the viewer's size, texts included.
TEST_F(CadGLViewerTest, TheViewerShowsWhatTheViewRenders) {
  test_support::add_filled_square(document(), -10, -10, 0, 0);
  TUniversalCADObject& construction = *document().GetCurrentConstruction();
  ASSERT_NE(construction.GetEntities()->AddText(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D,
                                                "Ag 12", "", 4, 1, 0, 0, 0, 0),
            nullptr);
  document().Zoom->Zoom_Alles();
  const QImage shown = frame();
  TCAD_View& view = *document().GetCurrentView();
  ASSERT_EQ(shown.size(), QSize(view.GetViewerWidth(), view.GetViewerHeight()));
  ASSERT_EQ(viewer->Frame().size(), viewer->size());

  std::unique_ptr<TPictureTarget> picture = MakePictureTarget(shown.width(), shown.height());
  view.RenderFrame();
  const std::vector<uint8_t> rgb = picture->ReadRgb();
  picture.reset();
  int different = 0;
  int drawn = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const uint8_t* p = &rgb[(static_cast<size_t>(y) * shown.width() + x) * 3];
      const QColor c = shown.pixelColor(x, y);
      different += c != QColor(p[0], p[1], p[2]);
      drawn += c != QColor(255, 255, 255);
    }
  }
  EXPECT_EQ(different, 0);
  // The square and the text, not an empty page.
  EXPECT_GT(drawn, shown.width() * shown.height() / 20);
}

// The app smooths the drawing's edges with four samples a pixel, resolved before it shows.
TEST_F(CadGLViewerTest, SamplesSmoothTheSlantedEdges) {
  TUniversalCADObject& construction = *document().GetCurrentConstruction();
  construction.PrepareEntityList();
  construction.GetEntities()->AddEntity(
      new FilledTriangle(*construction.GetEntities(), -10, -10, 10, 10));
  document().Zoom->Zoom_Alles();
  const QImage sharp = frame();
  EXPECT_EQ(viewer->Target().Samples(), 0);
  EXPECT_EQ(blended_pixels(sharp), 0);
  viewer->SetSamples(4);
  const QImage smooth = frame();
  EXPECT_EQ(viewer->Target().Samples(), 4);
  // About one pixel a row along the slanted edge.
  EXPECT_GT(blended_pixels(smooth), smooth.height() / 4);
  // Away from the edges nothing changes.
  const QColor red(255, 0, 0);
  int inside = 0;
  int changed = 0;
  for (int y = 2; y + 2 < sharp.height(); ++y) {
    for (int x = 2; x + 2 < sharp.width(); ++x) {
      if (sharp.pixelColor(x - 2, y) != red || sharp.pixelColor(x + 2, y) != red ||
          sharp.pixelColor(x, y - 2) != red || sharp.pixelColor(x, y + 2) != red) {
        continue;
      }
      ++inside;
      changed += smooth.pixelColor(x, y) != red;
    }
  }
  EXPECT_GT(inside, sharp.width() * sharp.height() / 10);
  EXPECT_EQ(changed, 0);
}

// The viewer of a drawing shown in a window already on screen leaves that window as it is: a
// raster window, its native window kept (an OpenGL widget would make it anew as an OpenGL
// surface, which the window manager shows as the window vanishing and losing the focus).
TEST_F(CadGLViewerTest, TheWindowStaysARasterWindowWhenTheViewerFirstShows) {
  QWidget window;
  window.resize(320, 240);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWindow* native = window.windowHandle();
  ASSERT_NE(native, nullptr);
  const WId id = window.winId();
  auto* drawing = new TCADMainForm(&window, [](std::chrono::milliseconds) {});
  drawing->ChangeToPlanvex(false, 0);
  drawing->resize(window.size());
  drawing->show();
  auto* panel = drawing->CADViewPanel->findChild<CadViewWidget*>();
  ASSERT_NE(panel, nullptr);
  auto* shown = dynamic_cast<CadGLViewer*>(panel->Viewer());
  ASSERT_NE(shown, nullptr);
  test_support::add_filled_square(*drawing->GetDocument(), -10, -10, 10, 10);
  drawing->GetDocument()->Zoom->Zoom_Alles();
  // The first frames may come before the zoom: the one after it shows the square.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !shown->Frame().isNull() && middle(shown->Frame()) == QColor(255, 0, 0); },
      5000));
  EXPECT_EQ(window.windowHandle(), native);
  EXPECT_EQ(window.winId(), id);
  EXPECT_EQ(native->surfaceType(), QSurface::RasterSurface);
  EXPECT_EQ(form->windowHandle()->surfaceType(), QSurface::RasterSurface);
}

TEST_F(CadGLViewerTest, AChangedDrawingPaintsTheViewerInTheWindowsNextPass) {
  test_support::add_filled_square(document(), -10, -10, 10, 10);
  document().Zoom->Zoom_Alles();
  frame();
  // The passes asked for so far are over before the counting starts.
  DeliverPostedEvents();
  TCAD_View& view = *document().GetCurrentView();
  PaintCounter counter(*form, *viewer);
  // A change of the drawing as every rebuild makes it: inside the view's paint lock.
  view.BeginUpdate();
  view.SetClientAreaColor(0xFF0000);
  view.EndUpdate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return counter.ViewerPaints > 0; }, 5000));
  // A second pass or paint asked for by then would have come.
  DeliverPostedEvents();
  EXPECT_EQ(counter.ViewerPaints, 1);
  EXPECT_EQ(counter.Passes, 1);
  EXPECT_EQ(viewer->Frame().pixelColor(1, 1), QColor(0, 0, 255));
}

// Glyph lists live as long as their context: a new drawing keeps them in the context that made
// them, and a later text of the same font draws with them instead of making its own.
TEST_F(CadGLViewerTest, GlyphListsOutliveTheirTextAndServeTheNextDrawing) {
  const auto add_text = [this] {
    TUniversalCADObject& construction = *document().GetCurrentConstruction();
    construction.PrepareEntityList();
    return construction.GetEntities()->AddText(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D,
                                               "AB", "", 5, 1, 0, 0, 0, 0);
  };
  TText_* text = add_text();
  ASSERT_NE(text, nullptr);
  document().Zoom->Zoom_Alles();
  frame();
  ASSERT_NE(text->TextFontEntry(), nullptr);
  const TglDataDictionary& glyphs = *text->TextFontEntry()->glyphMetricsDict;
  EXPECT_EQ(glyphs.Context(), viewer->Target().Context());
  const std::vector<GLuint> lists = {glyphs.Find(u'A')->Base, glyphs.Find(u'B')->Base};
  EXPECT_EQ(CurrentGLContext(), nullptr);
  for (const GLuint list : lists) EXPECT_TRUE(viewer_has_list(list)) << list;

  document().New(true);
  frame();
  for (const GLuint list : lists) EXPECT_TRUE(viewer_has_list(list)) << list;
  TText_* next = add_text();
  ASSERT_NE(next, nullptr);
  document().Zoom->Zoom_Alles();
  frame();
  ASSERT_NE(next->TextFontEntry(), nullptr);
  const TglDataDictionary& next_glyphs = *next->TextFontEntry()->glyphMetricsDict;
  EXPECT_EQ(next_glyphs.Find(u'A')->Base, lists[0]);
  EXPECT_EQ(next_glyphs.Find(u'B')->Base, lists[1]);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

}  // namespace
}  // namespace cad::ui
