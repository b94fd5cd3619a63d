// The report's picture of the drawing, made the way the main window asks for it from the host
// form that the plate drawing embeds.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "cad/document/tests/filled_square.h"
#include "cad/entities/tests/keep_gl_driver_loaded.h"
#include "cad/render/offscreen_gl_target.h"
#include "cad/render/testing/gl_context_required.h"
#include "cad/ui/cad_main_form.h"
#include "cad/ui/document_picture.h"

namespace cad::ui {
namespace {

class DocumentPictureUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "cad_ui_tests";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    try {
      OffscreenGLTarget probe(1, 1);
    } catch (const EOffscreenGL& e) {
      CAD_END_TEST_WITHOUT_GL_CONTEXT(e.what());
    }
    form = std::make_unique<TCADMainForm>(nullptr, [](std::chrono::milliseconds) {});
    form->ChangeToPlanvex(false, 0);  // as the plate drawing makes it
    form->show();
  }
  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cad::test_support::keep_gl_driver_loaded();
    app.reset();
  }

  // The report's steps: a new drawing filled under an update bracket, white, fitted whole;
  // then the picture three times the asked size.
  QImage system_image(int width, int height, double factor) {
    TCAD_Document& document = *form->GetDocument();
    TCAD_View& view = *document.GetCurrentView();
    view.BeginUpdate();
    document.New(true);
    test_support::add_filled_square(document, -10, -10, 10, 10);
    view.SetClientAreaColor(0xFFFFFF);
    view.EndUpdate();
    document.Zoom->Zoom_Alles();
    return DocumentImage(document, QSize(3 * width, 3 * height), factor);
  }
  static int red_width(const QImage& image) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) {
      n += image.pixelColor(x, image.height() / 2) == QColor(255, 0, 0) ? 1 : 0;
    }
    return n;
  }

  std::unique_ptr<QApplication> app;
  std::unique_ptr<TCADMainForm> form;
};

TEST_F(DocumentPictureUiTest, TheReportPictureIsThreeTimesTheSizeAt300Ppi) {
  const QImage image = system_image(300, 200, 1.2);
  ASSERT_EQ(image.size(), QSize(900, 600));
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_EQ(image.dotsPerMeterX(), 11811);
  EXPECT_EQ(image.dotsPerMeterY(), 11811);
  for (const QPoint corner : {QPoint(0, 0), QPoint(899, 0), QPoint(0, 599), QPoint(899, 599)}) {
    EXPECT_EQ(image.pixelColor(corner), QColor(255, 255, 255)) << corner.x() << "," << corner.y();
  }
  EXPECT_EQ(image.pixelColor(450, 300), QColor(255, 0, 0));
  const int plain = red_width(system_image(300, 200, 1.0));
  EXPECT_NEAR(red_width(image), plain * 1.2, 2);
}

}  // namespace
}  // namespace cad::ui
