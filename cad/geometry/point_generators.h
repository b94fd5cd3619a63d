#pragma once
// Point sequences of circles, arcs, ellipse arcs, regular polygons and squares for drawing,
// hatching and outline tests. Angles run counterclockwise from +X; the points lie in a plane
// parallel to XY. Whether a closing point is repeated differs per routine and is part of its
// contract.

#include <cstdint>
#include <type_traits>

#include "cad/geometry/cad_types.h"

namespace cad {

// Never instantiated.
class TPointUtils {
 public:
  TPointUtils() = delete;

  // Radians. Both angles above 2 pi are reduced by one turn; an end below the start is raised
  // by one. A full turn gives aSegments points, otherwise Round(sweep / 2 pi * aSegments)
  // (halves to even), at least 4. Both ends are included.
  static TPointList GetArcPoints(const TPoint3D& aCenter, double aRadius, double aStartAngle,
                                 double aEndAngle, int32_t aSegments);
  static TPointList GetArcPoints(double aRadius, double aStartAngle, double aEndAngle,
                                 int32_t aSegments);
  // aSegments + 1 points with the z of aCenter; the last repeats the first. Empty for
  // aSegments < 1.
  static TPointList GetCirclePoints(const TPoint3D& aCenter, double aRadius, int32_t aSegments);
  static TPointList GetCirclePoints(double aRadius, int32_t aSegments);
  // aVertices points about the origin in z = 0, the first at aStartAngleRad; not closed.
  static TPointList GetRegularPolygon(int32_t aVertices, double aDiameter, double aStartAngleRad);
  // Four corners counterclockwise from the lower left; not closed.
  static TPointList GetSquarePoints(const TPoint3D& aCenter, double aLength);
};

// The minor to major axis ratio of an ellipse. A type of its own because callers have written
// the ratio both before and after the two parameter angles: a plain double would let the
// three be swapped without notice.
struct TEllipseRatio {
  constexpr explicit TEllipseRatio(double aRatio) : Value(aRatio) {}
  double Value;
};

// An ellipse arc about the origin. aAxis is the major semi-axis vector (its length the major
// radius, its XY direction the major direction, its z the z of every point); the parameters in
// radians from the major axis. A full turn gives 33 points; otherwise Round(sweep / 2 pi * 32),
// at least 4. An end below the start is not wrapped: the points then run clockwise.
TPointList GetEllipseArcPoints(const TPoint3D& aAxis, TEllipseRatio aRatio, double aStartParam,
                               double aEndParam);
// The same, every point moved by aCenter.
TPointList GetEllipseArcPointsAt(const TPoint3D& aCenter, const TPoint3D& aAxis,
                                 TEllipseRatio aRatio, double aStartParam, double aEndParam);

// aCount + 1 points about the origin in z = 0; the last repeats the first; empty for 0.
// aCount is one byte: the overload below refuses wider integers, so that a count above 255
// cannot wrap silently; callers write uint8_t{n}.
TPointList GetCirclePointsFromDiameter(uint8_t aCount, double aDiameter);
template <typename T>
requires(!std::is_same_v<T, uint8_t>) TPointList
    GetCirclePointsFromDiameter(T aCount, double aDiameter)
= delete;

}  // namespace cad
