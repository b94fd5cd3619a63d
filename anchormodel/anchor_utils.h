#pragma once
// Small routines the anchor model and the main window share: the default product-range region,
// the error entries of a rejected anchor, a few numeric and text routines and the pixel work on
// the layout pictures. The folders of an installation are in program_base/installation.h; the
// Qt parts (pictures, icons, rich text) in anchormodel/ui/anchor_utils_ui.h.

#include <cstdint>
#include <string>
#include <vector>

#include "objectlist/core/unilist_fwd.h"

namespace anchormodel {

// The state of the current anchor in the main window's status bar.
enum TDuebelStatus : uint8_t { dsNone, dsOk, dsNotOk };

// There is no product-range region by default.
int32_t GetDefaultRegion();

// --- Error entries of a rejected anchor. ---
// Sets the text of message MessageId of the anchor's entry to Parameter, in the error object
// (type id 3, "Fehlerobject") on the first level of the list; the error object and the anchor
// entry are created when missing. Nothing for a nil list.
void AddErrorEntry(objectlist::TUniversalList* ListForStartAutoIDSearch,
                   const std::string& DuebelName, int32_t MessageId, const std::string& Parameter);

// --- Numbers and texts. ---
// The factor of a hole diameter that gives the smallest distance of a screw from the plate
// edge: 1.2 with an anchor plate, else 0.
double GetPlateEdgeFactor(bool AnkerplatteVorhanden);
// -1 below 0, else +1 (also for 0).
int32_t SignOf(double x);
// The text with its first character (code point) in upper case.
std::string UpperFirstChar(const std::string& text);

// --- Layout pictures. ---
// The picture resource of a layout type and slotted-hole variant: "l<type>_<digit>"; without a
// digit when the pair has no picture.
std::string GetLayoutBitmapName(uint8_t LayoutType, int32_t Variant);

// A picture as rows of 0xAARRGGBB pixels, top row first. The alpha byte is carried along.
struct PixelBitmap {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint32_t> Pixels;  // Width * Height

  PixelBitmap() = default;
  PixelBitmap(int32_t Width_, int32_t Height_, uint32_t Fill = 0);
  uint32_t& At(int32_t x, int32_t y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  uint32_t At(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// A quarter turn clockwise: the pixel (x, y) of the result is the pixel (y, old height - 1 - x)
// of the picture before; width and height are exchanged.
void RotateBitmapQuarter(PixelBitmap& Bitmap);
// Gives the layout pictures the program's colours on the rows 3 to height - 3 and the columns
// 3 to width - 3: anchors drawn in (216, 23, 18) become (65, 42, 254), slotted holes in
// (255, 128, 0) or (255, 201, 174) become (41, 242, 234). Pictures of at most 5 pixels in
// either direction stay as they are.
void RecolorBitmap(PixelBitmap& Bitmap);

}  // namespace anchormodel
