/*
 * Turns the plate, anchor and concrete values of the project into plain rows of dimension data and
 * works out the label, box and end strokes of a single dimension. Nothing is drawn here and no
 * state is kept between calls. DimensionRows fixes the two ends of each line, and the order of
 * those ends later decides on which side the label goes. PlaceDimensionLabel takes the ends and
 * the value; its result has to exist before DimensionEndStrokes is called, which reads Planar and
 * Angle from it.
 */
#include "plate_drawing/dimension_chains.h"

#include <algorithm>

#include "anchormodel/ap_utils.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/input_value_ids.h"
#include "anchormodel/project_container.h"
#include "cad/geometry/angle_utils.h"
#include "language/text_ids.h"
#include "plate_drawing/concrete_extents.h"

namespace plate_drawing {
namespace {

namespace row = anchormodel::input_row;
namespace edge = anchormodel::edge_dimension;
namespace plate_dim = anchormodel::plate_dimension;

// How far the chains stand off the plate.
constexpr double kChainOffset = 120;
// Twice kChainOffset, so the edge distances run outside the anchor spacings that share the upper
// and the right side of the plate.
constexpr double kEdgeChainOffset = 240;
// The member thickness is dimensioned this far beyond the member's bottom edge.
constexpr double kThicknessOffset = 50;
// The plate dimensions lie on this level; the others 1 above the drawn plate.
constexpr double kPlateLevel = 1;
constexpr double kHighestPlate = 100;

constexpr int16_t kPlateLines = 252;
constexpr int16_t kSpacingLines = 5;
constexpr int16_t kEdgeLines = 140;

// Circular plates and the types 40..79 have no plate length to dimension.
bool HasPlateLength(int32_t Typ) {
  // The types 30 to 39 lie between the two ranges and keep their length dimension.
  return !(Typ >= 20 && Typ <= 29) && !(Typ >= 40 && Typ <= 79);
}

// How far a label stands off its line; how long the end strokes are.
constexpr double kLabelOffset = 20;
constexpr double kStroke = 20;

}  // namespace

std::vector<DimensionRow> DimensionRows(const anchormodel::TParameters& Params) {
  using anchormodel::TAPUtils;
  const anchormodel::TCustomGeometrie& g = *Params.GetGeometrie();
  const int32_t b = g.Getb(), d = g.Getd();
  const int32_t b1 = g.Getb1(), b2 = g.Getb2(), b3 = g.Getb3(), b4 = g.Getb4();
  const int32_t d1 = g.Getd1(), d2 = g.Getd2(), d3 = g.Getd3(), d4 = g.Getd4();
  const int32_t typ = g.GetTyp();
  const bool symmetric = Params.GetProjektParameter()->GetSymDuebelanordnung();
  const anchormodel::TDuebelpoint2d first = FirstAnchorPoint(Params);
  const anchormodel::TDuebelpoint2d last = LastAnchorPoint(Params);
  // The first anchor serves as the left and upper end of the group and the last as the right and
  // lower one: the left and top edge distances start from x0 and y0, the right and bottom ones
  // from xN and yN.
  const double x0 = first.x, y0 = first.y, xN = last.x, yN = last.y;
  const double xL = ConcreteLeftX(Params), xR = ConcreteRightX(Params);
  const double yB = ConcreteBottomY(Params), yT = ConcreteTopY(Params);
  // For b = 205, B2 is 102.5 but bh is 102. The plate dimensions and the spacings along x use the
  // exact halves, the spacings along y and both edge chains the truncated ones.
  const double B2 = b / 2.0, D2 = d / 2.0;
  const double bh = b / 2, dh = d / 2;  // whole halves, truncated
  const double zP = kPlateLevel;
  // A plate of 20 gives level 21; from 100 upwards the level stays at 101.
  const double zS = std::min(g.Geth(), kHighestPlate) + 1;
  const double Dk = ConcreteDepth(Params);
  const double above = D2 + kChainOffset, right = B2 + kChainOffset;
  const double edges = dh + kEdgeChainOffset, edgesRight = bh + kEdgeChainOffset;

  std::vector<DimensionRow> rows;
  // A false condition drops the row, but its points and values are computed all the same, so the
  // getters are called for every plate type. The order of the calls is the drawing order.
  auto add = [&](bool when, int32_t text, int32_t sort, cad::TPoint3D p1, cad::TPoint3D p2,
                 cad::TPoint3D e1, cad::TPoint3D e2, int32_t value, int16_t colour,
                 bool warn = false) {
    if (when) rows.push_back({text, sort, p1, p2, e1, e2, value, colour, warn});
  };
  const bool plate = g.GetAnkerplatteVorhanden();
  // clang-format off
  add(plate, text_id::kAnchorPlateWidthY, row::PlatteBreite,
      {-B2, -D2 - kChainOffset, zP}, {B2, -D2 - kChainOffset, zP},
      {-B2, 0, zP}, {B2, 0, zP}, b, kPlateLines);
  add(plate && HasPlateLength(typ), text_id::kAnchorPlateLengthZ, row::PlatteLaenge,
      {-B2 - kChainOffset, -D2, zP}, {-B2 - kChainOffset, D2, zP},
      {0, -D2, zP}, {0, D2, zP}, d, kPlateLines);
  // The chain above the plate runs from left to right as b2, b1, b4, b3. With b = 400, b2 = 50, b1
  // = 100, b4 = 200 and b3 = 50 its joints lie at x = -200, -150, -50, 150 and 200.
  add(TAPUtils::IsEditValueValid(anchormodel::tb1, typ), text_id::kAnchorSpacingSy1, row::AbstandSy1,
      {-B2 + b2, above, zS}, {-B2 + b2 + b1, above, zS},
      {-B2 + b2, y0, zS}, {-B2 + b2 + b1, y0, zS}, b1, kSpacingLines);
  add(!symmetric, text_id::kAnchorSpacingSyr1, plate_dim::AbstandSyr1, {-B2, above, zS}, {-B2 + b2, above, zS},
      {-B2, y0, zS}, {-B2 + b2, y0, zS}, b2, kSpacingLines);
  add(!symmetric, text_id::kAnchorSpacingSyr2, plate_dim::AbstandSyr2, {B2 - b3, above, zS}, {B2, above, zS},
      {B2 - b3, y0, zS}, {B2, y0, zS}, b3, kSpacingLines);
  add(TAPUtils::IsEditValueValid(anchormodel::tb4, typ), text_id::kAnchorSpacingSy2, row::AbstandSy2,
      {-B2 + b2 + b1, above, zS}, {B2 - b3, above, zS},
      {-B2 + b2 + b1, y0, zS}, {B2 - b3, y0, zS}, b4, kSpacingLines);
  // The chain on the right runs upwards from the lower plate edge as d3, d1, d4, d2; its extension
  // lines reach back to the last anchor's x.
  add(TAPUtils::IsEditValueValid(anchormodel::td1, typ), text_id::kAnchorSpacingSz1, row::AbstandSz1,
      {right, -dh + d3, zS}, {right, -dh + d3 + d1, zS},
      {xN, -dh + d3, zS}, {xN, -dh + d3 + d1, zS}, d1, kSpacingLines);
  add(!symmetric, text_id::kAnchorSpacingSzr1, plate_dim::AbstandSzr1, {right, dh - d2, zS}, {right, dh, zS},
      {xN, dh - d2, zS}, {xN, dh, zS}, d2, kSpacingLines);
  add(!symmetric, text_id::kAnchorSpacingSzr2, plate_dim::AbstandSzr2, {right, -dh, zS}, {right, -dh + d3, zS},
      {xN, -dh, zS}, {xN, -dh + d3, zS}, d3, kSpacingLines);
  add(TAPUtils::IsEditValueValid(anchormodel::td4, typ), text_id::kAnchorSpacingSz2, row::AbstandSz2,
      {right, dh - d2 - d4, zS}, {right, dh - d2, zS},
      {xN, dh - d2 - d4, zS}, {xN, dh - d2, zS}, d4, kSpacingLines);
  add(g.GetisRandLinks(), text_id::kEdgeDistanceLeft, edge::Links, {xL, edges, zS}, {x0, edges, zS},
      {xL, y0, zS}, {x0, y0, zS}, g.Getc1(), kEdgeLines);
  add(g.GetisRandRechts(), text_id::kEdgeDistanceRight, edge::Rechts, {xN, edges, zS}, {xR, edges, zS},
      {xN, y0, zS}, {xR, y0, zS}, g.Getc2(), kEdgeLines);
  add(g.GetisRandUnten(), text_id::kEdgeDistanceBottom, edge::Unten,
      {edgesRight, yB, zS}, {edgesRight, yN, zS},
      {xN, yB, zS}, {xN, yN, zS}, g.Getc3(), kEdgeLines);
  add(g.GetisRandOben(), text_id::kEdgeDistanceTop, edge::Oben,
      {edgesRight, y0, zS}, {edgesRight, yT, zS},
      {xN, y0, zS}, {xN, yT, zS}, g.Getc4(), kEdgeLines);
  // The one row without a condition. It runs along z from the drawn depth up to the surface, while
  // the label shows the stored thickness, in red when that is 0.
  add(true, text_id::kThickness, row::Dicke,
      {right, yB - kThicknessOffset, -Dk}, {right, yB - kThicknessOffset, 0},
      {right, yB, -Dk}, {right, yB, 0}, g.GetDicke(), kEdgeLines, g.GetDicke() == 0);
  // clang-format on
  return rows;
}

DimensionLabel PlaceDimensionLabel(const cad::TPoint3D& P1, const cad::TPoint3D& P2,
                                   int32_t Value) {
  DimensionLabel label{};
  // Exactly one level: a line along z is the only one dimensioned in 3D.
  label.Planar = P1.z == P2.z;
  label.Angle = label.Planar ? cad::VectorAngleXYDeg(P2.Subtract(P1)) : 0;
  cad::TPoint3D m = P1.Middle(P2);
  // 999 and -99 still fit the narrow box, 52.5 wide; 1000 and -100 get the full 70.
  const double f = Value > 999 || Value < -99 ? 1.0 : 0.75;
  struct Corner {
    double x, y;
  };
  std::array<Corner, 4> box{};
  // The left end must come first: a level line whose P2 is not to the right of P1 is labelled like
  // a vertical one.
  if (label.Planar && P2.x > P1.x) {
    m.y += kLabelOffset;
    label.Attachment = 8;  // bottom centre: above the line
    // Measured from the label's point, which is already 20 above the line, so the box covers 16.5
    // to 48 above it.
    box = {{{-35 * f, 28}, {-35 * f, -3.5}, {35 * f, -3.5}, {35 * f, 28}}};
  } else if (label.Planar) {
    m.x += kLabelOffset;
    label.Attachment = 4;  // middle left: right of the line
    box = {{{70 * f, 15.75}, {70 * f, -15.75}, {0, -15.75}, {0, 15.75}}};
  } else {
    m.y -= kLabelOffset;
    label.Attachment = 2;  // top centre: below the middle
    box = {{{-35 * f, 3.5}, {-35 * f, -28}, {35 * f, -28}, {35 * f, 3.5}}};
  }
  label.At = m;
  // The half unit puts the box behind its text, yet keeps it above the plate, since the level zS
  // is 1 higher than the drawn plate.
  for (size_t i = 0; i < box.size(); ++i) label.Box[i] = m.Add(box[i].x, box[i].y, -0.5);
  return label;
}

std::vector<std::array<cad::TPoint3D, 2>> DimensionEndStrokes(const cad::TPoint3D& P1,
                                                              const cad::TPoint3D& P2,
                                                              const DimensionLabel& Label) {
  std::vector<std::array<cad::TPoint3D, 2>> strokes;
  auto polar = [&](const cad::TPoint3D& p, double angle) {
    strokes.push_back({p, p.NewPointPolar(kStroke, angle)});
  };
  if (Label.Planar) {
    // Both sides across the line and one arm beyond the end.
    const double a = Label.Angle;
    // For a line along +x (angle 0) P1 gets strokes up, left and down, and P2 down, right and up;
    // the direction pointing into the line is left out at both ends.
    for (double turn : {90.0, 180.0, 270.0}) polar(P1, a + turn);
    for (double turn : {270.0, 0.0, 90.0}) polar(P2, a + turn);
  } else {
    // Angle is 0 here and gives no direction, so each end gets a full cross in the plane plus a
    // stroke up and one down: 12 strokes against 6 for a level line.
    for (double angle : {90.0, 180.0, 270.0, 0.0}) polar(P1, angle);
    strokes.push_back({P1, P1.Add(0, 0, kStroke)});
    strokes.push_back({P1, P1.Add(0, 0, -kStroke)});
    for (double angle : {270.0, 0.0, 90.0, 180.0}) polar(P2, angle);
    strokes.push_back({P2, P2.Add(0, 0, kStroke)});
    strokes.push_back({P2, P2.Add(0, 0, -kStroke)});
  }
  return strokes;
}

}  // namespace plate_drawing
