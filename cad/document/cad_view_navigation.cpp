// The view's navigation: zooming, fitting, stepping back, scrolling, moving the camera and
// turning the drawing to standard and free directions.

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "cad/document/cad_model_spaces.h"
#include "cad/document/cad_paper_spaces.h"
#include "cad/document/cad_view.h"
#include "cad/navigation/root_rotation.h"

namespace cad {

namespace {

// Share of the viewer at either side of an axis that the drawing may not reach before the
// scroll bar of that axis shows.
constexpr double kScrollMargin = 0.1;
// Room the whole-drawing fit leaves around the drawing.
constexpr double kFitShare = 0.95;

// Holds back repaints of the scene buffer alone on every path.
class BufferUpdateBracket {
 public:
  explicit BufferUpdateBracket(TGLSceneBuffer& buffer) : buffer_(buffer) { buffer_.BeginUpdate(); }
  ~BufferUpdateBracket() { buffer_.EndUpdate(); }
  BufferUpdateBracket(const BufferUpdateBracket&) = delete;
  BufferUpdateBracket& operator=(const BufferUpdateBracket&) = delete;

 private:
  TGLSceneBuffer& buffer_;
};

// Whether [lo, hi] lies inside the middle of 0 .. extent.
bool inside_middle(double lo, double hi, double extent) {
  // Both ends are tested against both bounds. With an extent of 1000 the middle is 100 to 900: a
  // drawing from 150 to 850 lies inside, one from 50 to 850 does not, and the caller then shows
  // that axis's bar.
  const double a = kScrollMargin * extent;
  const double b = (1 - kScrollMargin) * extent;
  return a <= lo && lo <= b && a <= hi && hi <= b;
}

// The bar position for a screen centre c between the projected extremes lo and hi.
int32_t bar_position(int32_t lo, int32_t hi, int32_t c) {
  // The extremes are widened to double before the subtraction, so it cannot overflow int32_t. For
  // lo 100, hi 900 and c 300, d is 800, share is 1000 / 800 * 600 = 750 and the bar goes to 250. A
  // centre at lo gives 0, one at hi gives 1000. Coinciding extremes use d = 1 instead of dividing
  // by zero.
  double d = static_cast<double>(hi) - lo;
  if (d < 1e-10) d = 1;
  const float share = static_cast<float>(1000 / d * (static_cast<double>(hi) - c));
  // The conversion to int32_t needs a finite value. ReSet_ScrollParams catches the throw and
  // leaves the bar where it was.
  if (!std::isfinite(share)) throw std::range_error("scroll position out of range");
  return 1000 - static_cast<int32_t>(std::trunc(share));
}

}  // namespace

bool TCAD_View::read_limits(bool Transformed, TCAD_ViewDimensions& Limits) {
  // Without a handler Limits stays untouched and the answer is false, so callers must not use the
  // limits unless they have checked for a handler or for this result.
  if (!UpdateLimit) return false;
  TCAD_ViewDimensions* limits = &Limits;
  UpdateLimit(Transformed, limits);
  // A handler may hand its own limits object instead of filling ours.
  if (limits != nullptr && limits != &Limits) Limits.Assign(*limits);
  return true;
}

void TCAD_View::refresh_mapping() {
  // CAD_to_Screen projects through the scene buffer's matrices, not through the camera itself.
  // Code that changes the camera and then measures the picture has to come through here first, or
  // it measures with the old matrices.
  if (FSceneBuffer.NothingRendered()) return;
  FSceneBuffer.UpdateMatrices(ClientAreaCamera);
}

// ---- zoom ----

void TCAD_View::Zoom(double Faktor) {
  if (!initialized) return;
  // The view is recorded before it changes, so that Zoom_Vorher has the earlier scale to return
  // to.
  ClientAreaCamera.AddViewMemoryItem(FRootGLObject);
  // The factor multiplies the present scale. With a step of 1.25, Zoom_Groesser multiplies by 1.25
  // and Zoom_Kleiner by 0.8, so one of each restores the scale up to float rounding.
  ClientAreaCamera.SetSceneScale(static_cast<float>(ClientAreaCamera.GetSceneScale() * Faktor));
  ReSet_ScrollParams();
  Invalidate();
}

void TCAD_View::Zoom_Groesser(TObject*) {
  DoCancelZoom();
  Zoom(FZoomSchrittweite);
}

void TCAD_View::Zoom_Kleiner(TObject*) {
  DoCancelZoom();
  Zoom(1 / FZoomSchrittweite);
}

void TCAD_View::CenterPicture() {
  for (TCADScrollBar* bar : {&FScrollBar_rechts, &FScrollBar_unten}) {
    bar->SetPosition(bar->GetMin() + (bar->GetMax() - bar->GetMin()) / 2);
  }
}

void TCAD_View::Zoom_Alles(TObject*) {
  ClientAreaCamera.AddViewMemoryItem(FRootGLObject);
  DoCancelZoom();
  BeginUpdate();
  // Declared before the buffer bracket and therefore destroyed after it: the scene buffer's update
  // ends first, then the view's, also on the early return and on an exception.
  struct EndUpdateGuard {
    TCAD_View& view;
    ~EndUpdateGuard() { view.EndUpdate(); }
  } end_update{*this};
  CenterPicture();
  BufferUpdateBracket buffer(FSceneBuffer);
  if (!UpdateLimit) return;
  TCAD_ViewDimensions limits;
  FCurrentOCS = GetCurrentOCS();
  read_limits(true, limits);
  ClientAreaCamera.CenterCameraWithLimits(limits);
  const int32_t w = GetViewerWidth();
  const int32_t h = GetViewerHeight();
  if (ClientAreaCamera.GetCameraStyle() != csOrthogonal && FSceneBuffer.HasValidViewport()) {
    // The focal length is set before the mapping is refreshed, because the scale below is measured
    // on the projected picture and depends on it.
    ClientAreaCamera.SetFocalLength(FCameraFocallength);
    // The centring above worked with transformed limits. The perspective fit is handed the mapping
    // together with FCurrentOCS, so it gets the untransformed ones.
    read_limits(false, limits);
    refresh_mapping();
    const double s = limits.CalculateScaleFromLimitsPerspective(w, h, CoordConvert(), FCurrentOCS);
    // The perspective result corrects the present scale, while the other branch computes a scale
    // from scratch. At scale 2 with s = 1.5 this sets 2 * 1.5 * 0.95 = 2.85.
    ClientAreaCamera.SetSceneScale(
        static_cast<float>(ClientAreaCamera.GetSceneScale() * s * kFitShare));
  } else {
    ClientAreaCamera.SetFocalLength(1);
    const double s = limits.CalculateScaleFromLimits(w, h);
    ClientAreaCamera.SetSceneScale(
        static_cast<float>(s * ClientAreaCamera.GetNearPlaneBias() * kFitShare));
  }
  FCurrentOCS = GetCurrentOCS();
}

bool TCAD_View::selection_transform(TObject* CurrentSpace, Matrix& Transform) const {
  // A null CurrentSpace fails both casts and ends in false, as an object of another type does.
  // Transform is then left as the caller set it.
  if (dynamic_cast<TCAD_ModelSpace*>(CurrentSpace) != nullptr) {
    Transform = GetCurrentOCS();
    return true;
  }
  // A paper space brings its own matrix, so the rotation of this view plays no part in its box.
  if (auto* paper = dynamic_cast<TCAD_PaperSpace*>(CurrentSpace)) {
    Transform = paper->GetOCS();
    return true;
  }
  return false;
}

void TCAD_View::fit_selection(TObject* CurrentSpace, const TPoint3D& Myemin, const TPoint3D& Myemax,
                              bool CubePoints) {
  ClientAreaCamera.AddViewMemoryItem(FRootGLObject);
  DoCancelZoom();
  BeginUpdate();
  struct EndUpdateGuard {
    TCAD_View& view;
    ~EndUpdateGuard() { view.EndUpdate(); }
  } end_update{*this};
  CenterPicture();
  BufferUpdateBracket buffer(FSceneBuffer);
  Matrix transform = IdentityMatrix;
  // A box of no known space has no place on the screen: the camera stays where it is rather
  // than fitting the empty limits.
  if (!selection_transform(CurrentSpace, transform)) return;
  TCubePoints corners;
  corners.Initialize(Myemin, Myemax);
  corners.Transform(transform);
  FCurrentOCS = GetCurrentOCS();
  // Centring uses the corners after the transform, and the mapping is refreshed only after the
  // camera has moved and has its focal length, so the perspective scale is measured from the new
  // place.
  ClientAreaCamera.CenterCameraWithCubePoints(corners);
  const int32_t w = GetViewerWidth();
  const int32_t h = GetViewerHeight();
  const bool perspective =
      ClientAreaCamera.GetCameraStyle() != csOrthogonal && FSceneBuffer.HasValidViewport();
  if (perspective) {
    ClientAreaCamera.SetFocalLength(FCameraFocallength);
    refresh_mapping();
    double s = 1;
    if (CubePoints) {
      // The corners were transformed for the centring. The projection is given FCurrentOCS as
      // well, so it starts again from the plain box.
      corners.Initialize(Myemin, Myemax);
      s = corners.CalculateScaleFromCubePointsPerspective(w, h, CoordConvert(), FCurrentOCS);
    } else {
      TCAD_ViewDimensions limits;
      limits.Init(corners.MaxX(), corners.MaxY(), corners.MaxZ(), corners.MinX(), corners.MinY(),
                  corners.MinZ());
      s = limits.CalculateScaleFromLimitsPerspective(w, h, CoordConvert(), FCurrentOCS);
    }
    // As in Zoom_Alles the perspective scale is relative to the present one, but no kFitShare is
    // applied here: the selection gets no extra margin from this method.
    ClientAreaCamera.SetSceneScale(static_cast<float>(ClientAreaCamera.GetSceneScale() * s));
  } else {
    ClientAreaCamera.SetFocalLength(1);
    ClientAreaCamera.SetSceneScale(static_cast<float>(corners.CalculateScaleFromCubePoints(w, h)));
  }
  FCurrentOCS = GetCurrentOCS();
}

void TCAD_View::Zoom_Selected(TObject* CurrentSpace, const TPoint3D& Myemin,
                              const TPoint3D& Myemax) {
  fit_selection(CurrentSpace, Myemin, Myemax, false);
}

void TCAD_View::Zoom_SelectedNew(TObject* CurrentSpace, const TPoint3D& Myemin,
                                 const TPoint3D& Myemax) {
  fit_selection(CurrentSpace, Myemin, Myemax, true);
}

void TCAD_View::Zoom_Vorher() {
  TViewMemory& memory = ClientAreaCamera.GetViewmemory();
  // The last remaining entry is never popped here: with three entries two calls step back and the
  // third does nothing.
  if (memory.Count() < 2) return;
  // Pop hands over ownership, and the item has to live until the last of its values has been
  // copied back below. Nothing is recorded here, otherwise a step back would itself become an
  // entry to step back to.
  const std::unique_ptr<TViewMemoryItem> item = memory.Pop();
  ClientAreaCamera.GetArcball().LoadFromUniobject(item->GetArcballInfo());
  ClientAreaCamera.SetPosition(item->GetPosition());
  ClientAreaCamera.SetUp(item->GetUp());
  ClientAreaCamera.SetDirection(item->GetDirection());
  ClientAreaCamera.SetFocalLength(item->GetFocallength());
  ClientAreaCamera.SetDepthOfView(item->GetDepthOfView());
  ClientAreaCamera.SetSceneScale(item->GetScenescale());
  ClientAreaCamera.SetCameraStyle(item->GetCameraStyle());
  SetRootUpAndDirection(FRootGLObject, item->GetRootGLaobjectUp(), item->GetRootGLaobjectDir());
  // The root object and the arcball are both factors of GetCurrentOCS, so both must be restored
  // before the camera limits and the scroll bars are worked out. When CAD_to_Screen called this
  // method, the scroll bar pass may enter CAD_to_Screen again; FSteppingBack then prevents a
  // second step back.
  ReSetCamera(false);
  ReSet_ScrollParams();
  Invalidate();
}

// ---- camera placement ----

void TCAD_View::Move(double Ax, double Ay, double Az) {
  // Only the first three components change. The method does not repaint, so a caller that wants
  // the new position seen calls Invalidate itself, as ScrollBars_Scroll does.
  TVector4f position = ClientAreaCamera.GetPosition();
  position[0] = static_cast<float>(position[0] + Ax);
  position[1] = static_cast<float>(position[1] + Ay);
  position[2] = static_cast<float>(position[2] + Az);
  ClientAreaCamera.SetPosition(position);
  ReSetCamera(false);
  FCurrentOCS = GetCurrentOCS();
}

void TCAD_View::ReSetCamera(bool aDepthOfViewOnly) {
  TCAD_ViewDimensions limits;
  // Without a limits handler the camera keeps its settings.
  if (!read_limits(true, limits)) return;
  ClientAreaCamera.ReSetCameraWithLimits(limits, aDepthOfViewOnly);
}

// ---- scroll bars ----

void TCAD_View::ReSet_ScrollParams() {
  const Matrix ocs = GetCurrentOCS();
  if (FSceneBuffer.NothingRendered()) return;
  refresh_mapping();
  // Layout passes can nest. A control change noted meanwhile is answered once, when the outermost
  // pass ends, and the flag is cleared first so that controls_changed can raise it again.
  ++FLayoutDepth;
  struct LayoutGuard {
    TCAD_View& view;
    ~LayoutGuard() {
      if (--view.FLayoutDepth == 0 && view.FControlsChanged) {
        view.FControlsChanged = false;
        view.controls_changed();
      }
    }
  } layout{*this};
  const int32_t w = GetViewerWidth();
  const int32_t h = GetViewerHeight();
  const int32_t cx = w / 2;
  const int32_t cy = h / 2;
  TCAD_ViewDimensions limits;
  TPointList corners;
  if (read_limits(false, limits)) corners = limits.GetCubePoints();
  if (!FScrollsVisible) return;

  // The box starts inside out, so the first point entered sets both ends.
  platform::TPoint lo{CADMaxCoord, CADMaxCoord};
  platform::TPoint hi{-CADMaxCoord, -CADMaxCoord};
  auto enter = [&](const platform::TPoint& p) {
    lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
    hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
  };
  for (const TPoint3D& corner : corners) enter(CAD_to_Screen(corner, &ocs));
  // Entering the viewer's centre keeps it between lo and hi, which holds bar_position within 0 to
  // 1000. Without limits it is the only point: for a width of 800 it lies at 400, between 80 and
  // 720, and the bar is hidden.
  enter({cx, cy});

  const bool horizontal = !inside_middle(lo.X, hi.X, w);
  FScrollBar_unten.SetVisible(horizontal);
  if (horizontal != scrollpanel_unten.GetVisible()) SetVisibleZoomButtons(GetVisibleZoomButtons());
  const bool vertical = !inside_middle(lo.Y, hi.Y, h);
  FScrollBar_rechts.SetVisible(vertical);
  if (vertical != scrollpanel_rechts.GetVisible()) {
    scrollpanel_rechts.SetVisible(vertical);
    align_controls();
  }
  // A position that cannot be computed leaves the bar where it is.
  try {
    if (horizontal) FScrollBar_unten.SetPosition(bar_position(lo.X, hi.X, cx));
  } catch (const std::exception&) {
  }
  try {
    if (vertical) FScrollBar_rechts.SetPosition(bar_position(lo.Y, hi.Y, cy));
  } catch (const std::exception&) {
  }
}

void TCAD_View::ScrollBars_Scroll(TObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos) {
  try {
    if (ScrollCode != scEndScroll) FScrollbarlocked = true;
    double dx = 0, dy = 0;
    int32_t deltaX = 0, deltaY = 0;
    TCADScrollBar* bar = nullptr;
    if (Sender == &FScrollBar_unten) {
      bar = &FScrollBar_unten;
      FScrollUnten_Scrolling = true;
      // The step is measured against the bar's stored position, so this must come before the
      // SetPosition below. Each event then moves the camera only by its own share of the drag.
      deltaX = ScrollPos - bar->GetPosition();
      TCAD_ViewDimensions limits;
      if (deltaX != 0 && read_limits(true, limits)) {
        // The bar's 1000 units stand for the whole width of the transformed limits. Moving from
        // 500 to 520 over a width of 3000 gives dx = -20 * 3000 / 1000 = -60, and Move(-dx, ...)
        // shifts the camera by +60 in x.
        dx = -static_cast<double>(deltaX) *
             static_cast<double>(limits.GetX().GetMax() - limits.GetX().GetMin()) / 1000;
      }
    } else if (Sender == &FScrollBar_rechts) {
      bar = &FScrollBar_rechts;
      FScrollRechts_Scrolling = true;
      deltaY = ScrollPos - bar->GetPosition();
      TCAD_ViewDimensions limits;
      if (deltaY != 0 && read_limits(true, limits)) {
        // The same sum for the height, but Move takes dy with its sign: dragging the right bar to
        // a higher position lowers the camera's y.
        dy = -static_cast<double>(deltaY) *
             static_cast<double>(limits.GetY().GetMax() - limits.GetY().GetMin()) / 1000;
      }
    }
    if (bar != nullptr) bar->SetPosition(ScrollPos);
    if (deltaX != 0 || deltaY != 0) {
      Move(-dx, dy, 0);
      Invalidate();
    }
    if (ScrollCode == scEndScroll) {
      // The scrolling flags and the lock are cleared before the bars are recomputed, so that pass
      // no longer runs as part of the drag.
      FScrollUnten_Scrolling = false;
      FScrollRechts_Scrolling = false;
      FScrollbarlocked = false;
      ReSet_ScrollParams();
      // The bar shows where the drawing now lies, not where the drag let go.
      if (bar != nullptr) ScrollPos = bar->GetPosition();
    }
  } catch (const std::exception&) {
    // A failed scroll step leaves the picture as it was.
  }
}

// ---- turning ----

void TCAD_View::Ansicht(TViewDirection ViewDirection) {
  ClientAreaCamera.AddViewMemoryItem(FRootGLObject);
  {
    BufferUpdateBracket buffer(FSceneBuffer);
    // Arcball and root matrix are both reset, so a standard direction does not depend on how the
    // drawing was turned before. The unturned state is the top view, which is why vdTop adds
    // nothing.
    ClientAreaCamera.GetArcball().Init(1.0f);
    FRootGLObject.ResetMatrix();
    switch (ViewDirection) {
      case vdFront:
        PitchRoot(FRootGLObject, 90);
        break;
      case vdBack:
        // The pitch comes before the roll in each case. Rotations do not commute, so swapping the
        // two calls would show another side.
        PitchRoot(FRootGLObject, 90);
        RollRoot(FRootGLObject, 180);
        break;
      case vdLeft:
        PitchRoot(FRootGLObject, 90);
        RollRoot(FRootGLObject, -90);
        break;
      case vdRight:
        PitchRoot(FRootGLObject, 90);
        RollRoot(FRootGLObject, 90);
        break;
      case vdTop:
        break;
      case vdBottom:
        PitchRoot(FRootGLObject, 180);
        RollRoot(FRootGLObject, 180);
        break;
    }
    ReSetCamera(false);
    FCurrentOCS = GetCurrentOCS();
  }
  // The fit runs after the bracket has closed and the new orientation is in place, because the
  // size to be fitted depends on the direction.
  ZoomAllesSBtnClick(nullptr);
}

void TCAD_View::RotateAxis(const TPoint3D& Vector, double Angle) {
  {
    BufferUpdateBracket buffer(FSceneBuffer);
    // Unlike Ansicht, this turns on from the present orientation and fits nothing afterwards; only
    // the camera limits and the scroll bars follow.
    RotateRootAbsolute(FRootGLObject, Vector, static_cast<float>(Angle));
    ReSetCamera(false);
    FCurrentOCS = GetCurrentOCS();
  }
  ReSet_ScrollParams();
}

void TCAD_View::RotateAxis(TArtRotation ArtRotation, double ArtAngle) {
  {
    BufferUpdateBracket buffer(FSceneBuffer);
    const auto angle = static_cast<float>(ArtAngle);
    switch (ArtRotation) {
      case rotX:
        PitchRoot(FRootGLObject, angle);
        break;
      case rotY:
        TurnRoot(FRootGLObject, angle);
        break;
      case rotZ:
        RollRoot(FRootGLObject, angle);
        break;
      // No turn, but the camera and scroll bars are still brought up to date below.
      case rotO:
        break;
    }
    ReSetCamera(false);
    FCurrentOCS = GetCurrentOCS();
  }
  ReSet_ScrollParams();
}

}  // namespace cad
