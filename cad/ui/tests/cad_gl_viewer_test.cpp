// The OpenGL viewer on a window system that gives it a context (the run on the X server): it
// paints the drawing, survives a frame that fails, and frees its glyph lists in its own
// context. The offscreen platform gives the viewer no OpenGL at all; there these tests have
// nothing to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cad/document/tests/filled_square.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/render/gl_context_key.h"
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
      if (QGuiApplication::platformName() == "offscreen") {
        GTEST_SKIP() << "the offscreen platform gives the viewer no OpenGL; the run on the X "
                        "server checks it";
      }
      CAD_END_TEST_WITHOUT_GL_CONTEXT("the viewer got no OpenGL on "
                                      << QGuiApplication::platformName().toStdString());
    }
    document().GetCurrentView()->SetClientAreaColor(0xFFFFFF);
  }
  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetMessageHook(previous_hook);
    app.reset();
  }

  TCAD_Document& document() { return *form->GetDocument(); }
  // A frame painted now, as the window system asks for it.
  QImage frame() {
    const QImage image = viewer->grabFramebuffer();
    QCoreApplication::processEvents();
    return image;
  }
  static QColor middle(const QImage& image) {
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }
  // Whether the viewer's own context knows List, asked outside a paint.
  bool viewer_has_list(GLuint List) {
    viewer->makeCurrent();
    const bool known = glIsList(List) == GL_TRUE;
    viewer->doneCurrent();
    return known;
  }

  std::unique_ptr<QApplication> app;
  std::unique_ptr<TCADMainForm> form;
  CadGLViewer* viewer = nullptr;
  platform::MessageHook previous_hook = nullptr;
};

TEST_F(CadGLViewerTest, ThePaintShowsTheDrawing) {
  testing::add_filled_square(document(), -10, -10, 10, 10);
  document().Zoom->Zoom_Alles();
  const QImage image = frame();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(middle(image), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 255, 255));
  // The context is named only while it draws.
  EXPECT_EQ(CurrentGLContext(), nullptr);
}

TEST_F(CadGLViewerTest, AFailingFrameShowsTheBackgroundAndItsMessageOnce) {
  testing::add_filled_square(document(), -10, -10, 10, 10);
  document().Zoom->Zoom_Alles();
  document().GetCurrentView()->SetClientAreaColor(0xFF0000);  // blue
  bool fail = true;
  document().SetOnBeforeRender([&](TRenderContextInfo&, bool, bool) {
    if (fail) throw std::runtime_error("the drawing broke");
  });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(middle(frame()), QColor(0, 0, 255)) << i;
  viewer->update();
  QTest::qWait(50);
  EXPECT_EQ(Messages(), std::vector<std::string>{"the drawing broke"});
  EXPECT_EQ(CurrentGLContext(), nullptr);
  // A frame that succeeds draws again; the next failure is told again.
  fail = false;
  EXPECT_EQ(middle(frame()), QColor(255, 0, 0));
  fail = true;
  frame();
  EXPECT_EQ(Messages().size(), 2u);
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

TEST_F(CadGLViewerTest, AChangedDrawingPaintsTheViewerInTheWindowsNextPass) {
  testing::add_filled_square(document(), -10, -10, 10, 10);
  document().Zoom->Zoom_Alles();
  frame();
  QTest::qWait(50);
  TCAD_View& view = *document().GetCurrentView();
  PaintCounter counter(*form, *viewer);
  // A change of the drawing as every rebuild makes it: inside the view's paint lock.
  view.BeginUpdate();
  view.SetClientAreaColor(0xFF0000);
  view.EndUpdate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return counter.ViewerPaints > 0; }, 2000));
  QTest::qWait(100);
  EXPECT_EQ(counter.ViewerPaints, 1);
  EXPECT_EQ(counter.Passes, 1);
  EXPECT_EQ(viewer->grabFramebuffer().pixelColor(1, 1), QColor(0, 0, 255));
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
  EXPECT_EQ(glyphs.Context(), viewer->context());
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
