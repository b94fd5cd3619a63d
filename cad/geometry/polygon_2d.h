#pragma once
// Plane polygons and straight lines: point-in-polygon, half-plane and rectangle clipping,
// signed area, centre of gravity and area integrals up to third order.
//
// A polygon is closed implicitly (the last vertex connects to the first); it may also repeat
// its first vertex at the end, which the clipping keeps. Counterclockwise order yields a
// positive area.

#include <cstdint>
#include <vector>

#include "cad/geometry/cad_types.h"

namespace cad {

// The straight line FA·x + FB·y + FC = 0; "above" means Value > 0.
class TGerade {
 public:
  double GetA() const { return FA; }
  double GetB() const { return FB; }
  double GetC() const { return FC; }
  void SetA(double aA) { FA = aA; }
  void SetB(double aB) { FB = aB; }
  void SetC(double aC) { FC = aC; }

  void SetKonstanten(double aA, double aB, double aC);
  void Clear();
  double Value(double x, double y) const { return FA * x + FB * y + FC; }
  double Value(const TPoint2D& P) const { return Value(P.x, P.y); }

 private:
  double FA = 0;
  double FB = 0;
  double FC = 0;
};

enum TPointInPolygonRelationship : uint8_t { piInside, piOnEdge, piOutside };

// Integrals over the polygon's area, coordinates taken relative to a reference point.
struct TMomentValues {
  double INTx0y0 = 0;  // area
  double INTx1y0 = 0;
  double INTx0y1 = 0;
  double INTx2y0 = 0;
  double INTx1y1 = 0;
  double INTx0y2 = 0;
  double INTx3y0 = 0;
  double INTx2y1 = 0;
  double INTx1y2 = 0;
  double INTx0y3 = 0;
  TPoint2D SchwerPunkt;  // centre of gravity, absolute

  void ClearValues() { *this = TMomentValues(); }
};

class TPolygon {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  void Add(const TPoint2D& aPoint) { FItems.push_back(aPoint); }
  void Clear() { FItems.clear(); }
  // EArgumentOutOfRangeException for an index outside the polygon.
  const TPoint2D& operator[](int32_t aIndex) const;
  TPoint2D& operator[](int32_t aIndex);
  std::vector<TPoint2D>::const_iterator begin() const { return FItems.begin(); }
  std::vector<TPoint2D>::const_iterator end() const { return FItems.end(); }

  // Even-odd rule; a point on an edge (by TPoint2D::IsOnLineSegment) is piOnEdge.
  TPointInPolygonRelationship IsPointInPolygon(const TPoint2D& aPoint) const;

  // aTarget becomes the part of Self on or below ALine (Value <= 0); crossing points come
  // before the vertex that follows them. The in-place forms clip Self.
  void CutAboveLine(const TGerade& ALine, TPolygon& aTarget) const;
  void CutAboveLine(const TGerade& ALine);
  // Keeps Left <= x <= Right and Bottom <= y <= Top (Top is the larger y).
  void CutOutsideRect(const TDblRect& ARect, TPolygon& aTarget) const;
  void CutOutsideRect(const TDblRect& ARect);

  // Signed area; 0 when empty.
  double Flaeche() const;
  // Centre of gravity, for either orientation; (0, 0) when the polygon encloses no area.
  TPoint2D Schwerpunkt() const;
  // ∫(y − Py)² dA, ∫(x − Px)² dA and ∫(x − Px)(y − Py) dA.
  double Ix(const TPoint2D& APoint) const;
  double Iy(const TPoint2D& APoint) const;
  double Ixy(const TPoint2D& APoint) const;
  // Every integral about APoint and the centre of gravity, for either orientation.
  TMomentValues AllMomentValues(const TPoint2D& APoint) const;

 private:
  std::vector<TPoint2D> FItems;
};

}  // namespace cad
