// The graphic page's zoom, pan and rotate actions and the mouse wheel over the window: they
// drive the plate drawing's CAD view.

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/app_pictures.h"
#include "app/ui/session/drawing_panel_widget.h"
#include "app/ui/session/main_form_parts.h"
#include "app/ui/style/customer_style_widgets.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_view.h"
#include "cad/document/cad_zoom.h"
#include "cad/ui/cad_main_form.h"
#include "cad/ui/cad_view_widget.h"
#include "plate_drawing/connection_drawing.h"
#include "platform/ui/guarded_call.h"

namespace app {
namespace {

constexpr double kZoomInFactor = 1.02;
constexpr double kZoomOutFactor = 0.98;

cad::ui::CadViewWidget* ViewWidgetIn(QWidget* Area) {
  if (Area == nullptr) return nullptr;
  for (QObject* child : Area->findChildren<QObject*>()) {
    if (auto* widget = dynamic_cast<cad::ui::CadViewWidget*>(child)) return widget;
  }
  return nullptr;
}

}  // namespace

plate_drawing::TGrafikanzeige* TFormCustomerAnchorMain::PlateDrawing() const {
  DrawingPanelWidget* drawing = DrawingWidget();
  return drawing != nullptr ? &drawing->Drawing() : nullptr;
}

cad::TCAD_View* TFormCustomerAnchorMain::DrawingView() const {
  plate_drawing::TGrafikanzeige* drawing = PlateDrawing();
  if (drawing == nullptr || drawing->GetDocument() == nullptr) return nullptr;
  return drawing->GetDocument()->GetCurrentView();
}

QWidget* TFormCustomerAnchorMain::DrawingClientArea() const {
  DrawingPanelWidget* drawing = DrawingWidget();
  if (drawing == nullptr || drawing->GetCADMainForm() == nullptr) return nullptr;
  return drawing->GetCADMainForm()->CADViewPanel;
}

void TFormCustomerAnchorMain::BuildZoomActions() {
  using F = TFormCustomerAnchorMain;
  actZoomAlles = NewAction("actZoomAlles", &F::actZoomAllesExecute);
  actZoomAnkerplatte = NewAction("actZoomAnkerplatte", &F::actZoomAnkerplatteExecute);
  actZoomFenster = NewAction("actZoomFenster", &F::actZoomFensterExecute);
  actZoomOriginal = NewAction("actZoomOriginal", &F::actZoomOriginalExecute);
  actZoomIn = NewAction("actZoomIn", &F::actZoomInExecute);
  actZoomOut = NewAction("actZoomOut", &F::actZoomOutExecute);
  actZoomPan = NewAction("actZoomPan", &F::actZoomPanExecute);
  actZoomRotate = NewAction("actZoomRotate", &F::actZoomRotateExecute);
  actZoomPan->setCheckable(true);
  actZoomRotate->setCheckable(true);

  // The wheel turns that reach the drawing's panel or the project page.
  auto* wheel = new main_form_parts::EventRule(this, [this](QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::Wheel || !Watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(Watched);
    bool used = false;
    platform::ui::RunGuarded(
        [&] { used = FormMouseWheel(*static_cast<QWheelEvent*>(Event), *widget); });
    return used;
  });
  PanelGrafikMain->installEventFilter(wheel);
  ScrollBoxProjekt->viewport()->installEventFilter(wheel);
}

void TFormCustomerAnchorMain::WireZoomToDrawing(DrawingPanelWidget& Drawing) {
  Drawing.Drawing().SetOnEndPan([this](cad::TObject*) { EndPan(); });
  Drawing.Drawing().SetOnEndRotate([this](cad::TObject*) { EndRotate(); });
  QWidget* client =
      Drawing.GetCADMainForm() != nullptr ? Drawing.GetCADMainForm()->CADViewPanel : nullptr;
  if (cad::ui::CadViewWidget* widget = ViewWidgetIn(client)) {
    // Tries the pending fit whenever the drawing's view window, its viewer or the anchor list
    // beside it is shown or resized, once that event has passed the new size on to the view.
    auto* sizes = new main_form_parts::EventRule(this, [this](QObject*, QEvent* Event) {
      if (Event->type() == QEvent::Resize || Event->type() == QEvent::Show) {
        QTimer::singleShot(0, this,
                           [this] { platform::ui::RunGuarded([this] { ZoomAllWhenSized(); }); });
      }
      return false;
    });
    widget->installEventFilter(sizes);
    PanelDataLeft->installEventFilter(sizes);
    widget->WhenViewerMade([sizes](QWidget& Viewer) { Viewer.installEventFilter(sizes); });
  }
}

QToolBar* TFormCustomerAnchorMain::ZoomToolBar() {
  if (ToolBarGrafik == nullptr) BuildZoomToolBar();
  return ToolBarGrafik;
}

void TFormCustomerAnchorMain::BuildZoomToolBar() {
  ToolBarGrafik = new QToolBar(PanelGrafikInputTop);
  ToolBarGrafik->setObjectName("ToolBarGrafik");
  ToolBarGrafik->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBarGrafik->addActions({actZoomAlles, actZoomAnkerplatte, actZoomFenster, actZoomOriginal,
                             actZoomIn, actZoomOut, actZoomPan, actZoomRotate});
  AssignActionIcons(*ToolBarGrafik);
  if (auto* top = qobject_cast<QHBoxLayout*>(PanelGrafikInputTop->layout())) {
    top->insertWidget(0, ToolBarGrafik);
  }
  // Made after the window took its style: the tool bar takes it here.
  ApplyCustomerStyleInside(ToolBarGrafik);
}

void TFormCustomerAnchorMain::actZoomAllesExecute() {
  if (cad::TCAD_View* view = DrawingView()) view->ZoomAllesSBtn.Click();
}

void TFormCustomerAnchorMain::actZoomAnkerplatteExecute() {
  if (cad::TCAD_View* view = DrawingView()) view->SpecialSBtn.Click();
}

void TFormCustomerAnchorMain::actZoomFensterExecute() {
  // The zoom window is drawn by the next drag, which a pan or rotate mode would take instead
  // (swallowed, or the model dragged away under the window).
  if (plate_drawing::TGrafikanzeige* drawing = PlateDrawing()) {
    if (drawing->GetPanModeOn()) EndPan();
    if (drawing->GetRotateModeOn()) EndRotate();
  }
  if (cad::TCAD_View* view = DrawingView()) view->ZoomFensterSBtn.Click();
}

void TFormCustomerAnchorMain::actZoomOriginalExecute() {
  if (cad::TCAD_View* view = DrawingView()) view->OriginSBtn.Click();
  actZoomAllesExecute();
}

void TFormCustomerAnchorMain::actZoomInExecute() {
  if (cad::TCAD_View* view = DrawingView()) view->Zoom(kZoomInFactor);
}

void TFormCustomerAnchorMain::actZoomOutExecute() {
  if (cad::TCAD_View* view = DrawingView()) view->Zoom(kZoomOutFactor);
}

void TFormCustomerAnchorMain::actZoomPanExecute() {
  plate_drawing::TGrafikanzeige* drawing = PlateDrawing();
  if (drawing == nullptr) return;
  if (drawing->GetRotateModeOn()) EndRotate();
  const bool on = actZoomPan->isChecked();
  drawing->SetPanModeOn(on);
  QWidget* client = DrawingClientArea();
  if (on) {
    if (client != nullptr) client->setCursor(Qt::PointingHandCursor);
  } else {
    if (client != nullptr) client->unsetCursor();
    LeaveEditors();
  }
}

void TFormCustomerAnchorMain::actZoomRotateExecute() {
  plate_drawing::TGrafikanzeige* drawing = PlateDrawing();
  if (drawing == nullptr) return;
  if (drawing->GetPanModeOn()) EndPan();
  const bool on = actZoomRotate->isChecked();
  drawing->SetRotateModeOn(on);
  QWidget* client = DrawingClientArea();
  cad::TCAD_View* view = DrawingView();
  // The click toggles the grouped button: it ends up down exactly while rotate mode is on.
  if (view != nullptr) {
    view->SetRotateButtonDown(!on);
    view->RotateSBtn.Click();
  }
  if (on) {
    if (client != nullptr) client->setCursor(Qt::CrossCursor);
  } else {
    if (client != nullptr) client->unsetCursor();
    LeaveEditors();
  }
}

void TFormCustomerAnchorMain::EndPan() {
  plate_drawing::TGrafikanzeige* drawing = PlateDrawing();
  if (drawing != nullptr && drawing->GetPanModeOn()) actZoomPan->trigger();
}

void TFormCustomerAnchorMain::EndRotate() {
  plate_drawing::TGrafikanzeige* drawing = PlateDrawing();
  if (drawing != nullptr && drawing->GetRotateModeOn()) actZoomRotate->trigger();
}

void TFormCustomerAnchorMain::ZoomActionsPageChanged() {
  EndPan();
  FZoomAllPending = PageControlMain->currentWidget() == tsGraphicInput;
  if (!FZoomAllPending) return;
  // The page may already be laid out (a second visit): then no resize comes to run the fit.
  QTimer::singleShot(0, this, [this] { platform::ui::RunGuarded([this] { ZoomAllWhenSized(); }); });
}

void TFormCustomerAnchorMain::ZoomAllWhenSized() {
  if (!FZoomAllPending || PageControlMain->currentWidget() != tsGraphicInput) return;
  // The anchor list moves into the page's left column as the page is entered and shows a turn
  // of the event loop later; fitted before, the drawing would fit a viewer about to narrow.
  // Its show tries again, and its layout is settled first.
  if (PanelDataLeft->parentWidget() == PanelGrafikInputLeft && !PanelDataLeft->isVisible()) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  cad::ui::CadViewWidget* widget = ViewWidgetIn(DrawingClientArea());
  cad::TCAD_View* view = DrawingView();
  plate_drawing::TGrafikanzeige* drawing = PlateDrawing();
  if (widget == nullptr || view == nullptr || drawing == nullptr ||
      drawing->GetDocument()->Zoom == nullptr) {
    return;
  }
  // Fitted to any other size than the viewer shows, the drawing would not fit the viewer.
  const QWidget& viewer = *widget->Viewer();
  if (!viewer.isVisible() || viewer.width() <= 0 || viewer.height() <= 0 ||
      view->GetViewerWidth() != viewer.width() || view->GetViewerHeight() != viewer.height()) {
    return;
  }
  FZoomAllPending = false;
  // The perspective fit measures the drawing through the camera's mapping, which the view
  // otherwise makes only with a frame: before the first one, the fit would measure nothing.
  view->GetSceneBuffer().UpdateMatrices(view->GetCamera());
  drawing->GetDocument()->Zoom->Zoom_Alles();
}

bool TFormCustomerAnchorMain::FormMouseWheel(const QWheelEvent& Event, QWidget& Receiver) {
  const int delta = Event.angleDelta().y();
  QWidget* page = PageControlMain->currentWidget();
  if (page == tsProjectInfo && &Receiver == ScrollBoxProjekt->viewport()) {
    QScrollBar* bar = ScrollBoxProjekt->verticalScrollBar();
    if (!bar->isVisible()) return false;
    // Our own step replaces the scroll area's, which would scroll the page a second time.
    bar->setValue(bar->value() - delta / 10);
    return true;
  }
  QWidget* client = DrawingClientArea();
  const bool over_drawing = &Receiver == PanelGrafikMain;
  plate_drawing::TGrafikanzeige* drawing = PlateDrawing();
  if (page == tsGraphicInput && over_drawing && client != nullptr && drawing != nullptr &&
      !drawing->GetPanModeOn() && (FValEdit == nullptr || !FValEdit->isVisible())) {
    LeaveEditors();
    if (delta <= 0) {
      actZoomOutExecute();
    } else {
      actZoomInExecute();
    }
  }
  return false;
}

}  // namespace app
