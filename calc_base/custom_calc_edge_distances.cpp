// Distances of the loaded anchors from the four edges and the count of near edges.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "calc_base/checked_rounding.h"
#include "calc_base/custom_calc.h"

namespace calc_base {

using anchormodel::TCustomPrivateDuebel;
using anchormodel::TDuebelpoint2d;

namespace {

constexpr int32_t kNoEdge = std::numeric_limits<int32_t>::max();

}  // namespace

template <typename Select>
int32_t TCustomCalc::edge_distance(uint8_t Edge, Select selected) const {
  const anchormodel::TGeometrie& g = *FGeometrie;
  const bool flags[] = {g.GetisRandLinks(), g.GetisRandRechts(), g.GetisRandUnten(),
                        g.GetisRandOben()};
  if (Edge > 3 || !flags[Edge]) return kNoEdge;
  double smallest = kNoEdge;
  for (int32_t i = 0; i < anchor_count(); ++i) {
    if (!selected(anchor(i))) continue;
    const TDuebelpoint2d p = anchor(i).GetDPoint();
    // Left and top are measured from the first anchor, right and bottom from the last.
    const TDuebelpoint2d first = anchor(0).GetDPoint();
    const TDuebelpoint2d last = anchor(anchor_count() - 1).GetDPoint();
    double distance = 0;
    switch (Edge) {
      case 0:
        distance = std::fabs(p.x - first.x) + g.Getc1();
        break;
      case 1:
        distance = std::fabs(p.x - last.x) + g.Getc2();
        break;
      case 2:
        distance = std::fabs(p.y - last.y) + g.Getc3();
        break;
      case 3:
        distance = std::fabs(p.y - first.y) + g.Getc4();
        break;
    }
    smallest = std::min(smallest, distance);
  }
  return ceil_to_int32(smallest);
}

bool TCustomCalc::IstDuebelZumRandBelastet(uint8_t Edge, const TCustomPrivateDuebel& Duebel,
                                           uint8_t LF) const {
  const double y = y_share(Duebel, LF);
  const double z = z_share(Duebel, LF);
  switch (Edge) {
    case 0:
      return y < 0 || z != 0;
    case 1:
      return y > 0 || z != 0;
    case 2:
      return y != 0 || z < 0;
    case 3:
      return y != 0 || z > 0;
    default:
      return false;
  }
}

int32_t TCustomCalc::edge_distance(uint8_t Edge, uint8_t LF, bool ByShear) const {
  return edge_distance(Edge, [this, Edge, LF, ByShear](const TCustomPrivateDuebel& a) {
    return ByShear ? IstDuebelZumRandBelastet(Edge, a, LF) : a.GetKraft(LF) != 0.0;
  });
}

int32_t TCustomCalc::RandabstandLinksQ(uint8_t LF) const {
  return edge_distance(0, LF, true);
}
int32_t TCustomCalc::RandabstandRechtsQ(uint8_t LF) const {
  return edge_distance(1, LF, true);
}
int32_t TCustomCalc::RandabstandUntenQ(uint8_t LF) const {
  return edge_distance(2, LF, true);
}
int32_t TCustomCalc::RandabstandObenQ(uint8_t LF) const {
  return edge_distance(3, LF, true);
}
int32_t TCustomCalc::RandabstandLinksZ(uint8_t LF) const {
  return edge_distance(0, LF, false);
}
int32_t TCustomCalc::RandabstandRechtsZ(uint8_t LF) const {
  return edge_distance(1, LF, false);
}
int32_t TCustomCalc::RandabstandUntenZ(uint8_t LF) const {
  return edge_distance(2, LF, false);
}
int32_t TCustomCalc::RandabstandObenZ(uint8_t LF) const {
  return edge_distance(3, LF, false);
}

template <typename Select>
int32_t TCustomCalc::near_edges(int32_t& cMax, double Limit, Select selected) const {
  const anchormodel::TGeometrie& g = *FGeometrie;
  // Left, right, bottom, top. The signed differences are rounded up before their magnitude is
  // taken, so the left and bottom distances end up rounded down.
  int64_t nearest[4] = {kNoEdge, kNoEdge, kNoEdge, kNoEdge};
  for (int32_t i = 0; i < anchor_count(); ++i) {
    if (!selected(anchor(i))) continue;
    const TDuebelpoint2d p = anchor(i).GetDPoint();
    const TDuebelpoint2d first = anchor(0).GetDPoint();
    const TDuebelpoint2d last = anchor(anchor_count() - 1).GetDPoint();
    const double differences[4] = {first.x - p.x - g.Getc1(), g.Getc2() + last.x - p.x,
                                   last.y - p.y - g.Getc3(), g.Getc4() + first.y - p.y};
    for (int k = 0; k < 4; ++k)
      nearest[k] = std::min<int64_t>(nearest[k], std::llabs(ceil_to_int32(differences[k])));
  }
  cMax = 0;
  int32_t count = 0;
  for (int64_t distance : nearest)
    if (Limit > static_cast<double>(distance)) {
      ++count;
      cMax = std::max(cMax, static_cast<int32_t>(distance));
    }
  return count;
}

int32_t TCustomCalc::AnzahlNaheRaenderQ(uint8_t LF, int32_t& cMax, double Limit) const {
  return near_edges(cMax, Limit,
                    [LF](const TCustomPrivateDuebel& a) { return a.GetQuerkraft(LF) > 0.0; });
}

int32_t TCustomCalc::AnzahlNaheRaenderZ(uint8_t LF, int32_t& cMax, double Limit) const {
  return near_edges(cMax, Limit,
                    [LF](const TCustomPrivateDuebel& a) { return a.GetKraft(LF) > 0.0; });
}

}  // namespace calc_base
