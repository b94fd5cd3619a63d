// The main window's project-information page: its fields, built on first use with the
// project's texts, filled from the project, and written back when the user leaves them.

#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <map>
#include <string>

#include "anchormodel/project_container.h"
#include "app/session/project_information.h"
#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/main_form_parts.h"
#include "app/ui/style/customer_style_widgets.h"
#include "language/text_ids.h"
#include "platform/date_time.h"
#include "platform/ui/guarded_call.h"

namespace app {

using namespace main_form_parts;

QFrame* TFormCustomerAnchorMain::ProjectInfoPanel() {
  if (PanelProjectLeft == nullptr) BuildProjectInfoFields();
  return PanelProjectLeft;
}

void TFormCustomerAnchorMain::BuildProjectInfoFields() {
  // Built hidden and shown whole by the scroll area, laid out at once.
  auto* panel = Panel("PanelProjectLeft", ScrollBoxProjekt);
  auto* groups = new QVBoxLayout(panel);
  std::map<std::string, QGridLayout*> grids;
  for (const TProjectInfoGroup& group : ProjectInfoGroups()) {
    auto* box = Named(new QGroupBox(panel), group.Name);
    // Keyed by std::string, so equal text from the field table finds the grid. A field whose group
    // is not listed here makes at() in add_row throw.
    grids[group.Name] = new QGridLayout(box);
    groups->addWidget(box);
  }
  groups->addStretch(1);
  const auto add_row = [&](const char* Group, const char* Label, QWidget* Control) {
    QGridLayout& grid = *grids.at(Group);
    // A new QGridLayout already counts one row, so a group's first control goes to row 1 and each
    // later one to the row below.
    const int row = grid.rowCount();
    // lblAufstellerDatum gives AufstellerDatum, and the icon label becomes imgAufstellerDatum, a
    // name the icon loop below can search for. A label name therefore needs a three-letter prefix.
    const QString name = QString::fromLatin1(Label).mid(3);  // without "lbl"
    // A control with an empty label name gets neither icon nor caption but still stands in column
    // 2, in line with the others.
    if (*Label != '\0') {
      grid.addWidget(Named(new QLabel(Control->parentWidget()), ("img" + name).toLatin1()), row, 0);
      grid.addWidget(Named(new QLabel(Control->parentWidget()), Label), row, 1);
    }
    grid.addWidget(Control, row, 2);
  };
  for (const TProjectInfoField& field : ProjectInfoFields()) {
    QWidget* parent = panel->findChild<QGroupBox*>(field.Group);
    QWidget* control = nullptr;
    if (field.Memo) {
      auto* memo = new QPlainTextEdit(parent);
      // Otherwise Tab would type a tab character and the user could not leave the memo with it.
      memo->setTabChangesFocus(true);
      memo->setFixedHeight(60);
      control = memo;
    } else {
      control = new QLineEdit(parent);
    }
    // The object name ties the control to its table row: filling and writing back both match on
    // it.
    control->setObjectName(field.Control);
    control->installEventFilter(this);
    add_row(field.Group, field.Label, control);
  }
  dtpAufstellerDatum = Named(new QDateEdit(panel), "dtpAufstellerDatum");
  dtpAufstellerDatum->setCalendarPopup(true);
  // The date edit was made on the panel; adding it to the grid moves it and its two labels into
  // the group's box.
  add_row("gbAufsteller", "lblAufstellerDatum", dtpAufstellerDatum);
  connect(dtpAufstellerDatum, &QDateEdit::dateChanged, this, [this] {
    if (!FShowingProjectInfo) platform::ui::RunGuarded([this] { dtpAufstellerDatumChange(); });
  });
  // Set before the calls below: TranslateProjectInfoTexts returns early while it is null, and
  // FillProjectInfoFields uses it unchecked.
  PanelProjectLeft = panel;

  for (const TProjectInfoIcon& icon : ProjectInfoIcons()) {
    if (auto* image = panel->findChild<QLabel*>(icon.Image)) AssignIconBitmap(*image, icon.Index);
  }
  TranslateProjectInfoTexts();
  ApplyCustomerStyleInside(panel);
  ScrollBoxProjekt->setWidget(panel);
  AdjustPanelWidths();
  FillProjectInfoFields();
}

void TFormCustomerAnchorMain::UpdateProjektDaten() {
  // Without a project the page is neither built nor cleared: fields already there keep the texts
  // last shown.
  if (Parameter() == nullptr) return;
  if (PanelProjectLeft == nullptr) {
    BuildProjectInfoFields();  // filled as it is built
  } else {
    FillProjectInfoFields();
  }
}

void TFormCustomerAnchorMain::FillProjectInfoFields() {
  anchormodel::TParameters* project = Parameter();
  if (project == nullptr) return;
  const anchormodel::TProjektParameter& parameter = *project->GetProjektParameter();
  FShowingProjectInfo = true;
  for (const TProjectInfoField& field : ProjectInfoFields()) {
    // Get points to the member function that reads this field's text, so the loop needs no code
    // for a single field.
    const QString text = Q((parameter.*field.Get)());
    if (auto* edit = PanelProjectLeft->findChild<QLineEdit*>(field.Control)) {
      edit->setText(text);
    } else if (auto* memo = PanelProjectLeft->findChild<QPlainTextEdit*>(field.Control)) {
      memo->setPlainText(text);
    }
  }
  FShowingProjectInfo = false;
}

// Serves the text fields of the whole table, not just the one in its name: the sender's object
// name picks the row, and a sender without a row writes nothing.
void TFormCustomerAnchorMain::edBauvorhabenBezeichnungExit(QWidget* Sender) {
  if (Sender == nullptr) return;
  for (const TProjectInfoField& field : ProjectInfoFields()) {
    if (Sender->objectName() != QLatin1String(field.Control)) continue;
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(Sender)) {
      text = edit->text();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(Sender)) {
      text = memo->toPlainText();
    }
    // The text goes over as UTF-8, with a memo's line breaks as newline characters.
    FFlow.ProjectInfoTextEntered(field, text.toStdString());
    return;
  }
}

void TFormCustomerAnchorMain::dtpAufstellerDatumChange() {
  const QDate date = dtpAufstellerDatum->date();
  FFlow.ProjectDateChosen(platform::EncodeDate(date.year(), date.month(), date.day()));
}

void TFormCustomerAnchorMain::TranslateProjectInfoTexts() {
  if (PanelProjectLeft == nullptr) return;  // translated when built
  for (const TProjectInfoGroup& group : ProjectInfoGroups()) {
    if (auto* box = PanelProjectLeft->findChild<QGroupBox*>(group.Name))
      box->setTitle(Text(group.Caption));
  }
  for (const TProjectInfoField& field : ProjectInfoFields()) {
    if (auto* label = PanelProjectLeft->findChild<QLabel*>(field.Label))
      label->setText(Text(field.Caption));
  }
  // The date row is built outside the field table, so the loop above does not reach its label.
  if (auto* label = PanelProjectLeft->findChild<QLabel*>("lblAufstellerDatum"))
    label->setText(Text(text_id::kDate));
}

}  // namespace app
