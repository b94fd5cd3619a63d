// The spline: construction, values and arrays, the cached curve with the fit-point
// interpolation, move, extents and copies.

#include "cad/entities/curves/spline.h"

#include "cad/entities/entity_list.h"
#include "cad/entities/entity_sort_order.h"
#include "cad/entities/extents_box.h"
#include "cad/geometry/angle_utils.h"
#include "cad/geometry/nurbs.h"
#include "cad/geometry/point_list.h"
#include "platform/exception.h"

namespace cad {

namespace {

constexpr double kSamePointEpsilon = 1e-10;
constexpr double kCurveTolerance = 0.001;
// The auxiliary point that stands for an inner fit point lies this far towards the one before.
constexpr double kAuxiliaryOffset = 1.0 / 100000;

TPoint3D xyz(const TPoint4D& p) {
  return {p.x, p.y, p.z};
}

TPoint4D weighted(const TPoint3D& p) {
  return p.ToPoint4d(1.0);
}

double chord(const TPoint3D& a, const TPoint3D& b) {
  return (b - a).VectorLength();
}

}  // namespace

TSpline_::TSpline_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P3_,
                   const TPoint3D& P4_, int32_t Degree_, uint8_t SplineFlag_, int16_t ColIndex,
                   int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                   uint8_t EntityKind_, const std::string& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, 0, ParentEntityList_,
                  EntityKind_, Entityhandle),
      FP3(P3_),
      FP4(P4_),
      FSplineFlag(SplineFlag_),
      FDegree(Degree_) {}

// ---- values and arrays ----

