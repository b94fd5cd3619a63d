#include "anchormodel/ui/formula_picture.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace anchormodel {
namespace {

TEST(FormulaPicture, RendersIntoAPictureThatIsNotBlank) {
  int argc = 1;
  char name[] = "formula_picture_test";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  TFormelExpression expr;
  expr.SetText(R"(N\\{0|Rk,s} \#a)");
  expr.RenderMetaFile();
  TMyMetafile& mf = expr.GetMyMetafile();
  EXPECT_EQ(mf.FMMOffsetHeight, 79);  // 3 px at 96 dpi
  ASSERT_GT(mf.Width, 0);
  ASSERT_GT(mf.Height, 0);
  EXPECT_EQ(mf.MMWidth, static_cast<int>(std::nearbyint(mf.Width * 2540.0 / 96.0)));

  QImage image(mf.Width, mf.Height, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  mf.Picture.play(&p);
  p.end();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  EXPECT_GT(dark, 10);
}

}  // namespace
}  // namespace anchormodel
