// The base's routines over the anchors, each answer formed once per run of the checks.

#include <cstdint>

#include "calc_tr029/tr029.h"
#include "calc_tr029/tr029_run_memo.h"

namespace calc_tr029 {

namespace {

// In place of a load case: the key holds the anchors the routine takes instead.
constexpr int64_t kBySelection = 0x100;

// The kind of question fills the upper 32 bits and the load case or anchor the lower 32, so kinds
// that share one memo stay apart. kBySelection is 0x100, one above the largest uint8_t, so a key
// by selection cannot equal a key by load case.
uint64_t subject(RunQuestion Kind, int64_t LoadCaseOrAnchor) {
  return (static_cast<uint64_t>(Kind) << 32) | static_cast<uint32_t>(LoadCaseOrAnchor);
}

// A selection of anchors fits a key word up to this count.
constexpr int32_t kMostSelectedInAKey = 64;

}  // namespace

// The selections by the comparisons of the routines they stand for.
bool TTR029::takes(AnchorSelection Which, int32_t Anchor, uint8_t LF) const {
  switch (Which) {
    case AnchorSelection::Pulling:
      return anchor_kraft(Anchor, LF) > 0.0;
    case AnchorSelection::WithTension:
      // Negative forces count here too: -5 is taken under WithTension but not under Pulling.
      return anchor_kraft(Anchor, LF) != 0.0;
    case AnchorSelection::Sheared:
      return anchor_querkraft(Anchor, LF) > 0.0;
  }
  return false;
}

// Has to run before the anchors, loads, geometry or product change: the keys do not describe them
// in full, so an old answer would be handed out. Resetting FPointsRead makes own_area read the
// points again.
void TTR029::forget_run_values() {
  FEdgeDistances.clear();
  FAreas.clear();
  FOwnAreas.clear();
  FOwnEdgeDistances.clear();
  FNarrowMember.clear();
  FEccentricities.clear();
  FSelections.clear();
  FPoints.clear();
  FPointsRead = false;
}

// Bit i stands for anchor i, so anchors 0 and 2 give 5. The shift needs an index below 64, which
// selection_key checks before it asks.
uint64_t TTR029::selected_anchors(AnchorSelection Which, uint8_t LF) const {
  const RunKey key{subject(RunQuestion::Selection, LF), static_cast<uint64_t>(Which), 0, 0};
  return FSelections.get(key, [&] {
    uint64_t bits = 0;
    for (int32_t i = 0; i < anchor_count(); ++i)
      if (takes(Which, i, LF)) bits |= uint64_t{1} << i;
    return bits;
  });
}

RunKey TTR029::selection_key(RunQuestion Question, AnchorSelection Which, uint8_t LF, double s,
                             double t) const {
  if (anchor_count() > kMostSelectedInAKey)
    return {subject(Question, LF), key_bits(s), key_bits(t), 0};
  // The key carries the anchors taken instead of the load case, so two load cases that load the
  // same anchors share one answer.
  return {subject(Question, kBySelection), key_bits(s), key_bits(t), selected_anchors(Which, LF)};
}

int32_t TTR029::tension_edge_distance(uint8_t LF) const {
  return FEdgeDistances.get(
      selection_key(RunQuestion::TensionEdge, AnchorSelection::WithTension, LF, 0, 0),
      [&] { return smallest_edge_distance_z(LF); });
}

int32_t TTR029::shear_edge_distance(uint8_t LF) const {
  return FEdgeDistances.get({subject(RunQuestion::ShearEdge, LF), 0, 0, 0},
                            [&] { return smallest_edge_distance_q(LF); });
}

double TTR029::tension_area(uint8_t LF, double s) const {
  return FAreas.get(selection_key(RunQuestion::TensionArea, AnchorSelection::Pulling, LF, s, 0),
                    [&] { return BerechneAcn(LF, s); });
}

double TTR029::shear_area(uint8_t LF, double s) const {
  return FAreas.get(selection_key(RunQuestion::ShearArea, AnchorSelection::Sheared, LF, s, 0),
                    [&] { return BerechneAcnPryout(LF, s); });
}

double TTR029::own_area(int32_t Anchor, double s) const {
  return FOwnAreas.get(Anchor, anchor_count(), key_bits(s), [&] {
    // The points are read at the first area asked for and then serve every anchor and spacing.
    if (!FPointsRead) {
      FPoints = anchor_points();
      FPointsRead = true;
    }
    return single_anchor_area(Anchor, s, FPoints);
  });
}

double TTR029::own_edge_distance(int32_t Anchor) const {
  return FOwnEdgeDistances.get(Anchor, anchor_count(), 0,
                               [&] { return single_anchor_edge_distance(Anchor); });
}

cad::TPoint2D TTR029::stored_tension_eccentricity(uint8_t LF) {
  return FEccentricities.get({LF, 0, 0, 0}, [&] { return tension_eccentricity(LF); });
}

}  // namespace calc_tr029
