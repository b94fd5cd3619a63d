#include "anchormodel/ui/anchor_utils_ui.h"

#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <cstring>
#include <vector>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/ui/formula_picture.h"
#include "platform/file_util.h"

namespace anchormodel {

namespace {

PixelBitmap to_pixel_bitmap(const QImage& Image) {
  const QImage argb = Image.convertToFormat(QImage::Format_ARGB32);
  PixelBitmap bitmap(argb.width(), argb.height());
  for (int y = 0; y < argb.height(); ++y) {
    std::memcpy(&bitmap.At(0, y), argb.constScanLine(y), sizeof(uint32_t) * argb.width());
  }
  return bitmap;
}

QImage to_image(const PixelBitmap& Bitmap, QImage::Format Format) {
  QImage image(Bitmap.Width, Bitmap.Height, QImage::Format_ARGB32);
  for (int y = 0; y < Bitmap.Height; ++y) {
    std::memcpy(image.scanLine(y), Bitmap.Pixels.data() + static_cast<size_t>(y) * Bitmap.Width,
                sizeof(uint32_t) * Bitmap.Width);
  }
  return image.convertToFormat(Format);
}

// Fills the magenta area that holds the seed pixel, connected edge by edge; nothing when the
// seed is not magenta.
void fill_magenta_area(PixelBitmap& Bitmap, int32_t SeedX, int32_t SeedY, uint32_t Color) {
  const uint32_t area = kMaskColor;
  if (SeedX >= Bitmap.Width || SeedY >= Bitmap.Height) return;
  if (Bitmap.At(SeedX, SeedY) != area || Color == area) return;
  std::vector<std::pair<int32_t, int32_t>> pending{{SeedX, SeedY}};
  while (!pending.empty()) {
    auto [x, y] = pending.back();
    pending.pop_back();
    if (x < 0 || y < 0 || x >= Bitmap.Width || y >= Bitmap.Height) continue;
    if (Bitmap.At(x, y) != area) continue;
    Bitmap.At(x, y) = Color;
    pending.insert(pending.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
}

// The layout picture in the program's colours with its background filled from the seed.
QImage layout_bitmap(const std::string& Name, const QColor& Color, int32_t SeedX, int32_t SeedY,
                     QImage::Format Format) {
  // Resource names ignore case; the pictures are stored under upper-case names.
  const QString path =
      QStringLiteral(":/layout/%1.png").arg(QString::fromStdString(Name).toUpper());
  QImage picture(path);
  if (picture.isNull()) throw EResNotFound("Resource " + Name + " not found");
  PixelBitmap bitmap = to_pixel_bitmap(picture);
  RecolorBitmap(bitmap);
  fill_magenta_area(bitmap, SeedX, SeedY, Color.rgb());
  return to_image(bitmap, Format);
}

}  // namespace

void RenderFormulaToImage(const std::string& text, QLabel* Image, const QFont& Font, bool flag) {
  (void)flag;
  TFormelExpression expression;
  expression.Font = Font;
  expression.SetText(text);
  expression.RenderMetaFile();
  TMyMetafile& metafile = expression.GetMyMetafile();
  metafile.SetSize(Image->width(), Image->height());
  metafile.Picture.setBoundingRect(QRect(0, 0, Image->width(), Image->height()));
  Image->setPicture(metafile.Picture);
}

bool LoadPictureFitted(const std::string& FileName, QImage& Picture, int32_t Width, int32_t Height,
                       const QColor& BackColor) {
  if (!platform::FileExists(FileName)) return false;
  QImage loaded(QString::fromStdString(FileName));
  if (loaded.isNull()) return false;

  QImage bitmap = loaded.convertToFormat(QImage::Format_ARGB32);
  if (BackColor.isValid()) {
    bitmap.fill(BackColor);
    QPainter painter(&bitmap);
    painter.drawImage(bitmap.rect(), loaded);
  }
  const bool landscape = bitmap.height() < bitmap.width();
  if (landscape != (Height < Width)) {
    PixelBitmap pixels = to_pixel_bitmap(bitmap);
    RotateBitmapQuarter(pixels);
    bitmap = to_image(pixels, QImage::Format_ARGB32);
  }
  Picture = bitmap;
  return true;
}

bool LoadImageFitted(const std::string& FileName, QLabel* Image) {
  QImage picture;
  if (!LoadPictureFitted(FileName, picture, Image->width(), Image->height(), QColor())) {
    Image->clear();
    return false;
  }
  Image->setPixmap(QPixmap::fromImage(picture));
  return true;
}

void LoadLayoutBitmap(QImage& Bitmap, const QColor& Color, uint8_t LayoutType) {
  Bitmap = layout_bitmap(GetLayoutBitmapName(LayoutType, 0), Color, 0, 0, QImage::Format_RGB32);
}

void LoadLayoutBitmapVariant(QImage& Bitmap, const QColor& Color, uint8_t LayoutType,
                             int32_t Variant) {
  Bitmap =
      layout_bitmap(GetLayoutBitmapName(LayoutType, Variant), Color, 1, 1, QImage::Format_RGB888);
}

}  // namespace anchormodel
