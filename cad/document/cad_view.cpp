// The view's construction, painting brackets, layout, events, buttons and locks.

#include "cad/document/cad_view.h"

#include "cad/document/named_event.h"
#include "cad/document/registered_messages.h"
#include "cad/document/view_locks.h"

namespace cad {

// Builds the drawing view's controls, connects them to the view and passes mouse, key and button
// events on to optional handlers. Repaint and layout reports go to FHost, which may be null.
// Layout work runs under FLayoutDepth: controls that change meanwhile only set FControlsChanged,
// and SetVisibleZoomButtons, where SetScrollsVisible and Resize end up too, turns that into one
// report. BeginUpdate and EndUpdate hold painting back by count. Locking pairs FLock with
// FLockCount, which ViewLock guards.
TCAD_View::TCAD_View(int32_t ScrollBarExtent)
    : ZoomAllesSBtn("ZoomAllesSBtn", "ZoomAlles", "Zoom Alles|Komplette Zeichnung anzeigen", 0),
      ZoomVorherSBtn("ZoomVorherSBtn", "ZoomVorher",
                     "Zoom Vorher|Wiederherstellung des letzten Zoomfaktors", 0),
      ZoomFensterSBtn("ZoomFensterSBtn", "ZoomFenster",
                      "Zoom Fenster|Darstellung eines wählbaren Bereiches", 1),
      ZoomGroesserSBtn("ZoomGroesserSBtn", "ZoomGroesser", "Zoom größer|Vergrößerung der Ansicht",
                       0),
      ZoomKleinerSBtn("ZoomKleinerSBtn", "ZoomKleiner", "Zoom kleiner|Verkleinerung der Ansicht",
                      0),
      PanSBtn("PanSBtn", "Pan", "Pan|Verschiebung des Anzeigebereiches", 2),
      RotateSBtn("RotateSBtn", "ZOOMROTATENEU", "Rotation|Rotation um X-,Y- und Z-Achse", 3),
      OriginSBtn("OriginSBtn", "ZOOMORIGIN", "Zoom Original", 0),
      SpecialSBtn("SpecialSBtn", "ZoomSpecial", "Zoom Ankerplatte", 0) {
  scrollpanel_rechts.SetSize(ScrollBarExtent);
  scrollpanel_unten.SetSize(ScrollBarExtent);

  const std::vector<TCADSpeedButton*> buttons = Buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Each button gets its place before its OnChanged is connected, so setting up the row reports
    // nothing.
    buttons[i]->SetLeft(static_cast<int32_t>(i) * TCADSpeedButton::Width);
    buttons[i]->OnChanged = [this] { controls_changed(); };
  }
  // The callbacks keep this view's address, so the view has to stay at one place in memory while
  // its controls live.
  ZoomAllesSBtn.OnClick = [this](TObject* sender) { ZoomAllesSBtnClick(sender); };
  ZoomVorherSBtn.OnClick = [this](TObject* sender) { ZoomVorherSBtnClick(sender); };
  ZoomFensterSBtn.OnClick = [this](TObject* sender) { ZoomFensterSBtnClick(sender); };
  ZoomGroesserSBtn.OnClick = [this](TObject* sender) { ZoomGroesserSBtnClick(sender); };
  ZoomKleinerSBtn.OnClick = [this](TObject* sender) { ZoomKleinerSBtnClick(sender); };
  PanSBtn.OnClick = [this](TObject* sender) { PanSBtnClick(sender); };
  RotateSBtn.OnClick = [this](TObject* sender) { RotateSBtnClick(sender); };
  OriginSBtn.OnClick = [this](TObject* sender) { OriginSBtnClick(sender); };
  SpecialSBtn.OnClick = [this](TObject* sender) { SpecialSBtnClick(sender); };

  FScrollBar_rechts.SetVisible(FScrollsVisible);
  FScrollBar_unten.SetVisible(FScrollsVisible);
  for (TCADScrollBar* bar : {&FScrollBar_rechts, &FScrollBar_unten}) {
    bar->OnChanged = [this] { controls_changed(); };
  }
  scrollpanel_rechts.OnChanged = [this] { controls_changed(); };
  scrollpanel_unten.OnChanged = [this] { controls_changed(); };

