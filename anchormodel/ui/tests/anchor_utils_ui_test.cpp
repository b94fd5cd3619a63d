#include "anchormodel/ui/anchor_utils_ui.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QLabel>
#include <QPicture>
#include <filesystem>
#include <fstream>
#include <set>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/ui/tests/application_fixture.h"
#include "platform/tests/test_support.h"

namespace anchormodel {
namespace {

namespace fs = std::filesystem;
using platform_test::TempFolder;

constexpr QRgb kRed = 0xFFD81712, kOrange = 0xFFFF8000, kPeach = 0xFFFFC9AE;
constexpr QRgb kShownAnchor = 0xFF412AFE, kShownSlot = 0xFF29F2EA;

class AnchorUtilsUiTest : public anchormodel_test::ApplicationTest {
 protected:
  // Saves a picture into the temporary folder and answers its path.
  std::string Save(const QImage& image, const char* name) {
    const std::string path = folder_.str() + "/" + name;
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    return path;
  }

  TempFolder folder_;
};

std::set<QRgb> ColorsOf(const QImage& image) {
  std::set<QRgb> colors;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colors.insert(image.pixel(x, y));
  return colors;
}

// --- Layout pictures. ---

TEST_F(AnchorUtilsUiTest, EveryLayoutPictureLoadsInTheProgramsColours) {
  const QColor background(12, 200, 34);
  for (int type = 1; type <= 9; ++type) {
    for (int variant : {0,  1,   2,   3,   4,   5,   6,   9,   10,  21,  27,  36,   42,   54,  64,
                        66, 128, 129, 192, 204, 256, 384, 448, 768, 771, 960, 3072, 3584, 3840}) {
      const std::string name = GetLayoutBitmapName(type, variant);
      if (name.back() == '_') continue;
      SCOPED_TRACE(name);
      QImage bitmap;
      ASSERT_NO_THROW(LoadLayoutBitmapVariant(bitmap, background, type, variant));
      EXPECT_EQ(bitmap.format(), QImage::Format_RGB888);
      EXPECT_EQ(bitmap.size(), QSize(32, 32));
      std::set<QRgb> colors = ColorsOf(bitmap);
      EXPECT_EQ(bitmap.pixel(1, 1), background.rgb());
      EXPECT_EQ(bitmap.pixel(31, 31), background.rgb()) << "the whole surrounding area";
      EXPECT_FALSE(colors.count(kMaskColor));
      EXPECT_TRUE(colors.count(kShownAnchor));
      EXPECT_EQ(colors.count(kShownSlot), variant == 0 || type == 1 || type == 9 ? 0u : 1u);
      for (QRgb drawn : {kRed, kOrange, kPeach}) EXPECT_FALSE(colors.count(drawn));
    }
    QImage bitmap;
    LoadLayoutBitmap(bitmap, background, type);
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB32);
    EXPECT_EQ(bitmap.pixel(0, 0), background.rgb());
    EXPECT_TRUE(ColorsOf(bitmap).count(kShownAnchor)) << type;
  }
}

TEST_F(AnchorUtilsUiTest, AMissingLayoutPictureRaises) {
  QImage bitmap;
  const struct {
    uint8_t type;
    int32_t variant;
    const char* message;
  } cases[] = {{2, 3, "Resource l2_ not found"}, {10, 0, "Resource l10_1 not found"}};
  for (const auto& c : cases) {
    try {
      LoadLayoutBitmapVariant(bitmap, Qt::white, c.type, c.variant);
      ADD_FAILURE() << c.message;
    } catch (const EResNotFound& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_THROW(LoadLayoutBitmap(bitmap, Qt::white, 0), EResNotFound);
}

// --- Pictures fitted to an image. ---

TEST_F(AnchorUtilsUiTest, LoadPictureFittedTurnsItForTheTarget) {
  // 3 wide, 2 high; the top-left pixel transparent.
  QImage landscape(3, 2, QImage::Format_ARGB32);
  const QRgb a = 0x00000000, b = 0xFF0000FF, c = 0xFF00FF00, d = 0xFFFF0000, e = 0xFF808080,
             f = 0xFFFFFFFF;
  const QRgb pixels[2][3] = {{a, b, c}, {d, e, f}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) landscape.setPixel(x, y, pixels[y][x]);
  const std::string file = Save(landscape, "landscape.png");
  const QRgb back = 0xFF123456;

  struct Case {
    int32_t width, height;
    QColor back_color;
    std::vector<std::vector<QRgb>> rows;
  } cases[] = {
      {10, 20, QColor(), {{d, a}, {e, b}, {f, c}}},  // portrait target: a quarter turn
      {20, 20, QColor(), {{d, a}, {e, b}, {f, c}}},  // square counts as portrait
      {20, 10, QColor(), {{a, b, c}, {d, e, f}}},
      {20, 10, QColor::fromRgb(back), {{back, b, c}, {d, e, f}}},
      {10, 20, QColor::fromRgb(back), {{d, back}, {e, b}, {f, c}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.width << " x " << k.height);
    QImage picture;
    ASSERT_TRUE(LoadPictureFitted(file, picture, k.width, k.height, k.back_color));
    ASSERT_EQ(picture.height(), static_cast<int>(k.rows.size()));
    ASSERT_EQ(picture.width(), static_cast<int>(k.rows[0].size()));
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        EXPECT_EQ(picture.pixel(x, y), k.rows[y][x]) << x << ", " << y;
  }

  std::ofstream(folder_.str() + "/broken.png") << "no picture";
  QImage untouched(1, 1, QImage::Format_RGB32);
  EXPECT_FALSE(LoadPictureFitted(folder_.str() + "/missing.png", untouched, 1, 1, QColor()));
  EXPECT_FALSE(LoadPictureFitted(folder_.str() + "/broken.png", untouched, 1, 1, QColor()));
  EXPECT_EQ(untouched.size(), QSize(1, 1));
}

TEST_F(AnchorUtilsUiTest, LoadImageFittedFillsOrClearsTheLabel) {
  const std::string file = Save(QImage(30, 20, QImage::Format_RGB32), "wide.png");
  QLabel label;
  label.resize(40, 80);
  ASSERT_TRUE(LoadImageFitted(file, &label));
  EXPECT_EQ(label.pixmap().size(), QSize(20, 30));

  EXPECT_FALSE(LoadImageFitted(folder_.str() + "/missing.png", &label));
  EXPECT_TRUE(label.pixmap().isNull());
}

TEST_F(AnchorUtilsUiTest, RenderFormulaToImageShowsAPictureOfTheLabelsSize) {
  QLabel label;
  label.resize(120, 30);
  QFont font("Verdana");
  font.setPointSize(10);
  RenderFormulaToImage(R"(\#a\\{| m} = 1,0)", &label, font, false);
  const QPicture picture = label.picture(Qt::ReturnByValue);
  EXPECT_FALSE(picture.isNull());
  EXPECT_EQ(picture.boundingRect(), QRect(0, 0, 120, 30));
}

// --- Image lists and file icons. ---

TEST_F(AnchorUtilsUiTest, RemaskImageListMakesMagentaTransparent) {
  RemaskImageList(nullptr);

  QImage image(4, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, 0x00000000);  // transparent
  image.setPixel(1, 0, 0xFF00FF00);
  image.setPixel(2, 0, kMaskColor);
  image.setPixel(3, 0, 0x800000FF);  // half transparent: laid on magenta
  ImageList list{QPixmap::fromImage(image), QPixmap::fromImage(image)};
  RemaskImageList(&list);

  ASSERT_EQ(list.size(), 2);
  for (const QPixmap& pixmap : list) {
    const QImage result = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(result.pixel(0, 0)), 0);
    EXPECT_EQ(result.pixel(1, 0), 0xFF00FF00);
    EXPECT_EQ(qAlpha(result.pixel(2, 0)), 0);
    EXPECT_EQ(qAlpha(result.pixel(3, 0)), 255);
    EXPECT_GT(qRed(result.pixel(3, 0)), 100);
  }
}

// Points the icon theme at a folder of our own, with one icon for plain text when asked.
class IconTheme {
 public:
  explicit IconTheme(bool with_text_icon) {
    if (with_text_icon) {
      const fs::path theme = folder_.path() / "brimlow-test";
      fs::create_directories(theme / "16x16" / "mimetypes");
      std::ofstream(theme / "index.theme")
          << "[Icon Theme]\nName=brimlow-test\nDirectories=16x16/mimetypes\n\n"
             "[16x16/mimetypes]\nSize=16\nType=Fixed\n";
      QImage icon(16, 16, QImage::Format_ARGB32);
      icon.fill(Qt::transparent);
      for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) icon.setPixel(x, y, 0xFF0000FF);
      icon.save(
          QString::fromStdString((theme / "16x16" / "mimetypes" / "text-plain.png").string()));
    }
    QIcon::setThemeSearchPaths({QString::fromStdString(folder_.str())});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName("brimlow-test");
  }

 private:
  TempFolder folder_;
};

TEST_F(AnchorUtilsUiTest, WithoutAnIconThereIsNothingToAdd) {
  IconTheme theme(false);
  const std::string file = folder_.str() + "/notes.txt";
  std::ofstream(file) << "text";
  QImage bitmap;
  EXPECT_FALSE(GetFileIconBitmap(file, bitmap));
  EXPECT_FALSE(GetFileIconBitmap(folder_.str() + "/missing.pdf", bitmap));
  EXPECT_FALSE(GetExtensionIconBitmap(".txt", bitmap));
  EXPECT_TRUE(bitmap.isNull());

  ImageList list{QPixmap(16, 16)};
  EXPECT_EQ(AddFileIconToImageList(file, list), -1);
  EXPECT_EQ(list.size(), 1);
  ReplaceWithFileIcon(file, list, 5);  // no icon: the index is never looked at
  EXPECT_EQ(list.size(), 1);
}

TEST_F(AnchorUtilsUiTest, ThemeIconsGoIntoTheImageListMasked) {
  IconTheme theme(true);
  const std::string file = folder_.str() + "/notes.txt";
  std::ofstream(file) << "text";

  QImage bitmap;
  for (const char* ext : {".txt", "txt", ".TXT"}) {
    SCOPED_TRACE(ext);
    bitmap = QImage();
    ASSERT_TRUE(GetExtensionIconBitmap(ext, bitmap));
    EXPECT_EQ(bitmap.size(), QSize(16, 16));
    EXPECT_EQ(bitmap.pixel(0, 0), kMaskColor);
    EXPECT_EQ(bitmap.pixel(8, 8), 0xFF0000FF);
  }
  EXPECT_FALSE(GetExtensionIconBitmap(".brimlow-unknown", bitmap));
  EXPECT_FALSE(GetExtensionIconBitmap("", bitmap));
  EXPECT_TRUE(GetFileIconBitmap(file, bitmap));
  EXPECT_TRUE(GetFileIconBitmap(folder_.str() + "/missing.txt", bitmap)) << "by its extension";
  EXPECT_FALSE(GetFileIconBitmap(folder_.str() + "/missing", bitmap));

  ImageList list{QPixmap(16, 16)};
  ASSERT_EQ(AddFileIconToImageList(file, list), 1);
  const QImage added = list[1].toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(qAlpha(added.pixel(0, 0)), 0);
  EXPECT_EQ(added.pixel(8, 8), 0xFF0000FF);

  list[0].fill(Qt::black);
  ReplaceWithFileIcon(file, list, 0);
  EXPECT_EQ(list[0].toImage().convertToFormat(QImage::Format_ARGB32).pixel(8, 8), 0xFF0000FF);
  EXPECT_THROW(ReplaceWithFileIcon(file, list, 2), platform::EInvalidArgument);
}

}  // namespace
}  // namespace anchormodel
