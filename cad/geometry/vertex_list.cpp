#include "cad/geometry/vertex_list.h"

#include <algorithm>
#include <numbers>

#include "cad/geometry/arc_sampling.h"
#include "cad/geometry/bulge_arc.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/tolerance.h"
#include "platform/exception.h"

namespace cad {

namespace {

[[noreturn]] void out_of_range() {
  throw platform::EArgumentOutOfRangeException("Argument out of range");
}

bool is_frame_point(const TOCVertex& v) {
  return (v.FFlag70 & kVertexSplineFrameFlag) != 0;
}

// Appends the points of the arc from a to b with the given (non-zero) bulge, a first: a
// negative bulge's arc is built from b to a and appended backwards, so it runs clockwise.
void append_bulge_arc(TPointList& out, const TPoint3D& a, const TPoint3D& b, double bulge,
                      uint8_t segments) {
  const TBulgeArc arc = *BulgeArcCenter(a, b, bulge);
  const bool clockwise = bulge < 0;
  const TBulgeArcAngles angles =
      clockwise ? BulgeArcAngles(arc.Center, b, a) : BulgeArcAngles(arc.Center, a, b);
  TPointList points = TVertexList::BulgeArcPoints(arc.Center, segments, angles.EndAngle,
                                                  angles.StartAngle, arc.Radius);
  if (clockwise) std::reverse(points.begin(), points.end());
  out.insert(out.end(), points.begin(), points.end());
}

}  // namespace

TOCVertex* TVertexList::GetItem(int32_t Index) const {
  if (Index < 0 || Index >= Count()) out_of_range();
  return FItems[Index].get();
}

TOCVertex* TVertexList::NewItem() {
  auto v = std::make_unique<TOCVertex>();
  v->FExtrusion = ZAxis3D;
  FItems.push_back(std::move(v));
  return FItems.back().get();
}

bool TVertexList::AddPoint(const TPoint3D& P, double Bulge) {
  try {
    TOCVertex* v = NewItem();
    v->FP = P;
    v->FBulge = Bulge;
    return true;
  } catch (...) {
    return false;
  }
}

void TVertexList::Insert(int32_t Index, std::unique_ptr<TOCVertex> Vertex) {
  if (Index < 0 || Index > Count()) out_of_range();
  FItems.insert(FItems.begin() + Index, std::move(Vertex));
}

void TVertexList::Delete(int32_t Index) {
  if (Index < 0 || Index >= Count()) out_of_range();
  FItems.erase(FItems.begin() + Index);
}

void TVertexList::Assign(const TVertexList* source) {
  if (source == this) return;  // freeing first would lose the vertices
  FItems.clear();
  if (source == nullptr) return;
  for (const auto& v : source->FItems) NewItem()->assign(*v);
}

void TVertexList::Move(const TPoint3D& vector) {
  for (auto& v : FItems) v->FP = v->FP + vector;
}

void TVertexList::Rotate(double angleInDeg) {
  const Matrix m = TMatrixUtils::RotateMatrix(angleInDeg * std::numbers::pi / 180, ZAxis3D);
  for (auto& v : FItems) v->FP = TransformPoint3DHomogeneous(v->FP, m);
}

void TVertexList::FromOcsToWcs(const TPoint3D& aOcsAxis) {
  for (auto& v : FItems) v->FP = v->FP.FromOcsToWcs(aOcsAxis);
}

void TVertexList::FromWcsToOcs(const TPoint3D& aOcsAxis) {
  for (auto& v : FItems) v->FP = v->FP.FromWcsToOcs(aOcsAxis);
}

TPointList TVertexList::ToPointList() const {
  TPointList r;
  r.reserve(FItems.size());
  for (const auto& v : FItems) r.push_back(v->FP);
  return r;
}

TBulgeList TVertexList::ToBulgeList() const {
  TBulgeList r;
  r.reserve(FItems.size());
  for (const auto& v : FItems) r.push_back(v->FBulge);
  return r;
}

TPointList TVertexList::GetPolylinePoints(int32_t Flag70, uint8_t Segments) const {
  TPointList r;
  r.reserve(FItems.size() + 1);
  r.push_back(GetItem(0)->FP);
  auto segment = [&](const TOCVertex& a, const TOCVertex& b) {
    if (is_zero(a.FBulge)) {
      r.push_back(b.FP);
    } else {
      append_bulge_arc(r, a.FP, b.FP, a.FBulge, Segments);
    }
  };
  for (int32_t i = 0; i + 1 < Count(); ++i) segment(*FItems[i], *FItems[i + 1]);
  if (Flag70 & kPolylineClosedFlag) segment(*FItems.back(), *FItems.front());
  return r;
}

TPointList TVertexList::GetPolylinePoints(uint8_t Flag70, bool SPLFrame, uint8_t Segments) const {
  TPointList r;
  const TOCVertex& first = *GetItem(0);
  if (!is_frame_point(first) || SPLFrame) r.push_back(first.FP);
  auto segment = [&](const TOCVertex& a, const TOCVertex& b) {
    if (is_frame_point(b)) {
      if (SPLFrame) r.push_back(b.FP);
    } else if (a.FBulge == 0) {
      r.push_back(b.FP);
    } else {
      append_bulge_arc(r, a.FP, b.FP, a.FBulge, Segments);
    }
  };
  for (int32_t i = 0; i + 1 < Count(); ++i) segment(*FItems[i], *FItems[i + 1]);
  if (Flag70 & kPolylineClosedFlag) segment(*FItems.back(), first);
  return r;
}

TPointList TVertexList::BulgeArcPoints(const TPoint3D& Center, uint8_t Segments, double EndAngle,
                                       double StartAngle, double Radius) {
  return sample_arc(Center, Radius, StartAngle, EndAngle - StartAngle, Segments);
}

}  // namespace cad
