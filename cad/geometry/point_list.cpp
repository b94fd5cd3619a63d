#include "cad/geometry/point_list.h"

#include <algorithm>

#include "cad/geometry/tolerance.h"
#include "platform/exception.h"

namespace cad {

namespace {

void check_index(int32_t aIndex, int32_t aCount) {
  if (aIndex < 0 || aIndex >= aCount)
    throw platform::EArgumentOutOfRangeException("Argument out of range");
}

template <typename P>
std::vector<P> copy_range(const std::vector<P>& list, int32_t aStartIndex, int32_t aCount) {
  const auto count = static_cast<int32_t>(list.size());
  if (aCount < 0) throw platform::EArgumentOutOfRangeException("Argument out of range");
  if (aCount > 0) {
    check_index(aStartIndex, count);
    check_index(aStartIndex + (aCount - 1), count);
  }
  return std::vector<P>(list.begin() + aStartIndex, list.begin() + aStartIndex + aCount);
}

// Minimum (or maximum) of one coordinate over the list; 0 when empty.
template <typename P, typename Coord>
double extreme(const std::vector<P>& list, Coord coord, bool want_max) {
  if (list.empty()) return 0;
  double r = coord(list.front());
  for (const P& p : list) r = want_max ? std::max(r, coord(p)) : std::min(r, coord(p));
  return r;
}

template <typename P>
P mean_of(const std::vector<P>& list) {
  if (list.empty()) return P();
  P sum;
  for (const P& p : list) sum = sum + p;
  return sum / static_cast<double>(list.size());
}

template <typename P>
void grow_from_center(std::vector<P>& list, double aDelta) {
  const P c = mean_of(list);
  for (P& p : list) p = p + (p - c).Normalize() * aDelta;
}

constexpr auto kX = [](const auto& p) { return p.x; };
constexpr auto kY = [](const auto& p) { return p.y; };
constexpr auto kZ = [](const auto& p) { return p.z; };

}  // namespace

// ---- TPoint3DList ----

void TPoint3DList::CheckIndex(int32_t aIndex) const {
  check_index(aIndex, Count());
}

void TPoint3DList::SetCapacity(int32_t aCapacity) {
  if (aCapacity < Count()) throw platform::EArgumentOutOfRangeException("Argument out of range");
  FList.reserve(static_cast<size_t>(aCapacity));
}

void TPoint3DList::AddList(const TPoint3DList& aList) {
  const std::vector<TPoint3D> points = aList.FList;  // a copy: aList may be this list
  FList.insert(FList.end(), points.begin(), points.end());
}

void TPoint3DList::AddList(const TPointList& aList) {
  FList.reserve(FList.capacity() + aList.size());
  FList.insert(FList.end(), aList.begin(), aList.end());
}

void TPoint3DList::Assign(const TPoint3DList& aSource) {
  if (&aSource == this) return;  // clearing first would lose the points
  FList = aSource.FList;
}

bool TPoint3DList::Insert(int32_t aIndex, const TPoint3D& aItem) {
  if (aIndex > Count()) return false;
  if (aIndex < 0) throw platform::EArgumentOutOfRangeException("Argument out of range");
  FList.insert(FList.begin() + aIndex, aItem);
  return true;
}

void TPoint3DList::Delete(int32_t aIndex) {
  CheckIndex(aIndex);
  FList.erase(FList.begin() + aIndex);
}

TPoint3D TPoint3DList::GetItem(int32_t aIndex) const {
  if (aIndex >= Count()) return ZeroPoint3D;
  CheckIndex(aIndex);
  return FList[aIndex];
}

void TPoint3DList::SetItem(int32_t aIndex, const TPoint3D& aItem) {
  CheckIndex(aIndex);
  FList[aIndex] = aItem;
}

TPoint3D TPoint3DList::First() const {
  return FList.empty() ? ZeroPoint3D : FList.front();
}
TPoint3D TPoint3DList::Last() const {
  return FList.empty() ? ZeroPoint3D : FList.back();
}

int32_t TPoint3DList::IndexOf(const TPoint3D& aValue) const {
  for (int32_t i = Count() - 1; i >= 0; --i) {
    if (FList[i].Equals(aValue, 0)) return i;
  }
  return -1;
}

double TPoint3DList::MinX() const {
  return extreme(FList, kX, false);
}
double TPoint3DList::MinY() const {
  return extreme(FList, kY, false);
}
double TPoint3DList::MinZ() const {
  return extreme(FList, kZ, false);
}
double TPoint3DList::MaxX() const {
  return extreme(FList, kX, true);
}
double TPoint3DList::MaxY() const {
  return extreme(FList, kY, true);
}
double TPoint3DList::MaxZ() const {
  return extreme(FList, kZ, true);
}

double TPoint3DList::MaxDistance() const {
  double r = 0;
  for (size_t i = 0; i < FList.size(); ++i) {
    for (size_t j = i + 1; j < FList.size(); ++j) r = std::max(r, FList[i].Distance(FList[j]));
  }
  return r;
}

TPoint3D TPoint3DList::GetCenter() const {
  return mean_of(FList);
}

void TPoint3DList::GrowFromCenter(double aDelta) {
  grow_from_center(FList, aDelta);
}

void TPoint3DList::Move(const TPoint3D& aVector) {
  MovePointList(FList, aVector);
}

void TPoint3DList::Scale(double aValue) {
  for (TPoint3D& p : FList) p = p.Scale(aValue);
}

void TPoint3DList::SetX(double aNewXValue) {
  for (TPoint3D& p : FList) p.x = aNewXValue;
}
void TPoint3DList::SetY(double aNewYValue) {
  for (TPoint3D& p : FList) p.y = aNewYValue;
}
void TPoint3DList::SetZ(double aNewZValue) {
  for (TPoint3D& p : FList) p.z = aNewZValue;
}

void TPoint3DList::Rotate(const TPoint3D& aCenter, const TPoint3D& aAxis, double aAngleInDeg) {
  for (TPoint3D& p : FList) p = p.Rotate(aCenter, aAxis, aAngleInDeg);
}

void TPoint3DList::Transform(const Matrix& aMatrix) {
  for (TPoint3D& p : FList) p = TransformPoint3D(p, aMatrix);
}

void TPoint3DList::Untransform(const Matrix& aMatrix) {
  for (TPoint3D& p : FList) p = p.UnTransform(aMatrix);
}

void TPoint3DList::FromWcsToOcs(const TPoint3D& aOcsAxis) {
  for (TPoint3D& p : FList) p = p.FromWcsToOcs(aOcsAxis);
}

void TPoint3DList::FromOcsToWcs(const TPoint3D& aOcsAxis) {
  for (TPoint3D& p : FList) p = p.FromOcsToWcs(aOcsAxis);
}

void TPoint3DList::UpdateAll(const TPoint3DFunc& aFunc) {
  for (TPoint3D& p : FList) p = aFunc(p);
}

TPointList TPoint3DList::ToPointList(int32_t aStartIndex, int32_t aCount) const {
  return copy_range(FList, aStartIndex, aCount);
}

TPointList2D TPoint3DList::ToPointList2D(TConversionStategy2D3D aConversionStrategy) const {
  TPointList2D r;
  r.reserve(FList.size());
  for (const TPoint3D& p : FList) r.push_back(TPoint2D::FromPoint3D(p, aConversionStrategy));
  return r;
}

TPointList4D TPoint3DList::ToPointList4D(double aW) const {
  TPointList4D r;
  r.reserve(FList.size());
  for (const TPoint3D& p : FList) r.push_back(p.ToPoint4d(aW));
  return r;
}

void TPoint3DList::SaveToStream(platform::TStream& aStream, double aFaktor) const {
  aStream.SetSize(4 + 24 * static_cast<int64_t>(FList.size()));
  aStream.SetPosition(0);
  aStream.WriteValue<int32_t>(Count());
  for (const TPoint3D& p : FList) {
    aStream.WriteValue<double>(p.x * aFaktor);
    aStream.WriteValue<double>(p.y * aFaktor);
    aStream.WriteValue<double>(p.z * aFaktor);
  }
}

void TPoint3DList::LoadFromSream(platform::TStream& aStream) {
  aStream.SetPosition(0);
  Clear();
  if (aStream.Remaining() < 4) return;
  const int32_t n = aStream.ReadValue<int32_t>();
  // The announced count is not trusted: reading stops at the end of the stream.
  for (int32_t i = 0; i < n && aStream.Remaining() >= 24; ++i) {
    TPoint3D p;
    p.x = aStream.ReadValue<double>();
    p.y = aStream.ReadValue<double>();
    p.z = aStream.ReadValue<double>();
    FList.push_back(p);
  }
}

// ---- TPoint2DList ----

void TPoint2DList::CheckIndex(int32_t aIndex) const {
  check_index(aIndex, Count());
}

void TPoint2DList::AddRange(const TPoint2DList& aList) {
  const std::vector<TPoint2D> points = aList.FList;  // a copy: aList may be this list
  FList.insert(FList.end(), points.begin(), points.end());
}

void TPoint2DList::AddRange(const TPointList2D& aList) {
  FList.insert(FList.end(), aList.begin(), aList.end());
}

void TPoint2DList::Assign(const TPoint2DList* aSource) {
  if (aSource == this) return;
  Clear();
  if (aSource != nullptr) FList = aSource->FList;
}

TPoint2D TPoint2DList::GetItem(int32_t aIndex) const {
  if (aIndex >= Count()) return ZeroPoint2D;
  CheckIndex(aIndex);
  return FList[aIndex];
}

void TPoint2DList::SetItem(int32_t aIndex, const TPoint2D& aItem) {
  CheckIndex(aIndex);
  FList[aIndex] = aItem;
}

double TPoint2DList::MinX() const {
  return extreme(FList, kX, false);
}
double TPoint2DList::MinY() const {
  return extreme(FList, kY, false);
}
double TPoint2DList::MaxX() const {
  return extreme(FList, kX, true);
}
double TPoint2DList::MaxY() const {
  return extreme(FList, kY, true);
}

TPoint2D TPoint2DList::GetCenter() const {
  return mean_of(FList);
}

void TPoint2DList::GrowFromCenter(double aDelta) {
  grow_from_center(FList, aDelta);
}

void TPoint2DList::Move(const TPoint2D& aVector) {
  for (TPoint2D& p : FList) p = p + aVector;
}

void TPoint2DList::Scale(double aValue) {
  for (TPoint2D& p : FList) p = p.Scale(aValue);
}

double TPoint2DList::Area() const {
  const size_t n = FList.size();
  if (n < 3) return 0;
  double sum = 0;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    sum += FList[j].x * FList[i].y - FList[i].x * FList[j].y;
  }
  return sum / 2;
}

