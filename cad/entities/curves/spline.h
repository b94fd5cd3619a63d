#pragma once
// TSpline_, the spline entity (entity kind 19): a NURBS curve given by control points with
// weights and a knot vector, or, while it has no control points, by fit points that it
// interpolates with a clamped cubic of its own making. The curve is evaluated once into a
// cached polyline (SplinePoints) through which it draws, measures, moves and is hit-tested.
// Its matrix is built from the world z axis, whatever the extrusion.

#include <cstdint>
#include <string>

#include "cad/entities/cad_entity.h"
#include "cad/geometry/cad_types.h"
#include "cad/render/enum_set.h"

namespace cad {

enum TSplineOption : uint8_t { soPointsDirty };
using TSplineOptions = EnumSet<TSplineOption>;

// Bit 0 of SplineFlag: the hit tests take the curve as closed.
inline constexpr uint8_t kSplineClosedFlag = 1;

class TSpline_ : public TCAD_Entity {
 public:
  // Every array empty, the cached points dirty. Sends no change notification.
  TSpline_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P3_,
           const TPoint3D& P4_, int32_t Degree_, uint8_t SplineFlag_, int16_t ColIndex,
           int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
           const std::string& Entityhandle);
  const char* ClassName() const override { return "TSpline_"; }

  // The base notification, then the cached points are rebuilt at once.
  void NotifyChange(TObject* Sender) override;
  // The cached points; with the document's SPLFrame 1 also the control points.
  void RebuildExtents() override;
  // From a spline: every array (the source's points rebuilt first when dirty), the tangents,
  // flag, degree and tolerances; no notification follows.
  void Assign(TPersistent* Source) override;
  // Every projected cached point lies in the window; true without points.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // Only a closed spline (SplineFlag bit 0) has an inside: the polygon of its cached points.
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  // A projected piece of the curve touches the window; with bit 0 also the closing piece.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  // Cached, control and fit points move; the curve is then rebuilt from the control points.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int32_t SortOrder() override;

  // ---- arrays; a write copies the values and notifies, equal or not ----
  [[nodiscard]] const TPointList4D& GetControlPoints() const { return FControlPoints; }
  void SetControlPoints(const TPointList4D& Value);
  [[nodiscard]] const TPointList& GetFitPoints() const { return FFitPoints; }
  void SetFitPoints(const TPointList& Value);
  [[nodiscard]] const TDoubleArray& GetKnotValue() const { return FKnotValue; }
  void SetKnotValue(const TDoubleArray& Value);
  // The cached curve, rebuilt first when dirty. A written value lasts only until the
  // notification that follows rebuilds the cache.
  const TPointList& GetSplinePoints();
  void SetSplinePoints(const TPointList& Value);

  // Take the array over without notifying or marking the curve dirty.
  void hardSetFitPoints(TPointList fp) { FFitPoints = std::move(fp); }
  void hardSetControlPoints(TPointList4D cp) { FControlPoints = std::move(cp); }
  void hardSetKnotValue(TDoubleArray kv) { FKnotValue = std::move(kv); }
  void hardSetP3(const TPoint3D& p) { FP3 = p; }
  void hardSetP4(const TPoint3D& p) { FP4 = p; }
  // Solves the interpolating control points of the fit points in place (arrays already
  // sized), then rebuilds the curve. The argument is not read.
  void calcDeBoor(int32_t s = 0);

  // ---- values; a setter given a different value stores it and notifies ----
  [[nodiscard]] TPoint3D GetP3() const { return FP3; }
  // Equal within 1e-10 per axis counts as unchanged.
  void SetP3(const TPoint3D& Value);
  [[nodiscard]] TPoint3D GetP4() const { return FP4; }
  void SetP4(const TPoint3D& Value);
  [[nodiscard]] double GetKnoteTolerance() const { return FKnoteTolerance; }
  void SetKnoteTolerance(double Value);
  [[nodiscard]] double GetControlPointsTolerance() const { return FControlPointsTolerance; }
  void SetControlPointsTolerance(double Value);
  [[nodiscard]] double GetFitTolerance() const { return FFitTolerance; }
  void SetFitTolerance(double Value);
  [[nodiscard]] uint8_t GetSplineFlag() const { return FSplineFlag; }
  void SetSplineFlag(uint8_t Value);
  [[nodiscard]] int32_t GetDegree() const { return FDegree; }
  void SetDegree(int32_t Value);
  [[nodiscard]] TSplineOptions GetSplineOptions() const { return FSplineOptions; }

 protected:
  // The cached points as one line strip; the control polygon is never drawn.
  void BuildContinuousList(TRenderContextInfo& rci,
                           const TParentDrawStates& ParentDrawStates) override;

  // Control points 0, 1, count-2, count-1 as end points, the middle cached point as midpoint.
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

 private:
  template <typename T>
  void store_and_notify(T& Field, const T& Value);
  void notify_both();
  // Replaces fit points, control points and knots by the interpolation of the fit points.
  void interpolate_fit_points();
  [[nodiscard]] bool hit_closed() const { return (FSplineFlag & kSplineClosedFlag) != 0; }

  TPointList FSplinePoints;
  TPointList4D FControlPoints;
  TPointList FFitPoints;
  TDoubleArray FKnotValue;
  TDoubleArray FWeights;
  TPoint3D FP3;
  TPoint3D FP4;
  double FKnoteTolerance = 0;
  double FControlPointsTolerance = 0;
  double FFitTolerance = 0;
  uint8_t FSplineFlag;
  int32_t FDegree;
  TSplineOptions FSplineOptions{soPointsDirty};
};

}  // namespace cad
