#pragma once
// TCAD_View as far as the document holds and calls it: the events it raises, its status, the
// zoom history of its camera, its model rotation and its current view matrix. The OpenGL
// widget that shows it, with buttons, scroll bars, camera and mapping, builds on this class.

#include <cstdint>

#include "cad/document/view_events.h"
#include "cad/entities/render_context.h"
#include "cad/entities/scene_object.h"
#include "cad/geometry/matrix4.h"
#include "platform/screen_point.h"

namespace cad {

enum TCADViewStatus : uint8_t { vsNothing, vsPan };

class TCAD_View : public TObject {
 public:
  TCAD_View() = default;
  ~TCAD_View() override = default;
  TCAD_View(const TCAD_View&) = delete;
  TCAD_View& operator=(const TCAD_View&) = delete;
  const char* ClassName() const override { return "TCAD_View"; }

  // Asks for a repaint; the widget schedules one.
  virtual void Invalidate() {}
  // Empties the camera's view memory (the zoom history).
  virtual void ClearViewMemory() {}
  // Turns the model rotation back to none.
  virtual void Reset_Matrix() { FRootGLObject.ResetMatrix(); }
  // The view matrix of the camera and model rotation; the identity until a camera exists.
  [[nodiscard]] virtual Matrix GetCurrentOCS() const { return IdentityMatrix; }
  // The CAD point under a window pixel; until a camera exists the pixels lie one to one on
  // the XY plane.
  [[nodiscard]] virtual TPoint3D Screen_to_CAD3D(const platform::TPoint& P,
                                                 const Matrix& /*OCS*/) const {
    return {static_cast<double>(P.X), static_cast<double>(P.Y), 0};
  }

  // The render pass of the root object: before-render, the document's drawing, after-render.
  void RootObjectRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);

  [[nodiscard]] TCADViewStatus GetViewStatus() const { return FSollViewStatus; }
  virtual void SetViewStatus(TCADViewStatus v) { FSollViewStatus = v; }
  // Construction is finished; mouse moves reach the document only then.
  [[nodiscard]] bool GetInitialized() const { return initialized; }
  void SetInitialized(bool v) { initialized = v; }
  // Whether the rotate button is held down.
  [[nodiscard]] bool GetRotateButtonDown() const { return FRotateButtonDown; }
  void SetRotateButtonDown(bool v) { FRotateButtonDown = v; }
  [[nodiscard]] TGLQVZBaseRootClass& GetRootGLObject() { return FRootGLObject; }

  // ---- events ----
  [[nodiscard]] const TUpdateLimit& GetUpdateLimit() const { return UpdateLimit; }
  void SetUpdateLimit(TUpdateLimit v) { UpdateLimit = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnPaint() const { return FOnPaint; }
  void SetOnPaint(TNotifyEvent v) { FOnPaint = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnCancelZoom() const { return FOnCancelZoom; }
  void SetOnCancelZoom(TNotifyEvent v) { FOnCancelZoom = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnZoomFensterClick() const { return FOnZoomFensterClick; }
  void SetOnZoomFensterClick(TNotifyEvent v) { FOnZoomFensterClick = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnPanClick() const { return FOnPanClick; }
  void SetOnPanClick(TNotifyEvent v) { FOnPanClick = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnRotateClick() const { return FOnRotateClick; }
  void SetOnRotateClick(TNotifyEvent v) { FOnRotateClick = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnZoomAllesBtnClick() const { return FOnZoomAllesBtnClick; }
  void SetOnZoomAllesBtnClick(TNotifyEvent v) { FOnZoomAllesBtnClick = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnZoomVorherBtnClick() const {
    return FOnZoomVorherBtnClick;
  }
  void SetOnZoomVorherBtnClick(TNotifyEvent v) { FOnZoomVorherBtnClick = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnZoomGroesserBtnClick() const {
    return FOnZoomGroesserBtnClick;
  }
  void SetOnZoomGroesserBtnClick(TNotifyEvent v) { FOnZoomGroesserBtnClick = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnZoomKleinerBtnClick() const {
    return FOnZoomKleinerBtnClick;
  }
  void SetOnZoomKleinerBtnClick(TNotifyEvent v) { FOnZoomKleinerBtnClick = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnZoomOriginBtnClick() const {
    return FOnZoomOriginBtnClick;
  }
  void SetOnZoomOriginBtnClick(TNotifyEvent v) { FOnZoomOriginBtnClick = std::move(v); }
  [[nodiscard]] const TMouseEvent& GetOnMouseDown() const { return FOnMouseDown; }
  void SetOnMouseDown(TMouseEvent v) { FOnMouseDown = std::move(v); }
  [[nodiscard]] const TMouseMoveEvent& GetOnMouseMove() const { return FOnMouseMove; }
  void SetOnMouseMove(TMouseMoveEvent v) { FOnMouseMove = std::move(v); }
  [[nodiscard]] const TMouseEvent& GetOnMouseUp() const { return FOnMouseUp; }
  void SetOnMouseUp(TMouseEvent v) { FOnMouseUp = std::move(v); }
  [[nodiscard]] const TGLOnBaseRootRender& GetOnRender() const { return FOnRender; }
  void SetOnRender(TGLOnBaseRootRender v) { FOnRender = std::move(v); }
  [[nodiscard]] const TGLOnBaseRootRender& GetOnBeforeRender() const { return FOnBeforeRender; }
  void SetOnBeforeRender(TGLOnBaseRootRender v) { FOnBeforeRender = std::move(v); }
  [[nodiscard]] const TGLOnBaseRootRender& GetOnAfterRender() const { return FOnAfterRender; }
  void SetOnAfterRender(TGLOnBaseRootRender v) { FOnAfterRender = std::move(v); }

 private:
  TNotifyEvent FOnCancelZoom;
  TMouseEvent FOnMouseDown;
  TMouseMoveEvent FOnMouseMove;
  TMouseEvent FOnMouseUp;
  TNotifyEvent FOnPaint;
  TNotifyEvent FOnPanClick;
  TGLOnBaseRootRender FOnRender;
  TGLOnBaseRootRender FOnAfterRender;
  TNotifyEvent FOnRotateClick;
  TNotifyEvent FOnZoomAllesBtnClick;
  TNotifyEvent FOnZoomFensterClick;
  TNotifyEvent FOnZoomGroesserBtnClick;
  TNotifyEvent FOnZoomKleinerBtnClick;
  TNotifyEvent FOnZoomOriginBtnClick;
  TNotifyEvent FOnZoomVorherBtnClick;
  TCADViewStatus FSollViewStatus = vsNothing;
  TGLOnBaseRootRender FOnBeforeRender;
  TGLQVZBaseRootClass FRootGLObject;
  bool initialized = true;
  bool FRotateButtonDown = false;
  TUpdateLimit UpdateLimit;
};

}  // namespace cad