  CreateGLObjects();
  // Set last: until then Mouse_Move and WMPaint do nothing, so neither works on a half-built view.
  initialized = true;
}

TCAD_View::~TCAD_View() {
  clear_events();
  RemoveAllLightSources();
  // The host is told while the view's members still exist. Clearing FHost afterwards makes a late
  // Invalidate or controls_changed harmless to a host that has forgotten this view.
  if (FHost != nullptr) FHost->ViewDestroyed(this);
  FHost = nullptr;
  // The guard ends with the destructor's body, before the members are destroyed, so ViewLock is
  // released before it goes itself.
  std::lock_guard<std::recursive_mutex> guard(ViewLock);
  FLockCount = 0;
}

void TCAD_View::CreateGLObjects() {
  ClientAreaCamera.Initialize();
  // The root object calls back into this view for drawing, so it must not render after the view is
  // gone.
  FRootGLObject.SetOnRender([this](TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
    RootObjectRender(rci, renderSelf, renderChildren);
  });
  FSceneBuffer.SetBackgroundColor(clWhite);
  // Half the viewer's size in each direction: a viewer 800 wide gives 400. Resize repeats this, as
  // the radii do not follow by themselves.
  ClientAreaCamera.GetArcball().SetXRadius(static_cast<float>(GetViewerWidth()) / 2);
  ClientAreaCamera.GetArcball().SetYRadius(static_cast<float>(GetViewerHeight()) / 2);
}

void TCAD_View::clear_events() {
  FOnCancelZoom = nullptr;
  FOnMouseDown = nullptr;
  FOnMouseMove = nullptr;
  FOnMouseUp = nullptr;
  FOnMouseWheel = nullptr;
  FOnPaint = nullptr;
  FOnPanClick = nullptr;
  FOnRender = nullptr;
  FOnAfterRender = nullptr;
  FOnBeforeRender = nullptr;
  FOnRotateClick = nullptr;
  FOnZoomAllesBtnClick = nullptr;
  FOnZoomFensterClick = nullptr;
  FOnZoomGroesserBtnClick = nullptr;
  FOnZoomKleinerBtnClick = nullptr;
  FOnZoomOriginBtnClick = nullptr;
  FOnZoomSpecialBtnClick = nullptr;
  FOnZoomVorherBtnClick = nullptr;
  FOnDblClick = nullptr;
  FOnGetCurrentSpace = nullptr;
  UpdateLimit = nullptr;
}

void TCAD_View::controls_changed() {
  if (FLayoutDepth > 0) {
    // Only remembered here; the outermost layout step reports it once its controls have their
    // final places.
    FControlsChanged = true;
    return;
  }
  if (FHost != nullptr) FHost->ControlsChanged();
}

// ---- painting ----

void TCAD_View::Invalidate() {
  if (FHost != nullptr) FHost->InvalidatePanel();
}

void TCAD_View::BeginUpdate() {
  ++FPaintLock;
  FSceneBuffer.BeginUpdate();
}

void TCAD_View::EndUpdate() {
  // An EndUpdate without its BeginUpdate would leave the count below zero, and the next
  // bracket would then no longer hold anything back.
  if (FPaintLock == 0) return;
  --FPaintLock;
  // Inner brackets only count down; the repaint is asked for when the outermost one closes.
  if (FPaintLock == 0) Invalidate();
  FSceneBuffer.EndUpdate();
}

void TCAD_View::WMPaint() {
  // FCADViewPainting turns away a paint message that arrives while InvalidateViewer is still
  // running.
  if (IsPainting() || FCADViewPainting) return;
  FCADViewPainting = true;
  // The destructor resets the flag on every way out, also when the host throws; a flag left set
  // would block painting from then on.
  struct ClearFlag {
    bool& flag;
    ~ClearFlag() { flag = false; }
  } clear{FCADViewPainting};
  if (initialized && FHost != nullptr) FHost->InvalidateViewer();
}

