/*
 * Builds the CAD host window and passes its life events to FState: construction ends with
 * FormCreate, closing runs FormClose and destruction FormDestroy. FState receives two callbacks,
 * one making the view on CADViewPanel and one giving the window's handle; both mode changes go
 * straight to it.
 */
#include "cad/ui/cad_main_form.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "cad/ui/cad_view_widget.h"
#include "cad/ui/window_messages.h"
#include "platform/font_map.h"
#include "platform/ui/guarded_call.h"

namespace cad::ui {

TCADMainForm::TCADMainForm(QWidget* Parent, CadHostState::Pause Pause)
    : QWidget(Parent),
      CADViewPanel(new QWidget(this)),
      FState([this] { return CadViewWidget::Create(CADViewPanel); },
             [this] { return WindowHandleOf(this); }, std::move(Pause)) {
  setObjectName("CADMainForm");
  setWindowTitle("Planvex");
  resize(589, 313);
  QFont font(QString::fromStdString(platform::MapFontFamily("MS Sans Serif")));
  font.setPixelSize(11);
  setFont(font);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);

  CADViewPanel->setObjectName("CADViewPanel");
  // Needed before a view is made: the view joins an existing layout, but without one gets its
  // parent's size only once.
  auto* panelLayout = new QVBoxLayout(CADViewPanel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->setSpacing(0);
  auto* formLayout = new QVBoxLayout(this);
  formLayout->setContentsMargins(0, 0, 0, 0);
  formLayout->addWidget(CADViewPanel);
  FState.FormCreate();
}

TCADMainForm::~TCADMainForm() {
  // An exception leaving a destructor would end the program.
  platform::ui::RunGuarded([&] { FState.FormDestroy(); });
}

void TCADMainForm::ChangeToPlanvex(bool ScrollsVisible_, int32_t BtnVisible_) {
  FState.ChangeToPlanvex(ScrollsVisible_, BtnVisible_);
}

void TCADMainForm::ChangeToDrawing(bool readonly_) {
  FState.ChangeToDrawing(readonly_);
}

void TCADMainForm::closeEvent(QCloseEvent* event) {
  platform::ui::RunGuarded([&] { FState.FormClose(this); });
  QWidget::closeEvent(event);
}

}  // namespace cad::ui
