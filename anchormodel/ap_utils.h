#pragma once
// TAPUtils decodes the layout type (the geometry's Typ, 0..175): the tens digit, and the
// hundreds for 110..170, name the plate shape, the units digit the anchor group. It also gives
// the plate outline and converts anchor positions to the CAD library's points.
//
// Shapes: rectangle 1..19 and 110, circle 20..29 and 120, ellipse 30..39 and 130, rhombus
// 40..49 and 140, octagon 50..59 and 150, hexagon with corners at top and bottom 60..69 and
// 160, hexagon with corners at left and right 70..79 and 170. Every test answers false for a
// type it does not list, negative types and types above 175 included.

#include <cstdint>

#include "anchormodel/anchor_type_defs.h"
#include "cad/geometry/cad_types.h"
#include "cad/geometry/point_list.h"
#include "platform/screen_point.h"

namespace anchormodel {

class TAPUtils {
 public:
  TAPUtils() = delete;

  static bool IsAPRechteck(int32_t Typ);
  static bool IsAPKreis(int32_t Typ);
  static bool IsAPEllipse(int32_t Typ);
  static bool IsAPRhombus(int32_t Typ);
  static bool IsAPAchtEck(int32_t Typ);
  static bool IsAPSechseckHoch(int32_t Typ);
  static bool IsAPSechseckBreit(int32_t Typ);

  // 1, 20, 30, 40, 50, 60, 70 and 100 (a single anchor without plate shape).
  static bool IsEinzelDuebel(int32_t Typ);
  static bool IsZweiergruppeHorz(int32_t Typ);
  static bool IsZweiergruppeVert(int32_t Typ);
  static bool IsZweiergruppe(int32_t Typ);
  static bool IsDreiergruppeHorz(int32_t Typ);
  static bool IsDreiergruppeVert(int32_t Typ);
  // The row and the column of three, and the triangles 14, 15, 24 and 25.
  static bool IsDreiergruppe(int32_t Typ);
  static bool IsVierergruppe(int32_t Typ);
  // Two columns of three.
  static bool IsSechsergruppeHoch(int32_t Typ);
  // Three columns of two.
  static bool IsSechsergruppeBreit(int32_t Typ);
  static bool IsSechsergruppe(int32_t Typ);
  // Three by three without the centre.
  static bool IsAchtergruppe(int32_t Typ);

  // Whether the layout has that spacing input.
  static bool IsEditValueValid(TEingabetyp value, int32_t Geometrietyp);

  // The plate outline about the plate centre, z = 0: the rectangle's four corners from the
  // upper left counterclockwise (not closed); circles, ellipses and polygons as closed point
  // rings; empty for a type without a plate shape. Octagon and hexagons have opposite sides
  // (the hexagon with corners at left and right: opposite corners) b apart; rhombus, octagon
  // and hexagons do not use d. An ellipse with d = 0 is empty.
  static cad::TPointList GetAPPoints(int32_t Typ, double b, double d);

  // Whether the anchor lies in the outline taken as a region on the whole-unit grid (left and
  // lower edges in, right and upper edges out); with an Offset, whether the 33 points of the
  // circle of that radius about the anchor all do. False for an outline of fewer than three
  // points or with a point that does not fit the integer grid.
  static bool IsDuebelInAPRegion(const platform::TPoint& aDuebel, double Offset,
                                 const cad::TPoint3DList& APPoints);

  static cad::TPoint2D DuebelPoint2DToPoint2D(const TDuebelpoint2d& aDuebelPoint);
  static TDuebelpoint2d Point2DToDuebelPoint2D(const cad::TPoint2D& aPoint);
};

}  // namespace anchormodel
