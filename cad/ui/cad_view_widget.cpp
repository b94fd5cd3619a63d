#include "cad/ui/cad_view_widget.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QSurfaceFormat>
#include <QTimer>
#include <QToolButton>
#include <string>
#include <utility>

#include "cad/render/offscreen_gl_target.h"
#include "cad/ui/qt_picture_target.h"
#include "cad/ui/window_messages.h"
#include "platform/message_hook.h"
#include "platform/ui/guarded_call.h"

namespace cad::ui {

namespace {

TShiftState shift_state(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift;
  if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
  if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
  if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
  if (buttons & Qt::LeftButton) shift.Include(ssLeft);
  if (buttons & Qt::RightButton) shift.Include(ssRight);
  if (buttons & Qt::MiddleButton) shift.Include(ssMiddle);
  return shift;
}

TMouseButton mouse_button(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

// The hint before the vertical bar shows as tool tip, the part after it in the status line.
QString short_hint(const std::string& hint) {
  return QString::fromStdString(hint).section('|', 0, 0);
}
QString long_hint(const std::string& hint) {
  return QString::fromStdString(hint).section('|', 1);
}

// The viewer's mouse events go to the view with the view as sender.
void forward_press(CadViewWidget& panel, QMouseEvent* event, bool down) {
  platform::ui::RunGuarded([&] {
    TCAD_View* view = panel.View();
    const TShiftState shift = shift_state(event->modifiers(), event->buttons());
    panel.SetMouseButtonsDown(shift_state({}, event->buttons()));
    if (view == nullptr) return;
    const QPoint p = event->position().toPoint();
    if (down) {
      view->Mouse_Down(view, mouse_button(event->button()), shift, p.x(), p.y());
    } else {
      view->Mouse_Up(view, mouse_button(event->button()), shift, p.x(), p.y());
    }
  });
}

void forward_move(CadViewWidget& panel, QMouseEvent* event) {
  platform::ui::RunGuarded([&] {
    TCAD_View* view = panel.View();
    panel.SetMouseButtonsDown(shift_state({}, event->buttons()));
    if (view == nullptr) return;
    const QPoint p = event->position().toPoint();
    view->Mouse_Move(view, shift_state(event->modifiers(), event->buttons()), p.x(), p.y());
  });
}

// The window library's virtual key code of a Qt key: letters and digits keep their codes; of
// the rest only the keys a view acts on are known, others are 0.
uint16_t virtual_key(int key) {
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
    return static_cast<uint16_t>(key);
  }
  switch (key) {
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_Delete:
      return 46;
    default:
      return 0;
  }
}

// A key the view swallows (sets to 0) goes no further; any other goes on to the parents.
void forward_key(CadViewWidget& panel, QKeyEvent* event) {
  bool swallowed = false;
  platform::ui::RunGuarded([&] {
    TCAD_View* view = panel.View();
    uint16_t key = virtual_key(event->key());
    if (view == nullptr || key == 0) return;
    view->Key_Down(view, key, shift_state(event->modifiers(), {}));
    swallowed = key == 0;
  });
  if (swallowed) {
    event->accept();
  } else {
    event->ignore();
  }
}

// The view's client-area colour, white without a view.
QColor background_colour(const TCAD_View* view) {
  const TColor c = view != nullptr ? view->GetClientAreaColor() : clWhite;
  return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
          static_cast<int>((c >> 16) & 0xFF)};
}

void forward_double_click(TCAD_View* view) {
  platform::ui::RunGuarded([&] {
    if (view != nullptr) view->Dbl_Click(view);
  });
}

}  // namespace

// ---- viewer ----

CadGLViewer::CadGLViewer(CadViewWidget& Panel, std::unique_ptr<FrameTarget> Target)
    : QWidget(&Panel), FPanel(Panel), FTarget(std::move(Target)) {
  // Every paint covers the whole viewer with its picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // A click gives the viewer the keyboard, so Escape reaches the view.
  setFocusPolicy(Qt::ClickFocus);
}

CadGLViewer::~CadGLViewer() = default;

void CadGLViewer::SetSamples(int32_t Samples) {
  FTarget->SetSamples(Samples);
}

