// The anchor plate, its outline extruded by the plate thickness in steel, and every anchor as
// a rod with a hexagon nut, its slotted hole where it has one, and its number.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "anchormodel/anchor_list_view.h"
#include "anchormodel/ap_utils.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/input_value_ids.h"
#include "anchormodel/project_container.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/geometry/angle_utils.h"
#include "plate_drawing/connection_drawing.h"
#include "plate_drawing/drawing_groups.h"
#include "plate_drawing/drawing_vocabulary.h"
#include "plate_drawing/plate_drawing_sizes.h"
#include "plate_drawing/slotted_holes.h"

namespace plate_drawing {
namespace {

// OCFlag of an extruded polyline: top face, bottom face and side walls filled.
constexpr int32_t kFilledBody = 7;
// OCFlag of a circle: filled.
constexpr int32_t kFilledDisc = 1;
// Closes the outline from its last corner back to the first, so the start point is not repeated in
// the vertex list.
constexpr int32_t kClosedPolyline = 1;

}  // namespace

// The anchors' heights are measured from this value too, so a caller using the raw h would lift
// them off a capped plate: 20 stays 20, 150 becomes 100.
double DrawnPlateThickness(double h) {
  return std::min(h, kMaxDrawnPlateThickness);
}

// The points are the ends of the two straight edges, 3 D long; the half circles add D / 2 at both
// ends, which makes 4 D. Bulges go by vertex index, so the corner order must match kSlotBulges.
cad::TPointList SlotOutline(const cad::TPoint3D& Centre, bool AlongY) {
  constexpr double D = kDrawnRodDiameter;
  cad::TPointList points = {{-1.5 * D, 0.5 * D, 0},
                            {1.5 * D, 0.5 * D, 0},
                            {1.5 * D, -0.5 * D, 0},
                            {-1.5 * D, -0.5 * D, 0}};
  for (cad::TPoint3D& p : points) {
    // Turned about the origin before the move to Centre, or the centre itself would swing round.
    // With D = 10 the corner (-15, 5) becomes (5, 15).
    if (AlongY) p = cad::RotatePointXY({0, 0, 0}, p, -90);
    p = p.Add(Centre);
    p.z = 0;
  }
  return points;
}

cad::TPointList NutOutline(const cad::TPoint3D& Centre) {
  cad::TPointList points;
  for (int i = 0; i < 6; ++i) {
    const double angle = i * 60 * std::numbers::pi / 180;
    points.push_back(
        Centre.Add(kDrawnRodDiameter * std::cos(angle), kDrawnRodDiameter * std::sin(angle), 0));
  }
  return points;
}

// Has to hold what DrawPlate reads from the geometry: a value left out could change without the
// plate being drawn anew.
DrawingInputs TGrafikanzeige::plate_inputs() const {
  const anchormodel::TCustomGeometrie& g = *FParams->GetGeometrie();
  DrawingInputs inputs;
  inputs.Add(g.GetAnkerplatteVorhanden()).Add(g.GetTyp()).Add(g.Getb()).Add(g.Getd());
  inputs.Add(g.Geth());
  return inputs;
}

DrawingInputs TGrafikanzeige::anchors_inputs() const {
  const anchormodel::TCustomGeometrie& g = *FParams->GetGeometrie();
  const anchormodel::TCustomDuebelList& anchors = *FParams->GetDuebelList();
  DrawingInputs inputs;
  // The plate thickness belongs here because the slots, rods, nuts and numbers are all placed from
  // the drawn plate top.
  inputs.Add(g.Geth()).Add(g.GetLanglochvalue()).Add(anchors.GetCount());
  for (int32_t i = 0; i < anchors.GetCount(); ++i) {
    const anchormodel::TCustomPrivateDuebel* anchor = anchors.GeTCustomPrivateDuebel(i);
    // Recorded for a null entry as well, so that a gap in the list differs from an anchor.
    inputs.Add(anchor != nullptr);
    if (anchor == nullptr) continue;
    const anchormodel::TDuebelpoint2d position = anchor->GetDPoint();
    inputs.Add(position.x).Add(position.y);
  }
  return inputs;
}

void TGrafikanzeige::DrawPlate() {
  // Cleared before the check for a plate, so that switching the plate off removes the one drawn
  // before.
  cad::TUniversalCADObject& group = ClearedGroup(*FDocument, kGroupAnkerplatte);
  const anchormodel::TCustomGeometrie& g = *FParams->GetGeometrie();
  // Without a plate the outline of the last plate stays in APPoints.
  if (!g.GetAnkerplatteVorhanden()) return;
  NewConstruction(group, kConstructionAP, anchormodel::input_row::Ankerplatte, true);
  FAPPoints.Clear();
  FAPPoints.AddList(anchormodel::TAPUtils::GetAPPoints(g.GetTyp(), g.Getb(), g.Getd()));
  cad::TLWPolyline_* plate = DrawOutline(kColourBlack, FAPPoints);
  plate->SetOCFlag(kFilledBody);
  plate->SetFlag70(kClosedPolyline);
  plate->SetThickness(DrawnPlateThickness(g.Geth()));
  plate->SetPrivateBrush(kMaterialStahl);
}

void TGrafikanzeige::DrawAnchors() {
  cad::TUniversalCADObject& group = ClearedGroup(*FDocument, kGroupDuebel);
  const anchormodel::TCustomGeometrie& g = *FParams->GetGeometrie();
  const double h = DrawnPlateThickness(g.Geth());
  const int32_t slots = g.GetLanglochvalue();
  const anchormodel::TCustomDuebelList& anchors = *FParams->GetDuebelList();
  for (int32_t i = 0; i < anchors.GetCount(); ++i) {
    const anchormodel::TCustomPrivateDuebel* anchor = anchors.GeTCustomPrivateDuebel(i);
    // A skipped entry leaves a gap in the numbering: names and labels follow the place in the
    // list, not the number of anchors drawn.
    if (anchor == nullptr) continue;
    const anchormodel::TDuebelpoint2d position = anchor->GetDPoint();
    const cad::TPoint3D C{position.x, position.y, 0};
    NewConstruction(group, kConstructionDuebel + std::to_string(i + 1),
                    anchormodel::input_row::Duebel, true);

    // One slot per anchor: along drawing x wins over along drawing y.
    const bool along_x = IsLanglochBitSet(slots, i);
    // Bit i belongs to anchor i + 1. The value 128 has bit 7 set, so i = 1 gets a slot turned
    // along drawing y.
    if (along_x || IsLanglochBitSet(slots, i + 6)) {
      cad::TLWPolyline_* slot =
          DrawClosedPolyline(kColourDarkGrey, SlotOutline(C, !along_x), kSlotBulges, 0);
      slot->SetOCFlag(kFilledBody);
      // The small excess keeps the slot's top face out of the plane of the plate's top face, where
      // the two would compete for the same pixels.
      slot->SetThickness(h + kSlotOverPlate);
    }
    DrawCircle(kColourBrown, C, kDrawnRodDiameter / 2, h + kDrawnRodDiameter)
        ->SetOCFlag(kFilledDisc);
    // With h = 20 the nut ends at 25 and the rod at 30, so the rod's tip shows above the nut.
    DrawClosedPolyline(kColourDarkGrey, NutOutline(C), {}, 0.5 * kDrawnRodDiameter + h)
        ->SetOCFlag(kFilledBody);
    DrawLabel(kColourBlack, C.Add(kLabelOffset.x, kLabelOffset.y, h + kLabelOffset.z),
              std::to_string(i + 1), kLabelHeight, 0, kAttachTopLeft);
  }
}

}  // namespace plate_drawing
