// The window selection: corners, the search over the tree or the selected constructions.

#include "cad/document/cad_choose.h"

#include "cad/document/cad_document.h"

namespace cad {

// Works in two steps: FChoose_Status says which corner P1 is, and a call while no window is under
// way does nothing.
void TCAD_Choose::ChooseFenster_Point(const TPoint3D& P1) {
  if (FChoose_Status == csWindow_FROM) {
    start_window(P1);
    FChoose_Status = csWindow_TO;
  } else if (FChoose_Status == csWindow_TO) {
    // Corners sharing a column or row span no area, so the search is skipped and the earlier
    // choice stays; the window still closes below.
    if (P1.x != FP1.x && P1.y != FP1.y) {
      ChooseFenster({round_pixel(FP1.x), round_pixel(FP1.y)},
                    {round_pixel(P1.x), round_pixel(P1.y)});
    }
    ChooseFenster_Stop();
  }
}

void TCAD_Choose::ChooseFenster(const platform::TPoint& P1, const platform::TPoint& P2) {
  TCAD_View* view = FDocument->GetCurrentView();
  if (view == nullptr) return;
  Matrix ocs = view->GetCurrentOCS();
  TFangContextInfo context;
  context.Fangrectwidth = FFangRectWidth;
  context.map_fn = view->CoordConvert();
  // The context points at the local ocs, so it must not be used beyond this call.
  context.OCS = &ocs;
  // With the first corner at X 300 and the second at 120 the window runs leftwards and touched
  // entities count; equal X values search for inside ones.
  const bool leftwards = P2.X < P1.X;
  const objectlist::TIntegerList& selected = *FDocument->Fang->SelectedConstr;
  if (selected.GetCount() == 0) {
    FChooseSelection->Clear();
    if (leftwards) {
      FDocument->Floors->FindEntities_TouchedRect(context, P1, P2, *FChooseSelection);
    } else {
      FDocument->Floors->FindEntities_InsideRect(context, P1, P2, *FChooseSelection);
    }
    return;
  }
  const auto each_selected = [&](auto&& search) {
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
      // An id that names no node is passed over.
      if (TUniversalCADObject* node = FDocument->Floors->SearchObjectByID(selected.Get(i), false))
        search(*node);
    }
  };
  if (leftwards) {
    each_selected([&](TUniversalCADObject& node) {
      node.FindEntities_TouchedRect(context, P1, P2, *FChooseSelection);
    });
  }
  each_selected([&](TUniversalCADObject& node) {
    node.FindEntities_InsideRect(context, P1, P2, *FChooseSelection);
  });
}

// ChooseCancel also comes here, before a second corner was given, so the choice list is left
// alone; a missing view is allowed.
void TCAD_Choose::ChooseFenster_Stop() {
  FChoose_Status = csNothing;
  TCAD_View* view = FDocument->GetCurrentView();
  if (view != nullptr) view->SetViewStatus(vsNothing);
  FZoomRect->Enddrag();
  FDocument->Draw();
}

void TCAD_Choose::ChooseCancel() {
  if (FChoose_Status == csWindow_FROM || FChoose_Status == csWindow_TO) ChooseFenster_Stop();
  FChoose_Status = csNothing;
}

void TCAD_Choose::HandleMouseDown(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y,
                                  bool& Handled) {
  if (Button != mbLeft) return;
  // Handled is set only while a window is under way, which leaves other clicks to whoever is asked
  // next.
  if (FChoose_Status == csWindow_FROM || FChoose_Status == csWindow_TO) {
    ChooseFenster_Point(TPoint3D(X, Y, 0));
    Handled = true;
  }
}

void TCAD_Choose::HandleMouseMove(TObject*, TShiftState, int32_t x, int32_t y, bool& Handled) {
  // Before the first corner is set there is no rectangle to stretch, so the move stays unhandled.
  if (FChoose_Status != csWindow_TO) return;
  PrepareZoomrect({x, y});
  Handled = true;
}

}  // namespace cad
