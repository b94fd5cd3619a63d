#pragma once
// Window-selection tests on the screen: whether a projected point, segment or curved surface
// lies inside a screen rectangle or touches it. The surface tests rebuild the wire frame the
// entity draws, project every edge end with the view's callback (handing it the given matrix
// unchanged) and test the projected segments: an inside test needs every edge inside and
// stops at the first that is not, a touch test stops at the first edge that touches.

#include <cstdint>

#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/view_limits.h"
#include "platform/screen_point.h"

namespace cad {

// Never instantiated.
class TCADEntityUtils {
 public:
  using TPoint = platform::TPoint;

  TCADEntityUtils() = delete;

  // Left <= x <= Right and Top <= y <= Bottom. On the screen Top is the SMALLER y, the opposite
  // of TDblRect's own IsPoint2DinRect; both conventions are intended.
  static bool IsPointInRect(const TPoint2D& aP, const TDblRect& aRect);
  // Corners in any order, edges included.
  static bool IsTouchRect_Point(const TPoint& aPointP1, const TPoint& aRectP1,
                                const TPoint& aRectP2);
  // Both ends inside the rectangle from top-left aRectP1 to bottom-right aRectP2 by the window
  // system's rule: right and bottom edges excluded; corners in the wrong order contain nothing.
  static bool IsLineInRect(const TPoint& aLineP1, const TPoint& aLineP2, const TPoint& aRectP1,
                           const TPoint& aRectP2);
  // Whether the segment touches the rectangle spanned by the corners in any order. After a
  // bounding-box test the infinite line is tested against the left, top and right edges only.
  static bool IsTouchRect_Line(const TPoint& aLineP1, const TPoint& aLineP2, const TPoint& aRectP1,
                               const TPoint& aRectP2);

  // Cylinder or cone along +Z from 0 to Height, Slices around and Stacks along.
  static bool IsInsideRect_Cylinder(double baseRadius, double topRadius, double Height,
                                    int32_t Slices, int32_t Stacks, const TPoint& RectP1,
                                    const TPoint& RectP2, const coord_convert& mapfn,
                                    Matrix aMatrix);
  static bool IsTouchRect_Cylinder(double baseRadius, double topRadius, double Height,
                                   int32_t Slices, int32_t Stacks, const TPoint& RectP1,
                                   const TPoint& RectP2, const coord_convert& mapfn,
                                   Matrix aMatrix);
  // Flat or partial disk in z = 0; angles in degrees, a point at angle a is (r sin a, r cos a).
  static bool IsInsideRect_Disk(double innerRadius, double outerRadius, double startAngle,
                                double sweepAngle, int32_t Slices, int32_t loops,
                                const TPoint& RectP1, const TPoint& RectP2,
                                const coord_convert& mapfn, Matrix aMatrix);
  static bool IsTouchRect_Disk(double innerRadius, double outerRadius, double startAngle,
                               double sweepAngle, int32_t Slices, int32_t loops,
                               const TPoint& RectP1, const TPoint& RectP2,
                               const coord_convert& mapfn, Matrix aMatrix);
  // Torus segment about the Z axis, angles in degrees; worked in single precision.
  static bool IsTouchRect_Torus(double majorRadius, double minorRadius, double startAngle,
                                double EndAngle, int32_t Rings, int32_t Sides, const TPoint& RectP1,
                                const TPoint& RectP2, const coord_convert& mapfn, Matrix aMatrix);
};

}  // namespace cad
