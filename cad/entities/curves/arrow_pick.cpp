// The arrows on the screen: touch and window tests on the tessellation they draw, and the
// snap search, which they join without offering a point.

#include <cmath>
#include <numbers>

#include "cad/entities/curves/arrow.h"
#include "cad/entities/entity_pick.h"
#include "cad/geometry/entity_utils.h"
#include "cad/geometry/matrix4.h"

namespace cad {

using namespace entity_pick;

namespace {

// Answers whether an arrow touches or lies within a screen rectangle, without changing the arrow.
// Each part goes to a TCADEntityUtils test with its radii, lengths and counts and a matrix from
// the part's own coordinates to the screen; a tip's matrix first places the cone on the shaft's
// end and then applies the arrow's. The curved arrow's window test differs and projects the
// corners of its extents box.
constexpr double kFullTurn = 360;

}  // namespace

// ---- curved arrow ----

bool TRoundArrow_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                 const TPoint& RectP2) {
  // Without a mapping there are no pixels to compare, so the answer is no.
  if (!FangContext.map_fn) return false;
  const Matrix m = screen_matrix(*this, FangContext);
  if (TCADEntityUtils::IsTouchRect_Torus(FRadius, FRadiusSchaft, FStartAngle, FEndAngle, FSegments,
                                         FSegments, RectP1, RectP2, FangContext.map_fn, m)) {
    return true;
  }
  // The cone's axis turned onto +x, then onto the tangent at the end, its base on the end of
  // the shaft's arc, where the drawing puts the tip.
  const double end = FEndAngle * kDegToRad;
  // The leftmost matrix acts first. With an end angle of 90 and radius 10, the cone's +z axis
  // turns onto +x, then by 180 degrees onto -x, the counter-clockwise direction there, and its
  // base moves to (0, 10, 0). Translating before turning would swing the base off the arc's end.
  const Matrix tip =
      TMatrixUtils::RotateMatrix(std::numbers::pi / 2, YAxis3D)
          .MatrixMultiply(TMatrixUtils::RotateMatrix((FEndAngle + 90) * kDegToRad, ZAxis3D))
          .MatrixMultiply(TMatrixUtils::TranslateMatrix(
              TPoint3D{FRadius * std::cos(end), FRadius * std::sin(end), 0}))
          .MatrixMultiply(m);
  // An upper radius of 0 makes the cylinder a cone.
  return TCADEntityUtils::IsTouchRect_Cylinder(FRadiusSpitze, 0, FLengthSpitze, FSegments,
                                               FSegments, RectP1, RectP2, FangContext.map_fn, tip);
}

bool TRoundArrow_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                                  const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  constexpr double kFar = 2147483647;
  // Starts inside out, the maximum below the minimum, so that real extents replace both.
  TPoint3D emax{-kFar, -kFar, -kFar};
  TPoint3D emin{kFar, kFar, kFar};
  Max_Min_Extents(emax, emin);
  // The box corners pass through the context's matrix alone, not through screen_matrix as in the
  // touch test; with no matrix given they go to the mapping unchanged.
  Matrix view = FangContext.OCS != nullptr ? *FangContext.OCS : IdentityMatrix;
  const TDblRect rect = window_rect(RectP1, RectP2);
  for (double x : {emin.x, emax.x}) {
    for (double y : {emin.y, emax.y}) {
      for (double z : {emin.z, emax.z}) {
        const TPoint pixel = FangContext.map_fn(TPoint3D{x, y, z}, &view);
        // Strict on all four sides: with Left at 10, a corner at pixel 10 is outside and one at 11
        // may be inside.
        const bool inside = rect.Left < pixel.X && pixel.X < rect.Right && rect.Top < pixel.Y &&
                            pixel.Y < rect.Bottom;
        if (!inside) return false;
      }
    }
  }
  return true;
}

// ---- straight arrow ----

bool TArrow_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                            const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  const coord_convert& map = FangContext.map_fn;
  const Matrix m = screen_matrix(*this, FangContext);
  // The shaft and its cap share the arrow's own matrix, as both start at the insertion point; a
  // hit on either spares the tip's tests.
  if (TCADEntityUtils::IsTouchRect_Cylinder(FRadiusSchaft, FRadiusSchaft, FLengthSchaft, FSegments,
                                            FStacks, RectP1, RectP2, map, m) ||
      TCADEntityUtils::IsTouchRect_Disk(0, FRadiusSchaft, 0, kFullTurn, FSegments, FLoops, RectP1,
                                        RectP2, map, m)) {
    return true;
  }
  // Lifts the tip along the axis before the screen matrix applies: with a shaft of 8 and a tip of
  // 2, the apex goes from z 2 to z 10.
  const Matrix tip = TMatrixUtils::TranslateMatrix(TPoint3D{0, 0, FLengthSchaft}).MatrixMultiply(m);
  // The disc's inner radius is the shaft's, leaving just the ring that juts out around it.
  return TCADEntityUtils::IsTouchRect_Cylinder(FRadiusSpitze, 0, FLengthSpitze, FSegments, FStacks,
                                               RectP1, RectP2, map, tip) ||
         TCADEntityUtils::IsTouchRect_Disk(FRadiusSchaft, FRadiusSpitze, 0, kFullTurn, FSegments,
                                           FLoops, RectP1, RectP2, map, tip);
}

bool TArrow_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  const coord_convert& map = FangContext.map_fn;
  const Matrix m = screen_matrix(*this, FangContext);
  const Matrix tip = TMatrixUtils::TranslateMatrix(TPoint3D{0, 0, FLengthSchaft}).MatrixMultiply(m);
  // The same four parts as in the touch test, joined by "and": the first one that is not inside
  // settles the answer.
  return TCADEntityUtils::IsInsideRect_Cylinder(FRadiusSchaft, FRadiusSchaft, FLengthSchaft,
                                                FSegments, FStacks, RectP1, RectP2, map, m) &&
         TCADEntityUtils::IsInsideRect_Disk(0, FRadiusSchaft, 0, kFullTurn, FSegments, FLoops,
                                            RectP1, RectP2, map, m) &&
         TCADEntityUtils::IsInsideRect_Cylinder(FRadiusSpitze, 0, FLengthSpitze, FSegments, FStacks,
                                                RectP1, RectP2, map, tip) &&
         TCADEntityUtils::IsInsideRect_Disk(FRadiusSchaft, FRadiusSpitze, 0, kFullTurn, FSegments,
                                            FLoops, RectP1, RectP2, map, tip);
}

}  // namespace cad