std::string CadGLViewer::render() {
  TCAD_View* view = FPanel.View();
  const int32_t width = view != nullptr ? view->GetViewerWidth() : 0;
  const int32_t height = view != nullptr ? view->GetViewerHeight() : 0;
  // Before the view has a viewport there is nothing to draw: the background shows.
  if (width < 1 || height < 1) {
    FFrame = QImage();
    return {};
  }
  if (FFrame.size() != QSize(width, height)) FFrame = QImage(width, height, QImage::Format_RGB32);
  std::string failure;
  try {
    FTarget->Begin(width, height);
    view->RenderFrame();
    FTarget->Read(FFrame.bits(), static_cast<int32_t>(FFrame.bytesPerLine()));
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "Unknown error";
  }
  FrameTarget::End();
  return failure;
}

void CadGLViewer::paintEvent(QPaintEvent*) {
  const std::string failure = render();
  const QColor background = background_colour(FPanel.View());
  // Half a frame is no picture: the background shows until a frame succeeds.
  if (!failure.empty()) FFrame.fill(background);
  QPainter painter(this);
  painter.drawImage(0, 0, FFrame);
  // Beyond the view's viewport (only while the two sizes settle) the background shows.
  for (const QRect& r : QRegion(rect()).subtracted(QRect(QPoint(0, 0), FFrame.size()))) {
    painter.fillRect(r, background);
  }
  if (failure.empty()) {
    FFailureShown = false;
    return;
  }
  // Told once, after the paint: a message box shown inside it would ask for the next paint,
  // which would fail and ask again.
  if (FFailureShown) return;
  FFailureShown = true;
  QTimer::singleShot(0, this, [failure] { platform::ReportMessage(failure); });
}

void CadGLViewer::mousePressEvent(QMouseEvent* event) {
  forward_press(FPanel, event, true);
}
void CadGLViewer::mouseReleaseEvent(QMouseEvent* event) {
  forward_press(FPanel, event, false);
}
void CadGLViewer::mouseMoveEvent(QMouseEvent* event) {
  forward_move(FPanel, event);
}
void CadGLViewer::mouseDoubleClickEvent(QMouseEvent*) {
  forward_double_click(FPanel.View());
}
void CadGLViewer::keyPressEvent(QKeyEvent* event) {
  forward_key(FPanel, event);
}

CadPlainViewer::CadPlainViewer(CadViewWidget& Panel) : QWidget(&Panel), FPanel(Panel) {
  setMouseTracking(true);
  // A click gives the viewer the keyboard, so Escape reaches the view.
  setFocusPolicy(Qt::ClickFocus);
}

void CadPlainViewer::paintEvent(QPaintEvent*) {
  platform::ui::RunGuarded(
      [&] { QPainter(this).fillRect(rect(), background_colour(FPanel.View())); });
}
void CadPlainViewer::mousePressEvent(QMouseEvent* event) {
  forward_press(FPanel, event, true);
}
void CadPlainViewer::mouseReleaseEvent(QMouseEvent* event) {
  forward_press(FPanel, event, false);
}
void CadPlainViewer::mouseMoveEvent(QMouseEvent* event) {
  forward_move(FPanel, event);
}
void CadPlainViewer::mouseDoubleClickEvent(QMouseEvent*) {
  forward_double_click(FPanel.View());
}
void CadPlainViewer::keyPressEvent(QKeyEvent* event) {
  forward_key(FPanel, event);
}

QSurfaceFormat DrawingSurfaceFormat() {
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setVersion(2, 1);
  format.setDepthBufferSize(24);
  // Viewports and shadow planes clip by the stencil.
  format.setStencilBufferSize(8);
  return format;
}

bool OpenGLAvailable() {
  static const bool available = [] {
    QOpenGLContext context;
    return context.create();
  }();
  return available;
}

// ---- panel ----

std::unique_ptr<TCAD_View> CadViewWidget::Create(QWidget* Parent) {
  const int extent = (Parent != nullptr ? Parent->style() : QWidget().style())
                         ->pixelMetric(QStyle::PM_ScrollBarExtent);
  auto view = std::make_unique<TCAD_View>(extent);
  // The viewer's frames and the pictures of a drawing shown in a window are drawn in contexts
  // of the window system where it makes them.
  UseQtPictureTargets();
  auto* widget = new CadViewWidget(Parent, *view);
  // The view fills its parent.
  if (Parent != nullptr && Parent->layout() != nullptr) {
    Parent->layout()->addWidget(widget);
  } else if (Parent != nullptr) {
    widget->setGeometry(Parent->rect());
  }
  widget->show();
  return view;
}

