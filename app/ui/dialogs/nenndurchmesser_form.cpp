/*
 * Keeps the list of tick boxes and the box for all diameters in step with a filter object that
 * holds the actual ticks. A user's change goes from the control to the filter, and ShowTicks then
 * copies the filter's state back to the controls. FDoCheck blocks the signals that this copying
 * sets off. ShowNenndurchmesserDialog places the pop-up, loads the project's set, runs the dialog
 * and stores the set after OK.
 */
#include "app/ui/dialogs/nenndurchmesser_form.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "app/session/program_text.h"
#include "app/ui/style/customer_style_widgets.h"
#include "language/text_ids.h"
#include "platform/format_settings.h"
#include "platform/ui/guarded_call.h"

namespace app {

TNenndurchmesserForm::TNenndurchmesserForm(QWidget* owner)
    : QDialog(owner, Qt::Popup | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("NenndurchmesserForm"));
  chbAlle = new QCheckBox(this);
  chbAlle->setObjectName(QStringLiteral("chbAlle"));
  chblstDurchmesser = new QListWidget(this);
  chblstDurchmesser->setObjectName(QStringLiteral("chblstDurchmesser"));
  chblstDurchmesser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int32_t i = 0; i < TNenndurchmesserFilter::Count(); ++i) {
    auto* item = new QListWidgetItem(QString::fromStdString(TNenndurchmesserFilter::EntryText(i)),
                                     chblstDurchmesser);
    // The selectable flag is left out, so entries can be ticked but not highlighted as selected.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  btnOK = new QPushButton(this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);

  // Tight margins: the form's height leaves 88 pixels beside the entries.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);
  layout->addWidget(chbAlle);
  layout->addWidget(chblstDurchmesser, 1);
  layout->addWidget(btnOK, 0, Qt::AlignHCenter);

  chbAlle->setText(QString::fromStdString(ProgramText(text_id::kAll)));
  btnOK->setText(QString::fromStdString(ProgramText(text_id::kOk)));
  ApplyCustomerStyle(this);
  // Measured after the entries exist and the style is applied, since both decide the row height.
  // PlaceAbove relies on this fixed height.
  setFixedHeight(TNenndurchmesserFilter::FormHeight(chblstDurchmesser->sizeHintForRow(0)));

  connect(chbAlle, &QCheckBox::toggled, this,
          [this] { platform::ui::RunGuarded([this] { chbAlleClick(); }); });
  connect(chblstDurchmesser, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    platform::ui::RunGuarded([this, item] { chblstDurchmesserClickCheck(item); });
  });
  connect(btnOK, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { accept(); }); });
  FDoCheck = true;
}

void TNenndurchmesserForm::chbAlleClick() {
  if (!FDoCheck) return;
  FFilter.SetAllChecked(chbAlle->isChecked());
  ShowTicks();
}

void TNenndurchmesserForm::chblstDurchmesserClickCheck(QListWidgetItem* Item) {
  if (!FDoCheck) return;
  // The list row is the filter's entry index, since the constructor adds the entries in index
  // order.
  FFilter.SetEntryChecked(chblstDurchmesser->row(Item), Item->checkState() == Qt::Checked);
  ShowTicks();
}

void TNenndurchmesserForm::ShowTicks() {
  // Without the guard, unticking one entry could clear all the others: chbAlle would go off, its
  // toggled signal would call chbAlleClick, and that would pass false to SetAllChecked.
  FDoCheck = false;
  chbAlle->setChecked(FFilter.AllChecked());
  for (int32_t i = 0; i < TNenndurchmesserFilter::Count(); ++i)
    chblstDurchmesser->item(i)->setCheckState(FFilter.EntryChecked(i) ? Qt::Checked
                                                                      : Qt::Unchecked);
  FDoCheck = true;
}

void TNenndurchmesserForm::ReadDiameters() {
  std::vector<std::string> texts;
  for (int i = 0; i < chblstDurchmesser->count(); ++i)
    texts.push_back(chblstDurchmesser->item(i)->text().toStdString());
  FFilter.ReadDiameters(texts, platform::ProcessFormatSettings());
}

void TNenndurchmesserForm::LoadFrom(anchormodel::TParameters& Params) {
  ReadDiameters();
  FFilter.LoadFrom(Params);
  ShowTicks();
}

void TNenndurchmesserForm::StoreTo(anchormodel::TParameters& Params) {
  // An entry text that is no number raises here, before the project is touched.
  ReadDiameters();
  FFilter.StoreTo(Params);
}

void TNenndurchmesserForm::PlaceAbove(const QWidget* FilterPanel) {
  // Global coordinates, because a pop-up is a top-level window and move() takes screen positions.
  const QPoint top_left = FilterPanel->mapToGlobal(QPoint(0, 0));
  const platform::TRect panel{top_left.x(), top_left.y(), top_left.x() + FilterPanel->width(),
                              top_left.y() + FilterPanel->height()};
  const platform::TRect place = TNenndurchmesserFilter::FormRect(panel, height());
  setFixedWidth(place.Right - place.Left);
  move(place.Left, place.Top);
}

bool ShowNenndurchmesserDialog(const QWidget* FilterPanel, anchormodel::TParameters& Params) {
  auto form = std::make_unique<TNenndurchmesserForm>();
  form->PlaceAbove(FilterPanel);
  form->LoadFrom(Params);
  // Escape or a click outside the pop-up rejects the dialog, and the project then keeps its set.
  if (form->exec() != QDialog::Accepted) return false;
  form->StoreTo(Params);
  return true;
}

}  // namespace app
