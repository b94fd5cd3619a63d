#pragma once
// TCAD_View: the control in which a CAD document is drawn, as plain state and rules: the
// camera and scene buffer of its OpenGL viewer, the root scene object through which the
// document renders, nine zoom buttons along the bottom edge, two scroll bars, the mapping
// between CAD points and window pixels, the render pass, a per-view lock and the answer to
// the stop-drawing message. The window that shows it (a host, see TCADViewHost) paints the
// viewer through RenderFrame and forwards mouse, button, scroll and message events; the view
// tells its host when to repaint and when its controls changed.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "cad/document/cad_view_controls.h"
#include "cad/document/gl_scene_buffer.h"
#include "cad/document/view_events.h"
#include "cad/geometry/matrix4.h"
#include "cad/navigation/cad_camera.h"
#include "cad/render/render_context.h"
#include "cad/render/render_point.h"
#include "cad/render/scene_object.h"
#include "platform/screen_point.h"

namespace cad {

enum TCADViewStatus : uint8_t { vsNothing, vsPan };
// What a scroll-bar message reports: a step, a page, a drag in progress or its end.
enum TScrollCode : uint8_t {
  scLineUp,
  scLineDown,
  scPageUp,
  scPageDown,
  scPosition,
  scTrack,
  scTop,
  scBottom,
  scEndScroll
};

class TCAD_View;

// A single-shot timer of the window that shows a view; its handler runs on the window thread.
class TViewTimer {
 public:
  virtual ~TViewTimer() = default;
  // Starts the countdown afresh; the handler runs once when it ends.
  virtual void Start(int32_t IntervalMs) = 0;
  virtual void Stop() = 0;
};

// The window that shows a view. It outlives no view it shows: a view going away calls
// ViewDestroyed, a window going away calls TCAD_View::SetHost(nullptr).
class TCADViewHost {
 public:
  virtual ~TCADViewHost() = default;
  // The panel (with its viewer) repaints soon.
  virtual void InvalidatePanel() = 0;
  // The GL viewer repaints soon.
  virtual void InvalidateViewer() = 0;
  // Buttons, scroll bars or strips changed visibility, placement, state or hint.
  virtual void ControlsChanged() = 0;
  // The picture of the last frame, bottom row first, three bytes (blue, green, red) a pixel.
  virtual void ShowFramebuffer(int32_t Width, int32_t Height, const std::vector<uint8_t>& Bgr) = 0;
  virtual void ViewDestroyed(TCAD_View* View) = 0;
  // The viewer's mouse cursor; a window without one keeps the default.
  [[nodiscard]] virtual TCursor GetViewerCursor() const { return crDefault; }
  virtual void SetViewerCursor(TCursor /*Cursor*/) {}
  // The viewer lets go of the mouse it captured with a press.
  virtual void ReleaseViewerMouse() {}
  // The mouse buttons held down now, as the last mouse event the window forwarded had them.
  [[nodiscard]] virtual TShiftState MouseButtonsDown() const { return {}; }
  // Where the mouse cursor is now, in viewer pixels; none when the window cannot tell.
  [[nodiscard]] virtual std::optional<platform::TPoint> ViewerCursorPos() const { return {}; }
  // A timer that runs OnTimeout; null when the window has none to give.
  [[nodiscard]] virtual std::unique_ptr<TViewTimer> MakeSingleShotTimer(
      std::function<void()> /*OnTimeout*/) {
    return nullptr;
  }
  // Delivers a window message to Handle at once; true when that window handled it.
  virtual bool SendWindowMessage(TWindowHandle /*Handle*/, uint32_t /*Msg*/, uintptr_t /*WParam*/,
                                 intptr_t /*LParam*/) {
    return false;
  }
  // The short system sound of a refused action.
  virtual void Beep() {}
};

using TGetCurrentSpace = std::function<void(TObject* Sender, TObject*& CurrentSpace)>;
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int32_t WheelDelta,
                                            int32_t X, int32_t Y, bool& Handled)>;

class TCAD_View : public TObject {
 public:
  // Width of the right strip and height of the bottom strip: the system's scroll-bar size.
  static constexpr int32_t DefaultScrollBarExtent = 16;
  // Bit values of VisibleZoomButtons, in button order.
  static constexpr int32_t AllZoomButtons = 511;

  explicit TCAD_View(int32_t ScrollBarExtent = DefaultScrollBarExtent);
  ~TCAD_View() override;
  TCAD_View(const TCAD_View&) = delete;
  TCAD_View& operator=(const TCAD_View&) = delete;
  const char* ClassName() const override { return "TCAD_View"; }

