// The dimension chains: per dimension a catchable construction holding the value label, and
// two that the catcher ignores, holding the lines and the label's box.

#include <string>

#include "cad/document/universal_cad_list.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/surfaces/face3d.h"
#include "plate_drawing/connection_drawing.h"
#include "plate_drawing/dimension_chains.h"
#include "plate_drawing/drawing_groups.h"
#include "plate_drawing/drawing_vocabulary.h"

namespace plate_drawing {
namespace {

constexpr int16_t kLabelBoxFill = 2;
constexpr int16_t kLabelBoxEdge = 252;
constexpr double kDimensionTextHeight = 35;

// A construction beside the current one, named after it with a trailing "_"; it becomes
// current and is never caught.
cad::TUniversalCADObject& NextPart(cad::TCAD_Document& Document) {
  cad::TUniversalCADObject& current = *Document.GetCurrentConstruction();
  cad::TUniversalCADObject& group = *current.GetParentList()->GetParentObject();
  return NewConstruction(group, current.GetName() + "_", 0, false);
}

}  // namespace

void TGrafikanzeige::DrawDimensionChains() {
  DrawDimensionChains(DimensionRows(*FParams));
}

void TGrafikanzeige::DrawDimensionChains(const std::vector<DimensionRow>& Rows) {
  cad::TUniversalCADObject& group = ClearedGroup(*FDocument, kGroupMassketten);
  for (const DimensionRow& row : Rows) {
    NewConstruction(group, text(row.Text), row.SortOrder, true);
    DrawDimension(row.P1, row.P2, row.E1, row.E2, row.Value, row.LineColour, row.Warn);
  }
}

DrawingInputs TGrafikanzeige::dimensions_inputs(const std::vector<DimensionRow>& Rows) const {
  DrawingInputs inputs;
  for (const DimensionRow& row : Rows) {
    inputs.Add(text(row.Text)).Add(row.SortOrder).Add(row.P1).Add(row.P2).Add(row.E1).Add(row.E2);
    inputs.Add(row.Value).Add(row.LineColour).Add(row.Warn);
  }
  return inputs;
}

void TGrafikanzeige::DrawDimension(const cad::TPoint3D& P1, const cad::TPoint3D& P2,
                                   const cad::TPoint3D& E1, const cad::TPoint3D& E2, int32_t value,
                                   int16_t lineColour, bool warn) {
  const DimensionLabel label = PlaceDimensionLabel(P1, P2, value);
  DrawLabel(warn ? kColourRed : kColourBlack, label.At, std::to_string(value), kDimensionTextHeight,
            0, label.Attachment);

  // Dimensions read the same from every side: nothing of them is lit.
  NextPart(*FDocument);
  auto line = [&](int16_t colour, const cad::TPoint3D& a, const cad::TPoint3D& b) {
    DrawLine(colour, a, b)->EnableLightning(false);
  };
  line(lineColour, P1, P2);
  line(lineColour, E1, P1);
  line(lineColour, E2, P2);
  for (const auto& stroke : DimensionEndStrokes(P1, P2, label))
    line(lineColour, stroke[0], stroke[1]);

  NextPart(*FDocument);
  const auto& c = label.Box;
  DrawSolid(kLabelBoxFill, c[0], c[1], c[2], c[3], {0, 0, 1}, "")->EnableLightning(false);
  for (size_t i = 0; i < c.size(); ++i) {
    line(kLabelBoxEdge, c[i].Add(0, 0, 0.5), c[(i + 1) % c.size()].Add(0, 0, 0.5));
  }
}

}  // namespace plate_drawing
