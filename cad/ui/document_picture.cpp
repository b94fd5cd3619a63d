/*
 * Lets a document draw into a packed RGB buffer, then copies that pixel by pixel into a QImage.
 */
#include "cad/ui/document_picture.h"

#include <cmath>

namespace cad::ui {

QImage PictureImage(const CadPicture& Picture) {
  QImage image(Picture.Width, Picture.Height, QImage::Format_RGB32);
  for (int32_t y = 0; y < Picture.Height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Source rows follow each other without padding, 3 bytes per pixel; the size_t cast keeps the
    // offset of large pictures from overflowing 32 bits.
    const uint8_t* source = Picture.Rgb.data() + static_cast<size_t>(y) * Picture.Width * 3;
    for (int32_t x = 0; x < Picture.Width; ++x) {
      line[x] = qRgb(source[3 * x], source[3 * x + 1], source[3 * x + 2]);
    }
  }
  // Qt wants dots per metre: 96 dpi gives 3779.53, rounded to 3780.
  const int dots_per_metre = static_cast<int>(std::lround(Picture.DotsPerInch / 0.0254));
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  return image;
}

QImage DocumentImage(TCAD_Document& Document, QSize Size, double Korrekturfaktor) {
  CadPicture picture(Size.width(), Size.height());
  Document.DrawMetafile(picture, Korrekturfaktor);
  return PictureImage(picture);
}

}  // namespace cad::ui
