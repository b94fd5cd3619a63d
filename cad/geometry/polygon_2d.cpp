#include "cad/geometry/polygon_2d.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/exception.h"

namespace cad {
namespace {

// Calls visit(previous, vertex) for every edge in order; vertex 0's predecessor is the last.
template <typename Visit>
void for_each_edge(const std::vector<TPoint2D>& points, Visit visit) {
  if (points.empty()) return;
  const TPoint2D* previous = &points.back();
  for (const TPoint2D& vertex : points) {
    visit(*previous, vertex);
    previous = &vertex;
  }
}

// Σ term(p0, p1, c) over the edges with the coordinates taken relative to origin, where
// c = x0·y1 − x1·y0.
template <typename Term>
double sum_relative(const std::vector<TPoint2D>& points, const TPoint2D& origin, Term term) {
  double sum = 0;
  for_each_edge(points, [&](const TPoint2D& a, const TPoint2D& b) {
    const TPoint2D p0 = a - origin;
    const TPoint2D p1 = b - origin;
    sum += term(p0, p1, p0.x * p1.y - p1.x * p0.y);
  });
  return sum;
}

bool within_1e12(const TPoint2D& a, const TPoint2D& b) {
  return a.Distance(b) <= 1e-12;
}

}  // namespace

void TGerade::SetKonstanten(double aA, double aB, double aC) {
  FA = aA;
  FB = aB;
  FC = aC;
}

void TGerade::Clear() {
  SetKonstanten(0, 0, 0);
}

const TPoint2D& TPolygon::operator[](int32_t aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) {
    throw platform::EArgumentOutOfRangeException("Argument out of range");
  }
  return FItems[aIndex];
}

TPoint2D& TPolygon::operator[](int32_t aIndex) {
  return const_cast<TPoint2D&>(std::as_const(*this)[aIndex]);
}

TPointInPolygonRelationship TPolygon::IsPointInPolygon(const TPoint2D& aPoint) const {
  const TPoint2D& q = aPoint;
  bool inside = false;
  const size_t n = FItems.size();
  for (size_t i = 0; i < n; ++i) {
    const TPoint2D& a = FItems[i];
    const TPoint2D& b = FItems[i == 0 ? n - 1 : i - 1];
    if (q.IsOnLineSegment(a, b)) return piOnEdge;
    const double lhs = (b.y - a.y) * (q.x - a.x);
    const double rhs = (q.y - a.y) * (b.x - a.x);
    // The edge passes right of q at q's height; the lower end counts, the upper does not.
    if ((a.y > q.y && q.y >= b.y && lhs > rhs) || (a.y <= q.y && q.y < b.y && lhs < rhs)) {
      inside = !inside;
    }
  }
  return inside ? piInside : piOutside;
}

void TPolygon::CutAboveLine(const TGerade& ALine, TPolygon& aTarget) const {
  aTarget.Clear();
  if (FItems.empty()) return;
  // An edge adds at most its crossing and its end, the closing point one more: the target is
  // filled without growing, for callers that clip at every step of an iteration.
  aTarget.FItems.reserve(2 * FItems.size() + 1);
  for_each_edge(FItems, [&](const TPoint2D& b, const TPoint2D& a) {
    const double vb = ALine.Value(b);
    const double va = ALine.Value(a);
    if (vb * va < 0) {
      const double wa = std::abs(va);
      const double wb = std::abs(vb);
      aTarget.Add({(wa * b.x + wb * a.x) / (wb + wa), (wa * b.y + wb * a.y) / (wb + wa)});
    }
    if (va <= 0) aTarget.Add(a);
  });
  const bool closed = within_1e12(FItems.front(), FItems.back());
  if (!aTarget.FItems.empty() && closed &&
      !within_1e12(aTarget.FItems.front(), aTarget.FItems.back())) {
    aTarget.Add(aTarget.FItems.front());
  }
}

void TPolygon::CutAboveLine(const TGerade& ALine) {
  TPolygon clipped;
  CutAboveLine(ALine, clipped);
  FItems = std::move(clipped.FItems);
}

namespace {

std::vector<TGerade> rectangle_sides(const TDblRect& r) {
  std::vector<TGerade> sides(4);
  sides[0].SetKonstanten(-1, 0, r.Left);
  sides[1].SetKonstanten(1, 0, -r.Right);
  sides[2].SetKonstanten(0, -1, r.Bottom);
  sides[3].SetKonstanten(0, 1, -r.Top);
  return sides;
}

}  // namespace

void TPolygon::CutOutsideRect(const TDblRect& ARect, TPolygon& aTarget) const {
  const std::vector<TGerade> sides = rectangle_sides(ARect);
  CutAboveLine(sides[0], aTarget);
  for (size_t i = 1; i < sides.size(); ++i) aTarget.CutAboveLine(sides[i]);
}

void TPolygon::CutOutsideRect(const TDblRect& ARect) {
  for (const TGerade& side : rectangle_sides(ARect)) CutAboveLine(side);
}

