// The point snap: the mouse while a point is expected, the timer's search for the nearest snap
// point and the intersections, and the marker drawn over the picture.

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_sort_order.h"

namespace cad {

namespace {

// Offsets of a marker's vertices from the caught point, in pixels, y growing downwards.
struct MarkerStroke {
  GLenum mode;
  std::vector<platform::TPoint> points;
};

std::vector<platform::TPoint> octagon() {
  std::vector<platform::TPoint> points;
  for (int k = 0; k < 8; ++k) {
    // Steps of 45 degrees on a radius of 5 pixels, rounded: k = 0 gives (5, 0) and k = 1 gives (4,
    // 4), since 3.54 rounds up.
    const double angle = k * M_PI / 4;
    points.push_back({static_cast<int32_t>(std::lround(5 * std::cos(angle))),
                      static_cast<int32_t>(std::lround(5 * std::sin(angle)))});
  }
  return points;
}

std::vector<MarkerStroke> marker_strokes(int32_t FangTag) {
  const MarkerStroke square{GL_LINE_STRIP, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}}};
  const MarkerStroke cross1{GL_LINE_STRIP, {{-5, -5}, {5, 5}}};
  // The cases are single OSMode bits, as FangTimerTick stores them in FFangTag; another value,
  // such as 0 or 1, gets the square.
  switch (FangTag) {
    case 2:
      return {{GL_LINE_STRIP, {{0, -5}, {-5, 5}, {5, 5}, {0, -5}}}};
    case 4:
      return {{GL_LINE_LOOP, octagon()}};
    case 8:
      return {{GL_LINE_LOOP, octagon()}, cross1, {GL_LINE_STRIP, {{-5, 5}, {5, -5}}}};
    case 16:
      return {{GL_LINE_STRIP, {{-5, 0}, {0, -5}, {5, 0}, {0, 5}, {-5, 0}}}};
    case 32:
      return {cross1, {GL_LINE_STRIP, {{5, -5}, {-5, 5}}}};
    case 64:
      return {{GL_LINE_STRIP,
               {{-2, 2}, {-2, 5}, {5, 5}, {5, -2}, {2, -2}, {2, -5}, {-5, -5}, {-5, 2}, {-2, 2}}}};
    case 128:
      return {{GL_LINE_STRIP, {{-5, -5}, {-5, 5}, {5, 5}}},
              {GL_LINE_STRIP, {{-5, 0}, {0, 0}, {0, 5}}}};
    default:
      return {square};
  }
}

bool in_block(const TCAD_Entity* Entity) {
  const EntityOwner* owner = Entity->GetParentEntityList();
  // An entity without an owning list counts as lying outside a block and so stays a candidate for
  // intersections.
  return owner != nullptr && owner->GetListType() == eltBlock;
}

}  // namespace

// ---- mouse ----

TPoint3D TCAD_Fang::mouse_point() const {
  TCAD_View* v = view();
  // Without a view there is no mapping, so the pixel position itself is returned with z = 0.
  if (v == nullptr) return {static_cast<double>(FMausX), static_cast<double>(FMausY), 0};
  const TGLCameraStyle style = v->GetCamera().GetCameraStyle();
  if (style == csOrthogonal || style == csOrtho2D) {
    return v->Screen_to_CAD3D(platform::TPoint{FMausX, FMausY}, v->GetCurrentOCS());
  }
  // This call gets y counted from the lower edge: in a viewer 600 pixels high, a mouse Y of 100 is
  // passed as 500. The two vectors give the plane's point and its normal.
  return v->Screen_to_CAD3D(platform::TPoint{FMausX, v->GetViewerHeight() - FMausY},
                            TPoint3D(0, 0, 0), TPoint3D(0, 0, 1));
}

void TCAD_Fang::HandleMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int32_t X,
                                int32_t Y, bool& Handled) {
  if (Button != mbLeft) return;
  switch (FFangState) {
    case fsWindow_FROM:
    case fsWindow_TO:
      FangFenster_Point(TPoint3D(X, Y, 0), Shift);
      Handled = true;
      break;
    case fsExpectPoint: {
      // Without a handler nobody takes the point, so Handled stays as it was and FLastPoint keeps
      // its value.
      if (!FOnFangPoint) return;
      const TPoint3D point = FPunktGefangen ? FFangPunkt : mouse_point();
      FOnFangPoint(point, ofsselect);
      // Stored after the report, so during the call the handler still finds the previous point in
      // GetLastPoint.
      FLastPoint = point;
      Handled = true;
      break;
    }
    case fsNothing: {
      if (FSearchType != ftObject) return;
      TCAD_View* v = view();
      if (v == nullptr) return;
      const Matrix ocs = v->GetCurrentOCS();
      SearchForConstr_FromCAD(!Shift.Contains(ssCtrl), v->CoordConvert(), ocs, {X, Y});
      // A Ctrl click that toggles the last construction off ends with an empty selection and
      // therefore sets Handled to false.
      Handled = SelectedConstr->GetCount() > 0;
      break;
    }
  }
}

