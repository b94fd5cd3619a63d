// The plate drawing's drawing operations: the one place that knows the fixed settings of every
// entity the sub-drawings add.

#include "cad/entities/curves/arrow.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/geometry/angle_utils.h"
#include "plate_drawing/connection_drawing.h"

namespace plate_drawing {
namespace {

constexpr uint8_t kVisible = 0;
constexpr double kLineTypeScale = 1.0;
constexpr cad::TPoint3D kUp{0, 0, 1};
constexpr uint8_t kClosed = 1;
constexpr double kConstantWidth = 1.0;
constexpr double kSamePoint = 1e-10;

// Labels: upright Arial, the reference width wide enough that no label wraps.
const std::string kLabelFormat = "\\fArial|b0|i0|c0|p34;";
constexpr double kLabelReferenceWidth = 1000;

// Force arrows and moment arrows (a half turn about their axis).
constexpr int32_t kForceSegments = 16;
constexpr double kForceShaftRadius = 4;
constexpr double kForceTipRadius = 10;
constexpr int32_t kMomentSegments = 32;
constexpr double kMomentSweepDeg = 180;
constexpr double kMomentArcRadius = 30;
constexpr double kMomentShaftRadius = 2;
constexpr double kMomentTipRadius = 5;
constexpr double kTipLength = 30;

}  // namespace

cad::TCircle_* TGrafikanzeige::DrawCircle(int16_t colour, const cad::TPoint3D& centre,
                                          double radius, double thickness) {
  FDocument->SetCurrentColIndex(colour);
  return current_entities().AddCircle(1, kLineTypeScale, kVisible, kUp, thickness, 0, centre,
                                      radius);
}

cad::TLine_* TGrafikanzeige::DrawLine(int16_t colour, const cad::TPoint3D& p1,
                                      const cad::TPoint3D& p2) {
  FDocument->SetCurrentColIndex(colour);
  return current_entities().AddLine(1, kLineTypeScale, kVisible, kUp, 0, p1, p2);
}

cad::TLWPolyline_* TGrafikanzeige::DrawClosedPolyline(int16_t colour, const cad::TPointList& points,
                                                      const cad::TBulgeList& bulges,
                                                      double thickness) {
  FDocument->SetCurrentColIndex(colour);
  return current_entities().AddLWPolyLine(4, kLineTypeScale, kVisible, kUp, thickness, points,
                                          bulges, kClosed, 0, kConstantWidth);
}

cad::TLWPolyline_* TGrafikanzeige::DrawOutline(int16_t colour, const cad::TPoint3DList& points) {
  FDocument->SetCurrentColIndex(colour);
  const bool closed = cad::IsSamePoint3D(points.First(), points.Last(), kSamePoint);
  return current_entities().AddLWPolyLine(1, kLineTypeScale, kVisible, kUp, 0, points.ToPointList(),
                                          {}, closed ? kClosed : 0, points.First().z,
                                          kConstantWidth);
}

cad::TSolid_* TGrafikanzeige::DrawSolid(int16_t colour, const cad::TPoint3D& p1,
                                        const cad::TPoint3D& p2, const cad::TPoint3D& p3,
                                        const cad::TPoint3D& p4, const cad::TPoint3D& extrusion,
                                        const std::string& brush) {
  FDocument->SetCurrentColIndex(colour);
  cad::TSolid_* solid =
      current_entities().AddSolid(1, kLineTypeScale, kVisible, p1, p2, p3, p4, extrusion, 0);
  if (solid != nullptr && !brush.empty()) solid->SetPrivateBrush(brush);
  return solid;
}

cad::TCAD_Entity* TGrafikanzeige::DrawLabel(int16_t colour, const cad::TPoint3D& point,
                                            const std::string& text, double height, double rotation,
                                            int32_t attachment) {
  FDocument->SetCurrentColIndex(colour);
  cad::TMText_* label = current_entities().AddMText(
      1, kLineTypeScale, kVisible, kUp, 0, rotation, point, point, kLabelFormat + text, "", height,
      kLabelReferenceWidth, 1.0, 1.0, 1.0, 0, attachment, 0, 0);
  // Labels read the same from every side, so the scene's lights must not shade them.
  if (label != nullptr) label->EnableLightning(false);
  return label;
}

cad::TCAD_Entity* TGrafikanzeige::DrawArrow(int16_t colour, const cad::TPoint3D& point,
                                            const cad::TPoint3D& direction, double shaftLength) {
  FDocument->SetCurrentColIndex(colour);
  cad::TArrow_* arrow = current_entities().AddArrow(
      1, kLineTypeScale, kVisible, direction, kForceSegments, kForceShaftRadius, kForceTipRadius,
      kTipLength, shaftLength, point);
  if (arrow == nullptr) return nullptr;
  // A straight shaft, cone and flat ring look the same in one band along their length as in
  // sixteen; the other fifteen were most of what the drawing sent the driver every frame.
  arrow->SetStacks(1);
  arrow->SetLoops(1);
  // The arrow builds its mesh on its change notification.
  arrow->NotifyChange(nullptr);
  return arrow;
}

cad::TCAD_Entity* TGrafikanzeige::DrawRoundArrow(int16_t colour, const cad::TPoint3D& point,
                                                 const cad::TPoint3D& axis) {
  FDocument->SetCurrentColIndex(colour);
  cad::TRoundArrow_* arrow = current_entities().AddRoundArrow(
      1, kLineTypeScale, kVisible, axis, kMomentSegments, 0, kMomentSweepDeg, kMomentArcRadius,
      kMomentShaftRadius, kMomentTipRadius, kTipLength, point);
  if (arrow != nullptr) arrow->NotifyChange(nullptr);
  return arrow;
}

}  // namespace plate_drawing
