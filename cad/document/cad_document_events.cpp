// The document's side of its view: wiring the view's events, the button handlers, the mouse
// routing to the interaction objects, dragging selected constructions and the snap options.

#include <cmath>
#include <cstdlib>

#include "cad/document/cad_document.h"

namespace cad {

namespace {

// Round of a single-precision value, ties to even.
int64_t round_single(double value) {
  // Narrowing to float before rounding drops digits beyond single precision: 16777217 becomes
  // 16777216. Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The drag arithmetic
  // builds its whole steps on this.
  return static_cast<int64_t>(std::nearbyint(static_cast<float>(value)));
}

// Both ends count as inside, so a construction may come to rest exactly on a drawing limit.
bool within(const TCAD_ViewDimension& range, double value) {
  return range.GetMin() <= value && value <= range.GetMax();
}

}  // namespace

// Takes ownership of the view and releases an earlier one. Null is accepted and leaves the
// document without a view, which is why several handlers below test FCADView before using it.
void TCAD_Document::Initialize(std::unique_ptr<TCAD_View> View) {
  FCADView = std::move(View);
  if (FCADView != nullptr) wire_view_events(*FCADView);
}

// The handlers capture the bare document pointer, so the view must not raise events once the
// document is gone.
void TCAD_Document::wire_view_events(TCAD_View& View) {
  // The limits pointer comes in by reference, so UpdateTLimit is able to hand the view a different
  // object.
  View.SetUpdateLimit([this](bool transformed, TCAD_ViewDimensions*& limits) {
    UpdateTLimit(transformed, limits);
  });
  View.SetOnPaint([this](TObject* sender) { DoCADViewPaint(sender); });
  View.SetOnZoomFensterClick([this](TObject* sender) { DoCADViewZoomFensterClick(sender); });
  View.SetOnPanClick([this](TObject* sender) { DoCADViewPanClick(sender); });
  View.SetOnCancelZoom([this](TObject* sender) { DoCADViewCancelZoom(sender); });
  View.SetOnMouseDown([this](TObject* sender, TMouseButton button, TShiftState shift, int32_t x,
                             int32_t y) { DoCADViewMouseDown(sender, button, shift, x, y); });
  View.SetOnMouseMove([this](TObject* sender, TShiftState shift, int32_t x, int32_t y) {
    DoCADViewMouseMove(sender, shift, x, y);
  });
  View.SetOnMouseUp([this](TObject* sender, TMouseButton button, TShiftState shift, int32_t x,
                           int32_t y) { DoCADViewMouseUp(sender, button, shift, x, y); });
  View.SetOnRender(
      [this](TRenderContextInfo& rci, bool self, bool children) { Render(rci, self, children); });
  View.SetOnAfterRender([this](TRenderContextInfo& rci, bool self, bool children) {
    DoAfterRender(rci, self, children);
  });
  View.SetOnBeforeRender([this](TRenderContextInfo& rci, bool self, bool children) {
    DoBeforeRender(rci, self, children);
  });
  View.SetOnRotateClick([this](TObject* sender) { DoCADViewRotateClick(sender); });
  View.SetOnZoomAllesBtnClick([this](TObject* sender) { DoCADViewZoomAllesClick(sender); });
  View.SetOnZoomVorherBtnClick([this](TObject* sender) { DoCADViewZoomVorherClick(sender); });
  View.SetOnZoomKleinerBtnClick([this](TObject* sender) { DoCADViewZoomKleinerClick(sender); });
  View.SetOnZoomGroesserBtnClick([this](TObject* sender) { DoCADViewZoomGroesserClick(sender); });
  View.SetOnZoomOriginBtnClick([this](TObject* sender) { DoCADViewZoomOriginClick(sender); });
}

// ---- button handlers ----

void TCAD_Document::DoCADViewPaint(TObject*) {
  Draw();
}
void TCAD_Document::DoCADViewZoomFensterClick(TObject*) {
  Zoom->ZoomFenster_Start();
}
void TCAD_Document::DoCADViewPanClick(TObject*) {
  Zoom->Pan_Start();
}

// Acts as a toggle on the view's button state: button down starts rotating, button up stops it and
// then cancels the zoom mode. Without a view the stop branch runs.
void TCAD_Document::DoCADViewRotateClick(TObject*) {
  if (FCADView != nullptr && FCADView->GetRotateButtonDown()) {
    Zoom->Rotate_Start();
  } else {
    Zoom->Rotate_Stop();
    Zoom->Zoom_Cancel();
  }
}

void TCAD_Document::DoCADViewZoomAllesClick(TObject*) {
  Zoom->Zoom_Alles();
}
void TCAD_Document::DoCADViewZoomVorherClick(TObject*) {
  Zoom->Zoom_Vorher();
}
void TCAD_Document::DoCADViewZoomGroesserClick(TObject*) {
  Zoom->Zoom_Groesser();
}
void TCAD_Document::DoCADViewZoomKleinerClick(TObject*) {
  Zoom->Zoom_Kleiner();
}
void TCAD_Document::DoCADViewCancelZoom(TObject*) {
  Zoom->Zoom_Cancel();
}

// The matrix is reset before the zoom, so that Zoom_Alles works from the reset view and not from
// the old one.
void TCAD_Document::DoCADViewZoomOriginClick(TObject*) {
  if (FCADView != nullptr) FCADView->Reset_Matrix();
  Zoom->Zoom_Alles();
}

// ---- mouse routing ----

void TCAD_Document::DoCADViewMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                       int32_t X, int32_t Y) {
  // The application's handler runs ahead of the interaction objects, so it also sees presses that
  // one of them goes on to consume.
  if (FMouseDown) FMouseDown(Sender, Button, Shift, X, Y);
  bool handled = false;
  // Choose has first call on the press, then Fang, then Zoom; the first to set handled keeps it
  // from those after it.
  Choose->HandleMouseDown(Sender, Button, Shift, X, Y, handled);
  if (!handled) Fang->HandleMouseDown(Sender, Button, Shift, X, Y, handled);
  if (!handled) Zoom->HandleMouseDown(Sender, Button, Shift, X, Y, handled);
}

