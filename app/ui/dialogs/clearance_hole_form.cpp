/*
 * Shows a table of anchor and hole diameters and asks a question about it that is answered with
 * Yes, No or Cancel. The dialog does not touch the project: its buttons yield a result code, which
 * AskClearanceHole passes to ApplyClearanceHoleAnswer together with the project's geometry.
 */
#include "app/ui/dialogs/clearance_hole_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "app/dialogs/clearance_hole_question.h"
#include "app/ui/style/customer_style_widgets.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/ui/guarded_call.h"

namespace app {
namespace {

constexpr int kTitleColumnWidth = 130;
constexpr int kDiameterColumnWidth = 36;

// Builds the table as a fixed display: no editing, selection, focus or scrolling. Column 0 holds
// the row titles, so entry i of kClearanceHoleTable stands in column i + 1, its anchor in row 0
// and its hole in row 1.
QTableWidget* NewDiameterGrid(QWidget* Parent, const ClearanceHoleTexts& Texts) {
  auto* grid = new QTableWidget(2, static_cast<int>(kClearanceHoleTable.size()) + 1, Parent);
  grid->setObjectName(QStringLiteral("stringGridDurchangsloch"));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  const auto cell = [grid](int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // setItem hands the item over to the grid, which deletes it.
    grid->setItem(row, column, item);
  };
  cell(0, 0, ToQString(Texts.AnchorRow));
  cell(1, 0, ToQString(Texts.HoleRow));
  for (size_t i = 0; i < kClearanceHoleTable.size(); ++i) {
    const int column = static_cast<int>(i) + 1;
    cell(0, column, QString::number(kClearanceHoleTable[i].Anchor));
    cell(1, column, QString::number(kClearanceHoleTable[i].Hole));
    grid->setColumnWidth(column, kDiameterColumnWidth);
  }
  grid->setColumnWidth(0, kTitleColumnWidth);
  const int row_height = ClearanceHoleRowHeight(grid->logicalDpiY());
  for (int row = 0; row < grid->rowCount(); ++row) grid->setRowHeight(row, row_height);

  // With the scroll bars off, anything beyond the fixed size could not be reached, so the size is
  // summed from the columns, the rows and the frame on both sides. Three entries and a frame of 1
  // would give 2 + 130 + 3 * 36 = 240 pixels.
  int width = 2 * grid->frameWidth();
  for (int column = 0; column < grid->columnCount(); ++column) width += grid->columnWidth(column);
  grid->setFixedSize(width, 2 * grid->frameWidth() + grid->rowCount() * row_height);
  return grid;
}

}  // namespace

TDurchgangslochOkForm::TDurchgangslochOkForm(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("DurchgangslochOkForm"));
  // Fetched first, because the grid takes its row titles while it is built; the other texts are
  // set further down.
  const ClearanceHoleTexts texts = ClearanceHoleTextsOf(CurrentGetRes());

  gbDurchgangsloch = NewConditionGroup(this, "gbDurchgangsloch");
  memoDurchgangsloch = NewExplanationMemo(gbDurchgangsloch, "memoDurchgangsloch");
  memoDurchgangsloch->setFixedHeight(72);
  stringGridDurchangsloch = NewDiameterGrid(gbDurchgangsloch, texts);
  btnYes = NewResultButton(this, "btnYes", objectlist::mrYes);
  btnYes->setDefault(true);
  btnNo = NewResultButton(this, "btnNo", objectlist::mrNo);
  btnCancel = NewResultButton(this, "btnCancel", objectlist::mrCancel);
  // An auto-default button becomes the default one while it has the focus. Enter therefore presses
  // the focused button, and btnYes acts as default only while none of the three is focused.
  for (QPushButton* button : {btnYes, btnNo, btnCancel}) button->setAutoDefault(true);

  auto* group = new QVBoxLayout(gbDurchgangsloch);
  group->addWidget(memoDurchgangsloch);
  group->addWidget(stringGridDurchangsloch);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnYes);
  buttons->addWidget(btnNo);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(gbDurchgangsloch);
  layout->addLayout(buttons);

  setWindowTitle(ToQString(texts.Caption));
  gbDurchgangsloch->setTitle(ToQString(texts.Group));
  memoDurchgangsloch->setPlainText(ToQString(texts.Explanation));
  btnYes->setText(ToQString(texts.Yes));
  btnNo->setText(ToQString(texts.No));
  btnCancel->setText(ToQString(texts.Cancel));
  // Must come before the table's font is read below, so that the font starts from the styled one
  // and loses nothing but the bold.
  ApplyCustomerStyle(this);
  // The table is data, not a caption: it keeps the group's font without the bold.
  QFont table_font = stringGridDurchangsloch->font();
  table_font.setBold(false);
  stringGridDurchangsloch->setFont(table_font);
}

// Setting the focus here rather than in the constructor makes a dialog that is shown again start
// on Cancel too.
void TDurchgangslochOkForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A stray Enter must not answer the question: it presses the focused button.
  platform::ui::RunGuarded([&] { btnCancel->setFocus(); });
}

// Returns what ApplyClearanceHoleAnswer reports, not whether Yes was pressed. Every result code
// goes there, Cancel included, so the meaning of each answer is decided in that function.
bool AskClearanceHole(QWidget* Owner, anchormodel::TParameters& Params, const TRunModal& Run) {
  TDurchgangslochOkForm form(Owner);
  return ApplyClearanceHoleAnswer(Run(form), *Params.GetGeometrie());
}

}  // namespace app
