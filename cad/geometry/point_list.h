#pragma once
// Growable lists of points with whole-list geometry: TPoint3DList (outlines of entities,
// contours, curves; with a stream form) and TPoint2DList (plane polygons with area and
// centre of gravity). Points are stored by value in insertion order.
//
// Index errors (a negative index in GetItem, any index outside the list in SetItem, Delete
// and the ranged ToPointList forms, a negative index in Insert) raise
// platform::EArgumentOutOfRangeException and change nothing. Reading at an index at or past
// the end is not an error: it yields the origin.

#include <cstdint>
#include <functional>
#include <vector>

#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"
#include "platform/stream.h"

namespace cad {

class TPoint3DList {
 public:
  using TPoint3DFunc = std::function<TPoint3D(const TPoint3D&)>;

  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  int32_t GetCapacity() const { return static_cast<int32_t>(FList.capacity()); }
  void SetCapacity(int32_t aCapacity);

  void Clear() { FList.clear(); }
  void Add(const TPoint3D& aItem) { FList.push_back(aItem); }
  void Add(double aX, double aY, double aZ) { FList.emplace_back(aX, aY, aZ); }
  void AddList(const TPoint3DList& aList);
  // Grows the capacity by the array's length first.
  void AddList(const TPointList& aList);
  void Assign(const TPoint3DList& aSource);
  // False, and nothing inserted, when aIndex > Count; aIndex = Count appends.
  bool Insert(int32_t aIndex, const TPoint3D& aItem);
  void Delete(int32_t aIndex);
  // ZeroPoint3D when aIndex >= Count.
  TPoint3D GetItem(int32_t aIndex) const;
  void SetItem(int32_t aIndex, const TPoint3D& aItem);
  // ZeroPoint3D for an empty list.
  TPoint3D First() const;
  TPoint3D Last() const;
  // The HIGHEST index whose point Equals aValue (default tolerance); -1 when none.
  int32_t IndexOf(const TPoint3D& aValue) const;
  bool Contains(const TPoint3D& aValue) const { return IndexOf(aValue) >= 0; }

  // Enumeration in index order.
  std::vector<TPoint3D>::const_iterator begin() const { return FList.begin(); }
  std::vector<TPoint3D>::const_iterator end() const { return FList.end(); }

  // Extreme coordinates; 0 for an empty list.
  double MinX() const;
  double MinY() const;
  double MinZ() const;
  double MaxX() const;
  double MaxY() const;
  double MaxZ() const;
  // The largest distance between any two points; 0 for fewer than two.
  double MaxDistance() const;
  // The arithmetic mean of the points (not the middle of the extents); the origin when empty.
  TPoint3D GetCenter() const;

  // Every point moves by aDelta away from GetCenter (a point on the centre stays).
  void GrowFromCenter(double aDelta);
  void Move(const TPoint3D& aVector);
  void Move(double aX, double aY, double aZ) { Move(TPoint3D(aX, aY, aZ)); }
  // About the origin.
  void Scale(double aValue);
  void SetX(double aNewXValue);
  void SetY(double aNewYValue);
  void SetZ(double aNewZValue);
  void Rotate(const TPoint3D& aCenter, const TPoint3D& aAxis, double aAngleInDeg);
  void Transform(const Matrix& aMatrix);
  void Untransform(const Matrix& aMatrix);
  void FromWcsToOcs(const TPoint3D& aOcsAxis);
  void FromOcsToWcs(const TPoint3D& aOcsAxis);
  // Every point, in index order, becomes aFunc(point).
  void UpdateAll(const TPoint3DFunc& aFunc);

  TPointList ToPointList() const { return FList; }
  TPointList ToPointList(int32_t aStartIndex, int32_t aCount) const;
  TPointList2D ToPointList2D(TConversionStategy2D3D aConversionStrategy) const;
  TPointList4D ToPointList4D(double aW) const;

  // Stream form, little-endian, filling the stream from position 0: int32 n, then n times
  // x, y, z as doubles multiplied by aFaktor (4 + 24 n bytes). Loading does not divide by
  // the factor.
  void SaveToStream(platform::TStream& aStream, double aFaktor) const;
  // Never reports an error: a short stream keeps the points read so far.
  void LoadFromSream(platform::TStream& aStream);

 private:
  void CheckIndex(int32_t aIndex) const;
  std::vector<TPoint3D> FList;
};

class TPoint2DList {
 public:
  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  const std::vector<TPoint2D>& List() const { return FList; }

  void Clear() { FList.clear(); }
  void Add(const TPoint2D& aItem) { FList.push_back(aItem); }
  void Add(double aX, double aY) { FList.emplace_back(aX, aY); }
  void AddRange(const TPoint2DList& aList);
  void AddRange(const TPointList2D& aList);
  // A null source leaves the list empty.
  void Assign(const TPoint2DList* aSource);
  // ZeroPoint2D when aIndex >= Count.
  TPoint2D GetItem(int32_t aIndex) const;
  void SetItem(int32_t aIndex, const TPoint2D& aItem);

  std::vector<TPoint2D>::const_iterator begin() const { return FList.begin(); }
  std::vector<TPoint2D>::const_iterator end() const { return FList.end(); }

  double MinX() const;
  double MinY() const;
  double MaxX() const;
  double MaxY() const;
  TPoint2D GetCenter() const;
  void GrowFromCenter(double aDelta);
  void Move(const TPoint2D& aVector);
  void Scale(double aValue);

  // Signed polygon area: positive for counterclockwise order; 0 for fewer than three points.
  double Area() const;
  // The area centroid, the same for either orientation; the origin for a zero area.
  TPoint2D CenterOfGravity() const;

  TPointList2D ToPointList2D() const { return FList; }
  TPointList2D ToPointList2D(int32_t aStartIndex, int32_t aCount) const;
  TPointList ToPointList(TConversionStategy2D3D aConversionStrategy) const;

 private:
  void CheckIndex(int32_t aIndex) const;
  std::vector<TPoint2D> FList;
};

// Add an offset to every element of the array in place.
void MovePointList(TPointList& aList, const TPoint3D& aOffset);
void MovePointListXYZ(TPointList& aList, double x, double y, double z);

}  // namespace cad
