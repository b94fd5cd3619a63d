#include "anchormodel/ui/data_module.h"

#include <QImage>

#include "objectlist/properties/picture.h"

namespace anchormodel {

namespace {

// The size of an image list's entries when nothing else is set.
constexpr int kDefaultImageSize = 16;

}  // namespace

QPixmap palette_image(const objectlist::TPicture* Picture) {
  QImage image;
  const objectlist::TGraphic* graphic = Picture ? Picture->GetGraphic() : nullptr;
  if (graphic != nullptr && !graphic->GetEmpty()) {
    const std::vector<uint8_t>& bytes = graphic->GetData();
    image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
  }
  if (image.isNull()) {
    image = QImage(kDefaultImageSize, kDefaultImageSize, QImage::Format_RGB32);
    image.fill(kMaskColor);
  }
  ImageList one{QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32))};
  RemaskImageList(&one);
  return one.front();
}

TDataModule1::TDataModule1()
    : FComparer(std::make_shared<TMyComparer>()),
      FProduktpalettenlist(std::make_unique<TProduktpalettenInfoList>(FComparer)) {
  FProduktpalettenlist->SetPaletteImagesHandler([this](const TProduktpalettenInfoList&) {
    FImageListPalette.clear();
    FImageListPaletteMade = false;
  });
}

ImageList* TDataModule1::GetImageListPalette() {
  if (!FImageListPaletteMade) {
    const TProduktpalettenInfoList& ranges = *FProduktpalettenlist;
    FImageListPalette.clear();
    for (int32_t i = 0; i < ranges.GetCount(); ++i) {
      FImageListPalette.append(palette_image(ranges.Get(i)->GetBitmap()));
    }
    FImageListPaletteMade = true;
  }
  return &FImageListPalette;
}

TDataModule1::~TDataModule1() = default;

}  // namespace anchormodel