// ---- layout ----

std::vector<TCADSpeedButton*> TCAD_View::Buttons() {
  // The order is part of the contract: position i here is bit i in the visibility mask and also
  // the place in the row.
  return {&ZoomAllesSBtn, &ZoomVorherSBtn, &ZoomFensterSBtn, &ZoomGroesserSBtn, &ZoomKleinerSBtn,
          &PanSBtn,       &RotateSBtn,     &OriginSBtn,      &SpecialSBtn};
}

int32_t TCAD_View::GetVisibleZoomButtons() const {
  // Has to list the buttons in the same order as Buttons(), and the 9 below has to match. With
  // only ZoomAllesSBtn (bit 0) and PanSBtn (bit 5) visible the mask is 1 + 32 = 33.
  const TCADSpeedButton* buttons[] = {&ZoomAllesSBtn,    &ZoomVorherSBtn,  &ZoomFensterSBtn,
                                      &ZoomGroesserSBtn, &ZoomKleinerSBtn, &PanSBtn,
                                      &RotateSBtn,       &OriginSBtn,      &SpecialSBtn};
  int32_t mask = 0;
  for (int32_t i = 0; i < 9; ++i) {
    if (buttons[i]->GetVisible()) mask |= 1 << i;
  }
  return mask;
}

void TCAD_View::SetVisibleZoomButtons(int32_t Value) {
  ++FLayoutDepth;
  int32_t shown = 0;
  const std::vector<TCADSpeedButton*> buttons = Buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const bool flagged = (Value & (1 << i)) != 0;
    buttons[i]->SetVisible(flagged);
    // Visible buttons close up without gaps: for Value 5, buttons 0 and 2 take places 0 and 1. A
    // hidden button keeps its old place.
    if (flagged) buttons[i]->SetLeft(shown++ * TCADSpeedButton::Width);
  }
  // The bottom strip also carries the buttons, so it stays when the scroll bars are off but a
  // button is wanted.
  scrollpanel_unten.SetVisible(FScrollsVisible || Value > 0);
  // Needs the final count of shown buttons: two give a left edge of (2 + 1) * 19 = 57. It must
  // come before align_controls, which keeps that edge and works out the width from it.
  FScrollBar_unten.SetBounds((shown + 1) * 19, FScrollBar_unten.GetWidth(),
                             FScrollBar_unten.GetHeight());
  align_controls();
  --FLayoutDepth;
  // align_controls has set the flag, so each call reports. If an outer layout step is still open,
  // controls_changed sets the flag again and leaves the report to that step.
  if (FControlsChanged) {
    FControlsChanged = false;
    controls_changed();
  }
}

void TCAD_View::SetScrollsVisible(bool Value) {
  // Stored first because SetVisibleZoomButtons reads it when it decides on the bottom strip.
  FScrollsVisible = Value;
  ++FLayoutDepth;
  FScrollBar_rechts.SetVisible(Value);
  FScrollBar_unten.SetVisible(Value);
  scrollpanel_rechts.SetVisible(FScrollBar_rechts.GetVisible());
  scrollpanel_unten.SetVisible(FScrollBar_unten.GetVisible());
  --FLayoutDepth;
  // Passing the present mask back changes no button but lays the row out anew. It also brings back
  // the bottom strip, hidden two lines above, when buttons still need it.
  SetVisibleZoomButtons(GetVisibleZoomButtons());
}

void TCAD_View::Resize(int32_t Width, int32_t Height) {
  FWidth = Width < 0 ? 0 : Width;
  FHeight = Height < 0 ? 0 : Height;
  ++FLayoutDepth;
  // The strips are aligned first, since the viewer size used for the arcball radii depends on the
  // viewport set there.
  align_controls();
  TArcball& arcball = ClientAreaCamera.GetArcball();
  arcball.SetXRadius(static_cast<float>(GetViewerWidth()) / 2);
  arcball.SetYRadius(static_cast<float>(GetViewerHeight()) / 2);
  --FLayoutDepth;
  // Called after the depth is back down, so the change noted by align_controls is reported here.
  SetVisibleZoomButtons(GetVisibleZoomButtons());
  ReSet_ScrollParams();
}