  void SetHost(TCADViewHost* Host) { FHost = Host; }
  [[nodiscard]] TCADViewHost* GetHost() const { return FHost; }
  // The viewer's cursor, mouse capture and held buttons, through the host; without a host
  // the default cursor and no button.
  [[nodiscard]] TCursor GetViewerCursor() const {
    return FHost != nullptr ? FHost->GetViewerCursor() : crDefault;
  }
  void SetViewerCursor(TCursor Cursor) {
    if (FHost != nullptr) FHost->SetViewerCursor(Cursor);
  }
  void ReleaseViewerMouse() {
    if (FHost != nullptr) FHost->ReleaseViewerMouse();
  }
  [[nodiscard]] TShiftState MouseButtonsDown() const {
    return FHost != nullptr ? FHost->MouseButtonsDown() : TShiftState{};
  }
  // The window's cursor position, timer, message delivery and beep, through the host;
  // without a host: no position, no timer, nothing delivered, silence.
  [[nodiscard]] std::optional<platform::TPoint> ViewerCursorPos() const {
    return FHost != nullptr ? FHost->ViewerCursorPos() : std::nullopt;
  }
  [[nodiscard]] std::unique_ptr<TViewTimer> MakeSingleShotTimer(std::function<void()> OnTimeout) {
    return FHost != nullptr ? FHost->MakeSingleShotTimer(std::move(OnTimeout)) : nullptr;
  }
  bool SendWindowMessage(TWindowHandle Handle, uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
    return FHost != nullptr && FHost->SendWindowMessage(Handle, Msg, WParam, LParam);
  }
  void Beep() {
    if (FHost != nullptr) FHost->Beep();
  }
  // The viewer repaints soon.
  void InvalidateViewer() {
    if (FHost != nullptr) FHost->InvalidateViewer();
  }

  // ---- painting ----
  // Asks for a repaint of the panel.
  virtual void Invalidate();
  // Holds back repaints; the closing EndUpdate of the outermost bracket invalidates once.
  void BeginUpdate();
  void EndUpdate();
  [[nodiscard]] bool IsPainting() const { return FPaintLock > 0; }
  // The panel paints: unless held back or already painting, the viewer repaints too.
  void WMPaint();
  // -1 once initialised: the background is never erased, the viewer covers it.
  [[nodiscard]] int32_t WMEraseBkgnd() const { return initialized ? -1 : 0; }
  // One frame of the viewer into the current GL context: viewport, background, the camera's
  // matrices, the root object's lights and matrix, then the root object's render pass.
  void RenderFrame();
  // The render pass of the root object: before-render, the document's drawing, the arcball
  // while dragged, after-render, all inside the arcball's rotation.
  void RootObjectRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  // Reads the viewport's pixels and hands them to the host (only with a current context).
  void CopyFramebufferToPanel();

  // ---- layout ----
  // The view got a new size: viewer size, arcball radii, buttons and the horizontal bar.
  void Resize(int32_t Width, int32_t Height);
  [[nodiscard]] int32_t GetWidth() const { return FWidth; }
  [[nodiscard]] int32_t GetHeight() const { return FHeight; }
  [[nodiscard]] int32_t GetViewerWidth() const { return FSceneBuffer.Width(); }
  [[nodiscard]] int32_t GetViewerHeight() const { return FSceneBuffer.Height(); }
  [[nodiscard]] int32_t GetVisibleZoomButtons() const;
  // Flagged buttons show side by side from the left; the bottom strip shows with scroll bars
  // or any button; the horizontal bar starts after the buttons.
  void SetVisibleZoomButtons(int32_t Value);
  [[nodiscard]] bool GetScrollsVisible() const { return FScrollsVisible; }
  void SetScrollsVisible(bool Value);
  [[nodiscard]] int32_t GetScrollPosRechts() const { return FScrollBar_rechts.GetPosition(); }
  [[nodiscard]] int32_t GetScrollPosUnten() const { return FScrollBar_unten.GetPosition(); }

