#include "app/ui/session/drawing_panel_widget.h"

#include <QFrame>
#include <QLayout>
#include <QVBoxLayout>

#include "plate_drawing/load_taking_rules.h"

namespace app {
namespace {

void PlaceIn(QFrame* View, QWidget* Panel) {
  View->setParent(Panel);
  if (Panel == nullptr) return;
  if (Panel->layout() == nullptr) {
    auto* layout = new QVBoxLayout(Panel);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  Panel->layout()->addWidget(View);
  View->show();
}

}  // namespace

TGrafikanzeige::TGrafikanzeige(anchormodel::TParameters* params, QWidget* parent)
    : FParams(params), FView(new QFrame) {
  FView->setObjectName("GrafikanzeigeView");
  FView->setFrameShape(QFrame::StyledPanel);
  PlaceIn(FView, parent);
}

TGrafikanzeige::~TGrafikanzeige() {
  delete FView.data();
}

bool TGrafikanzeige::canTorsion() const {
  return FParams == nullptr || plate_drawing::canTorsion(*FParams);
}

bool TGrafikanzeige::Zentr_V_y() const {
  return FParams == nullptr || plate_drawing::Zentr_V_y(*FParams);
}

bool TGrafikanzeige::Zentr_V_z() const {
  return FParams == nullptr || plate_drawing::Zentr_V_z(*FParams);
}

QWidget* TGrafikanzeige::GetParentPanel() const {
  return FView ? FView->parentWidget() : nullptr;
}

void TGrafikanzeige::SetParentPanel(QWidget* Panel) {
  if (FView && Panel != FView->parentWidget()) PlaceIn(FView, Panel);
}

}  // namespace app