double TPolygon::Flaeche() const {
  double sum = 0;
  for_each_edge(FItems,
                [&](const TPoint2D& p0, const TPoint2D& p1) { sum += p0.x * p1.y - p1.x * p0.y; });
  return sum / 2;
}

TPoint2D TPolygon::Schwerpunkt() const {
  double sx = 0;
  double sy = 0;
  double twice_area = 0;
  double scale = 0;
  for_each_edge(FItems, [&](const TPoint2D& p0, const TPoint2D& p1) {
    const double c = p0.x * p1.y - p1.x * p0.y;
    sx += c * (p0.x + p1.x);
    sy += c * (p0.y + p1.y);
    twice_area += c;
    scale += std::abs(p0.x * p1.y) + std::abs(p1.x * p0.y);
  });
  // The sums change sign with the orientation, so their quotient holds for either. An area no
  // larger than the rounding of its products (points on one line) has no centre.
  constexpr double kRounding = 64 * std::numeric_limits<double>::epsilon();
  if (!(std::abs(twice_area) > kRounding * scale)) return {0, 0};
  return {sx / twice_area / 3, sy / twice_area / 3};
}

double TPolygon::Ix(const TPoint2D& APoint) const {
  return sum_relative(FItems, APoint,
                      [](const TPoint2D& p0, const TPoint2D& p1, double c) {
                        return c * (p0.y * p0.y + p0.y * p1.y + p1.y * p1.y);
                      }) /
         12;
}

double TPolygon::Iy(const TPoint2D& APoint) const {
  return sum_relative(FItems, APoint,
                      [](const TPoint2D& p0, const TPoint2D& p1, double c) {
                        return c * (p0.x * p0.x + p0.x * p1.x + p1.x * p1.x);
                      }) /
         12;
}

double TPolygon::Ixy(const TPoint2D& APoint) const {
  return -sum_relative(FItems, APoint, [](const TPoint2D& p0, const TPoint2D& p1, double c) {
    return 0.5 * p1.x * p1.x * p0.y * p0.y - 0.5 * p0.x * p0.x * p1.y * p1.y -
           c * (p0.x * p0.y + p1.x * p1.y);
  }) / 12;
}

TMomentValues TPolygon::AllMomentValues(const TPoint2D& APoint) const {
  TMomentValues m;
  m.ClearValues();
  if (FItems.empty()) return m;
  for_each_edge(FItems, [&](const TPoint2D& a, const TPoint2D& b) {
    const double x0 = a.x - APoint.x, y0 = a.y - APoint.y;
    const double x1 = b.x - APoint.x, y1 = b.y - APoint.y;
    const double dx = x1 - x0, dy = y1 - y0;
    const double c = x0 * y1 - x1 * y0;
    m.INTx0y0 += (x0 + x1) * dy;
    m.INTx1y0 += (x0 * x0 + x0 * x1 + x1 * x1) * dy;
    m.INTx2y0 += (x0 * x0 * x0 + x0 * x0 * x1 + x0 * x1 * x1 + x1 * x1 * x1) * dy;
    m.INTx3y0 += (x0 * x0 * x0 * x0 + x0 * x0 * x0 * x1 + x0 * x0 * x1 * x1 + x0 * x1 * x1 * x1 +
                  x1 * x1 * x1 * x1) *
                 dy;
    m.INTx0y1 -= (y0 * y0 + y0 * y1 + y1 * y1) * dx;
    m.INTx0y2 -= (y0 * y0 * y0 + y0 * y0 * y1 + y0 * y1 * y1 + y1 * y1 * y1) * dx;
    m.INTx0y3 -= (y0 * y0 * y0 * y0 + y0 * y0 * y0 * y1 + y0 * y0 * y1 * y1 + y0 * y1 * y1 * y1 +
                  y1 * y1 * y1 * y1) *
                 dx;
    m.INTx1y1 += (x0 * y0 + x1 * y1 + (x0 + x1) * (y0 + y1)) * c;
    m.INTx2y1 +=
        ((2 * x0 * x0 + (x0 + x1) * (x0 + x1)) * y0 + ((x0 + x1) * (x0 + x1) + 2 * x1 * x1) * y1) *
        c;
    m.INTx1y2 +=
        ((2 * y0 * y0 + (y0 + y1) * (y0 + y1)) * x0 + ((y0 + y1) * (y0 + y1) + 2 * y1 * y1) * x1) *
        c;
  });
  m.INTx0y0 /= 2;
  m.INTx1y0 /= 6;
  m.INTx0y1 /= 6;
  m.INTx2y0 /= 12;
  m.INTx0y2 /= 12;
  m.INTx1y1 /= 24;
  m.INTx3y0 /= 20;
  m.INTx0y3 /= 20;
  m.INTx2y1 /= 60;
  m.INTx1y2 /= 60;
  if (std::abs(m.INTx0y0) > 1e-12) {
    m.SchwerPunkt = {APoint.x + m.INTx1y0 / m.INTx0y0, APoint.y + m.INTx0y1 / m.INTx0y0};
  }
  return m;
}

}  // namespace cad
