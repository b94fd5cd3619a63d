#pragma once
// TZoomrect: the rubber-band rectangle that the document's mouse interactions draw over the
// picture while a window is dragged open, in window pixels (origin top left).

#include "platform/screen_point.h"

namespace cad {

class TZoomrect {
 public:
  void BeginDrag() { FDragging = true; }
  void Enddrag() { FDragging = false; }
  [[nodiscard]] bool GetDragging() const { return FDragging; }

  [[nodiscard]] const platform::TPoint& GetZoomStartPoint() const { return FStartPoint; }
  void SetZoomStartPoint(const platform::TPoint& v) { FStartPoint = v; }
  [[nodiscard]] const platform::TPoint& GetZoomEndPoint() const { return FEndPoint; }
  void SetZoomEndPoint(const platform::TPoint& v) { FEndPoint = v; }

  // While dragging: the rectangle as a closed line loop, 3 pixels wide, in (0.5, 0.5, 1.0)
  // over a viewer of ViewWidth x ViewHeight, unlit and without the scene's matrices. Leaves
  // both matrix stacks and the lighting as found.
  void Render(int32_t ViewWidth, int32_t ViewHeight) const;

  // The rubber band's colour as it lands in an 8-bit picture.
  static constexpr uint8_t Red = 128, Green = 128, Blue = 255;

 private:
  platform::TPoint FStartPoint;
  platform::TPoint FEndPoint;
  bool FDragging = false;
};

}  // namespace cad
