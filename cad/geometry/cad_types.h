#pragma once
// The value types of the CAD geometry: points and vectors in 2D, 3D and homogeneous 4D, the
// drawing rectangle, face indices, the dynamic arrays of them, shared enumerations and the
// unit constants.
//
// Conventions for every routine of the geometry:
// - coordinates are doubles in the caller's drawing unit; a point and a vector are one type,
//   the vector from A to B is B - A;
// - names ending in InDeg/InDegree/Degree take degrees, names ending in Rad radians;
//   positive angles turn counterclockwise seen from +Z, plane angles start at +X;
// - every operation returns a new value and leaves its operands alone, except Assign and Swap.

#include <cstdint>
#include <vector>

#include "platform/screen_point.h"

namespace cad {

struct Matrix;  // matrix4.h

inline constexpr double kDegToRad = 0.017453292519943295769;
inline constexpr double kRadToDeg = 57.29577951308232;

// Stored as one byte each.
enum TConversionStategy2D3D : uint8_t { csIgnoreX, csIgnoreY, csIgnoreZ };
enum TRenderMode : uint8_t { rmAll, rmSolidOnly, rmTransparentOnly };
enum TSelectDrawStyle : uint8_t { sdLayer, sdSelected, sdHighlighted };
enum TArtRotation : uint8_t { rotX, rotY, rotZ, rotO };

struct TPoint4D {
  double x = 0, y = 0, z = 0, w = 0;

  constexpr TPoint4D() = default;
  constexpr TPoint4D(double aX, double aY, double aZ, double aW) : x(aX), y(aY), z(aZ), w(aW) {}
  static constexpr TPoint4D Make(double aX, double aY, double aZ, double aW) {
    return {aX, aY, aZ, aW};
  }
};

// 24 bytes, x, y, z in this order, wherever it is stored in a stream.
struct TPoint3D {
  double x = 0, y = 0, z = 0;

  constexpr TPoint3D() = default;
  constexpr TPoint3D(double aX, double aY, double aZ) : x(aX), y(aY), z(aZ) {}
  static constexpr TPoint3D Make(double aX, double aY, double aZ) { return {aX, aY, aZ}; }
  void Assign(const TPoint3D& aSource) { *this = aSource; }
  static void Swap(TPoint3D& A, TPoint3D& B);

  [[nodiscard]] constexpr TPoint3D Add(const TPoint3D& p) const {
    return {x + p.x, y + p.y, z + p.z};
  }
  [[nodiscard]] constexpr TPoint3D Add(double aX, double aY, double aZ) const {
    return {x + aX, y + aY, z + aZ};
  }
  [[nodiscard]] constexpr TPoint3D Subtract(const TPoint3D& p) const {
    return {x - p.x, y - p.y, z - p.z};
  }
  [[nodiscard]] constexpr TPoint3D SubtractFrom(const TPoint3D& p) const {
    return p.Subtract(*this);
  }
  [[nodiscard]] constexpr TPoint3D VectorTo(const TPoint3D& aDestination) const {
    return aDestination.Subtract(*this);
  }
  [[nodiscard]] constexpr TPoint3D Negate() const { return {-x, -y, -z}; }
  [[nodiscard]] constexpr TPoint3D Scale(double f) const { return {x * f, y * f, z * f}; }
  [[nodiscard]] constexpr TPoint3D Scale(double fx, double fy, double fz) const {
    return {x * fx, y * fy, z * fz};
  }
  [[nodiscard]] constexpr TPoint3D Scale(const TPoint3D& f) const { return Scale(f.x, f.y, f.z); }
  [[nodiscard]] constexpr TPoint3D IncX(double d) const { return {x + d, y, z}; }
  [[nodiscard]] constexpr TPoint3D IncY(double d) const { return {x, y + d, z}; }
  [[nodiscard]] constexpr TPoint3D IncZ(double d) const { return {x, y, z + d}; }
  [[nodiscard]] constexpr TPoint3D DecX(double d) const { return IncX(-d); }
  [[nodiscard]] constexpr TPoint3D DecY(double d) const { return IncY(-d); }
  [[nodiscard]] constexpr TPoint3D DecZ(double d) const { return IncZ(-d); }
  // Copies with one coordinate replaced; Self stays as it is.
  [[nodiscard]] constexpr TPoint3D SetX(double v) const { return {v, y, z}; }
  [[nodiscard]] constexpr TPoint3D SetY(double v) const { return {x, v, z}; }
  [[nodiscard]] constexpr TPoint3D SetZ(double v) const { return {x, y, v}; }
  [[nodiscard]] constexpr TPoint3D Middle(const TPoint3D& aDestination) const {
    return {(x + aDestination.x) / 2, (y + aDestination.y) / 2, (z + aDestination.z) / 2};
  }
  // The direction is taken as given, not normalised.
  [[nodiscard]] constexpr TPoint3D Move(const TPoint3D& aNormalizedDirection,
                                        double aDistance) const {
    return Add(aNormalizedDirection.Scale(aDistance));
  }
  [[nodiscard]] constexpr TPoint4D ToPoint4d(double w) const { return {x, y, z, w}; }