void TSpline_::notify_both() {
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

template <typename T>
void TSpline_::store_and_notify(T& Field, const T& Value) {
  if (Value == Field) return;
  Field = Value;
  notify_both();
}

void TSpline_::SetP3(const TPoint3D& Value) {
  if (IsSamePoint3D(Value, FP3, kSamePointEpsilon)) return;
  FP3 = Value;
  notify_both();
}

void TSpline_::SetP4(const TPoint3D& Value) {
  if (IsSamePoint3D(Value, FP4, kSamePointEpsilon)) return;
  FP4 = Value;
  notify_both();
}

void TSpline_::SetKnoteTolerance(double Value) {
  store_and_notify(FKnoteTolerance, Value);
}

void TSpline_::SetControlPointsTolerance(double Value) {
  store_and_notify(FControlPointsTolerance, Value);
}

void TSpline_::SetFitTolerance(double Value) {
  store_and_notify(FFitTolerance, Value);
}

void TSpline_::SetSplineFlag(uint8_t Value) {
  store_and_notify(FSplineFlag, Value);
}

void TSpline_::SetDegree(int32_t Value) {
  store_and_notify(FDegree, Value);
}

void TSpline_::SetControlPoints(const TPointList4D& Value) {
  FControlPoints = Value;
  notify_both();
}

void TSpline_::SetFitPoints(const TPointList& Value) {
  FFitPoints = Value;
  notify_both();
}

void TSpline_::SetKnotValue(const TDoubleArray& Value) {
  FKnotValue = Value;
  notify_both();
}

void TSpline_::SetSplinePoints(const TPointList& Value) {
  FSplinePoints = Value;
  notify_both();
}

// ---- the cached curve ----

const TPointList& TSpline_::GetSplinePoints() {
  if (!FSplineOptions.Contains(soPointsDirty)) return FSplinePoints;
  FSplinePoints.clear();
  TPoint3DList curve;
  try {
    if (FControlPoints.size() > 2) {
      GetNurbsCurvePoints(FFitPoints, FControlPoints, FKnotValue, FDegree, kCurveTolerance, curve);
    } else if (FControlPoints.empty() && !FFitPoints.empty()) {
      interpolate_fit_points();
      GetNurbsCurvePoints(FFitPoints, FControlPoints, FKnotValue, FDegree, kCurveTolerance, curve);
    }
  } catch (const platform::Exception&) {
    // A curve that cannot be evaluated draws nothing and is tried again on the next read.
    return FSplinePoints;
  }
  FSplinePoints = curve.ToPointList();
  FSplineOptions.Exclude(soPointsDirty);
  return FSplinePoints;
}

void TSpline_::interpolate_fit_points() {
  // A fit point on the one before it would make a span of length 0, which the solver divides
  // by: it adds nothing to the curve and is left out.
  TPointList fit;
  for (const TPoint3D& f : FFitPoints) {
    if (fit.empty() || !IsSamePoint3D(f, fit.back(), 0)) fit.push_back(f);
  }
  const TPoint3D f0 = fit.front();
  TPointList w{f0, f0};
  TPointList4D c(4, weighted(f0));
  TDoubleArray k(8, 0.0);
  auto solve = [&](const TPoint3D& start, const TPoint3D& end) {
    TPointList4D solved;
    CalcSplineControlPoints(c, w, k, start, end, solved);
    c = solved;
  };
  for (size_t i = 1; i < fit.size(); ++i) {
    const TPoint3D& fk = fit[i];
    const size_t n = w.size();
    // Every fit point but the first and the last is represented by its auxiliary point, a
    // little towards the point before it; the last span, to the fit point itself, has length 1.
    const TPoint3D u = (w[n - 2] - fk).NormalizeOrOrigin();
    w.resize(n + 1);
    w[n] = fk;
    w[n - 1] = {fk.x + u.x * kAuxiliaryOffset, fk.y + u.y * kAuxiliaryOffset, fk.z};
    c.push_back(weighted(fk));
    k.assign(n + 7, 0.0);
    for (size_t j = 0; j + 2 <= n; ++j) k[j + 4] = k[j + 3] + chord(w[j], w[j + 1]);
    for (size_t j = n + 3; j <= n + 6; ++j) k[j] = k[n + 2] + 1.0;
    solve({}, {});
  }
  const size_t N = w.size();
  if (FSplineFlag == kSplineClosedFlag) {
    w[N - 1] = f0;
    c[N + 1] = weighted(f0);
    k[N + 2] = k[N + 1] + chord(w[N - 2], w[N - 1]);
    k[N + 3] = k[N + 4] = k[N + 5] = k[N + 2];
  }
  solve(FP3, FP4);
  FFitPoints = w;
  FControlPoints = c;
  FKnotValue = k;
}

void TSpline_::calcDeBoor(int32_t /*s*/) {
  TPointList4D solved;
  CalcSplineControlPoints(FControlPoints, FFitPoints, FKnotValue, FP3, FP4, solved);
  FControlPoints = solved;
  FSplineOptions.Include(soPointsDirty);
  GetSplinePoints();
}

void TSpline_::NotifyChange(TObject* Sender) {
  TCAD_Entity::NotifyChange(Sender);
  FSplineOptions.Include(soPointsDirty);
  GetSplinePoints();
}

// ---- copies, moves, extents ----

void TSpline_::Assign(TPersistent* Source) {
  TCAD_Entity::Assign(Source);
  auto* source = dynamic_cast<TSpline_*>(Source);
  if (source == nullptr) return;
  FSplinePoints = source->GetSplinePoints();
  FControlPoints = source->FControlPoints;
  FFitPoints = source->FFitPoints;
  FP3 = source->FP3;
  FP4 = source->FP4;
  FSplineFlag = source->FSplineFlag;
  FDegree = source->FDegree;
  FKnotValue = source->FKnotValue;
  FKnoteTolerance = source->FKnoteTolerance;
  FControlPointsTolerance = source->FControlPointsTolerance;
  FFitTolerance = source->FFitTolerance;
}

void TSpline_::Move_(const TPoint3D& Relativ_dPoint) {
  for (TPoint3D& p : FSplinePoints) p = p + Relativ_dPoint;
  for (TPoint4D& p : FControlPoints) {
    p.x += Relativ_dPoint.x;
    p.y += Relativ_dPoint.y;
    p.z += Relativ_dPoint.z;
  }
  for (TPoint3D& p : FFitPoints) p = p + Relativ_dPoint;
  NotifyChange(this);
}

void TSpline_::RebuildExtents() {
  const Matrix m = *GetOCS_WCS();
  auto grow = [this, &m](const TPoint3D& p) {
    grow_box(FMaxExtent, FMinExtent, TransformPoint3D(p, m));
  };
  for (const TPoint3D& p : FSplinePoints) grow(p);
  if (!FSplinePoints.empty()) FEntityOptions.Exclude(eoExtentsDirty);
  // The frame is shown only where a document asks for it.
  const auto* list = dynamic_cast<const TCAD_EntityList*>(FParentEntityList);
  const EntityListDocument* document = list != nullptr ? list->GetDocument() : nullptr;
  if (document != nullptr && document->SPLFrame() == 1) {
    for (const TPoint4D& p : FControlPoints) grow(xyz(p));
  }
}

int32_t TSpline_::SortOrder() {
  return sort_order::kSpline;
}

}  // namespace cad