CadViewWidget::CadViewWidget(QWidget* Parent, TCAD_View& View)
    : QWidget(Parent),
      FView(&View),
      FRightStrip(new QWidget(this)),
      FBottomStrip(new QWidget(this)),
      FVerticalBar(new QScrollBar(Qt::Vertical, FRightStrip)),
      FHorizontalBar(new QScrollBar(Qt::Horizontal, FBottomStrip)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  const std::vector<TCADSpeedButton*> buttons = View.Buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    TCADSpeedButton* model = buttons[i];
    auto* button = new QToolButton(FBottomStrip);
    button->setObjectName(QString::fromStdString(model->Name()));
    button->setAutoRaise(true);
    button->setCheckable(model->GroupIndex() != 0);
    button->setIcon(ButtonGlyph(model->GlyphResource()));
    button->setIconSize(QSize(TCADSpeedButton::Width - 2, TCADSpeedButton::Width - 2));
    connect(button, &QToolButton::clicked, this, [this, i] {
      platform::ui::RunGuarded([&] {
        if (FView != nullptr) FView->Buttons()[i]->Click();
      });
      // The view decides whether the button stays down.
      apply_controls();
    });
    FButtons[i] = button;
  }
  for (QScrollBar* bar : {FVerticalBar, FHorizontalBar}) bar->setFocusPolicy(Qt::NoFocus);
  const std::pair<QScrollBar*, TCADScrollBar*> bars[] = {{FVerticalBar, &View.FScrollBar_rechts},
                                                         {FHorizontalBar, &View.FScrollBar_unten}};
  for (const auto& [bar, model] : bars) {
    connect(bar, &QScrollBar::actionTriggered, this,
            [this, bar, model](int action) { bar_action(bar, *model, action); });
    connect(bar, &QScrollBar::sliderReleased, this,
            [this, bar, model] { bar_released(bar, *model); });
  }
  View.SetHost(this);
  View.Resize(width(), height());
  apply_controls();
}

CadViewWidget::~CadViewWidget() {
  if (FView != nullptr) FView->SetHost(nullptr);
}

QWidget* CadViewWidget::Viewer() {
  return FViewer != nullptr ? FViewer : &make_viewer();
}

void CadViewWidget::WhenViewerMade(std::function<void(QWidget&)> Action) {
  if (!Action) return;
  if (FViewer != nullptr) {
    Action(*FViewer);
  } else {
    FViewerMade.push_back(std::move(Action));
  }
}

QWidget& CadViewWidget::make_viewer() {
  FViewer = make_gl_viewer();
  if (FViewer == nullptr) FViewer = new CadPlainViewer(*this);
  FViewer->setCursor(FViewerCursor);
  // Under the strips, which were made first.
  FViewer->lower();
  for (auto& action : std::exchange(FViewerMade, {})) action(*FViewer);
  apply_controls();
  // A child made after its parent was shown stays hidden until it is shown itself.
  FViewer->show();
  return *FViewer;
}

QWidget* CadViewWidget::make_gl_viewer() {
  try {
    return new CadGLViewer(*this, std::make_unique<FrameTarget>());
  } catch (const EOffscreenGL&) {
    // No context at all: the plain viewer keeps the view and its document working.
    return nullptr;
  }
}

void CadViewWidget::showEvent(QShowEvent* event) {
  if (FViewer == nullptr) make_viewer();
  QWidget::showEvent(event);
}

void CadViewWidget::InvalidatePanel() {
  // The panel's own paint shows nothing but a copied frame; its part is to have the view
  // repaint the viewer. Asked for at once, the viewer repaints in the same pass of the window's
  // painting as the panel, not in a pass of its own.
  if (!FFramebuffer.isNull()) update();
  if (FView != nullptr) FView->WMPaint();
}

void CadViewWidget::InvalidateViewer() {
  // Without a viewer there is nothing shown yet; its first frame comes with it.
  if (FViewer != nullptr) FViewer->update();
}

void CadViewWidget::ControlsChanged() {
  apply_controls();
}

