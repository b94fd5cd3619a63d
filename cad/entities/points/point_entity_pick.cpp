// The point on the screen: window selection by four test points of its figure, the touch test
// of its insertion point and the node snap.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "cad/entities/entity_list.h"
#include "cad/entities/entity_pick.h"
#include "cad/entities/points/point_entity.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/entity_utils.h"

namespace cad {

using namespace entity_pick;

namespace {

// Decides whether a point entity is hit on screen and offers its location as a node snap. Window
// selection derives four test points from the document's point mode and size, carries them through
// the entity's rotation and screen matrix, and needs every one inside the rectangle. The touch
// test and the snap use the local origin alone, so mode and size do not affect them.
constexpr double kZeroSize = 1e-12;
constexpr double kCrossArm = 0.707;

using TestPoints = std::array<TPoint3D, 4>;

// The four test points of the figure of size s in the entity's own plane; none when the figure
// is never selected by a window.
std::optional<TestPoints> window_test_points(PointFigure figure, double s) {
  const int32_t m = figure.basic;
  const int32_t k = figure.frame;
  const bool dot_like = m == 0 || m == 1 || m == 4;
  const TPoint3D o = ZeroPoint3D;
  if (m == 0 && k == 0) {
    if (std::abs(s) <= kZeroSize) return TestPoints{o, o, o, o};
    const TPoint3D up{0, 0.01 / s, 0};
    return TestPoints{o, up, o, up};
  }
  if (dot_like && k >= 1 && k <= 3) {
    // Mode 33 splits into figure 1 and frame 1, so size 10 tests the corners at -5 and 5 on both
    // axes.
    const double h = s / 2;
    return TestPoints{TPoint3D{-h, -h, 0}, TPoint3D{-h, h, 0}, TPoint3D{h, h, 0},
                      TPoint3D{h, -h, 0}};
  }
  if (m == 1 && k == 0) return std::nullopt;
  // The frame plays no part for these two figures: size 10 puts the corners at 7.07 either way.
  if (m == 2 || m == 3) {
    const double c = kCrossArm * s;
    return TestPoints{TPoint3D{-c, -c, 0}, TPoint3D{-c, c, 0}, TPoint3D{c, c, 0},
                      TPoint3D{c, -c, 0}};
  }
  if (m == 4 && k == 0) {
    const TPoint3D tip{0, s / 2, 0};
    return TestPoints{o, tip, o, tip};
  }
  // Left for frames outside 0 to 3: mode 128 gives frame 4, and only the origin is tested.
  if (dot_like) return TestPoints{o, o, o, o};
  return std::nullopt;
}

}  // namespace

bool TPoint_::IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                             const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  EntityListDocument* document = owner_document();
  // Without a document, mode 0 and size 0 make all four test points the origin.
  const int32_t pd_mode = document != nullptr ? document->PDMode() : 0;
  const double pd_size = document != nullptr ? document->PDSize() : 0;
  const std::optional<TestPoints> points =
      window_test_points(point_figure_of_mode(pd_mode), pd_size);
  if (!points) return false;

  const TDblRect rect = window_rect(RectP1, RectP2);
  // The rotation is the left factor because points are row vectors: the figure turns about its own
  // origin before it is placed.
  Matrix m = TMatrixUtils::RotateMatrix(FAngle * std::numbers::pi / 180, ZAxis3D)
                 .MatrixMultiply(screen_matrix(*this, FangContext));
  return std::all_of(points->begin(), points->end(), [&](const TPoint3D& p) {
    const TPoint pixel = FangContext.map_fn(p, &m);
    return TCADEntityUtils::IsPointInRect(to_2d(pixel), rect);
  });
}

bool TPoint_::IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                            const TPoint& RectP2) {
  if (!FangContext.map_fn) return false;
  // FAngle is left out because a turn about z does not move the origin.
  Matrix m = screen_matrix(*this, FangContext);
  return TCADEntityUtils::IsTouchRect_Point(FangContext.map_fn(ZeroPoint3D, &m), RectP1, RectP2);
}

void TPoint_::OfferSnapPoints(const SnapSearch& Search) {
  if (!Search.IsOn(kSnapNode)) return;
  SnapOffer offer(*this, Search);
  offer(ZeroPoint3D, kSnapNode);
}

}  // namespace cad