  // ---- mapping ----
  // The current view matrix: arcball x root object (row vectors).
  [[nodiscard]] virtual Matrix GetCurrentOCS() const;
  [[nodiscard]] Matrix GetCurrentOCSCached() const { return FCurrentOCS; }
  // The window pixel of a CAD point mapped by OCS (null: the current view matrix); (0, 0)
  // before the first frame and for a point the camera cannot project. A mapping that fails
  // steps back to the previous view.
  [[nodiscard]] platform::TPoint CAD_to_Screen(const TPoint3D& P, const Matrix* OCS) const;
  // The point-to-pixel function of fits and hit tests.
  [[nodiscard]] coord_convert CoordConvert() const;
  // The scene point under a window pixel (top-down), on the near plane; the origin without a
  // viewport. OCS is not used.
  [[nodiscard]] virtual TPoint3D Screen_to_CAD3D(const platform::TPoint& P,
                                                 const Matrix& OCS) const;
  // The CAD point where the ray through the GL window point P1 (origin bottom left) meets the
  // plane given in CAD coordinates; the origin when the ray runs parallel to the plane.
  [[nodiscard]] TPoint3D Screen_to_CAD3D(const platform::TPoint& P1, const TPoint3D& PlanePoint,
                                         const TPoint3D& PlaneNormal) const;
  [[nodiscard]] TGLMatrixf BaseProjectionMatrix() const;

  // ---- locking ----
  void Lock() const;
  // Takes the lock only when nobody holds or waits for it; each true answer needs an UnLock.
  bool TryLock() const;
  void UnLock() const;
  [[nodiscard]] int32_t LockCount() const;