void TCAD_Document::DoCADViewMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y) {
  // Until the view is initialized a move is dropped entirely, including the application's
  // FMouseMoving callback.
  if (FCADView == nullptr || !FCADView->GetInitialized()) return;
  bool handled = false;
  Choose->HandleMouseMove(Sender, Shift, X, Y, handled);
  if (!handled) Fang->HandleMouseMove(Sender, Shift, X, Y, handled);
  if (!handled) Zoom->HandleMouseMove(Sender, Shift, X, Y, handled);
  // From here on handled no longer matters: the application is told and a running drag continues
  // even if an interaction object consumed the move.
  if (FMouseMoving) FMouseMoving(Sender, Shift, X, Y);
  if (FMoveStatus == msMoving) drag_selected_constructions(X, Y);
}

void TCAD_Document::DoCADViewMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                     int32_t X, int32_t Y) {
  // Unlike a press, a release has no handled flag and goes to all three objects, so whichever one
  // took the press also gets its release.
  Zoom->HandleMouseUp(Sender, Button, Shift, X, Y);
  Choose->HandleMouseUp(Sender, Button, Shift, X, Y);
  Fang->HandleMouseUp(Sender, Button, Shift, X, Y);
  // With FVisibleMoving off, the release leaves the status at msMoving, and later mouse moves keep
  // dragging. The status is cleared before FMovingStopped, so that callback already finds the drag
  // ended.
  if (FVisibleMoving && FMoveStatus == msMoving) {
    FMoveStatus = msNone;
    if (FMovingStopped) FMovingStopped(this);
  }
  if (FMouseUp) FMouseUp(Sender, Button, Shift, X, Y);
}

// ---- dragging selected constructions ----

void TCAD_Document::StartMovingSelection(TObject* Sender, const platform::TPoint& Cursor) {
  if (FCADView == nullptr || Fang->SelectedConstr->GetCount() == 0) return;
  // The first selected construction alone decides whether the drag may start; the rest of the
  // selection moves along with it.
  TUniversalCADObject* node = Floors->SearchObjectByID(Fang->SelectedConstr->Get(0), false);
  if (node == nullptr || !node->GetCanMove()) return;
  // Texts after the first entity stay hidden while the construction moves.
  if (TCAD_EntityList* entities = node->GetEntities()) {
    for (int32_t i = 1; i < entities->Count(); ++i) {
      TCAD_Entity* entity = entities->GetItem(i);
      if (dynamic_cast<TextStyleUser*>(entity) != nullptr) entity->SetVisibility(false);
    }
  }
  FOldPoint = FCADView->Screen_to_CAD3D(Cursor, FCADView->GetCurrentOCS());
  // Rounds the start point to a thousandth of the raster, on the axes that can move. With a raster
  // of 5, x = 12.3456 gives 2469 steps and becomes 12.345. The zero test guards the division.
  if (FMovingRaster != 0) {
    if (FMoveStyle != msVert) {
      FOldPoint.x = static_cast<double>(round_single(FOldPoint.x / FMovingRaster * 1000)) *
                    FMovingRaster / 1000;
    }
    if (FMoveStyle != msHorz) {
      FOldPoint.y = static_cast<double>(round_single(FOldPoint.y / FMovingRaster * 1000)) *
                    FMovingRaster / 1000;
    }
  }
  // FHorzDiff and FVertDiff collect the distance moved since the start point, so start plus
  // difference is the position tested against the drawing limits. They must begin at zero for each
  // drag.
  FHorzDiff = FVertDiff = 0;
  FStartPointX = FOldPoint.x;
  FStartPointY = FOldPoint.y;
  FMoveStatus = msMoving;
  if (FMovingStarted) FMovingStarted(Sender);
  Draw();
}

