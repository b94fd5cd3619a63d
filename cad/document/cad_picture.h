#pragma once
// CadPicture: a picture the document renders off screen for prints and reports (what a
// metafile or bitmap was): its size in pixels, its resolution and its pixels as RGB bytes,
// top row first. TMetafilePrint: one picture cut into a grid of tiles.

#include <array>
#include <cstdint>
#include <vector>

namespace cad {

struct CadPicture {
  CadPicture() = default;
  // A white picture of Width x Height at 300 dots per inch.
  CadPicture(int32_t Width_, int32_t Height_);

  [[nodiscard]] std::array<uint8_t, 3> Pixel(int32_t x, int32_t y) const;
  // The rectangle of Width_ x Height_ from (Left, Top) as a picture of its own.
  [[nodiscard]] CadPicture Section(int32_t Left, int32_t Top, int32_t Width_,
                                   int32_t Height_) const;

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t DotsPerInch = 300;
  std::vector<uint8_t> Rgb;
};

// Tiles fill row by row, left to right: mfiles[0] is the top left one.
struct TMetafilePrint {
  std::vector<CadPicture> mfiles;
  uint8_t mcols = 0;
  uint8_t mrows = 0;
};

}  // namespace cad
