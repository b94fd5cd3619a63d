#include <array>
#include <utility>

#include "anchormodel/anchor_utils.h"

namespace anchormodel {

namespace {

struct VariantPicture {
  uint8_t layout_type;
  int32_t variant;  // the slotted-hole bit set
  char digit;       // the picture of that column of the layout picker
};

constexpr std::array<VariantPicture, 34> kVariantPictures = {{
    {2, 1, '3'},   {2, 2, '2'},   {2, 66, '4'},   {2, 129, '5'},  {3, 64, '3'}, {3, 66, '5'},
    {3, 128, '2'}, {3, 129, '4'}, {4, 1, '3'},    {4, 3, '5'},    {4, 4, '2'},  {4, 6, '4'},
    {5, 64, '3'},  {5, 192, '5'}, {5, 256, '2'},  {5, 384, '4'},  {6, 5, '3'},  {6, 10, '2'},
    {6, 192, '4'}, {6, 204, '7'}, {6, 768, '5'},  {6, 771, '6'},  {7, 21, '7'}, {7, 42, '6'},
    {7, 192, '3'}, {7, 960, '5'}, {7, 3072, '2'}, {7, 3840, '4'}, {8, 9, '3'},  {8, 27, '5'},
    {8, 36, '2'},  {8, 54, '4'},  {8, 448, '6'},  {8, 3584, '7'},
}};

constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) {
  return (r << 16) | (g << 8) | b;
}

// The colours the layout pictures are drawn in, and the program's colours for them.
constexpr uint32_t kDrawnAnchor = rgb(216, 23, 18);
constexpr uint32_t kDrawnSlot = rgb(255, 128, 0);
constexpr uint32_t kDrawnSlotLight = rgb(255, 201, 174);
constexpr uint32_t kShownAnchor = rgb(65, 42, 254);
constexpr uint32_t kShownSlot = rgb(41, 242, 234);

constexpr uint32_t kColourBits = 0x00FFFFFF;

}  // namespace

std::string GetLayoutBitmapName(uint8_t LayoutType, int32_t Variant) {
  std::string name = "l" + std::to_string(LayoutType) + "_";
  if (Variant == 0 || LayoutType == 1 || LayoutType == 9) return name + '1';
  for (const VariantPicture& picture : kVariantPictures) {
    if (picture.layout_type == LayoutType && picture.variant == Variant) {
      return name + picture.digit;
    }
  }
  return name;
}

PixelBitmap::PixelBitmap(int32_t Width_, int32_t Height_, uint32_t Fill)
    : Width(Width_),
      Height(Height_),
      Pixels(static_cast<size_t>(Width_) * static_cast<size_t>(Height_), Fill) {}

void RotateBitmapQuarter(PixelBitmap& Bitmap) {
  PixelBitmap turned(Bitmap.Height, Bitmap.Width);
  for (int32_t y = 0; y < turned.Height; ++y) {
    for (int32_t x = 0; x < turned.Width; ++x) {
      turned.At(x, y) = Bitmap.At(y, Bitmap.Height - 1 - x);
    }
  }
  Bitmap = std::move(turned);
}

void RecolorBitmap(PixelBitmap& Bitmap) {
  if (Bitmap.Width <= 5 || Bitmap.Height <= 5) return;
  for (int32_t y = 3; y <= Bitmap.Height - 3; ++y) {
    for (int32_t x = 3; x <= Bitmap.Width - 3; ++x) {
      uint32_t& pixel = Bitmap.At(x, y);
      const uint32_t colour = pixel & kColourBits;
      const uint32_t alpha = pixel & ~kColourBits;
      if (colour == kDrawnAnchor) {
        pixel = alpha | kShownAnchor;
      } else if (colour == kDrawnSlot || colour == kDrawnSlotLight) {
        pixel = alpha | kShownSlot;
      }
    }
  }
}

}  // namespace anchormodel
