#pragma once
// The window of a CAD view: a panel with the OpenGL viewer filling it, the strip of zoom
// buttons along the bottom edge and the two scroll bars. It shows the state of its TCAD_View
// and forwards paint, resize, mouse, button and message events to it; the view decides.
//
// The viewer is made when the panel is first shown (or first asked for): making the first
// context loads and starts the driver, so a window whose drawing sits on a page not yet shown
// starts without it. The viewer draws its frames off screen and shows each as a picture: an
// OpenGL widget would make the window system compose the whole top-level window through OpenGL
// and make its native window anew when it first shows.
//
// The document owns the view, the parent widget owns this window. Whichever goes first tells
// the other: a freed view takes its window with it, a closed window leaves its view without a
// host.

#include <QImage>
#include <QSurfaceFormat>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/document/cad_view.h"
#include "cad/render/frame_target.h"

class QScrollBar;
class QTimer;
class QToolButton;

namespace cad::ui {

class CadViewWidget;

// The OpenGL viewer: every paint draws the view's RenderFrame off screen (Target) and shows
// the picture; only the viewer's rectangle of the window changes. A frame that fails shows the
// background and tells its message once.
class CadGLViewer : public QWidget {
 public:
  CadGLViewer(CadViewWidget& Panel, std::unique_ptr<FrameTarget> Target);
  ~CadGLViewer() override;
  CadGLViewer(const CadGLViewer&) = delete;
  CadGLViewer& operator=(const CadGLViewer&) = delete;

  // Samples per pixel of the next frames, for smooth edges (0: none, the default).
  void SetSamples(int32_t Samples);
  [[nodiscard]] FrameTarget& Target() { return *FTarget; }
  // The picture shown, as the last paint drew it.
  [[nodiscard]] const QImage& Frame() const { return FFrame; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Draws the view's frame into FFrame; the message of a frame that failed, else empty.
  std::string render();

  CadViewWidget& FPanel;
  std::unique_ptr<FrameTarget> FTarget;
  QImage FFrame;
  // A failed frame was told; the next failures stay silent until a frame succeeds.
  bool FFailureShown = false;
};

// The viewer where no OpenGL context can be made: it shows the client-area colour and
// still forwards the mouse, so the view and its document work without a picture.
class CadPlainViewer : public QWidget {
 public:
  explicit CadPlainViewer(CadViewWidget& Panel);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CadViewWidget& FPanel;
};

// Whether this process's window system can make OpenGL contexts (asked once). Without, the
// viewer and the pictures draw in a window-system-free context where one can be made.
bool OpenGLAvailable();
// The OpenGL of the drawing, in the viewer and its pictures: the compatibility profile (the
// drawing uses the fixed-function pipeline and immediate mode), depth and stencil.
QSurfaceFormat DrawingSurfaceFormat();

class CadViewWidget : public QWidget, public TCADViewHost {
 public:
  // A new view shown by a new window on Parent (which owns the window).
  static std::unique_ptr<TCAD_View> Create(QWidget* Parent);
  ~CadViewWidget() override;

  [[nodiscard]] TCAD_View* View() const { return FView; }
  // A CadGLViewer, or a CadPlainViewer where no OpenGL context can be made; made now if the
  // panel was never shown.
  [[nodiscard]] QWidget* Viewer();
  // Runs Action on the viewer as soon as it is made (at once if it is), before it is shown or
  // draws its first frame: the place for event filters and the sample count.
  void WhenViewerMade(std::function<void(QWidget&)> Action);
  [[nodiscard]] QWidget* BottomStrip() const { return FBottomStrip; }
  [[nodiscard]] QWidget* RightStrip() const { return FRightStrip; }
  [[nodiscard]] QScrollBar* HorizontalBar() const { return FHorizontalBar; }
  [[nodiscard]] QScrollBar* VerticalBar() const { return FVerticalBar; }
  // In the order of the view's buttons.
  [[nodiscard]] const std::array<QToolButton*, 9>& Buttons() const { return FButtons; }
  // The last picture handed over by the view, when it copies its frames to the panel.
  [[nodiscard]] const QImage& Framebuffer() const { return FFramebuffer; }

  // ---- TCADViewHost ----
  void InvalidatePanel() override;
  void InvalidateViewer() override;
  void ControlsChanged() override;
  void ShowFramebuffer(int32_t Width, int32_t Height, const std::vector<uint8_t>& Bgr) override;
  void ViewDestroyed(TCAD_View* View) override;
  TCursor GetViewerCursor() const override;
  void SetViewerCursor(TCursor Cursor) override;
  void ReleaseViewerMouse() override;
  TShiftState MouseButtonsDown() const override { return FButtonsDown; }
  // Qt sends a release to the widget that got the press, so the buttons of the last mouse
  // event forwarded from the viewer are those held now.
  void SetMouseButtonsDown(TShiftState Buttons) { FButtonsDown = Buttons; }
  // The window services the document's snap and pick ask for (cad_view_widget_services.cpp).
  std::optional<platform::TPoint> ViewerCursorPos() const override;
  std::unique_ptr<TViewTimer> MakeSingleShotTimer(std::function<void()> OnTimeout) override;
  bool SendWindowMessage(TWindowHandle Handle, uint32_t Msg, uintptr_t WParam,
                         intptr_t LParam) override;
  void Beep() override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  CadViewWidget(QWidget* Parent, TCAD_View& View);
  QWidget& make_viewer();
  // A CadGLViewer with a context of its own; null where none can be made.
  QWidget* make_gl_viewer();
  void apply_controls();
  // Hands a scroll-bar action to the view and shows the position the view settled on.
  void bar_action(QScrollBar* Bar, TCADScrollBar& Model, int Action);
  void bar_released(QScrollBar* Bar, TCADScrollBar& Model);

  TCAD_View* FView;
  QWidget* FViewer = nullptr;
  std::vector<std::function<void(QWidget&)>> FViewerMade;
  // The view's cursor, kept while there is no viewer to wear it.
  Qt::CursorShape FViewerCursor = Qt::ArrowCursor;
  QWidget* FRightStrip;
  QWidget* FBottomStrip;
  QScrollBar* FVerticalBar;
  QScrollBar* FHorizontalBar;
  std::array<QToolButton*, 9> FButtons{};
  QImage FFramebuffer;
  TShiftState FButtonsDown;
};

// A view timer on a QTimer of its own (no parent: it lives as long as its owner keeps it). The
// handler runs guarded, like every slot.
class QtViewTimer : public TViewTimer {
 public:
  explicit QtViewTimer(std::function<void()> OnTimeout);
  ~QtViewTimer() override;
  void Start(int32_t IntervalMs) override;
  void Stop() override;
  [[nodiscard]] const QTimer& Timer() const { return *FTimer; }

 private:
  std::unique_ptr<QTimer> FTimer;
};

// The Qt cursor of a cursor id of the view; the arrow for ids it does not know.
Qt::CursorShape CursorShape(TCursor Cursor);

// The glyph of a button by its resource name; a null icon for an unknown name.
QIcon ButtonGlyph(const std::string& Resource);

}  // namespace cad::ui
