// Pictures rendered off screen.

#include "cad/document/cad_picture.h"

#include <algorithm>
#include <stdexcept>

namespace cad {

// Stores a picture as one block of RGB bytes, row after row without padding, which Pixel reads and
// Section copies from. Negative sizes become 0, and the block is sized from the clamped members,
// so Width and Height must stay declared before Rgb: 2 x 3 pixels give 18 bytes of 255.
CadPicture::CadPicture(int32_t Width_, int32_t Height_)
    : Width(std::max(Width_, 0)),
      Height(std::max(Height_, 0)),
      Rgb(static_cast<size_t>(Width) * static_cast<size_t>(Height) * 3, 255) {}

std::array<uint8_t, 3> CadPicture::Pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) throw std::out_of_range("pixel outside");
  // With Width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(Width) + x) * 3;
  return {Rgb[i], Rgb[i + 1], Rgb[i + 2]};
}

CadPicture CadPicture::Section(int32_t Left, int32_t Top, int32_t Width_, int32_t Height_) const {
  if (Left < 0 || Top < 0 || Width_ < 0 || Height_ < 0 || Left + Width_ > Width ||
      Top + Height_ > Height) {
    throw std::out_of_range("section outside the picture");
  }
  CadPicture section(Width_, Height_);
  // The constructor leaves the default resolution, so the source's is carried over.
  section.DotsPerInch = DotsPerInch;
  const auto row_bytes = static_cast<size_t>(Width_) * 3;
  for (int32_t y = 0; y < Height_; ++y) {
    // With Width 10, Left 2 and Top 1, the first row starts at byte (1 * 10 + 2) * 3 = 36.
    const size_t from = (static_cast<size_t>(Top + y) * static_cast<size_t>(Width) + Left) * 3;
    std::copy_n(Rgb.begin() + static_cast<std::ptrdiff_t>(from), row_bytes,
                section.Rgb.begin() + static_cast<std::ptrdiff_t>(y * row_bytes));
  }
  return section;
}

}  // namespace cad