void CadViewWidget::ShowFramebuffer(int32_t Width, int32_t Height,
                                    const std::vector<uint8_t>& Bgr) {
  QImage image(Width, Height, QImage::Format_RGB888);
  for (int32_t y = 0; y < Height; ++y) {
    // Bottom row first, blue before red.
    const uint8_t* source = Bgr.data() + static_cast<size_t>(Height - 1 - y) * Width * 3;
    uchar* target = image.scanLine(y);
    for (int32_t x = 0; x < Width; ++x) {
      target[3 * x] = source[3 * x + 2];
      target[3 * x + 1] = source[3 * x + 1];
      target[3 * x + 2] = source[3 * x];
    }
  }
  FFramebuffer = std::move(image);
}

void CadViewWidget::ViewDestroyed(TCAD_View* View) {
  if (View != FView) return;
  FView = nullptr;
  hide();
  deleteLater();
}

Qt::CursorShape CursorShape(TCursor Cursor) {
  switch (Cursor) {
    case crSizeAll:
      return Qt::SizeAllCursor;
    case crHandPoint:
      return Qt::PointingHandCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    default:
      return Qt::ArrowCursor;
  }
}

TCursor CadViewWidget::GetViewerCursor() const {
  switch (FViewerCursor) {
    case Qt::SizeAllCursor:
      return crSizeAll;
    case Qt::PointingHandCursor:
      return crHandPoint;
    case Qt::SizeVerCursor:
      return crSizeNS;
    case Qt::SizeHorCursor:
      return crSizeWE;
    default:
      return crDefault;
  }
}

void CadViewWidget::SetViewerCursor(TCursor Cursor) {
  FViewerCursor = CursorShape(Cursor);
  if (FViewer != nullptr) FViewer->setCursor(FViewerCursor);
}

void CadViewWidget::ReleaseViewerMouse() {
  if (FViewer != nullptr) FViewer->releaseMouse();
}

bool CadViewWidget::event(QEvent* event) {
  if (event->type() == WindowMessageEvent::EventType()) {
    bool handled = false;
    platform::ui::RunGuarded([&] {
      if (FView != nullptr)
        handled = FView->WndProc(static_cast<WindowMessageEvent*>(event)->Msg());
    });
    // Other messages have no default handling in this window.
    return handled;
  }
  return QWidget::event(event);
}

void CadViewWidget::paintEvent(QPaintEvent*) {
  platform::ui::RunGuarded([&] {
    if (FView == nullptr) return;
    if (!FFramebuffer.isNull()) QPainter(this).drawImage(0, 0, FFramebuffer);
    FView->WMPaint();
  });
}

void CadViewWidget::resizeEvent(QResizeEvent*) {
  platform::ui::RunGuarded([&] {
    if (FView != nullptr) FView->Resize(width(), height());
  });
  apply_controls();
}

namespace {

TScrollCode scroll_code(int Action) {
  switch (Action) {
    case QAbstractSlider::SliderSingleStepAdd:
      return scLineDown;
    case QAbstractSlider::SliderSingleStepSub:
      return scLineUp;
    case QAbstractSlider::SliderPageStepAdd:
      return scPageDown;
    case QAbstractSlider::SliderPageStepSub:
      return scPageUp;
    case QAbstractSlider::SliderToMinimum:
      return scTop;
    case QAbstractSlider::SliderToMaximum:
      return scBottom;
    case QAbstractSlider::SliderMove:
      return scTrack;
    default:
      return scPosition;
  }
}

}  // namespace

void CadViewWidget::bar_action(QScrollBar* Bar, TCADScrollBar& Model, int Action) {
  if (Action == QAbstractSlider::SliderNoAction) return;
  int32_t position = Bar->sliderPosition();
  platform::ui::RunGuarded([&] {
    if (FView == nullptr) return;
    const TScrollCode code = scroll_code(Action);
    FView->ScrollBars_Scroll(&Model, code, position);
    // A step or page ends at once; a drag ends when the slider is let go.
    if (code != scTrack) FView->ScrollBars_Scroll(&Model, scEndScroll, position);
  });
  // Qt takes the slider position as the bar's new value when this signal returns.
  const QSignalBlocker quiet(Bar);
  Bar->setSliderPosition(position);
}

void CadViewWidget::bar_released(QScrollBar* Bar, TCADScrollBar& Model) {
  int32_t position = Bar->sliderPosition();
  platform::ui::RunGuarded([&] {
    if (FView != nullptr) FView->ScrollBars_Scroll(&Model, scEndScroll, position);
  });
  apply_controls();
}