void TCAD_Document::drag_selected_constructions(int32_t X, int32_t Y) {
  if (FCADView == nullptr) return;
  const TPoint3D p = FCADView->Screen_to_CAD3D({X, Y}, FCADView->GetCurrentOCS());
  // Fires for each mouse move during a drag, even when the checks below then move nothing.
  if (FMoving) FMoving(this);
  // While both axes are within one raster of FOldPoint nothing happens, and FOldPoint stays put,
  // so small mouse moves add up until a step is reached.
  if (std::fabs(FOldPoint.x - p.x) < FMovingRaster &&
      std::fabs(FOldPoint.y - p.y) < FMovingRaster) {
    return;
  }
  // A raster below half a thousandth gives no step (and no division by zero).
  const int64_t raster_steps = round_single(FMovingRaster * 1000);
  if (raster_steps == 0) return;
  // Counts whole raster steps between the rounded coordinates; the division cuts towards zero.
  // With raster 2, going from 10 to 13 gives 3000 / 2000 = 1 step, so d.x is 2.
  const int64_t sx = ((round_single(p.x) - round_single(FOldPoint.x)) * 1000) / raster_steps;
  const int64_t sy = ((round_single(p.y) - round_single(FOldPoint.y)) * 1000) / raster_steps;
  const TPoint3D d(static_cast<double>(sx) * FMovingRaster, static_cast<double>(sy) * FMovingRaster,
                   0);

  bool moved = false;
  switch (FMoveStyle) {
    // Both axes must stay inside the limits, otherwise neither moves; there is no sliding along an
    // edge.
    case msAll:
      if (within(FDrawingLimits->GetX(), FStartPointX + FHorzDiff + d.x) &&
          within(FDrawingLimits->GetY(), FStartPointY + FVertDiff + d.y)) {
        MoveSelectedConstructions(d);
        moved = true;
      }
      break;
    case msVert:
      // Only y is tested and passed on, so FHorzDiff stays unchanged in this style.
      if (within(FDrawingLimits->GetY(), FStartPointY + FVertDiff + d.y)) {
        MoveSelectedConstructions(TPoint3D(0, d.y, 0));
        moved = true;
      }
      break;
    case msHorz:
      // The position is cut to a whole number before the test, so with an upper limit of 100 a
      // position of 100.9 still passes here, unlike in the msAll case.
      if (within(FDrawingLimits->GetX(),
                 std::trunc(static_cast<float>(FStartPointX + FHorzDiff + d.x)))) {
        MoveSelectedConstructions(TPoint3D(d.x, 0, 0));
        moved = true;
      }
      break;
  }
  // FOldPoint advances by the whole steps and not to the cursor, so the remainder counts towards
  // the next move: in the example above it becomes 12, not 13. After a refused move it stays, and
  // the next move is measured from the last accepted point.
  if (moved) {
    FOldPoint.x += static_cast<double>(sx) * FMovingRaster;
    FOldPoint.y += static_cast<double>(sy) * FMovingRaster;
  }
}

// Adds to the running totals that the limit test reads, so a move made during a drag has to go
// through here. IDs that find no node, and nodes without entities, are skipped, and the drawing is
// redrawn once after the whole selection has moved.
void TCAD_Document::MoveSelectedConstructions(const TPoint3D& Relativ) {
  FHorzDiff += Relativ.x;
  FVertDiff += Relativ.y;
  const objectlist::TIntegerList& selected = *Fang->SelectedConstr;
  for (int32_t i = 0; i < selected.GetCount(); ++i) {
    TUniversalCADObject* node = Floors->SearchObjectByID(selected.Get(i), false);
    if (node != nullptr && node->GetEntities() != nullptr) {
      node->GetEntities()->Move_AllEntities(Relativ);
    }
  }
  Draw();
}

// ---- snap options ----

void TCAD_Document::SaveFangOptions() {
  // The order of these four values must match the arguments of Pop in RestoreFangOptions.
  FFangStack->Push(FShowAttribs, Zoom->GetZoomDetailAvailable(), Fang->GetSearchType(),
                   Zoom->GetBrennweite());
}

void TCAD_Document::RestoreFangOptions() {
  // The locals start with the current settings, so a value that Pop leaves untouched is simply
  // written back as it was.
  bool show_attribs = FShowAttribs;
  bool zoom_available = Zoom->GetZoomDetailAvailable();
  TCADSearch_Type search_type = Fang->GetSearchType();
  uint16_t brennweite = Zoom->GetBrennweite();
  FFangStack->Pop(show_attribs, zoom_available, search_type, brennweite);
  FShowAttribs = show_attribs;
  Fang->SetSearchType(search_type);
  Zoom->SetZoomDetailAvailable(zoom_available);
  Zoom->SetBrennweite(brennweite);
}

void TCAD_Document::ContinueEvents() {
  // Restarts the window choice only if it was waiting in csWindow_FROM; in other states the call
  // does nothing.
  if (Choose->GetChooseStatus() == csWindow_FROM) Choose->ChooseFenster_Start();
}

}  // namespace cad