  // The sum is formed in 80-bit precision and rounded once.
  [[nodiscard]] double Dot(const TPoint3D& v) const;
  [[nodiscard]] long double Dot80(const TPoint3D& v) const;
  [[nodiscard]] constexpr TPoint3D Cross(const TPoint3D& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  // The squared length.
  [[nodiscard]] constexpr double Norm() const { return x * x + y * y + z * z; }
  [[nodiscard]] double VectorLength() const;
  [[nodiscard]] double Distance(const TPoint3D& aDestination) const;
  // Both points reduced as TPoint2D::FromPoint3D does, then measured in the plane.
  [[nodiscard]] double Distance2D(const TPoint3D& aDestination,
                                  TConversionStategy2D3D aConversionStrategy) const;
  // The origin only for a length of exactly 0; a tiny vector still becomes a unit vector.
  [[nodiscard]] TPoint3D Normalize() const;
  // The origin for a length up to 1e-12.
  [[nodiscard]] TPoint3D NormalizeOrOrigin() const;
  [[nodiscard]] TPoint3D NormalizedDirection(const TPoint3D& aDestination) const;
  // Unsigned angle to +X, 0 .. pi (pi/2 for the zero vector).
  [[nodiscard]] double AngleInRad() const;
  [[nodiscard]] double AngleInDegree() const;
  [[nodiscard]] TPoint3D NewPointPolar(double aDistance, double aAngleInDeg) const;
  // Right-handed turn about the axis through aCenter; a zero axis only scales v by cos.
  [[nodiscard]] TPoint3D Rotate(const TPoint3D& aCenter, const TPoint3D& aAxis,
                                double aAngleInDeg) const;
  // Halves go to the even integer.
  [[nodiscard]] TPoint3D Round() const;
  // Same-value rule per coordinate; Epsilon 0 asks for the relative default.
  [[nodiscard]] bool Equals(const TPoint3D& aCompareTo, float Epsilon) const;

  // Foot on the infinite line L1-L2; Self when L1 equals L2.
  [[nodiscard]] TPoint3D PerpendicularToLine(const TPoint3D& L1, const TPoint3D& L2) const;
  [[nodiscard]] double DistanceToLine(const TPoint3D& L1, const TPoint3D& L2) const;
  // An end point, or the directions to both ends opposite within about 1e-12: there is no
  // distance tolerance.
  [[nodiscard]] bool IsOnLineSegment(const TPoint3D& L1, const TPoint3D& L2) const;
  [[nodiscard]] double DistanceToLineSegment(const TPoint3D& L1, const TPoint3D& L2) const;
  // The foot when it lies on the segment, else the nearer end (L1 on a tie).
  [[nodiscard]] TPoint3D ClosestPointOnLineSegment(const TPoint3D& L1, const TPoint3D& L2) const;

  // p x M; the unscaled forms divide by the homogeneous w. The UnTransform forms apply the
  // inverse of aMatrix (matrix4.h).
  [[nodiscard]] TPoint3D Transform(const Matrix& aMatrix) const;
  [[nodiscard]] TPoint3D TransformUnscaled(const Matrix& aMatrix) const;
  [[nodiscard]] TPoint3D UnTransform(const Matrix& aMatrix) const;
  [[nodiscard]] TPoint3D UnTransformUnscaled(const Matrix& aMatrix) const;

  // Object coordinates of the extrusion axis aOcsAxis (a unit vector) by the arbitrary-axis rule.
  [[nodiscard]] TPoint3D FromOcsToWcs(const TPoint3D& aOcsAxis) const;
  [[nodiscard]] TPoint3D FromWcsToOcs(const TPoint3D& aOcsAxis) const;
};

using PPoint3D = TPoint3D*;

constexpr TPoint3D operator+(const TPoint3D& a, const TPoint3D& b) {
  return a.Add(b);
}
constexpr TPoint3D operator-(const TPoint3D& a, const TPoint3D& b) {
  return a.Subtract(b);
}
constexpr TPoint3D operator-(const TPoint3D& a) {
  return a.Negate();
}
constexpr TPoint3D operator+(const TPoint3D& a) {
  return a;
}
constexpr TPoint3D operator*(const TPoint3D& a, double f) {
  return a.Scale(f);
}
constexpr TPoint3D operator*(double f, const TPoint3D& a) {
  return a.Scale(f);
}
// Not guarded: dividing by 0 gives infinite coordinates.
constexpr TPoint3D operator/(const TPoint3D& a, double d) {
  return a.Scale(1 / d);
}
inline bool operator==(const TPoint3D& a, const TPoint3D& b) {
  return a.Equals(b, 0);
}
inline bool operator!=(const TPoint3D& a, const TPoint3D& b) {
  return !a.Equals(b, 0);
}

// The fixed epsilon of TPoint2D's = and <>: 1e-40 held as a single, a denormal, so the
// operators mean "equal within denormal noise", unlike TPoint3D's relative rule.
inline constexpr float kPoint2DOperatorEpsilon = 1e-40f;

struct TPoint2D {
  double x = 0, y = 0;

