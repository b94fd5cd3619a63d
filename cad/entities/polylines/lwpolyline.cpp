// The lightweight polyline: construction, properties, vertices, outline, move, object
// coordinate system, extents and copies.

#include "cad/entities/polylines/lwpolyline.h"

#include <memory>

#include "cad/entities/entity_sort_order.h"
#include "cad/entities/polylines/polyline_nodes.h"
#include "cad/geometry/matrix4.h"

namespace cad {

TLWPolyline_::TLWPolyline_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                           double Thickness_, const TPointList& Points, const TBulgeList& Bulges,
                           double Flag38_, double Flag43_, int16_t Flag70_, int16_t ColIndex,
                           int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                           uint8_t EntityKind_, const std::string& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_,
                  EntityKind_, Entityhandle),
      FFlag70(Flag70_),
      FFlag38(Flag38_),
      FFlag43(Flag43_) {
  for (size_t i = 0; i < Points.size(); ++i) {
    TOCVertex* v = FVertexList.NewItem();
    v->FP = Points[i];
    v->FBulge = i < Bulges.size() ? Bulges[i] : 0;
  }
  CalcVirtualPoints();
}

// ---- properties ----

template <typename T>
void TLWPolyline_::store_and_notify(T& Field, const T& Value) {
  if (Value == Field) return;  // a NaN never compares equal, so it always stores
  Field = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TLWPolyline_::SetFlag70(int32_t Value) {
  store_and_notify(FFlag70, Value);
}

void TLWPolyline_::SetFlag38(double Value) {
  store_and_notify(FFlag38, Value);
}

void TLWPolyline_::SetFlag43(double Value) {
  store_and_notify(FFlag43, Value);
}

void TLWPolyline_::SetSegments(int32_t Value) {
  store_and_notify(FSegments, Value);
}

// ---- vertices and outline ----

void TLWPolyline_::AddPoint(const TPoint3D& P, double B) {
  TOCVertex* v = FVertexList.NewItem();
  v->FP = P;
  v->FBulge = B;
}

void TLWPolyline_::InsertPoint(int32_t Index, const TPoint3D& P, double B) {
  auto v = std::make_unique<TOCVertex>();
  v->FP = P;
  v->FBulge = B;
  FVertexList.Insert(Index, std::move(v));
}

void TLWPolyline_::DeletePoint(int32_t i) {
  FVertexList.Delete(i);
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

bool TLWPolyline_::hasBulges() const {
  for (int32_t i = 0; i < FVertexList.Count(); ++i) {
    if (FVertexList.GetItem(i)->FBulge != 0) return true;
  }
  return false;
}

bool TLWPolyline_::hasWidths() const {
  for (int32_t i = 0; i < FVertexList.Count(); ++i) {
    const TOCVertex& v = *FVertexList.GetItem(i);
    if (v.FStartwidth > 0 || v.FEndwidth > 0) return true;
  }
  return false;
}

void TLWPolyline_::CalcVirtualPoints() {
  FVirtualPoints.Clear();
  if (FVertexList.Count() == 0) return;
  // The builder takes the resolution as one byte: 256 becomes 0, the minimum of 4 per arc.
  FVirtualPoints.AddList(
      FVertexList.GetPolylinePoints(FFlag70, static_cast<uint8_t>(FSegments & 0xFF)));
}

void TLWPolyline_::NotifyChange(TObject* Sender) {
  // The drawing nodes report their own building; that changes nothing the outline rests on.
  if (dynamic_cast<TGLPolyLineNodes*>(Sender) == nullptr) CalcVirtualPoints();
  TCAD_Entity::NotifyChange(Sender);
}

// ---- copies, moves, matrix, extents ----

void TLWPolyline_::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TLWPolyline_*>(Source)) {
    FVertexList.Assign(&source->FVertexList);
    SetFlag70(source->FFlag70);
    SetFlag38(source->FFlag38);
    SetFlag43(source->FFlag43);
    SetSegments(source->FSegments);
  }
  TCAD_Entity::Assign(Source);
  CalcVirtualPoints();
}

void TLWPolyline_::Move_(const TPoint3D& Relativ_dPoint) {
  const TPoint3D d = Relativ_dPoint.FromWcsToOcs(FExtrusion);
  FVertexList.Move(TPoint3D(d.x, d.y, 0));
  SetFlag38(FFlag38 + d.z);
  TCAD_Entity::Move_(Relativ_dPoint);
}

void TLWPolyline_::Rebuild_OCS_WCS_matrix() {
  TCAD_Entity::Rebuild_OCS_WCS_matrix();
  // Row vectors: a point is first raised by the elevation, then taken to world coordinates.
  *FOCS_WCS = TMatrixUtils::TranslateMatrix(TPoint3D(0, 0, FFlag38)).MatrixMultiply(*FOCS_WCS);
}

void TLWPolyline_::RebuildExtents() {
  // An empty polyline has no extents: left dirty, it adds nothing to the extents of its list
  // instead of the reset corners (+-2147483647).
  if (FVirtualPoints.Count() == 0) return;
  const Matrix m = *GetOCS_WCS();
  const TPoint3D raise(0, 0, FThickness);
  auto grow = [this, &m](const TPoint3D& p) {
    const TPoint3D w = TransformPoint3D(p, m);
    if (w.x > FMaxExtent.x) FMaxExtent.x = w.x;
    if (w.y > FMaxExtent.y) FMaxExtent.y = w.y;
    if (w.z > FMaxExtent.z) FMaxExtent.z = w.z;
    if (w.x < FMinExtent.x) FMinExtent.x = w.x;
    if (w.y < FMinExtent.y) FMinExtent.y = w.y;
    if (w.z < FMinExtent.z) FMinExtent.z = w.z;
  };
  for (const TPoint3D& p : FVirtualPoints) {
    grow(p);
    if (FThickness != 0) grow(p + raise);
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

int32_t TLWPolyline_::SortOrder() {
  return sort_order::kLWPolyline;
}

}  // namespace cad
