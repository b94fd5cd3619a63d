#include "app/ui/session/drawing_panel_widget.h"

#include <QCursor>
#include <QLayout>
#include <QPalette>
#include <QToolTip>
#include <QVBoxLayout>

#include "cad/document/cad_view.h"
#include "cad/navigation/cad_camera.h"
#include "cad/ui/cad_main_form.h"
#include "cad/ui/cad_view_widget.h"
#include "cad/ui/document_picture.h"
#include "plate_drawing/load_taking_rules.h"

namespace app {
namespace {

// The smoothing of the drawing's edges.
constexpr int kMultisamples = 4;
// How much larger than its frame the report's drawing is drawn, so it fills the frame.
constexpr double kReportPictureFactor = 1.2;

void FillPanel(QWidget* Form, QWidget* Panel) {
  if (Panel == nullptr) return;
  if (Panel->layout() == nullptr) {
    auto* layout = new QVBoxLayout(Panel);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  Panel->layout()->addWidget(Form);
}

// The first descendant of that class (the CAD windows carry no meta-object of their own).
template <typename Kind>
Kind* Descendant(QObject& Parent) {
  for (QObject* child : Parent.findChildren<QObject*>()) {
    if (auto* found = dynamic_cast<Kind*>(child)) return found;
  }
  return nullptr;
}

// Asked for before the viewer's first frame.
void SmoothEdges(cad::ui::TCADMainForm& Form) {
  auto* panel = Descendant<cad::ui::CadViewWidget>(Form);
  if (panel == nullptr) return;
  panel->WhenViewerMade([](QWidget& Viewer) {
    if (auto* viewer = dynamic_cast<cad::ui::CadGLViewer*>(&Viewer))
      viewer->SetSamples(kMultisamples);
  });
}

}  // namespace

DrawingPanelWidget::DrawingPanelWidget(anchormodel::TParameters* params, QWidget* parent,
                                       const cad::TGLMaterialLibrary* materialLib)
    : FParams(params), FCADMainForm(new cad::ui::TCADMainForm(parent)) {
  FCADMainForm->ChangeToPlanvex(false, 0);
  SmoothEdges(*FCADMainForm);
  FillPanel(FCADMainForm, parent);
  FCADMainForm->show();
  FDrawing = std::make_unique<plate_drawing::TGrafikanzeige>(params, FCADMainForm->GetDocument(),
                                                             materialLib);
  FDrawing->SetPanelSizeSource([panel = QPointer<QWidget>(parent)] {
    return panel ? platform::TPoint{panel->width(), panel->height()} : platform::TPoint{0, 0};
  });
  FDrawing->SetPanelFocus([this] {
    if (FParentPanel) FParentPanel->setFocus();
  });
  FDrawing->SetViewFocus([this] {
    auto* panel = FCADMainForm ? Descendant<cad::ui::CadViewWidget>(*FCADMainForm) : nullptr;
    if (panel != nullptr) panel->Viewer()->setFocus();
  });
  FDrawing->SetPanelHint([this](const std::string& Hint) { ShowHint(Hint); });
  const QColor face = FCADMainForm->palette().color(QPalette::Button);
  FDrawing->SetButtonFaceColor(static_cast<cad::TColor>(face.red()) |
                               static_cast<cad::TColor>(face.green()) << 8 |
                               static_cast<cad::TColor>(face.blue()) << 16);
  FFormGone = QObject::connect(FCADMainForm, &QObject::destroyed,
                               [drawing = FDrawing.get()] { drawing->ForgetDocument(); });
}

DrawingPanelWidget::~DrawingPanelWidget() {
  QObject::disconnect(FFormGone);
  FDrawing->ForgetDocument();
  delete FCADMainForm.data();
}

void DrawingPanelWidget::Init() {
  FDrawing->Init();
}

void DrawingPanelWidget::UpdateGrafik(int32_t Item) {
  FDrawing->UpdateGrafik(Item);
}

void DrawingPanelWidget::ShowHint(const std::string& Hint) {
  if (!FParentPanel) return;
  const QString text = QString::fromStdString(Hint);
  FParentPanel->setToolTip(text);
  // The new text shows at once, not after the tool tip's delay.
  if (text.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(QCursor::pos(), text, FParentPanel);
  }
}

QImage DrawingPanelWidget::SystemImage(QSize Size) {
  if (FCADMainForm == nullptr) return {};
  cad::TCAD_Document& document = *FCADMainForm->GetDocument();
  cad::TCAD_View* view = document.GetCurrentView();
  if (view == nullptr) return {};
  // The report's picture is of the whole drawing on white, whatever the user's zoom and
  // background are; the live view gets both back however the render ends.
  struct ViewBack {
    cad::TCAD_View& View;
    cad::TColor Colour;
    cad::TCADCamera Camera;
    explicit ViewBack(cad::TCAD_View& V) : View(V), Colour(V.GetClientAreaColor()) {
      Camera.Assign(&V.GetCamera());
    }
    ~ViewBack() {
      View.GetCamera().Assign(&Camera);
      View.SetClientAreaColor(Colour);
    }
  } viewBack{*view};
  view->BeginUpdate();
  try {
    document.New(true);
    FDrawing->UpdateGrafik(255);
    view->SetClientAreaColor(0xFFFFFF);
  } catch (...) {
    view->EndUpdate();
    throw;
  }
  view->EndUpdate();
  document.Zoom->Zoom_Alles();
  return cad::ui::DocumentImage(document, Size, kReportPictureFactor);
}

}  // namespace app