  constexpr TPoint2D() = default;
  constexpr TPoint2D(double aX, double aY) : x(aX), y(aY) {}
  static constexpr TPoint2D Make(double aX, double aY) { return {aX, aY}; }
  void Assign(const TPoint2D& aSource) { *this = aSource; }
  static void Swap(TPoint2D& A, TPoint2D& B);

  // csIgnoreX yields (y, z), csIgnoreY (x, z), csIgnoreZ (x, y); any other value (0, 0).
  static TPoint2D FromPoint3D(const TPoint3D& aPoint3D, TConversionStategy2D3D aConversionStrategy);
  [[nodiscard]] constexpr TPoint3D ToPoint3D(double z) const { return {x, y, z}; }
  // csIgnoreX yields (0, x, y), csIgnoreY (x, 0, y), csIgnoreZ (x, y, 0); any other value the
  // origin.
  [[nodiscard]] TPoint3D ToPoint3D(TConversionStategy2D3D aConversionStrategy) const;

  [[nodiscard]] constexpr TPoint2D Add(const TPoint2D& p) const { return {x + p.x, y + p.y}; }
  [[nodiscard]] constexpr TPoint2D Add(double aX, double aY) const { return {x + aX, y + aY}; }
  [[nodiscard]] constexpr TPoint2D Subtract(const TPoint2D& p) const { return {x - p.x, y - p.y}; }
  [[nodiscard]] constexpr TPoint2D SubtractFrom(const TPoint2D& p) const {
    return p.Subtract(*this);
  }
  [[nodiscard]] constexpr TPoint2D VectorTo(const TPoint2D& aDestination) const {
    return aDestination.Subtract(*this);
  }
  [[nodiscard]] constexpr TPoint2D Negate() const { return {-x, -y}; }
  [[nodiscard]] constexpr TPoint2D Scale(double f) const { return {x * f, y * f}; }
  [[nodiscard]] constexpr TPoint2D IncX(double d) const { return {x + d, y}; }
  [[nodiscard]] constexpr TPoint2D IncY(double d) const { return {x, y + d}; }
  [[nodiscard]] constexpr TPoint2D DecX(double d) const { return IncX(-d); }
  [[nodiscard]] constexpr TPoint2D DecY(double d) const { return IncY(-d); }
  [[nodiscard]] constexpr TPoint2D SetX(double v) const { return {v, y}; }
  [[nodiscard]] constexpr TPoint2D SetY(double v) const { return {x, v}; }
  [[nodiscard]] constexpr TPoint2D Middle(const TPoint2D& aDestination) const {
    return {(x + aDestination.x) / 2, (y + aDestination.y) / 2};
  }
  [[nodiscard]] constexpr TPoint2D Move(const TPoint2D& aNormalizedDirection,
                                        double aDistance) const {
    return Add(aNormalizedDirection.Scale(aDistance));
  }

  [[nodiscard]] constexpr double Dot(const TPoint2D& v) const { return x * v.x + y * v.y; }
  // The scalar z of the 3D cross product.
  [[nodiscard]] constexpr double Cross(const TPoint2D& v) const { return x * v.y - y * v.x; }
  [[nodiscard]] constexpr double Norm() const { return x * x + y * y; }
  [[nodiscard]] double VectorLength() const;
  [[nodiscard]] double Distance(const TPoint2D& aDestination) const;
  [[nodiscard]] TPoint2D Normalize() const;
  [[nodiscard]] TPoint2D NormalizeOrOrigin() const;
  // 0 for the zero vector (both coordinates within 1e-12), else ArcTan2(y, x) in (-pi, pi].
  [[nodiscard]] double AngleInRad() const;
  [[nodiscard]] double AngleInDegree() const;
  [[nodiscard]] TPoint2D NewPointPolar(double aDistance, double aAngleInDegree) const;
  [[nodiscard]] TPoint2D Rotate(const TPoint2D& aCenter, double aAngleInDeg) const;
  // Absolute rule in 80-bit precision; Epsilon 0 asks for 1e-16.
  [[nodiscard]] bool Equals(const TPoint2D& aCompareTo, float Epsilon) const;

