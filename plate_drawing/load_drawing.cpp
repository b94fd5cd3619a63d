// The loads: an arrow and a label per load component, each in a construction of its own.

#include "cad/render/gl_matrix.h"
#include "plate_drawing/connection_drawing.h"
#include "plate_drawing/drawing_groups.h"
#include "plate_drawing/load_marks.h"

namespace plate_drawing {
namespace {

constexpr double kLabelTextHeight = 35;
// With the tip length of 30 this makes 80, the distance between the two places anchor_point gives
// a force. Change them together.
constexpr double kArrowShaft = 50;

}  // namespace

void TGrafikanzeige::DrawLoads() {
  DrawLoads(LoadMarks(*FParams, FFormatSettings));
}

void TGrafikanzeige::DrawLoads(const std::vector<LoadMark>& Marks) {
  cad::TUniversalCADObject& group = ClearedGroup(*FDocument, kGroupLasten);
  for (const LoadMark& m : Marks) {
    // The label has to be drawn before the arrow's construction is made, since that one then
    // becomes current and takes over the drawing.
    cad::TUniversalCADObject& label = NewConstruction(group, m.LabelName, m.LabelSortOrder, true);
    DrawLabel(m.Colour, m.LabelPoint, m.Text, kLabelTextHeight, 0, m.Attachment);
    label.SetVisible(m.Visible);
    cad::TUniversalCADObject& arrow =
        NewConstruction(group, m.LabelName + kArrowSuffix, m.ArrowSortOrder, true);
    // The arrow is placed in the coordinate system whose normal is its direction, so the world
    // point P is converted first.
    const cad::TPoint3D at = cad::PointFromWcsToOcs(m.Direction, m.P);
    if (m.Straight) {
      DrawArrow(m.Colour, at, m.Direction, kArrowShaft);
    } else {
      DrawRoundArrow(m.Colour, at, m.Direction);
    }
    arrow.SetVisible(m.Visible);
  }
}

// The key holds the finished text, so a change of value that rounding hides does not by itself
// force a redraw.
DrawingInputs TGrafikanzeige::loads_inputs(const std::vector<LoadMark>& Marks) {
  DrawingInputs inputs;
  for (const LoadMark& m : Marks) {
    inputs.Add(m.Kind).Add(m.LabelName).Add(m.LabelSortOrder).Add(m.ArrowSortOrder);
    inputs.Add(m.Colour).Add(m.P).Add(m.Direction).Add(m.LabelPoint).Add(m.Attachment);
    inputs.Add(m.Text).Add(m.Straight).Add(m.Visible);
  }
  return inputs;
}

}  // namespace plate_drawing