void CadViewWidget::apply_controls() {
  if (FView == nullptr) return;
  TCAD_View& view = *FView;
  const int bottom = view.scrollpanel_unten.GetVisible() ? view.scrollpanel_unten.GetSize() : 0;
  const int right = view.scrollpanel_rechts.GetSize();
  if (FViewer != nullptr) FViewer->setGeometry(0, 0, view.GetViewerWidth(), view.GetViewerHeight());
  // The bottom strip runs under the right one.
  FBottomStrip->setGeometry(0, height() - bottom, width(), bottom);
  FBottomStrip->setVisible(view.scrollpanel_unten.GetVisible());
  FRightStrip->setGeometry(width() - right, 0, right, height() - bottom);
  FRightStrip->setVisible(view.scrollpanel_rechts.GetVisible());

  const std::vector<TCADSpeedButton*> buttons = view.Buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const TCADSpeedButton& model = *buttons[i];
    QToolButton* button = FButtons[i];
    button->setGeometry(model.GetLeft(), 0, TCADSpeedButton::Width, bottom);
    button->setVisible(model.GetVisible());
    button->setEnabled(model.GetEnabled());
    button->setChecked(model.GetDown());
    button->setToolTip(short_hint(model.GetHint()));
    button->setStatusTip(long_hint(model.GetHint()));
  }
  const std::pair<QScrollBar*, const TCADScrollBar*> bars[] = {
      {FVerticalBar, &view.FScrollBar_rechts}, {FHorizontalBar, &view.FScrollBar_unten}};
  for (const auto& [bar, model] : bars) {
    const QSignalBlocker quiet(bar);
    bar->setRange(model->GetMin(), model->GetMax());
    bar->setPageStep(model->GetLargeChange());
    bar->setValue(model->GetPosition());
    bar->setVisible(model->GetVisible());
  }
  FVerticalBar->setGeometry(0, 0, right, FRightStrip->height());
  FHorizontalBar->setGeometry(view.FScrollBar_unten.GetLeft(), 0, view.FScrollBar_unten.GetWidth(),
                              view.FScrollBar_unten.GetHeight());
}

// ---- glyphs ----

QIcon ButtonGlyph(const std::string& Resource) {
  using Painter = void (*)(QPainter&);
  static const std::pair<const char*, Painter> glyphs[] = {
      {"ZoomAlles", [](QPainter& p) { p.drawRect(2, 2, 10, 10); }},
      {"ZoomVorher",
       [](QPainter& p) {
         p.drawLine(2, 7, 12, 7);
         p.drawLine(2, 7, 6, 3);
         p.drawLine(2, 7, 6, 11);
       }},
      {"ZoomFenster",
       [](QPainter& p) {
         p.setPen(QPen(Qt::black, 1, Qt::DashLine));
         p.drawRect(2, 3, 10, 8);
       }},
      {"ZoomGroesser",
       [](QPainter& p) {
         p.drawLine(2, 7, 12, 7);
         p.drawLine(7, 2, 7, 12);
       }},
      {"ZoomKleiner", [](QPainter& p) { p.drawLine(2, 7, 12, 7); }},
      {"Pan",
       [](QPainter& p) {
         p.drawLine(1, 7, 13, 7);
         p.drawLine(7, 1, 7, 13);
         p.drawRect(5, 5, 4, 4);
       }},
      {"ZOOMROTATENEU",
       [](QPainter& p) {
         p.drawArc(2, 2, 10, 10, 30 * 16, 300 * 16);
         p.drawLine(11, 3, 12, 6);
       }},
      {"ZOOMORIGIN",
       [](QPainter& p) {
         p.drawLine(2, 12, 12, 12);
         p.drawLine(2, 12, 2, 2);
         p.drawLine(2, 12, 8, 6);
       }},
      {"ZoomSpecial",
       [](QPainter& p) {
         p.drawRect(2, 2, 10, 10);
         for (int x : {4, 10})
           for (int y : {4, 10}) p.drawPoint(x, y);
       }},
  };
  for (const auto& [name, paint] : glyphs) {
    if (Resource != name) continue;
    QPixmap pixmap(TCADSpeedButton::Width - 1, TCADSpeedButton::Width - 1);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    paint(painter);
    return QIcon(pixmap);
  }
  return {};
}

}  // namespace cad::ui