void TCAD_View::align_controls() {
  // A hidden strip takes no room. With a panel of 800 x 600 and both strips 17 thick and visible,
  // the viewport is 783 x 583.
  const int32_t right = scrollpanel_rechts.GetVisible() ? scrollpanel_rechts.GetSize() : 0;
  const int32_t bottom = scrollpanel_unten.GetVisible() ? scrollpanel_unten.GetSize() : 0;
  FSceneBuffer.SetViewport(FWidth - right, FHeight - bottom);
  // The bar leaves the corner under the right strip free.
  const int32_t left = FScrollBar_unten.GetLeft();
  FScrollBar_unten.SetBounds(left, FWidth - scrollpanel_rechts.GetSize() - left,
                             scrollpanel_unten.GetSize());
  FScrollBar_rechts.SetBounds(0, scrollpanel_rechts.GetSize(), FHeight - bottom);
  FControlsChanged = true;
}

// ---- window events ----

bool TCAD_View::WndProc(uint32_t Msg) {
  // Zero is refused separately, so message 0 does not match even if StopDrawingMessage is 0.
  if (Msg == 0 || Msg != StopDrawingMessage) return false;
  StopDrawingEvent.SetEvent();
  return true;
}

void TCAD_View::Dbl_Click(TObject* Sender) {
  if (FOnDblClick) FOnDblClick(Sender);
}

void TCAD_View::Key_Down(TObject* Sender, uint16_t& Key, TShiftState Shift) {
  if (FOnKeyDown) FOnKeyDown(Sender, Key, Shift);
}

void TCAD_View::Mouse_Down(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                           int32_t Y) {
  if (FOnMouseDown) FOnMouseDown(Sender, Button, Shift, X, Y);
}

void TCAD_View::Mouse_Up(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                         int32_t Y) {
  if (FOnMouseUp) FOnMouseUp(Sender, Button, Shift, X, Y);
}

void TCAD_View::Mouse_Move(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y) {
  if (!initialized) return;
  // A move reaches the handler at most once. When forced, it is called here, before panning, and
  // the last branch is skipped; when not forced, it is called only outside pan mode.
  if (FForceMouseMoveEvent && FOnMouseMove) FOnMouseMove(Sender, Shift, X, Y);
  if (FSollViewStatus == vsPan) {
    // The first move of a pan drag only records where it starts.
    if (FPanActive) {
      Pan(X, Y);
    } else {
      AktPanStartpunkt = {X, Y};
      FPanActive = true;
    }
  } else if (!FForceMouseMoveEvent && FOnMouseMove) {
    FOnMouseMove(Sender, Shift, X, Y);
  }
}

void TCAD_View::DoCancelZoom() {
  if (FOnCancelZoom) FOnCancelZoom(this);
}

void TCAD_View::SetViewStatus(TCADViewStatus v) {
  FSollViewStatus = v;
  // Ends a running drag, so the next pan records a new starting point instead of continuing from
  // the old one.
  FPanActive = false;
  ReSet_ScrollParams();
}

// ---- buttons ----

void TCAD_View::ZoomAllesSBtnClick(TObject* Sender) {
  if (FOnZoomAllesBtnClick) FOnZoomAllesBtnClick(Sender);
}

void TCAD_View::ZoomVorherSBtnClick(TObject* Sender) {
  if (FOnZoomVorherBtnClick) FOnZoomVorherBtnClick(Sender);
}

void TCAD_View::ZoomFensterSBtnClick(TObject*) {
  // The present view is stored before the handler can change it. Sender is not passed on: this
  // click, like those for pan and rotation, names the view as sender.
  ClientAreaCamera.AddViewMemoryItem(FRootGLObject);
  DoCancelZoom();
  if (FOnZoomFensterClick) FOnZoomFensterClick(this);
}

void TCAD_View::ZoomGroesserSBtnClick(TObject* Sender) {
  if (FOnZoomGroesserBtnClick) FOnZoomGroesserBtnClick(Sender);
}

