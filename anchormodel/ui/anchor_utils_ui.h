#pragma once
// The picture routines of the anchor utilities: formula pictures, pictures fitted to an image,
// file-type icons for image lists and the layout pictures of the anchor options. Image controls
// are labels; an image list is a list of pixmaps addressed by index.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <cstdint>
#include <string>

#include "platform/exception.h"

class QLabel;

namespace anchormodel {

// A picture resource of the program is missing ("Resource l2_ not found").
BRIMLOW_DECLARE_EXCEPTION(EResNotFound, platform::Exception);

using ImageList = QList<QPixmap>;

// The colour icons are laid on; it stands for transparent when they go into an image list.
constexpr QRgb kMaskColor = 0xFFFF00FF;

// Renders the formula mark-up with the font into a picture of the label's size and shows it
// in the label. The flag has no effect.
void RenderFormulaToImage(const std::string& text, QLabel* Image, const QFont& Font, bool flag);

// Loads the picture file into Picture at its own size, laid on BackColor when that is valid,
// and turned a quarter clockwise when its orientation (landscape: height < width) differs
// from that of Width x Height. False when the file is missing or not a readable picture.
bool LoadPictureFitted(const std::string& FileName, QImage& Picture, int32_t Width, int32_t Height,
                       const QColor& BackColor);
// LoadPictureFitted for the label's size without background; on false the label is cleared.
bool LoadImageFitted(const std::string& FileName, QLabel* Image);

// Lays every image of the list on magenta and masks that colour out again, so that the icons
// drawn with it are transparent there. Nothing for nullptr.
void RemaskImageList(ImageList* List);

// The small icon of the file's type from the icon theme, drawn on a kMaskColor bitmap of the
// icon's size; for a file that does not exist, that of its extension. True when the theme has
// an icon for the type.
bool GetFileIconBitmap(const std::string& FileName, QImage& Bitmap);
// The same for an extension (".pdf" or "pdf"); false for an unknown extension.
bool GetExtensionIconBitmap(const std::string& Ext, QImage& Bitmap);
// Appends the file's icon, masked with kMaskColor; its index, -1 when there is no icon.
int32_t AddFileIconToImageList(const std::string& FileName, ImageList& List);
// Puts the file's icon in place of the image at Index; nothing when there is no icon, else
// EInvalidArgument for an index outside the list.
void ReplaceWithFileIcon(const std::string& FileName, ImageList& List, int32_t Index);

// The picture of the layout type (GetLayoutBitmapName with variant 0) in the program's colours,
// 32 bits per pixel, its background around the plate (the magenta area that touches the
// top-left pixel) in Color. EResNotFound when the program has no such picture.
void LoadLayoutBitmap(QImage& Bitmap, const QColor& Color, uint8_t LayoutType);
// The same for a slotted-hole variant, 24 bits per pixel, filled from the pixel (1, 1).
void LoadLayoutBitmapVariant(QImage& Bitmap, const QColor& Color, uint8_t LayoutType,
                             int32_t Variant);

}  // namespace anchormodel
