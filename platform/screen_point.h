#pragma once
// Integer screen points and rectangles as the window system hands them out, with its
// point-in-rectangle rule.

#include <cstdint>

namespace platform {

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

// Left and top edges belong to the rectangle, right and bottom edges do not; a rectangle
// whose corners come in the wrong order contains nothing.
inline bool PtInRect(const TRect& Rect, const TPoint& P) {
  return P.X >= Rect.Left && P.X < Rect.Right && P.Y >= Rect.Top && P.Y < Rect.Bottom;
}

}  // namespace platform