void TCAD_View::ZoomKleinerSBtnClick(TObject* Sender) {
  if (FOnZoomKleinerBtnClick) FOnZoomKleinerBtnClick(Sender);
}

void TCAD_View::PanSBtnClick(TObject*) {
  ClientAreaCamera.AddViewMemoryItem(FRootGLObject);
  DoCancelZoom();
  if (FOnPanClick) FOnPanClick(this);
}

void TCAD_View::RotateSBtnClick(TObject*) {
  ClientAreaCamera.AddViewMemoryItem(FRootGLObject);
  DoCancelZoom();
  if (FOnRotateClick) FOnRotateClick(this);
}

void TCAD_View::OriginSBtnClick(TObject* Sender) {
  // Stores the view as the window zoom does, but leaves a running zoom uncancelled and passes the
  // button on as sender.
  ClientAreaCamera.AddViewMemoryItem(FRootGLObject);
  if (FOnZoomOriginBtnClick) FOnZoomOriginBtnClick(Sender);
}

void TCAD_View::SpecialSBtnClick(TObject* Sender) {
  if (FOnZoomSpecialBtnClick) FOnZoomSpecialBtnClick(Sender);
}

// ---- scene ----

void TCAD_View::AddLightSource(const TGLLightSource& Item) {
  FRootGLObject.AddLight(Item);
}

void TCAD_View::AddLightSource(std::shared_ptr<TGLLightSource> Item) {
  FRootGLObject.AddLight(std::move(Item));
}

void TCAD_View::RemoveLightSource(const TGLLightSource* Item) {
  FRootGLObject.RemoveLight(Item);
}

void TCAD_View::RemoveAllLightSources() {
  FRootGLObject.RemoveAllLights();
}

void TCAD_View::ClearViewMemory() {
  ClientAreaCamera.GetViewmemory().Clear();
}

void TCAD_View::Reset_Matrix() {
  // The half turn about the x axis stands only during ResetMatrix and the call of GetCurrentOCS,
  // whose answer then replaces it.
  FCurrentOCS = IdentityMatrix;
  FCurrentOCS.val[1][1] = -1;
  FCurrentOCS.val[2][2] = -1;
  FRootGLObject.ResetMatrix();
  FCurrentOCS = GetCurrentOCS();
  ClientAreaCamera.GetArcball().Init(1.0f);
}

// ---- properties ----

void TCAD_View::SetClientAreaColor(TColor Value) {
  // An unchanged colour causes no repaint.
  if (FSceneBuffer.GetBackgroundColor() == Value) return;
  FSceneBuffer.SetBackgroundColor(Value);
  Invalidate();
}

void TCAD_View::SetCameraFocallength(float Value) {
  FCameraFocallength = Value;
  ClientAreaCamera.SetFocalLength(Value);
}

// ---- locking ----

void TCAD_View::Lock() const {
  {
    std::lock_guard<std::recursive_mutex> guard(ViewLock);
    // Counted before the wait, so FLockCount covers waiting threads as well as the holder.
    // ViewLock is released before FLock is awaited; otherwise LockCount and TryLock would be stuck
    // for as long as another thread holds FLock.
    ++FLockCount;
  }
  FLock.lock();
}

bool TCAD_View::TryLock() const {
  std::lock_guard<std::recursive_mutex> guard(ViewLock);
  // Refuses while anyone holds or awaits the lock, including the calling thread itself.
  if (FLockCount != 0) return false;
  // Lock takes ViewLock a second time in this thread, which is why that mutex is recursive.
  // Holding it across the test and the call keeps another thread from counting itself in between.
  Lock();
  return true;
}

void TCAD_View::UnLock() const {
  // Unlocked before counting down, so a count of 0 means that no caller of Lock still holds FLock;
  // TryLock relies on this to avoid waiting.
  FLock.unlock();
  std::lock_guard<std::recursive_mutex> guard(ViewLock);
  --FLockCount;
}

int32_t TCAD_View::LockCount() const {
  std::lock_guard<std::recursive_mutex> guard(ViewLock);
  return FLockCount;
}

}  // namespace cad
