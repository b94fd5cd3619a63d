#pragma once
// TDataModule1: what the program keeps for its whole run before the main window exists: the
// product ranges and the image list of their pictures. A range's image index is its position
// in the sorted range list; InitializeList of the range list makes the images anew, decoded
// when they are next asked for: the start page shows none of them, and the first decoded
// picture loads the image-format plugins.

#include <memory>

#include "anchormodel/product_ranges.h"
#include "anchormodel/ui/anchor_utils_ui.h"

namespace objectlist {
class TPicture;
}

namespace anchormodel {

class TDataModule1 {
 public:
  // An empty image list and the range list, which loads ProductRanges.db.
  TDataModule1();
  // The image list goes first, then the range list.
  ~TDataModule1();
  TDataModule1(const TDataModule1&) = delete;
  TDataModule1& operator=(const TDataModule1&) = delete;

  // The range pictures, magenta (kMaskColor) masked out; decoded here when the range list
  // changed since the last ask.
  ImageList* GetImageListPalette();
  // Whether the pictures of the current range list are decoded.
  bool ImageListPaletteMade() const { return FImageListPaletteMade; }
  TProduktpalettenInfoList* GetProduktpalettenlist() const { return FProduktpalettenlist.get(); }

 private:
  // Declared before the image list, so that it is freed after it.
  std::shared_ptr<const TMyComparer> FComparer;
  std::unique_ptr<TProduktpalettenInfoList> FProduktpalettenlist;
  ImageList FImageListPalette;
  bool FImageListPaletteMade = false;
};

// The picture as an image-list entry with magenta masked out; a fully transparent 16 x 16
// entry when the picture holds nothing that reads as an image, so the indices stay aligned.
QPixmap palette_image(const objectlist::TPicture* Picture);

}  // namespace anchormodel
