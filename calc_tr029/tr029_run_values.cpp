// The base's routines over the anchors, each answer formed once per run of the checks.

#include <cstdint>

#include "calc_tr029/tr029.h"
#include "calc_tr029/tr029_run_memo.h"

namespace calc_tr029 {

namespace {

// What a question of a shared memo asks for; the first key word holds it beside the load case
// or the anchor.
enum class Question : uint64_t { TensionEdge, ShearEdge, TensionArea, ShearArea, OwnArea, OwnEdge };

uint64_t subject(Question Kind, int64_t LoadCaseOrAnchor) {
  return (static_cast<uint64_t>(Kind) << 32) | static_cast<uint32_t>(LoadCaseOrAnchor);
}

}  // namespace

void TTR029::forget_run_values() {
  FEdgeDistances.clear();
  FAreas.clear();
  FNarrowMember.clear();
  FEccentricities.clear();
  FPoints.clear();
  FPointsRead = false;
}

int32_t TTR029::tension_edge_distance(uint8_t LF) const {
  return FEdgeDistances.get({subject(Question::TensionEdge, LF), 0, 0},
                            [&] { return smallest_edge_distance_z(LF); });
}

int32_t TTR029::shear_edge_distance(uint8_t LF) const {
  return FEdgeDistances.get({subject(Question::ShearEdge, LF), 0, 0},
                            [&] { return smallest_edge_distance_q(LF); });
}

double TTR029::tension_area(uint8_t LF, double s) const {
  return FAreas.get({subject(Question::TensionArea, LF), key_bits(s), 0},
                    [&] { return BerechneAcn(LF, s); });
}

double TTR029::shear_area(uint8_t LF, double s) const {
  return FAreas.get({subject(Question::ShearArea, LF), key_bits(s), 0},
                    [&] { return BerechneAcnPryout(LF, s); });
}

double TTR029::own_area(int32_t Anchor, double s) const {
  return FAreas.get({subject(Question::OwnArea, Anchor), key_bits(s), 0}, [&] {
    if (!FPointsRead) {
      FPoints = anchor_points();
      FPointsRead = true;
    }
    return single_anchor_area(Anchor, s, FPoints);
  });
}

double TTR029::own_edge_distance(int32_t Anchor) const {
  return FAreas.get({subject(Question::OwnEdge, Anchor), 0, 0},
                    [&] { return single_anchor_edge_distance(Anchor); });
}

cad::TPoint2D TTR029::stored_tension_eccentricity(uint8_t LF) {
  return FEccentricities.get({LF, 0, 0}, [&] { return tension_eccentricity(LF); });
}

}  // namespace calc_tr029
