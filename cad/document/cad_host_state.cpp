/*
 * Runs the life of one hosted CAD document through three callbacks given at construction: one
 * makes the view, one supplies the window handle, one waits. Both ChangeTo methods go through
 * prepare_document, which reuses an existing document but gives it a new view each time, and then
 * adjust that view. FormDestroy, which the destructor also calls, ends the document.
 */
#include "cad/document/cad_host_state.h"

#include <stdexcept>
#include <thread>

#include "cad/document/view_locks.h"

namespace cad {

CadHostState::CadHostState(ViewFactory MakeView, WindowHandleSource WindowHandle, Pause Wait)
    : FMakeView(std::move(MakeView)),
      FWindowHandle(std::move(WindowHandle)),
      FPause(std::move(Wait)) {
  if (!FPause) FPause = [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); };
}

CadHostState::~CadHostState() {
  FormDestroy();
}

void CadHostState::FormCreate() {
  FDocument.reset();
}

TCAD_View& CadHostState::prepare_document() {
  if (FDocument == nullptr) FDocument = std::make_unique<TCAD_Document>();
  FDocument->SetMainhandle(FWindowHandle ? FWindowHandle() : 0);
  std::unique_ptr<TCAD_View> view = FMakeView ? FMakeView() : nullptr;
  // Leaves the document in place with its new handle, but before Initialize and New have run for
  // this call.
  if (view == nullptr) throw std::runtime_error("the CAD host could not make its view");
  FDocument->Initialize(std::move(view));
  FDocument->New(true);
  return *FDocument->GetCurrentView();
}

void CadHostState::ChangeToPlanvex(bool ScrollsVisible_, int32_t BtnVisible_) {
  FPause(PlanvexPause);
  TCAD_View& view = prepare_document();
  view.SetVisibleZoomButtons(BtnVisible_);
  view.SetClientAreaColor(clWhite);
  view.SetScrollsVisible(ScrollsVisible_);
}

void CadHostState::ChangeToDrawing(bool /*readonly_*/) {
  TCAD_View& view = prepare_document();
  view.SetVisibleZoomButtons(DrawingZoomButtons);
  view.SetScrollsVisible(true);
}

void CadHostState::FormClose(TObject* Sender) {
  if (FOnFormClose) FOnFormClose(Sender);
}

void CadHostState::FormDestroy() {
  std::lock_guard<std::recursive_mutex> guard(HostFormLock);
  // Emptied first, so GetDocument gives null while the document is being destroyed.
  std::unique_ptr<TCAD_Document> document = std::move(FDocument);
  document.reset();
}

}  // namespace cad
