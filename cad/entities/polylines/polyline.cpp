// The heavy polyline: construction, properties, outline and frame points, move, extents and
// copies.

#include "cad/entities/polylines/polyline.h"

#include <cmath>

#include "cad/entities/entity_sort_order.h"
#include "cad/entities/extents_box.h"
#include "cad/entities/polylines/polyline_nodes.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/matrix4.h"

namespace cad {

namespace {

constexpr double kSamePointEpsilon = 1e-10;
constexpr double kNoThickness = 1e-12;

}  // namespace

TPolyline_::TPolyline_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P1_,
                       double Thickness_, const TVertexList* VertexList_, double StartWidth_,
                       double EndWidth_, uint8_t Flag70_, int16_t ColIndex, int32_t LayerID,
                       int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                       const std::string& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_,
                  EntityKind_, Entityhandle),
      FP1(P1_),
      FFlag70(Flag70_),
      FStartWidth(StartWidth_),
      FEndWidth(EndWidth_) {
  FVertexList.Assign(VertexList_);
  CalcVirtualPoints();
}

// ---- properties ----

template <typename T>
void TPolyline_::store_and_notify(T& Field, const T& Value) {
  if (Value == Field) return;  // a NaN never compares equal, so it always stores
  Field = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TPolyline_::SetP1(const TPoint3D& Value) {
  if (IsSamePoint3D(Value, FP1, kSamePointEpsilon)) return;
  FP1 = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

void TPolyline_::SetFlag70(int32_t Value) {
  store_and_notify(FFlag70, Value);
}

void TPolyline_::SetStartWidth(double Value) {
  store_and_notify(FStartWidth, Value);
}

void TPolyline_::SetEndWidth(double Value) {
  store_and_notify(FEndWidth, Value);
}

// ---- vertices, outline and frame ----

void TPolyline_::AddPoint(const TPoint3D& P) {
  FVertexList.NewItem()->FP = P;
  NotifyChange(nullptr);
}

void TPolyline_::CalcVirtualPoints() {
  FVirtualPoints.Clear();
  Fsplfrm_pts.Clear();
  const int32_t n = FVertexList.Count();
  if ((FFlag70 & (kPolylineCurveFitFlag | kPolylineSplineFitFlag)) == 0) {
    for (int32_t i = 0; i < n; ++i) FVirtualPoints.Add(FVertexList.GetItem(i)->FP);
    return;
  }
  // A fitted polyline keeps its frame apart; an open one still starts and ends at its frame.
  for (int32_t i = 0; i < n; ++i) {
    const TOCVertex& v = *FVertexList.GetItem(i);
    if ((v.FFlag70 & kVertexSplineFrameFlag) != 0) {
      if ((i == 0 || i == n - 1) && !IsClosed()) FVirtualPoints.Add(v.FP);
      Fsplfrm_pts.Add(v.FP);
    } else {
      FVirtualPoints.Add(v.FP);
    }
  }
}

void TPolyline_::NotifyChange(TObject* Sender) {
  // The drawing nodes report their own building; that changes nothing the outline rests on.
  if (dynamic_cast<TGLPolyLineNodes*>(Sender) == nullptr) CalcVirtualPoints();
  TCAD_Entity::NotifyChange(Sender);
}

// ---- copies, moves, extents ----

void TPolyline_::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TPolyline_*>(Source)) {
    FP1 = source->FP1;
    FFlag70 = source->FFlag70;
    FStartWidth = source->FStartWidth;
    FEndWidth = source->FEndWidth;
    FVertexList.Assign(&source->FVertexList);
  }
  TCAD_Entity::Assign(Source);
  NotifyChange(nullptr);
}

void TPolyline_::Move_(const TPoint3D& Relativ_dPoint) {
  // The vector is a world vector: under a flipped extrusion it must not be taken as an OCS one.
  for (int32_t i = 0; i < FVertexList.Count(); ++i) {
    TOCVertex& v = *FVertexList.GetItem(i);
    v.FP = (v.FP.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
  }
  NotifyChange(this);
}

void TPolyline_::RebuildExtents() {
  GrowExtentsByOutline(true);
  FEntityOptions.Exclude(eoExtentsDirty);
}

bool TPolyline_::GrowExtentsByOutline(bool WithThickness) {
  const Matrix m = *GetOCS_WCS();
  const TPoint3D raise(0, 0, FThickness);
  const bool thick = WithThickness && std::abs(FThickness) > kNoThickness;
  for (const TPoint3D& p : FVirtualPoints) {
    grow_box(FMaxExtent, FMinExtent, TransformPoint3D(p, m));
    if (thick) grow_box(FMaxExtent, FMinExtent, TransformPoint3D(p + raise, m));
  }
  return FVirtualPoints.Count() > 0;
}

int32_t TPolyline_::SortOrder() {
  return sort_order::kPolyline;
}

}  // namespace cad