  [[nodiscard]] TPoint2D PerpendicularToLine(const TPoint2D& L1, const TPoint2D& L2) const;
  [[nodiscard]] double DistanceToLine(const TPoint2D& L1, const TPoint2D& L2) const;
  [[nodiscard]] bool IsOnLineSegment(const TPoint2D& L1, const TPoint2D& L2) const;
  [[nodiscard]] double DistanceToLineSegment(const TPoint2D& L1, const TPoint2D& L2) const;
  [[nodiscard]] TPoint2D ClosestPointOnLineSegment(const TPoint2D& L1, const TPoint2D& L2) const;
};

constexpr TPoint2D operator+(const TPoint2D& a, const TPoint2D& b) {
  return a.Add(b);
}
constexpr TPoint2D operator-(const TPoint2D& a, const TPoint2D& b) {
  return a.Subtract(b);
}
constexpr TPoint2D operator-(const TPoint2D& a) {
  return a.Negate();
}
constexpr TPoint2D operator+(const TPoint2D& a) {
  return a;
}
constexpr TPoint2D operator*(const TPoint2D& a, double f) {
  return a.Scale(f);
}
constexpr TPoint2D operator*(double f, const TPoint2D& a) {
  return a.Scale(f);
}
constexpr TPoint2D operator/(const TPoint2D& a, double d) {
  return a.Scale(1 / d);
}
inline bool operator==(const TPoint2D& a, const TPoint2D& b) {
  return a.Equals(b, kPoint2DOperatorEpsilon);
}
inline bool operator!=(const TPoint2D& a, const TPoint2D& b) {
  return !(a == b);
}

// A drawing rectangle with the y axis pointing up: Top is the LARGER y. The screen-space
// selection tests (entity_utils.h) read the same record with Top as the smaller y; each
// keeps its own convention, so do not "fix" one into the other.
struct TDblRect {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;

  [[nodiscard]] constexpr TPoint2D TopLeft() const { return {Left, Top}; }
  [[nodiscard]] constexpr TPoint2D BottomRight() const { return {Right, Bottom}; }
  // Bounds inclusive; a rectangle with Top < Bottom contains nothing.
  [[nodiscard]] constexpr bool IsPoint2DinRect(const TPoint2D& aP) const {
    return Left <= aP.x && aP.x <= Right && Bottom <= aP.y && aP.y <= Top;
  }
};

// The corner indices of one face of a face mesh.
struct TPolyFace {
  int32_t nf[4] = {0, 0, 0, 0};
};

using TPointList = std::vector<TPoint3D>;
using TPointList2D = std::vector<TPoint2D>;
using TPointList4D = std::vector<TPoint4D>;
using TDoubleArray = std::vector<double>;
using TBulgeList = std::vector<double>;
using TFaceList = std::vector<TPolyFace>;
using TPointxyList = std::vector<platform::TPoint>;

inline constexpr TPoint3D ZeroPoint3D{0, 0, 0};
inline constexpr TPoint3D XAxis3D{1, 0, 0};
inline constexpr TPoint3D YAxis3D{0, 1, 0};
inline constexpr TPoint3D ZAxis3D{0, 0, 1};
inline constexpr TPoint3D NegXAxis3D{-1, 0, 0};
inline constexpr TPoint3D NegYAxis3D{0, -1, 0};
inline constexpr TPoint3D NegZAxis3D{0, 0, -1};
// Symmetric on purpose: -2147483647, not the integer minimum.
inline constexpr TPoint3D MaxPoint3D{2147483647.0, 2147483647.0, 2147483647.0};
inline constexpr TPoint3D MinPoint3D{-2147483647.0, -2147483647.0, -2147483647.0};
inline constexpr TPoint2D ZeroPoint2D{0, 0};
// Start values of running minima and maxima of screen and cube coordinates.
inline constexpr int32_t CADMaxCoord = 2147483647;
inline constexpr int32_t CADMinCoord = -2147483647;

}  // namespace cad
