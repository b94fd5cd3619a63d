#include "calc_base/half_plane_clip.h"

#include <cstdlib>

namespace calc_base {
namespace {

struct Vertex {
  double x, y;
};

// Positive on the side given away.
double side(const HalfPlane& Plane, const Vertex& P) {
  return (P.x - Plane.ThroughX) * Plane.AwayX + (P.y - Plane.ThroughY) * Plane.AwayY;
}

// One step of the polygon clip: the vertices of Polygon on the kept side, and where its edges
// cross the line.
std::vector<Vertex> keep_side(const std::vector<Vertex>& Polygon, const HalfPlane& Plane) {
  std::vector<Vertex> kept;
  kept.reserve(Polygon.size() + 1);
  for (size_t i = 0; i < Polygon.size(); ++i) {
    const Vertex& a = Polygon[i];
    const Vertex& b = Polygon[(i + 1) % Polygon.size()];
    const double fa = side(Plane, a);
    const double fb = side(Plane, b);
    if (fa <= 0) kept.push_back(a);
    if ((fa <= 0) != (fb <= 0)) {
      const double t = fa / (fa - fb);
      kept.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  return kept;
}

// Shoelace over the vertices, taken from the first one so that large coordinates cost no digits.
double polygon_cells(const std::vector<Vertex>& Polygon) {
  if (Polygon.size() < 3) return 0;
  const Vertex o = Polygon[0];
  double twice = 0;
  for (size_t i = 1; i + 1 < Polygon.size(); ++i) {
    const double ax = Polygon[i].x - o.x, ay = Polygon[i].y - o.y;
    const double bx = Polygon[i + 1].x - o.x, by = Polygon[i + 1].y - o.y;
    twice += ax * by - ay * bx;
  }
  return std::abs(twice) / 2;
}

}  // namespace

double clipped_area_units(const GridRect& Rect, const std::vector<HalfPlane>& Keep) {
  if (Rect.empty()) return 0;
  const double l = Rect.left, r = Rect.right, b = Rect.bottom, t = Rect.top;
  std::vector<Vertex> polygon{{l, b}, {r, b}, {r, t}, {l, t}};
  bool cut = false;
  for (const HalfPlane& plane : Keep) {
    bool crosses = false;
    for (const Vertex& v : polygon) crosses = crosses || side(plane, v) > 0;
    if (!crosses) continue;
    cut = true;
    polygon = keep_side(polygon, plane);
    if (polygon.empty()) return 0;
  }
  if (!cut) return static_cast<double>(Rect.width()) * 1e-6 * static_cast<double>(Rect.height());
  return polygon_cells(polygon) * 1e-6;
}

}  // namespace calc_base
