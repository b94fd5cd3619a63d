// The main window's value editor over the drawing: a click on a dimension or a load label asks
// for it by the input item's number; it opens at the mouse holding the value with its unit and
// limits, and writes through the item's edit check when it loses the keyboard.

#include <QCursor>
#include <QKeyEvent>
#include <QSize>
#include <QStatusBar>
#include <algorithm>

#include "anchormodel/project_container.h"
#include "app/session/value_editor.h"
#include "app/trees/customer_tree_handler.h"
#include "app/ui/edit_checks/number_edit_widget.h"
#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/drawing_panel_widget.h"
#include "cad/document/cad_fang.h"

namespace app {
namespace {

// A shown project gives the hidden editor its resting size; opened, it is wider, at that
// height.
constexpr QSize kRestingSize(41, 21);
constexpr int kShownWidth = 60;

}  // namespace

int32_t TFormCustomerAnchorMain::GetValEditKind(int32_t Item) {
  return app::GetValEditKind(Item);
}

void TFormCustomerAnchorMain::CreateValueEditor() {
  const platform::TFormatSettings settings = FSession.GetTreeHandler() != nullptr
                                                 ? FSession.GetTreeHandler()->GetFormatSettings()
                                                 : platform::ProcessFormatSettings();
  FValEdit = new app_ui::NumberEditWidget(NumberEditRules({}, settings), this);
  FValEdit->setObjectName("FValEdit");
  FValEdit->installEventFilter(this);
  FValEdit->hide();
  // The editor stands over the label it was opened on; when the drawing changes size under it
  // (the window resized, maximised or restored), the label moves away and the editor could even
  // end up outside the window, still taking keys. It writes its value and closes instead.
  if (PanelGrafikMain != nullptr) PanelGrafikMain->installEventFilter(this);
}

void TFormCustomerAnchorMain::RestValueEditor() {
  FValEdit->resize(kRestingSize);
}

void TFormCustomerAnchorMain::OnShowValEdit(int32_t Item) {
  ShowValueEditor(Item);
}

void TFormCustomerAnchorMain::ShowValueEditor(int32_t Item) {
  anchormodel::TParameters* project = Parameter();
  if (FValEdit == nullptr || project == nullptr) return;
  // An editor still open writes its value first.
  LeaveEditors();
  const std::optional<ValueEditorSetup> setup =
      ValueEditorFor(Item, *project, *project->GetMaxValues(),
                     [](int32_t Id) { return TAnchorMainSession::Text(Id); });
  if (!setup) {
    FValEdit->hide();
    return;
  }
  FValEdit->setRules(NumberEditRules(setup->Format, FSession.GetTreeHandler()->GetFormatSettings()),
                     QString::fromStdString(setup->Suffix));
  FValEdit->setValue(setup->Value);
  FValEdit->setToolTip(QString::fromStdString(setup->Hint));
  // Wider where the value and its unit need it: cut at the left, "30.000 kN" reads "0.000 kN".
  FValEdit->resize(std::max(kShownWidth, FValEdit->widthShowingText()), kRestingSize.height());
  FValEditTag = Item;
  const QPoint mouse = mapFromGlobal(QCursor::pos());
  FValEdit->move(mouse.x() - FValEdit->width() / 2, mouse.y() - FValEdit->height() / 2);
  FValEdit->show();
  FValEdit->raise();
  FValEdit->setFocus();
  FValEdit->selectAll();
}

void TFormCustomerAnchorMain::ValEditExit() {
  anchormodel::TParameters* project = Parameter();
  if (FValEdit == nullptr || project == nullptr || !FValEdit->isVisible() || FValEditTag <= 0)
    return;
  const int32_t item = FValEditTag;
  // The value as the input cell would take it: an emptied editor closed on a value it showed
  // (0) while the project kept the one before.
  const std::string text = FValEdit->settleText().toStdString();
  const double value = FValEdit->value();
  // The editor closes whether the value is written or not (the value the project holds already,
  // or one it refuses), instead of staying open over the drawing; it is closed before the
  // change notice redraws the window.
  FValEdit->hide();
  FValEditTag = -1;
  CommitValueEditor(item, value, text, *project, FSession.GetTreeHandler()->GetFormatSettings());
  ClearDrawingSelection();
}

void TFormCustomerAnchorMain::ClearDrawingSelection() {
  if (DrawingPanelWidget* drawing = DrawingWidget()) {
    if (cad::TCAD_Document* document = drawing->Drawing().GetDocument()) {
      document->Fang->SelectedConstr->Clear();
      if (cad::TCAD_View* view = document->GetCurrentView()) view->Invalidate();
    }
  }
}

bool TFormCustomerAnchorMain::ValEditKeyPress(QKeyEvent* Key) {
  const int key = Key->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
  // Escape gives the value up, as in the input trees: the editor closes without writing.
  if (key == Qt::Key_Escape && FValEdit != nullptr) {
    FValEditTag = -1;
    FValEdit->hide();
    ClearDrawingSelection();
  }
  LeaveEditors();
  return true;
}

}  // namespace app
