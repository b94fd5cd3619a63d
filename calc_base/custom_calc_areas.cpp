// The projected concrete areas of the tension side, of pry-out and of the edge-failure check.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "calc_base/checked_rounding.h"
#include "calc_base/custom_calc.h"
#include "calc_base/half_plane_clip.h"
#include "calc_base/layout_table.h"
#include "calc_base/rect_region.h"
#include "objectlist/core/unilist_helpers.h"

namespace calc_base {

using anchormodel::TDuebelpoint2d;

namespace {

// The middle term of the edge-failure area: the spread of the shear anchors along the edge,
// limited to 3 c or 6 c, as far as the layout lets the anchors share one failure cone.
enum class Middle : uint8_t { None, Spread3c, Spread6c };

struct MiddleRule {
  std::array<uint8_t, 8> Types;  // 0 ends the list
  Middle SideEdges;              // left and right: spread in y
  Middle BottomTopEdges;         // bottom and top: spread in x
};

constexpr MiddleRule kMiddleRules[] = {
    {{2, 11, 21, 31, 41, 51, 61, 71}, Middle::None, Middle::Spread3c},
    {{3, 12, 22, 32, 42, 52, 62, 72}, Middle::Spread3c, Middle::None},
    {{4, 26, 36, 46, 56, 66, 76}, Middle::None, Middle::Spread6c},
    {{5, 27, 37, 47, 57, 67, 77}, Middle::Spread6c, Middle::None},
    {{6, 13, 23, 33, 43, 53, 63, 73}, Middle::Spread3c, Middle::Spread3c},
    {{7, 16, 28, 38, 48, 58, 68, 78}, Middle::Spread6c, Middle::Spread3c},
    {{8, 17, 29, 39, 49, 59, 69, 79}, Middle::Spread3c, Middle::Spread6c},
    {{9, 110, 120, 130, 140, 150, 160, 170}, Middle::Spread6c, Middle::Spread6c},
};

const MiddleRule* middle_rule_of(uint8_t Typ) {
  return find_layout_row(kMiddleRules, Typ);
}

bool is_two_by_two(uint8_t Typ) {
  return middle_rule_of(Typ) == &kMiddleRules[4];
}

// Anchor k (1..) has a slotted hole when bit k - 1 or bit k + 5 is set.
bool has_slotted_hole(int32_t Langlochvalue, int k) {
  return objectlist::GetBitOfInteger(Langlochvalue, k - 1) ||
         objectlist::GetBitOfInteger(Langlochvalue, k + 5);
}

}  // namespace

GridRect TCustomCalc::grid_rect(const TDuebelpoint2d& Centre, double Width, double Height) {
  const double w = Width * 100 / 2;
  const double h = Height * 100 / 2;
  return GridRect::FromCorners(
      round_to_int32(Centre.x * 100 - w), round_to_int32(Centre.y * 100 + h),
      round_to_int32(Centre.x * 100 + w), round_to_int32(Centre.y * 100 - h));
}

GridRect TCustomCalc::member_region() const {
  if (FHeld && FHeldMember) return *FHeldMember;
  const std::array<int32_t, 4> c = member_edges().C;
  const TDuebelpoint2d first = anchor_point(0);
  const TDuebelpoint2d last = anchor_point(anchor_count() - 1);
  const GridRect member = GridRect::FromCorners(
      round_to_int32(first.x * 100 - c[0] * 100.0), round_to_int32(first.y * 100 + c[3] * 100.0),
      round_to_int32(last.x * 100 + c[1] * 100.0), round_to_int32(last.y * 100 - c[2] * 100.0));
  if (FHeld) FHeldMember = member;
  return member;
}

std::vector<TDuebelpoint2d> TCustomCalc::anchor_points() const {
  std::vector<TDuebelpoint2d> points(static_cast<size_t>(anchor_count()));
  for (int32_t i = 0; i < anchor_count(); ++i) points[i] = anchor_point(i);
  return points;
}

double TCustomCalc::single_anchor_area(int32_t Index, double s,
                                       const std::vector<TDuebelpoint2d>& Points) const {
  const TDuebelpoint2d p = Points[Index];
  RectRegion region;
  region.unite(grid_rect(p, s, s));
  // Every other anchor takes the concrete nearer to it than to this one: beyond the middle line
  // between the two. Toward a neighbour in the same row or column that line lies on the grid,
  // and the neighbour takes everything from it out to its far side of the square, so that an
  // anchor closer than a third of s keeps no strip behind its neighbour (the shares would add
  // up to more than the group's area). Toward a neighbour off the row and the column the line
  // runs askew and cuts the square's corner; ignoring it let an apex anchor of a triangle keep
  // its whole square.
  std::vector<HalfPlane> midlines;
  for (int32_t j = 0; j < static_cast<int32_t>(Points.size()); ++j) {
    if (j == Index) continue;
    const TDuebelpoint2d q = Points[j];
    if (q.x == p.x && q.y != p.y) {
      const double away = q.y > p.y ? s : -s;
      region.subtract(GridRect::FromCorners(
          round_to_int32(q.x * 100 - s * 50), round_to_int32(q.y * 100 - (q.y - p.y) * 50),
          round_to_int32(q.x * 100 + s * 50), round_to_int32((q.y + away) * 100)));
    } else if (q.y == p.y && q.x != p.x) {
      const double away = q.x > p.x ? s : -s;
      region.subtract(GridRect::FromCorners(
          round_to_int32(q.x * 100 - (q.x - p.x) * 50), round_to_int32(q.y * 100 + s * 50),
          round_to_int32((q.x + away) * 100), round_to_int32(q.y * 100 - s * 50)));
    } else if (q.x != p.x && q.y != p.y &&
               std::max(std::abs(q.x - p.x), std::abs(q.y - p.y)) < 1.5 * s) {
      // Farther off the middle line cannot reach the square's corners (s / √2 from the anchor).
      midlines.push_back({(p.x + q.x) * 50, (p.y + q.y) * 50, q.x - p.x, q.y - p.y});
    }
  }
  region.intersect(member_region());
  if (midlines.empty()) return region.area_units();
  double area = 0;
  for (const GridRect& piece : region.rectangles()) area += clipped_area_units(piece, midlines);
  return area;
}

double TCustomCalc::single_anchor_edge_distance(int32_t Index) const {
  const std::array<int32_t, 4> c = member_edges().C;
  const TDuebelpoint2d p = anchor_point(Index);
  const TDuebelpoint2d first = anchor_point(0);
  const TDuebelpoint2d last = anchor_point(anchor_count() - 1);
  // Measured from the edges as the member rectangle places them; this also holds when an edge
  // lies beyond the plate centre.
  return std::min(
      {p.x - first.x + c[0], last.x + c[1] - p.x, p.y - last.y + c[2], first.y + c[3] - p.y});
}

template <typename Select>
double TCustomCalc::projected_area(double s, Select selected) const {
  RectRegion region;
  for (int32_t i = 0; i < anchor_count(); ++i) {
    if (!selected(i)) continue;
    region.unite(grid_rect(anchor_point(i), s, s));
  }
  // Nothing selected: the member rectangle is not built, so an empty anchor list is never read.
  if (region.empty()) return 0.0;
  region.intersect(member_region());
  return region.area_units();
}

double TCustomCalc::BerechneAcn(uint8_t LF, double s) const {
  return projected_area(s, [this, LF](int32_t i) { return anchor_kraft(i, LF) > 0.0; });
}

double TCustomCalc::BerechneAcnPryout(uint8_t LF, double s) const {
  return projected_area(s, [this, LF](int32_t i) { return anchor_querkraft(i, LF) > 0.0; });
}

double TCustomCalc::BerechneAcv(uint8_t LF, uint8_t Edge, int32_t cTop, int32_t cBottom,
                                int32_t cRight, int32_t cLeft, int32_t c) const {
  if (Edge > 3) return 0.0;
  const anchormodel::TGeometrie& g = *FGeometrie;
  const double c15 = 1.5 * c;
  // 3 c and 6 c in 64 bits: c may be close to the largest Integer.
  const int64_t c3 = 3 * int64_t{c};
  const int64_t c6 = 6 * int64_t{c};

  double A = 0, B = 0;
  switch (Edge) {
    case 0:
      A = std::min<double>(cTop, c15), B = std::min<double>(c15, cBottom);
      break;
    case 1:
      A = std::min<double>(c15, cBottom), B = std::min<double>(cTop, c15);
      break;
    case 2:
      A = std::min<double>(c15, cLeft), B = std::min<double>(c15, cRight);
      break;
    case 3:
      A = std::min<double>(c15, cRight), B = std::min<double>(c15, cLeft);
      break;
  }

  // The spread of the anchors that carry shear at all.
  double dx = 0, dy = 0;
  bool any = false;
  double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  for (int32_t i = 0; i < anchor_count(); ++i) {
    if (anchor_querkraft(i, LF) == 0.0) continue;
    const TDuebelpoint2d p = anchor_point(i);
    if (!any) {
      min_x = max_x = p.x, min_y = max_y = p.y;
      any = true;
    }
    min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
  }
  if (any) dx = max_x - min_x, dy = max_y - min_y;

  const bool side_edge = Edge <= 1;
  const uint8_t typ = g.GetTyp();
  const int32_t slots = g.GetLanglochvalue();
  auto bit = [slots](int b) { return objectlist::GetBitOfInteger(slots, b); };
  const double b1_limited = static_cast<double>(std::min<int64_t>(g.Getb1(), c3));

  double M = 0;
  if (const MiddleRule* rule = middle_rule_of(typ)) {
    const Middle kind = side_edge ? rule->SideEdges : rule->BottomTopEdges;
    const double spread = side_edge ? dy : dx;
    if (kind == Middle::Spread3c) M = std::min(spread, static_cast<double>(c3));
    if (kind == Middle::Spread6c) M = std::min(spread, static_cast<double>(c6));
    // Slotted holes at all four anchors of a 2 x 2 group: the side edges take no middle term.
    if (side_edge && is_two_by_two(typ) && has_slotted_hole(slots, 1) &&
        has_slotted_hole(slots, 2) && has_slotted_hole(slots, 3) && has_slotted_hole(slots, 4))
      M = 0;
  } else if (typ == 14 || typ == 24) {
    if (Edge == 2 && !(bit(7) && bit(8))) M = b1_limited;
    if (Edge == 3 && bit(6)) M = b1_limited;
  } else if (typ == 15 || typ == 25) {
    if (Edge == 2 && bit(8)) M = b1_limited;
    if (Edge == 3 && !(bit(6) && bit(7))) M = b1_limited;
  } else if (typ == 100) {
    if (Edge == 0) B = std::min(B, g.Getb1() / 2.0);
    if (Edge == 1) A = std::min(A, g.Getb1() / 2.0);
    if (Edge == 2) B = std::min(B, g.Getd1() / 2.0);
    if (Edge == 3) A = std::min(A, g.Getd1() / 2.0);
  }

  return (A + M + B) * std::min<double>(c15, g.GetDicke()) * 0.01;
}

}  // namespace calc_base