void TCAD_Fang::HandleMouseMove(TObject*, TShiftState, int32_t x, int32_t y, bool& Handled) {
  if (FFangState == fsWindow_TO) {
    PrepareZoomrect({x, y});
    Handled = true;
  } else if (FFangState == fsExpectPoint) {
    if (FOnFangPoint) FOnFangPoint(mouse_point(), ofsMove);
    FangMouseMove(x, y);
    Handled = true;
  }
}

// ---- the snap ----

void TCAD_Fang::FangTimerTick() {
  set_fang_timer(false);
  // The old marker is on the picture only while a point is caught, so dropping the point needs a
  // repaint even if nothing new is found.
  if (FPunktGefangen) invalidate_view();
  FPunktGefangen = false;
  TCAD_View* v = view();
  if (v == nullptr || FDocument->Floors == nullptr) return;

  TFangResult result;
  // The search starts from a distance larger than one on a screen can be, so the first snap point
  // found is nearer.
  result.SquareDistance = 2147483647.0;
  Matrix ocs;
  TFangContextInfo context = view_context(*v, ocs);
  context.P = &FLastPoint;
  // The entity being drawn is passed over; otherwise its own end, which follows the mouse, could
  // be caught.
  context.ExcludeEntity = FCurrentDrawEntity;
  const platform::TPoint mouse{FMausX, FMausY};
  FDocument->Floors->PunktFang(mouse, context, result, false);
  if (!result.EntityList.empty() && (FDocument->Globals->GetOSMode() & kSnapIntersection) != 0) {
    // The sort is stable, so entities that compare equal keep the order in which the search
    // collected them.
    std::stable_sort(result.EntityList.begin(), result.EntityList.end(), TCADEntityComparer());
    SnapIntersections(mouse, context, result);
  }
  if (result.Entity == nullptr) return;
  // The caught state is complete before the handler is called, so it can read the point and its
  // kind from this object. It is told ofsMove, since a snap alone does not choose the point.
  FPunktGefangen = true;
  FFangPunkt = result.closest_vertex;
  FFangTag = result.OsModeFlag;
  if (FOnFangPoint) FOnFangPoint(FFangPunkt, ofsMove);
  invalidate_view();
}

void TCAD_Fang::SnapIntersections(const platform::TPoint& P, const TFangContextInfo& FCI,
                                  TFangResult& Fangresult) {
  std::vector<TCAD_Entity*>& candidates = Fangresult.EntityList;
  // Entities of blocks are removed before the loop, because the index passed to IsIntersection
  // must match the positions in the shortened list.
  candidates.erase(std::remove_if(candidates.begin(), candidates.end(), in_block),
                   candidates.end());
  for (size_t i = 0; i < candidates.size(); ++i) {
    candidates[i]->IsIntersection(P, static_cast<int32_t>(i), FCI, Fangresult);
    if (Fangresult.Entity != nullptr) return;
  }
}

void TCAD_Fang::RenderFangPoint() {
  TCAD_View* v = view();
  if (v == nullptr) return;
  const int32_t w = v->GetViewerWidth();
  const int32_t h = v->GetViewerHeight();
  // The vertex formula below divides by both sizes, so a viewer without area draws no marker.
  if (w <= 0 || h <= 0) return;
  const Matrix ocs = v->GetCurrentOCS();
  const platform::TPoint centre = v->CAD_to_Screen(FFangPunkt, &ocs);

  // With identity in both matrices the vertices are given directly in the range -1 to 1, which
  // keeps the marker the same size in pixels at any zoom. The old matrices are saved on their
  // stacks.
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glDisable(GL_LIGHTING);
  glColor4f(0.5f, 0.5f, 1.0f, 0.0f);
  glLineWidth(1);
  glPointSize(10);
  for (const MarkerStroke& stroke : marker_strokes(FFangTag)) {
    glBegin(stroke.mode);
    for (const platform::TPoint& offset : stroke.points) {
      const double x = centre.X + offset.X;
      const double y = centre.Y + offset.Y;
      // Pixels become the range -1 to 1 with y turned upwards: in a viewer of 800 by 600, pixel
      // (400, 150) gives 0 and 2 * 450 / 600 - 1 = 0.5. x and y are doubles, so no fraction is
      // lost.
      glVertex3d(2 * x / w - 1, 2 * (h - y) / h - 1, 0);
    }
    glEnd();
  }
  glEnable(GL_LIGHTING);
  // glPopMatrix works on the current mode's stack, so the mode is set before both pops; the order
  // also leaves GL_MODELVIEW current for what is drawn next.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

}  // namespace cad
