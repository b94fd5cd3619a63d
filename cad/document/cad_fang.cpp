// The snap object's state, its id lists and their hooks, its timer and the snap-option stack.

#include "cad/document/cad_fang.h"

#include "cad/document/cad_document.h"
#include "cad/document/registered_messages.h"

namespace cad {

// Keeps the snap object's state and ties it to the picture. The hooks on the two id lists turn a
// changed selection into a notice to the affected tree node and a repaint, so code that edits the
// lists need not do either. DrawStart and DrawStop open and close the wait for a point, and in
// between mouse moves push the timer's tick back. The repaint and the timer both depend on the
// document's current view and do nothing without one.
TCAD_Fang::TCAD_Fang(TCAD_Document* Document)
    : TCustomZoomRect(Document),
      SelectedConstr(std::make_unique<objectlist::TIntegerList>()),
      HighlightedConstr(std::make_unique<objectlist::TIntegerList>()),
      SelectionPrioryList(std::make_unique<objectlist::TIntegerList>()) {
  hook_id_list(*SelectedConstr);
  hook_id_list(*HighlightedConstr);
}

TCAD_Fang::~TCAD_Fang() {
  unhook_id_list(*SelectedConstr);
  unhook_id_list(*HighlightedConstr);
  // The timer's callback captures this object, so the timer goes while the members it uses still
  // exist.
  FFangTimer.reset();
  HighlightedConstr->Clear();
  SelectedConstr->Clear();
  FOnConstructionsSelected = nullptr;
  FDocument = nullptr;
}

TCAD_View* TCAD_Fang::view() const {
  return FDocument != nullptr ? FDocument->GetCurrentView() : nullptr;
}

void TCAD_Fang::invalidate_view() const {
  if (TCAD_View* v = view()) v->Invalidate();
}

// ---- id lists ----

void TCAD_Fang::hook_id_list(objectlist::TIntegerList& List) {
  List.OnChange = [this](objectlist::TIntegerList*) { invalidate_view(); };
  List.OnNewItem = [this](objectlist::TIntegerList* Sender, int32_t Index) {
    construction_draw_changed(Sender->Get(Index));
  };
  // The id is read through Index, so this relies on the entry still being in the list when the
  // hook runs.
  List.OnDeleting = [this](objectlist::TIntegerList* Sender, int32_t Index, bool& Allow) {
    Allow = true;
    construction_draw_changed(Sender->Get(Index));
  };
}

void TCAD_Fang::unhook_id_list(objectlist::TIntegerList& List) {
  List.OnChange = nullptr;
  List.OnNewItem = nullptr;
  List.OnDeleting = nullptr;
}

void TCAD_Fang::construction_draw_changed(int32_t ID) {
  if (FDocument == nullptr || FDocument->Floors == nullptr) return;
  // The lists may also hold ids of floors and groups, see SearchForConstr_FromID; an id that names
  // no node is passed over.
  if (TUniversalCADObject* node = FDocument->Floors->SearchObjectByID(ID, false)) {
    node->NotifyEntitiesChanged();
  }
}

// ---- settings ----

void TCAD_Fang::SetSearchType(TCADSearch_Type v) {
  // Setting ftEntities a second time returns here and so leaves the selection alone.
  if (v == FSearchType) return;
  FSearchType = v;
  if (v == ftEntities) SelectedConstr->Clear();
}

SelectionDrawSettings TCAD_Fang::GetSelectionDrawSettings() const {
  SelectionDrawSettings s;
  s.FangStyle = FFangStyle;
  s.SelectionColor = SelectionColor;
  s.HighlightColor = HighlightColor;
  s.NotSelectionColor = NotSelectionColor;
  s.SelectionColorBlendIntensity = SelectionColorBlendIntensity;
  s.ConstructionsSelected = SelectedConstr->GetCount() > 0;
  return s;
}

// ---- timer ----

void TCAD_Fang::set_fang_timer(bool On) {
  FFangTimerEnabled = On;
  if (On && FFangTimer == nullptr) {
    if (TCAD_View* v = view()) {
      FFangTimer = v->MakeSingleShotTimer([this] {
        // The switch is tested again when the timer fires, so a tick that arrives after switching
        // off does nothing.
        if (FFangTimerEnabled) FangTimerTick();
      });
    }
  }
  // Without a view there is no timer yet; the switch stays stored, and the next switching on tries
  // again to make one.
  if (FFangTimer == nullptr) return;
  if (On) {
    FFangTimer->Start(FangTimerInterval);
  } else {
    FFangTimer->Stop();
  }
}

void TCAD_Fang::DrawStart() {
  FFangState = fsExpectPoint;
  FPunktGefangen = false;
  FCurrentDrawEntity = nullptr;
  set_fang_timer(true);
}

void TCAD_Fang::DrawStop() {
  FCurrentDrawEntity = nullptr;
  FPunktGefangen = false;
  set_fang_timer(false);
  FFangState = fsNothing;
}

void TCAD_Fang::FangMouseMove(int32_t Maus_X, int32_t Maus_Y) {
  FMausX = Maus_X;
  FMausY = Maus_Y;
  if (FDocument == nullptr || FDocument->Globals->GetOSMode() <= 0) return;
  // Off and on again restarts the interval. With moves at 0, 150 and 300 ms the tick comes at 500
  // ms, not at 200.
  set_fang_timer(false);
  set_fang_timer(true);
}

void TCAD_Fang::FangCancel() {
  if (TCAD_View* v = view(); v != nullptr && FDocument != nullptr) {
    // The message goes out before the reset, so its handler can still ask for the caught point.
    v->SendWindowMessage(FDocument->GetMainhandle(), Zelb_ABORTFANG, 0, 0);
  }
  ResetFang();
}

// ---- snap-option stack ----

void TFangStack::Push(bool AShowAttribs, bool AZoomAvailable, TCADSearch_Type ASearchTyp,
                      uint16_t ABrennweite) {
  // The values fill TFangStackItem in the order its fields are declared; swapping its two bool
  // fields would exchange them without an error.
  FItems.push_back({AShowAttribs, AZoomAvailable, ASearchTyp, ABrennweite});
}

void TFangStack::Pop(bool& AShowAttribs, bool& AZoomAvailable, TCADSearch_Type& ASearchTyp,
                     uint16_t& ABrennweite) {
  if (FItems.empty()) return;
  // A copy, because a reference to the last item would dangle after pop_back.
  const TFangStackItem top = FItems.back();
  FItems.pop_back();
  AShowAttribs = top.ShowAttribs;
  AZoomAvailable = top.ZoomAvailable;
  ASearchTyp = top.SearchType;
  ABrennweite = top.Brennweite;
}

}  // namespace cad
