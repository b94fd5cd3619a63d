// clang-format off
// The object list comes before any Qt header: Qt's keyword macro "slots" would otherwise
// rewrite a name it uses.
#include "objectlist/core/universal_list.h"
// clang-format on
#include "anchormodel/ui/data_module.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/tests/product_fixtures.h"
#include "anchormodel/ui/tests/application_fixture.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/picture.h"

namespace anchormodel {
namespace {

using anchormodel_test::add_record;
using anchormodel_test::SharedFolder;
using objectlist::TUniversalList;

constexpr QRgb kFlagRed = 0xFFFF0000, kFlagGreen = 0xFF00FF00, kFlagBlue = 0xFF0000FF;

// A 4 x 3 bitmap file in Color with a magenta pixel at (0, 0).
std::unique_ptr<objectlist::TPicture> flag(QRgb Color) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Color);
  image.setPixel(0, 0, kMaskColor);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  auto graphic = std::make_unique<objectlist::TBitmap>();
  platform::TMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  graphic->LoadFromStream(stream);
  auto picture = std::make_unique<objectlist::TPicture>();
  picture->SetGraphic(std::move(graphic));
  return picture;
}

class DataModuleTest : public anchormodel_test::ApplicationTest {
 protected:
  SharedFolder folder_;
};

TEST_F(DataModuleTest, PalettePicturesFollowTheSortedRangesWithMagentaMasked) {
  TUniversalList file;
  const struct {
    const char* name;
    QRgb color;
  } ranges[] = {{"ZAF", kFlagRed}, {"AUT", kFlagGreen}, {"Baltic", kFlagBlue}};
  int32_t id = 1;
  for (const auto& r : ranges) {
    auto* object = add_record(file, id, kTypIdProduktpalette, "Produktpalette", id);
    object->SetShortPropValue_Text(r.name, 1600);
    object->SetShortPropValue_Image(flag(r.color).get(), 1601);
    ++id;
  }
  folder_.save(file, platform::DataFile::kProductRanges);

  TDataModule1 module;
  TProduktpalettenInfoList* list = module.GetProduktpalettenlist();
  EXPECT_EQ(list->GetDatabase()->GetCount(), 3);
  EXPECT_TRUE(module.GetImageListPalette()->isEmpty());  // until InitializeList
  list->InitializeList();
  EXPECT_FALSE(module.ImageListPaletteMade());  // decoded when first asked for

  const QRgb expected[] = {kFlagGreen, kFlagBlue, kFlagRed};  // AUT, Baltic, ZAF
  ASSERT_EQ(module.GetImageListPalette()->size(), 3);
  for (int i = 0; i < 3; ++i) {
    const QImage image = module.GetImageListPalette()->at(i).toImage();
    ASSERT_EQ(image.size(), QSize(4, 3)) << i;
    EXPECT_EQ(image.pixel(2, 1), expected[i]) << i;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << i;
  }

  // A new range without a picture gets a transparent entry in its place.
  EXPECT_TRUE(module.ImageListPaletteMade());
  ASSERT_TRUE(list->NewProduktpalette("DEU", nullptr));
  EXPECT_FALSE(module.ImageListPaletteMade());
  ASSERT_EQ(module.GetImageListPalette()->size(), 4);
  EXPECT_EQ(list->GetImageIndexByRegion(7), 2);
  const QImage none = module.GetImageListPalette()->at(2).toImage();
  EXPECT_EQ(none.size(), QSize(16, 16));
  EXPECT_EQ(qAlpha(none.pixel(8, 8)), 0);
  EXPECT_EQ(module.GetImageListPalette()->at(3).toImage().pixel(2, 1), kFlagRed);
}

TEST_F(DataModuleTest, MissingRangeFileGivesAnEmptyPalette) {
  TDataModule1 module;
  module.GetProduktpalettenlist()->InitializeList();
  EXPECT_EQ(module.GetProduktpalettenlist()->GetCount(), 0);
  EXPECT_TRUE(module.GetImageListPalette()->isEmpty());
  EXPECT_EQ(module.GetProduktpalettenlist()->GetImageIndexByRegion(7), -1);
}

}  // namespace
}  // namespace anchormodel
