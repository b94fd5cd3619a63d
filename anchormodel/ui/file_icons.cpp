#include <QBitmap>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>

#include "anchormodel/ui/anchor_utils_ui.h"
#include "platform/file_util.h"

namespace anchormodel {

namespace {

// The size of a small icon of the file lists and menus.
constexpr int kSmallIconSize = 16;

// The theme's icon of the type, its generic icon when it has no specific one.
QIcon theme_icon(const QMimeType& Type) {
  QIcon icon = QIcon::fromTheme(Type.iconName());
  if (icon.isNull()) icon = QIcon::fromTheme(Type.genericIconName());
  return icon;
}

// The icon drawn over a kMaskColor bitmap of its size; false for no icon.
bool draw_icon(const QIcon& Icon, QImage& Bitmap) {
  if (Icon.isNull()) return false;
  const QPixmap pixmap = Icon.pixmap(QSize(kSmallIconSize, kSmallIconSize), 1.0);
  if (pixmap.isNull()) return false;
  Bitmap = QImage(pixmap.size(), QImage::Format_RGB32);
  Bitmap.fill(kMaskColor);
  QPainter painter(&Bitmap);
  painter.drawPixmap(0, 0, pixmap);
  return true;
}

QPixmap masked(const QImage& Bitmap) {
  QPixmap pixmap = QPixmap::fromImage(Bitmap.convertToFormat(QImage::Format_RGB32));
  pixmap.setMask(pixmap.createMaskFromColor(QColor::fromRgb(kMaskColor)));
  return pixmap;
}

}  // namespace

bool GetFileIconBitmap(const std::string& FileName, QImage& Bitmap) {
  const QString name = QString::fromStdString(FileName);
  if (!platform::FileExists(FileName)) {
    const QString suffix = QFileInfo(name).suffix();
    return GetExtensionIconBitmap(suffix.isEmpty() ? "" : "." + suffix.toStdString(), Bitmap);
  }
  return draw_icon(theme_icon(QMimeDatabase().mimeTypeForFile(name)), Bitmap);
}

bool GetExtensionIconBitmap(const std::string& Ext, QImage& Bitmap) {
  QString extension = QString::fromStdString(Ext);
  if (extension.startsWith('.')) extension.remove(0, 1);
  if (extension.isEmpty()) return false;
  // Only the name counts: an extension that no type registers has no icon.
  const QMimeType type =
      QMimeDatabase().mimeTypeForFile("file." + extension, QMimeDatabase::MatchExtension);
  if (!type.isValid() || type.isDefault()) return false;
  return draw_icon(theme_icon(type), Bitmap);
}

int32_t AddFileIconToImageList(const std::string& FileName, ImageList& List) {
  QImage bitmap;
  if (!GetFileIconBitmap(FileName, bitmap)) return -1;
  List.append(masked(bitmap));
  return static_cast<int32_t>(List.size() - 1);
}

void ReplaceWithFileIcon(const std::string& FileName, ImageList& List, int32_t Index) {
  QImage bitmap;
  if (!GetFileIconBitmap(FileName, bitmap)) return;
  if (Index < 0 || Index >= List.size()) {
    throw platform::EInvalidArgument("Failed to replace image");
  }
  List[Index] = masked(bitmap);
}

void RemaskImageList(ImageList* List) {
  if (List == nullptr) return;
  for (QPixmap& image : *List) {
    if (image.isNull()) continue;  // an empty place of the list stays empty
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(kMaskColor);
    QPainter painter(&flat);
    painter.drawPixmap(0, 0, image);
    painter.end();
    image = masked(flat);
  }
}

}  // namespace anchormodel
