#pragma once
// Frames as OpenGL reads them fastest (red, green, blue, alpha bytes, the bottom row first)
// turned into the pictures' words (0xffRRGGBB a pixel, the top row first), several pixels at a
// time: a read frame is turned once for every paint of the viewer.

#include <cstdint>

namespace cad {

// Turns Count pixels of red, green, blue and alpha bytes at Row, in place, into 32-bit words
// 0xffRRGGBB of this machine's byte order. The alpha byte is not read: the words are opaque.
void RgbaToWords(uint8_t* Row, int32_t Count);

// Exchanges the Count pixels of rows A and B, turning both as RgbaToWords does.
void SwapRowsAsWords(uint8_t* A, uint8_t* B, int32_t Count);

}  // namespace cad