TPoint2D TPoint2DList::CenterOfGravity() const {
  const size_t n = FList.size();
  double s = 0, sx = 0, sy = 0;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const TPoint2D& pi = FList[i];
    const TPoint2D& pj = FList[j];
    const double a = pj.x * pi.y - pi.x * pj.y;
    s += a;
    sx += a * (pi.x + pj.x);
    sy += a * (pi.y + pj.y);
  }
  if (is_zero(s)) return ZeroPoint2D;
  return {sx / s / 3, sy / s / 3};
}

TPointList2D TPoint2DList::ToPointList2D(int32_t aStartIndex, int32_t aCount) const {
  return copy_range(FList, aStartIndex, aCount);
}

TPointList TPoint2DList::ToPointList(TConversionStategy2D3D aConversionStrategy) const {
  TPointList r;
  r.reserve(FList.size());
  for (const TPoint2D& p : FList) r.push_back(p.ToPoint3D(aConversionStrategy));
  return r;
}

// ---- arrays ----

void MovePointList(TPointList& aList, const TPoint3D& aOffset) {
  for (TPoint3D& p : aList) p = p + aOffset;
}

void MovePointListXYZ(TPointList& aList, double x, double y, double z) {
  MovePointList(aList, TPoint3D(x, y, z));
}

}  // namespace cad
