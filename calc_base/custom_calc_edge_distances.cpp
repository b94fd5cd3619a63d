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

// Answer for an edge that is absent or has no selected anchor; as the largest int32 it gives way
// to smaller distances in std::min.
constexpr int32_t kNoEdge = std::numeric_limits<int32_t>::max();

}  // namespace

// Both arrays run left, right, bottom, top, the order of the Edge index 0 to 3. While FHeld is
// set, the first call stores the values and later calls return that copy, so a change to the
// geometry made meanwhile does not show here.
TCustomCalc::MemberEdges TCustomCalc::member_edges() const {
  if (FHeld && FHeldEdges) return *FHeldEdges;
  const anchormodel::TGeometrie& g = *FGeometrie;
  const MemberEdges edges{
      {g.GetisRandLinks(), g.GetisRandRechts(), g.GetisRandUnten(), g.GetisRandOben()},
      {g.Getc1(), g.Getc2(), g.Getc3(), g.Getc4()}};
  if (FHeld) FHeldEdges = edges;
  return edges;
}

template <typename Select>
int32_t TCustomCalc::edge_distance(uint8_t Edge, Select selected) const {
  const MemberEdges edges = member_edges();
  // The range test comes first because Edge indexes On.
  if (Edge > 3 || !edges.On[Edge]) return kNoEdge;
  double smallest = kNoEdge;
  // Without this exit an empty list would ask for anchor_point(-1) below.
  if (anchor_count() == 0) return ceil_to_int32(smallest);
  // Left and top are measured from the first anchor, right and bottom from the last. The views
  // read their values from the property lists: read them once, not once per anchor.
  const TDuebelpoint2d first = anchor_point(0);
  const TDuebelpoint2d last = anchor_point(anchor_count() - 1);
  const double c[] = {static_cast<double>(edges.C[0]), static_cast<double>(edges.C[1]),
                      static_cast<double>(edges.C[2]), static_cast<double>(edges.C[3])};
  for (int32_t i = 0; i < anchor_count(); ++i) {
    if (!selected(i)) continue;
    const TDuebelpoint2d p = anchor_point(i);
    double distance = 0;
    switch (Edge) {
      case 0:
        // The offset from the reference anchor adds to that anchor's own edge distance: first.x =
        // 0, p.x = 100 and c[0] = 50 give 150.
        distance = std::fabs(p.x - first.x) + c[0];
        break;
      case 1:
        distance = std::fabs(p.x - last.x) + c[1];
        break;
      case 2:
        distance = std::fabs(p.y - last.y) + c[2];
        break;
      case 3:
        distance = std::fabs(p.y - first.y) + c[3];
        break;
    }
    smallest = std::min(smallest, distance);
  }
  return ceil_to_int32(smallest);
}

bool TCustomCalc::IstDuebelZumRandBelastet(uint8_t Edge, const TCustomPrivateDuebel& Duebel,
                                           uint8_t LF) const {
  return loaded_toward_edge(Edge, y_share(Duebel, LF), z_share(Duebel, LF));
}

// The component at right angles to the edge counts only when it points toward the edge; the one
// along the edge counts with either sign. So y = 5, z = 0 loads edges 1, 2 and 3 but not 0.
bool TCustomCalc::loaded_toward_edge(uint8_t Edge, double y, double z) {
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

// Without ByShear an anchor with a negative force is selected too, unlike the > 0 test in
// AnzahlNaheRaenderZ.
int32_t TCustomCalc::edge_distance(uint8_t Edge, uint8_t LF, bool ByShear) const {
  return edge_distance(Edge, [this, Edge, LF, ByShear](int32_t i) {
    return ByShear ? loaded_toward_edge(Edge, y_share(i, LF), z_share(i, LF))
                   : anchor_kraft(i, LF) != 0.0;
  });
}

// Shear counts here whatever its direction. An absent edge answers kNoEdge and so drops out of the
// minimum; the same value comes back when no edge is present or no anchor carries shear.
int32_t TCustomCalc::smallest_edge_distance_q(uint8_t LF) const {
  int32_t smallest = std::numeric_limits<int32_t>::max();
  for (uint8_t edge = 0; edge < 4; ++edge)
    smallest = std::min(smallest, edge_distance(edge, [this, LF](int32_t i) {
                          return anchor_querkraft(i, LF) > 0.0;
                        }));
  return smallest;
}

// The anchors are chosen by their load toward LoadedEdge but measured from Edge: with Edge 2 and
// LoadedEdge 0, those with y < 0 or z != 0 give the distance to the bottom.
int32_t TCustomCalc::side_edge_distance_q(uint8_t Edge, uint8_t LoadedEdge, uint8_t LF) const {
  return edge_distance(Edge, [this, LoadedEdge, LF](int32_t i) {
    return loaded_toward_edge(LoadedEdge, y_share(i, LF), z_share(i, LF));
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
  // Left, right, bottom, top. The signed differences are rounded up before their magnitude is
  // taken, so the left and bottom distances end up rounded down.
  int64_t nearest[4] = {kNoEdge, kNoEdge, kNoEdge, kNoEdge};
  // Read once, not once per anchor: the views look their values up in the property lists.
  const int32_t anchors = anchor_count();
  // For an empty list the default points only fill the variables; the loop that reads them does
  // not run.
  const TDuebelpoint2d first = anchors > 0 ? anchor_point(0) : TDuebelpoint2d{};
  const TDuebelpoint2d last = anchors > 0 ? anchor_point(anchors - 1) : TDuebelpoint2d{};
  // The On flags are not consulted here, so the C values alone place the edges.
  const std::array<int32_t, 4> c = member_edges().C;
  const double c1 = c[0], c2 = c[1], c3 = c[2], c4 = c[3];
  for (int32_t i = 0; i < anchors; ++i) {
    if (!selected(i)) continue;
    const TDuebelpoint2d p = anchor_point(i);
    // Left and bottom come out negative for an anchor inside the member: -120.4 rounds up to -120
    // and counts as 120, while 120.4 at the right or top counts as 121.
    const double differences[4] = {first.x - p.x - c1, c2 + last.x - p.x, last.y - p.y - c3,
                                   c4 + first.y - p.y};
    for (int k = 0; k < 4; ++k)
      nearest[k] = std::min<int64_t>(nearest[k], std::llabs(ceil_to_int32(differences[k])));
  }
  cMax = 0;
  int32_t count = 0;
  // Distances 80, 120, 300 and 90 with Limit 150 give count 3 and cMax 120. A distance equal to
  // Limit is not near.
  for (int64_t distance : nearest)
    if (Limit > static_cast<double>(distance)) {
      ++count;
      cMax = std::max(cMax, static_cast<int32_t>(distance));
    }
  return count;
}

int32_t TCustomCalc::AnzahlNaheRaenderQ(uint8_t LF, int32_t& cMax, double Limit) const {
  return near_edges(cMax, Limit, [this, LF](int32_t i) { return anchor_querkraft(i, LF) > 0.0; });
}

int32_t TCustomCalc::AnzahlNaheRaenderZ(uint8_t LF, int32_t& cMax, double Limit) const {
  return near_edges(cMax, Limit, [this, LF](int32_t i) { return anchor_kraft(i, LF) > 0.0; });
}

}  // namespace calc_base
