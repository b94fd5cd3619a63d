// The zoom object's commands: cancel, the zoom steps, the whole drawing, the window by its
// corners and the fits and pans to chosen constructions.

#include <cmath>
#include <cstdlib>

#include "cad/document/cad_document.h"
#include "cad/document/cad_zoom.h"

namespace cad {

namespace {

constexpr double kNoLimit = 2147483647;

// The node an id names at any level of the tree; null for an id that names none.
TUniversalCADObject* node_of(const TCAD_Document& document, int32_t id) {
  return document.Floors->SearchObjectByID(id, false);
}

}  // namespace

// The two held-button states, zsRotateNew and zsPanNew, match no case in the switch and are ended
// only by the assignment below it. The steps after that run in every state, so calling this while
// nothing is active is allowed.
void TCAD_Zoom::Zoom_Cancel() {
  switch (FZoom_Status) {
    case zsPan_From:
    case zsPan_TO:
    case zsWindow_FROM:
    case zsWindow_TO:
      ZoomFenster_Stop();
      break;
    case zsRotate_FROM:
    case zsRotate_TO:
      Rotate_Stop();
      break;
    default:
      break;
  }
  FZoom_Status = zsNothing;
  // A cancelled pan leaves the viewer with the cursor it had before.
  restore_cursor();
  if (TCAD_View* v = view()) {
    v->PanSBtn.SetDown(false);
    TArcball& arcball = v->GetCamera().GetArcball();
    // EndDrag is called only for a drag that is under way, because a cancel can also arrive when
    // the arcball was never started.
    if (arcball.GetDragging()) arcball.EndDrag();
  }
  FMouseInteraction->SetCurrentState(csNone);
}

void TCAD_Zoom::Zoom_Groesser() {
  // The running interaction ends before the zoom changes, so no half-finished window, pan or
  // rotation carries over into the new picture.
  Zoom_Cancel();
  if (TCAD_View* v = view()) v->Zoom_Groesser(FDocument->GetCurrentSpace());
}

void TCAD_Zoom::Zoom_Kleiner() {
  Zoom_Cancel();
  if (TCAD_View* v = view()) v->Zoom_Kleiner(FDocument->GetCurrentSpace());
}

void TCAD_Zoom::Zoom_Vorher() {
  Zoom_Cancel();
  if (TCAD_View* v = view()) v->Zoom_Vorher();
}

// Cancels nothing itself: the button handler does that first, while the fits below fall back to
// this method and leave a running interaction alone.
void TCAD_Zoom::Zoom_Alles() {
  TCAD_View* v = view();
  if (v == nullptr) return;
  v->CenterPicture();
  v->Zoom_Alles(FDocument->GetCurrentSpace());
}

void TCAD_Zoom::ZoomAllesBtnClick(TObject*) {
  Zoom_Cancel();
  Zoom_Alles();
}

void TCAD_Zoom::Ansicht(TViewDirection ViewDirection) {
  if (TCAD_View* v = view()) v->Ansicht(ViewDirection);
}

// Replays the window zoom as two clicks, so the start has to come before both points.
// Zoom_Bereich(10, 110, 20, 80) sends the corners (10, 20) and (110, 80).
void TCAD_Zoom::Zoom_Bereich(double minx, double maxx, double miny, double maxy) {
  // The window zoom works on window pixels: the corners go in as they are.
  ZoomFenster_Start();
  ZoomFenster_Point(TPoint3D(minx, miny, 0));
  ZoomFenster_Point(TPoint3D(maxx, maxy, 0));
}

// Works in two passes: the first only looks for one node with entities, the second gathers the
// limits of all nodes found. On false, emin and emax keep the values the caller passed in.
bool TCAD_Zoom::selection_box(const objectlist::TIntegerList& SelectionList, TPoint3D& emin,
                              TPoint3D& emax) const {
  bool any_entities = false;
  for (int32_t i = 0; i < SelectionList.GetCount() && !any_entities; ++i) {
    const TUniversalCADObject* node = node_of(*FDocument, SelectionList.Get(i));
    any_entities = node != nullptr && node->HasObjectEntities(false);
  }
  if (!any_entities) return false;
  // The box starts inside out, so the first real limits replace both corners. UpdateLimits takes
  // the maximum before the minimum, the reverse of this method's own parameters.
  emax = TPoint3D(-kNoLimit, -kNoLimit, -kNoLimit);
  emin = TPoint3D(kNoLimit, kNoLimit, kNoLimit);
  for (int32_t i = 0; i < SelectionList.GetCount(); ++i) {
    if (TUniversalCADObject* node = node_of(*FDocument, SelectionList.Get(i))) {
      node->UpdateLimits(emax, emin, true);
    }
  }
  // The default focal length of 100 gives 1 / (0.154 * 4.605 - 0.1), about 1.64, so the box grows
  // by some 64 percent. A length of 1 gives -10 and 0 gives negative zero; both are replaced by 1
  // below.
  double s = 1 / (0.154 * std::log(static_cast<double>(FBrennweite)) - 0.1);
  // Short focal lengths give no margin (the formula would turn the box inside out).
  if (!(s > 0) || !std::isfinite(s)) s = 1;
  const TPoint3D c((emin.x + emax.x) / 2, (emin.y + emax.y) / 2, (emin.z + emax.z) / 2);
  // Subtracting this offset after scaling keeps the centre in place. With x from 10 to 30 and s =
  // 1.64 the offset is 32.8 - 20 = 12.8, and the box becomes 3.6 to 36.4.
  const TPoint3D offset = c.Scale(s).Subtract(c);
  emin = emin.Scale(s).Subtract(offset);
  emax = emax.Scale(s).Subtract(offset);
  return true;
}

void TCAD_Zoom::Zoom_Selected(const objectlist::TIntegerList& SelectionList,
                              bool OnlyIfZoomDetailAvailable) {
  if (OnlyIfZoomDetailAvailable && !FZoomDetailAvailable) return;
  TCAD_View* v = view();
  if (v == nullptr) return;
  TPoint3D emin, emax;
  if (!selection_box(SelectionList, emin, emax)) {
    Zoom_Alles();
    return;
  }
  v->Zoom_Selected(FDocument->GetCurrentSpace(), emin, emax);
}

void TCAD_Zoom::Zoom_SelectedNew(const objectlist::TIntegerList& SelectionList) {
  TCAD_View* v = view();
  if (v == nullptr) return;
  TPoint3D emin, emax;
  if (!selection_box(SelectionList, emin, emax)) {
    Zoom_Alles();
    return;
  }
  v->Zoom_SelectedNew(FDocument->GetCurrentSpace(), emin, emax);
}

void TCAD_Zoom::Zoom_SelectedNew(int32_t ID) {
  objectlist::TIntegerList list;
  list.NewItem(ID);
  Zoom_SelectedNew(list);
}

void TCAD_Zoom::Pan_ToConstructions(const objectlist::TIntegerList& Selection) {
  TCAD_View* v = view();
  if (v == nullptr) return;
  TPoint3D emax(-1e10, -1e10, -1e10);
  TPoint3D emin(1e10, 1e10, 1e10);
  bool found = false;
  for (int32_t i = 0; i < Selection.GetCount(); ++i) {
    if (TUniversalCADObject* node = node_of(*FDocument, Selection.Get(i))) {
      node->UpdateLimits(emax, emin, true);
      found = true;
    }
  }
  const Matrix ocs = v->GetCurrentOCS();
  // A node can be found and still add no limits. The box is then still inside out, with 1e10 above
  // -1e10, and must not be projected.
  if (found && emin.x <= emax.x) {
    const platform::TPoint pmax = v->CAD_to_Screen(emax, &ocs);
    const platform::TPoint pmin = v->CAD_to_Screen(emin, &ocs);
    // The corners are compared by absolute difference because the larger drawing coordinate need
    // not land on the larger pixel.
    if (v->GetWidth() >= std::abs(pmax.X - pmin.X) && v->GetHeight() >= std::abs(pmax.Y - pmin.Y)) {
      const TPoint3D centre(emin.x + (emax.x - emin.x) / 2, emin.y + (emax.y - emin.y) / 2, 0);
      // The start point has to be set before Pan, which moves the picture from there to the middle
      // of the view. In an 800 x 600 view, a centre at pixel (500, 200) goes to (400, 300).
      v->SetPanStartPoint(v->CAD_to_Screen(centre, &ocs));
      v->Pan(v->GetWidth() / 2, v->GetHeight() / 2);
      v->Invalidate();
      return;
    }
  }
  // Passing true means that constructions which do not fit leave the picture unchanged while
  // FZoomDetailAvailable is false.
  Zoom_Selected(Selection, true);
}

}  // namespace cad
