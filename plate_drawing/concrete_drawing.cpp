// The concrete member under the plate: a box of four side faces with their edge lines, the
// corner edges and the top and bottom faces. A side with a real edge of the member shows
// concrete and its lines; a side without one shows the cut-edge material and no lines, so the
// member looks cut off there.

#include <iterator>

#include "anchormodel/geometry_view.h"
#include "anchormodel/input_value_ids.h"
#include "anchormodel/project_container.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/render/gl_matrix.h"
#include "language/text_ids.h"
#include "plate_drawing/concrete_extents.h"
#include "plate_drawing/connection_drawing.h"
#include "plate_drawing/drawing_groups.h"
#include "plate_drawing/drawing_vocabulary.h"

namespace plate_drawing {
namespace {

namespace row = anchormodel::input_row;

// The corner edges beside a side show only below this.
constexpr int32_t kNoCornerEdge = 9999;

// One side of the box: the corners of its face and of its two lines, as indexes into the top
// (T) and bottom (B) rings, each ring ordered left top, right top, right bottom, left bottom.
struct Side {
  int32_t Text;
  int32_t SortOrder;
  cad::TPoint3D Extrusion;
  // Face corners: bottom ring, top ring, top ring, bottom ring.
  int B1, T1, T2, B2;
  // Lines: top ring from .. to, bottom ring from .. to.
  int TopFrom, TopTo, BottomFrom, BottomTo;
};
constexpr Side kSides[] = {
    {text_id::kEdgeLeft, row::RandLinks, {-1, 0, 0}, 0, 0, 3, 3, 3, 0, 3, 0},
    {text_id::kEdgeRight, row::RandRechts, {1, 0, 0}, 1, 1, 2, 2, 1, 2, 1, 2},
    {text_id::kEdgeBottom, row::RandUnten, {0, -1, 0}, 2, 2, 3, 3, 2, 3, 2, 3},
    {text_id::kEdgeTop, row::RandOben, {0, 1, 0}, 0, 0, 1, 1, 0, 1, 0, 1},
};

}  // namespace

DrawingInputs TGrafikanzeige::concrete_inputs() const {
  const anchormodel::TCustomGeometrie& g = *FParams->GetGeometrie();
  DrawingInputs inputs;
  inputs.Add(ConcreteLeftX(*FParams)).Add(ConcreteRightX(*FParams));
  inputs.Add(ConcreteBottomY(*FParams)).Add(ConcreteTopY(*FParams)).Add(ConcreteDepth(*FParams));
  inputs.Add(g.Getc1()).Add(g.Getc2()).Add(g.Getc3()).Add(g.Getc4());
  for (const Side& side : kSides) inputs.Add(text(side.Text));
  return inputs;
}

void TGrafikanzeige::DrawConcrete() {
  const anchormodel::TCustomGeometrie& g = *FParams->GetGeometrie();
  const double left = ConcreteLeftX(*FParams);
  const double right = ConcreteRightX(*FParams);
  const double bottom = ConcreteBottomY(*FParams);
  const double top = ConcreteTopY(*FParams);
  const double depth = ConcreteDepth(*FParams);
  const cad::TPoint3D T[4] = {
      {left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
  const cad::TPoint3D B[4] = {
      {left, top, -depth}, {right, top, -depth}, {right, bottom, -depth}, {left, bottom, -depth}};
  // Edge distances of the sides left, right, bottom, top.
  const int32_t c[4] = {g.Getc1(), g.Getc2(), g.Getc3(), g.Getc4()};

  cad::TUniversalCADObject& group = ClearedGroup(*FDocument, kGroupBeton);
  for (size_t i = 0; i < std::size(kSides); ++i) {
    const Side& side = kSides[i];
    const bool edge = c[i] < anchormodel::kNoEdgeDistance;
    cad::TUniversalCADObject& construction =
        NewConstruction(group, text(side.Text), side.SortOrder, false);
    auto ocs = [&](const cad::TPoint3D& p) { return cad::PointFromWcsToOcs(side.Extrusion, p); };
    const cad::TPoint3D p1 = ocs(B[side.B1]);
    const cad::TPoint3D p2 = ocs(T[side.T1]);
    const cad::TPoint3D p3 = ocs(T[side.T2]);
    const cad::TPoint3D p4 = ocs(B[side.B2]);
    DrawSolid(kColourLightGrey, p1, p2, p3, p4, side.Extrusion, kMaterialBeton)
        ->SetVisibility(edge);
    DrawSolid(kColourLightGrey, p1, p2, p3, p4, side.Extrusion, kMaterialKante)
        ->SetVisibility(!edge);
    DrawLine(kColourLightGrey, T[side.TopFrom], T[side.TopTo])->SetVisibility(edge);
    DrawLine(kColourLightGrey, B[side.BottomFrom], B[side.BottomTo])->SetVisibility(edge);
    construction.SetShellFang(true);
  }

  NewConstruction(group, kConstructionBetonDecke, 0, false);
  // Corner i stands between the sides that meet there.
  const bool corner_shown[4] = {
      c[0] < kNoCornerEdge && c[3] < kNoCornerEdge,  // left top
      c[3] < kNoCornerEdge && c[1] < kNoCornerEdge,  // right top
      c[1] < kNoCornerEdge && c[2] < kNoCornerEdge,  // right bottom
      c[2] < kNoCornerEdge && c[0] < kNoCornerEdge,  // left bottom
  };
  for (int i = 0; i < 4; ++i)
    DrawLine(kColourLightGrey, B[i], T[i])->SetVisibility(corner_shown[i]);
  DrawSolid(kColourLightGrey, B[0], B[1], B[2], B[3], {0, 0, 1}, kMaterialBeton);
  DrawSolid(kColourLightGrey, T[3], T[2], T[1], T[0], {0, 0, 1}, kMaterialBeton);
}

}  // namespace plate_drawing
