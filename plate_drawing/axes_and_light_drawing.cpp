// The two spot lights of the drawing and the small coordinate system beside the plate with the
// project's axis names: project x along drawing z (the anchor axis), project y along drawing
// x, project z along drawing y. Both are made once per document, right after it was emptied.

#include <cmath>

#include "anchormodel/geometry_view.h"
#include "anchormodel/project_container.h"
#include "cad/entities/scene/light.h"
#include "cad/render/gl_matrix.h"
#include "plate_drawing/axes_and_lights.h"
#include "plate_drawing/connection_drawing.h"
#include "plate_drawing/drawing_groups.h"
#include "plate_drawing/drawing_vocabulary.h"
#include "plate_drawing/plate_drawing_sizes.h"

namespace plate_drawing {
namespace {

// How far the axes stand beyond the plate's half size.
constexpr double kAxesMargin = 250;
constexpr double kAxisLength = 100;
constexpr double kAxisLabelHeight = 35;

}  // namespace

std::array<AxisMark, 3> AxisMarks(double b, double d) {
  const double X0 = std::nearbyint(-b / 2 - kAxesMargin);
  const double Y0 = std::nearbyint(-d / 2 - kAxesMargin);
  return {{
      {"x", {X0, Y0, 50.0 / 3}, {0, 0, 1}, kColourRed, {-30, -30, 100}, kAttachTopCentre},
      {"y", {X0 - 100.0 / 3, Y0, 50}, {1, 0, 0}, kColourGreen, {100, -30, 0}, kAttachTopCentre},
      {"z", {X0, Y0 - 100.0 / 3, 50}, {0, 1, 0}, kColourBlue, {-30, 100, 0}, kAttachMiddleRight},
  }};
}

void TGrafikanzeige::DrawLight() {
  cad::TUniversalCADObject* group = FindNode(*FDocument, kGroupLicht);
  if (group == nullptr) group = &NewGroup(*FDocument, kGroupLicht);
  if (FindNode(*FDocument, kConstructionLicht) != nullptr) return;
  NewConstruction(*group, kConstructionLicht, 0, false);
  for (const SpotLight& light : kSpotLights) {
    current_entities().AddLight(1, 1.0, 0, light.Position, true, 0, 0, light.CutOff, 0, 1.0,
                                kLightColour, kLightColour, 0, cad::lsSpot, light.Direction);
  }
}

DrawingInputs TGrafikanzeige::axes_inputs() const {
  const anchormodel::TCustomGeometrie& g = *FParams->GetGeometrie();
  return DrawingInputs().Add(g.Getb()).Add(g.Getd());
}

void TGrafikanzeige::DrawAxes() {
  cad::TUniversalCADObject* group = FindNode(*FDocument, kGroupKoordinatensystem);
  if (group == nullptr) group = &NewGroup(*FDocument, kGroupKoordinatensystem);
  if (FindNode(*FDocument, "y") != nullptr) return;
  const anchormodel::TCustomGeometrie& g = *FParams->GetGeometrie();
  for (const AxisMark& axis : AxisMarks(g.Getb(), g.Getd())) {
    NewConstruction(*group, axis.Name, 0, false);
    DrawArrow(axis.ArrowColour, cad::PointFromWcsToOcs(axis.Direction, axis.Base), axis.Direction,
              kAxisLength);
    DrawLabel(kColourBlack, axis.Base.Add(axis.LabelOffset), axis.Name, kAxisLabelHeight, 0,
              axis.Attachment);
  }
}

}  // namespace plate_drawing
