#pragma once
// What a window that hosts one CAD document holds and does, without the window: it makes the
// document when it turns into a CAD host, hands the document its window handle and a view on
// its panel, resets the document to the standard drawing and sets up the view's buttons,
// scroll bars and colour. It frees the document under HostFormLock.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "cad/document/cad_document.h"

namespace cad {

class CadHostState {
 public:
  // Makes a view on the host's panel.
  using ViewFactory = std::function<std::unique_ptr<TCAD_View>()>;
  // The host's window handle, making the window when it does not exist yet.
  using WindowHandleSource = std::function<TWindowHandle()>;
  using Pause = std::function<void(std::chrono::milliseconds)>;

  // The pause blocks the calling thread by default.
  CadHostState(ViewFactory MakeView, WindowHandleSource WindowHandle, Pause Wait = {});
  ~CadHostState();
  CadHostState(const CadHostState&) = delete;
  CadHostState& operator=(const CadHostState&) = delete;

  // No document.
  void FormCreate();
  // After a pause of 200 ms the document (made once) gets the window handle, a view on the
  // panel and the standard drawing; the view shows the buttons of BtnVisible_ (bits of
  // TCAD_View::GetVisibleZoomButtons), a white client area, and scroll bars when
  // ScrollsVisible_.
  void ChangeToPlanvex(bool ScrollsVisible_, int32_t BtnVisible_);
  // The same without the pause and the colour, with zoom to everything, window zoom, zoom in
  // and zoom out, and scroll bars. readonly_ changes nothing.
  void ChangeToDrawing(bool readonly_);
  // Reports the close to OnFormClose with Sender.
  void FormClose(TObject* Sender);
  // Frees the document under HostFormLock; there is none afterwards, also when freeing fails.
  void FormDestroy();

  static constexpr std::chrono::milliseconds PlanvexPause{200};
  static constexpr int32_t DrawingZoomButtons = 29;

  [[nodiscard]] TCAD_Document* GetDocument() const { return FDocument.get(); }
  [[nodiscard]] const TNotifyEvent& GetOnFormClose() const { return FOnFormClose; }
  void SetOnFormClose(TNotifyEvent v) { FOnFormClose = std::move(v); }

 private:
  // Makes the document when there is none, gives it the handle and a view, New (True).
  TCAD_View& prepare_document();

  ViewFactory FMakeView;
  WindowHandleSource FWindowHandle;
  Pause FPause;
  TNotifyEvent FOnFormClose;
  std::unique_ptr<TCAD_Document> FDocument;
};

}  // namespace cad