  // ---- window events ----
  // Handles the stop-drawing message (sets the stop-drawing event) and answers true; every
  // other message goes on to the window's normal handling (false).
  bool WndProc(uint32_t Msg);
  void Dbl_Click(TObject* Sender);
  // A key pressed while the viewer has the focus.
  void Key_Down(TObject* Sender, uint16_t& Key, TShiftState Shift);
  void Mouse_Down(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  void Mouse_Up(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  void Mouse_Move(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
  void DoCancelZoom();
  // One pan step: the picture follows the mouse from the last drag point to (Ax, Ay), which
  // becomes the next start point.
  void Pan(int32_t Ax, int32_t Ay);

  // ---- navigation ----
  // Saves the view, then scales the picture by Faktor (once initialised).
  void Zoom(double Faktor);
  void Zoom_Groesser(TObject* CurrentSpace);
  void Zoom_Kleiner(TObject* Sender);
  // Fits the whole drawing (the UpdateLimit extents) into the viewer.
  void Zoom_Alles(TObject* CurrentSpace);
  // Fits the box Myemin .. Myemax of a model or paper space into the viewer.
  void Zoom_Selected(TObject* CurrentSpace, const TPoint3D& Myemin, const TPoint3D& Myemax);
  // The same fit over the box's eight corner points.
  void Zoom_SelectedNew(TObject* CurrentSpace, const TPoint3D& Myemin, const TPoint3D& Myemax);
  // Restores the view saved last; the oldest saved view always stays.
  void Zoom_Vorher();
  // Both scroll bars to their middle.
  void CenterPicture();
  // Shifts the camera by (Ax, Ay, Az) scene units.
  void Move(double Ax, double Ay, double Az);
  // A scroll-bar message of either bar: moves the camera by the bar's change as a share of
  // the drawing's extent. ScrollPos becomes the bar's position.
  void ScrollBars_Scroll(TObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos);
  // Scroll-bar visibility and positions from where the drawing lies on the screen.
  void ReSet_ScrollParams();
  // One of the standard view directions, then the whole drawing.
  void Ansicht(TViewDirection ViewDirection);
  // Turns the drawing by Angle degrees about the absolute axis Vector.
  void RotateAxis(const TPoint3D& Vector, double Angle);
  // Turns the drawing by ArtAngle degrees about its own X, Y or Z axis.
  void RotateAxis(TArtRotation ArtRotation, double ArtAngle);
  // Camera depth (and height unless aDepthOfViewOnly) from the current drawing limits.
  void ReSetCamera(bool aDepthOfViewOnly);
  [[nodiscard]] bool GetScrollbarLocked() const { return FScrollbarlocked; }
  [[nodiscard]] bool GetScrollingRechts() const { return FScrollRechts_Scrolling; }
  [[nodiscard]] bool GetScrollingUnten() const { return FScrollUnten_Scrolling; }

  // ---- buttons ----
  void ZoomAllesSBtnClick(TObject* Sender);
  void ZoomVorherSBtnClick(TObject* Sender);
  void ZoomFensterSBtnClick(TObject* Sender);
  void ZoomGroesserSBtnClick(TObject* Sender);
  void ZoomKleinerSBtnClick(TObject* Sender);
  void PanSBtnClick(TObject* Sender);
  void RotateSBtnClick(TObject* Sender);
  void OriginSBtnClick(TObject* Sender);
  void SpecialSBtnClick(TObject* Sender);
  // The nine buttons in the order of the VisibleZoomButtons bits.
  [[nodiscard]] std::vector<TCADSpeedButton*> Buttons();

  // ---- scene ----
  [[nodiscard]] TCADCamera& GetCamera() { return ClientAreaCamera; }
  [[nodiscard]] const TCADCamera& GetCamera() const { return ClientAreaCamera; }
  [[nodiscard]] TGLSceneBuffer& GetSceneBuffer() { return FSceneBuffer; }
  [[nodiscard]] const TGLSceneBuffer& GetSceneBuffer() const { return FSceneBuffer; }
  [[nodiscard]] TGLQVZBaseRootClass& GetRootGLObject() { return FRootGLObject; }
  // Runs at the start of every frame, after the camera's matrices are loaded and before
  // anything is drawn.
  [[nodiscard]] TGLRenderPoint& GetPreRenderPoint() { return FPreRenderPoint; }
  void AddLightSource(const TGLLightSource& Item);
  // A light source its maker keeps changing: the scene shares it until RemoveLightSource.
  void AddLightSource(std::shared_ptr<TGLLightSource> Item);
  void RemoveLightSource(const TGLLightSource* Item);
  void RemoveAllLightSources();
  // Empties the camera's view memory (the zoom history).
  virtual void ClearViewMemory();
  // Drops every rotation of the drawing: the root object's and the arcball's.
  virtual void Reset_Matrix();

  // ---- properties ----
  [[nodiscard]] TColor GetClientAreaColor() const { return FSceneBuffer.GetBackgroundColor(); }
  void SetClientAreaColor(TColor Value);
  [[nodiscard]] TCADViewStatus GetViewStatus() const { return FSollViewStatus; }
  virtual void SetViewStatus(TCADViewStatus v);
  [[nodiscard]] float GetCameraFocallength() const { return FCameraFocallength; }
  void SetCameraFocallength(float Value);
  [[nodiscard]] double GetZoomSchrittweite() const { return FZoomSchrittweite; }
  [[nodiscard]] bool GetForceMouseMoveEvent() const { return FForceMouseMoveEvent; }
  void SetForceMouseMoveEvent(bool v) { FForceMouseMoveEvent = v; }
  [[nodiscard]] bool GetDrawFramebufferToPanel() const { return FDrawFramebufferToPanel; }
  void SetDrawFramebufferToPanel(bool v) { FDrawFramebufferToPanel = v; }
  // Construction is finished; mouse moves reach the document only then.
  [[nodiscard]] bool GetInitialized() const { return initialized; }
  void SetInitialized(bool v) { initialized = v; }
  [[nodiscard]] bool GetRotateButtonDown() const { return RotateSBtn.GetDown(); }
  void SetRotateButtonDown(bool v) { RotateSBtn.SetDown(v); }
  [[nodiscard]] const platform::TPoint& GetPanStartPoint() const { return AktPanStartpunkt; }
  void SetPanStartPoint(const platform::TPoint& v) { AktPanStartpunkt = v; }
  [[nodiscard]] bool GetPanActive() const { return FPanActive; }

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
  [[nodiscard]] const TNotifyEvent& GetOnZoomSpecialBtnClick() const {
    return FOnZoomSpecialBtnClick;
  }
  void SetOnZoomSpecialBtnClick(TNotifyEvent v) { FOnZoomSpecialBtnClick = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnDblClick() const { return FOnDblClick; }
  void SetOnDblClick(TNotifyEvent v) { FOnDblClick = std::move(v); }
  [[nodiscard]] const TKeyEvent& GetOnKeyDown() const { return FOnKeyDown; }
  void SetOnKeyDown(TKeyEvent v) { FOnKeyDown = std::move(v); }
  [[nodiscard]] const TMouseEvent& GetOnMouseDown() const { return FOnMouseDown; }
  void SetOnMouseDown(TMouseEvent v) { FOnMouseDown = std::move(v); }
  [[nodiscard]] const TMouseMoveEvent& GetOnMouseMove() const { return FOnMouseMove; }
  void SetOnMouseMove(TMouseMoveEvent v) { FOnMouseMove = std::move(v); }
  [[nodiscard]] const TMouseEvent& GetOnMouseUp() const { return FOnMouseUp; }
  void SetOnMouseUp(TMouseEvent v) { FOnMouseUp = std::move(v); }
  [[nodiscard]] const TMouseWheelEvent& GetOnMouseWheel() const { return FOnMouseWheel; }
  void SetOnMouseWheel(TMouseWheelEvent v) { FOnMouseWheel = std::move(v); }
  [[nodiscard]] const TGetCurrentSpace& GetOnGetCurrentSpace() const { return FOnGetCurrentSpace; }
  void SetOnGetCurrentSpace(TGetCurrentSpace v) { FOnGetCurrentSpace = std::move(v); }
  [[nodiscard]] const TGLOnBaseRootRender& GetOnRender() const { return FOnRender; }
  void SetOnRender(TGLOnBaseRootRender v) { FOnRender = std::move(v); }
  [[nodiscard]] const TGLOnBaseRootRender& GetOnBeforeRender() const { return FOnBeforeRender; }
  void SetOnBeforeRender(TGLOnBaseRootRender v) { FOnBeforeRender = std::move(v); }
  [[nodiscard]] const TGLOnBaseRootRender& GetOnAfterRender() const { return FOnAfterRender; }
  void SetOnAfterRender(TGLOnBaseRootRender v) { FOnAfterRender = std::move(v); }

  // ---- controls ----
  TCADSpeedButton ZoomAllesSBtn;
  TCADSpeedButton ZoomVorherSBtn;
  TCADSpeedButton ZoomFensterSBtn;
  TCADSpeedButton ZoomGroesserSBtn;
  TCADSpeedButton ZoomKleinerSBtn;
  TCADSpeedButton PanSBtn;
  TCADSpeedButton RotateSBtn;
  TCADSpeedButton OriginSBtn;
  TCADSpeedButton SpecialSBtn;
  TCADScrollBar FScrollBar_rechts{sbVertical};
  TCADScrollBar FScrollBar_unten{sbHorizontal};
  TCADViewStrip scrollpanel_rechts;
  TCADViewStrip scrollpanel_unten;

 private:
  void controls_changed();
  void clear_events();
  // Viewer size and scroll-bar bounds from the view size and the visible strips.
  void align_controls();
  // The camera in its start placement, the root object's render hook, the white background.
  void CreateGLObjects();
  // The limits UpdateLimit gives (in view coordinates when Transformed); false without a
  // handler.
  bool read_limits(bool Transformed, TCAD_ViewDimensions& Limits);
  // Points the mapping at the current camera, so that it does not wait for the next frame.
  void refresh_mapping();
  // Fits the limits the box corners give: Parallel without the perspective rule.
  void fit_selection(TObject* CurrentSpace, const TPoint3D& Myemin, const TPoint3D& Myemax,
                     bool CubePoints);
  // The box corners mapped as CurrentSpace shows them; none for any other kind of space.
  bool selection_transform(TObject* CurrentSpace, Matrix& Transform) const;
  // Camera, viewport and buffer of the frame into rci.
  void fill_render_context(TRenderContextInfo& rci);
  // CAD_to_Screen without the step back on failure.
  [[nodiscard]] platform::TPoint map_to_screen(const TPoint3D& P, const Matrix* OCS) const;
  // A failed mapping steps back to the previous view once, not again from within.
  mutable bool FSteppingBack = false;

  bool FPanActive = false;
  bool FCADViewPainting = false;
  Matrix FCurrentOCS = IdentityMatrix;
  mutable std::recursive_mutex FLock;
  mutable int32_t FLockCount = 0;
  TNotifyEvent FOnCancelZoom;
  TMouseEvent FOnMouseDown;
  TMouseMoveEvent FOnMouseMove;
  TMouseEvent FOnMouseUp;
  TMouseWheelEvent FOnMouseWheel;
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
  TNotifyEvent FOnZoomSpecialBtnClick;
  TNotifyEvent FOnZoomVorherBtnClick;
  TNotifyEvent FOnDblClick;
  TKeyEvent FOnKeyDown;
  bool FDrawFramebufferToPanel = false;
  TGetCurrentSpace FOnGetCurrentSpace;
  int32_t FPaintLock = 0;
  bool FScrollbarlocked = false;
  bool FScrollRechts_Scrolling = false;
  bool FScrollsVisible = true;
  bool FScrollUnten_Scrolling = false;
  TCADViewStatus FSollViewStatus = vsNothing;
  double FZoomSchrittweite = 1.25;
  bool FForceMouseMoveEvent = false;
  float FCameraFocallength = 100.0f;
  TGLOnBaseRootRender FOnBeforeRender;
  TGLQVZBaseRootClass FRootGLObject;
  TCADCamera ClientAreaCamera;
  TGLSceneBuffer FSceneBuffer;
  TGLRenderPoint FPreRenderPoint;
  platform::TPoint AktPanStartpunkt;
  bool initialized = false;
  TUpdateLimit UpdateLimit;
  TCADViewHost* FHost = nullptr;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  // Layout changes made while laying out are reported once at the end.
  int32_t FLayoutDepth = 0;
  bool FControlsChanged = false;
};

}  // namespace cad
