/*
 * Builds the two-box dialog and keeps its boxes consistent after each click. The boxes themselves
 * hold the state: Choice reads them into an EdgeReinforcementChoice, the click handlers let that
 * object apply its rule, and ShowChoice puts the outcome back. EditEdgeReinforcement wraps this in
 * a load, run and store sequence, so the material is written only after the dialog closes with OK.
 */
#include "app/ui/dialogs/edge_reinforcement_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "app/ui/dialogs/installation_sketches.h"
#include "app/ui/style/customer_style_widgets.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/ui/guarded_call.h"

namespace app {

TRandbewehrungForm::TRandbewehrungForm(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("RandbewehrungForm"));
  gbRandbewehrung = NewConditionGroup(this, "gbRandbewehrung");
  cbGeradeRandbewehrung = new QCheckBox(gbRandbewehrung);
  cbGeradeRandbewehrung->setObjectName(QStringLiteral("cbGeradeRandbewehrung"));
  cbEngmaschigeAufhaengebewehrung = new QCheckBox(gbRandbewehrung);
  cbEngmaschigeAufhaengebewehrung->setObjectName(QStringLiteral("cbEngmaschigeAufhaengebewehrung"));
  imgSkizze = new QLabel(gbRandbewehrung);
  imgSkizze->setObjectName(QStringLiteral("imgSkizze"));
  // EditEdgeReinforcement compares the result of Run with mrOk, so the code given to each button
  // here decides whether a choice is stored.
  btnOK = NewResultButton(this, "btnOK", objectlist::mrOk);
  btnOK->setDefault(true);
  btnCancel = NewResultButton(this, "btnCancel", objectlist::mrCancel);

  auto* group = new QVBoxLayout(gbRandbewehrung);
  group->addWidget(cbGeradeRandbewehrung);
  group->addWidget(cbEngmaschigeAufhaengebewehrung);
  group->addWidget(imgSkizze, 0, Qt::AlignHCenter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(gbRandbewehrung);
  layout->addLayout(buttons);

  const EdgeReinforcementTexts texts = EdgeReinforcementTextsOf(CurrentGetRes());
  setWindowTitle(ToQString(texts.Caption));
  gbRandbewehrung->setTitle(ToQString(texts.Caption));
  cbGeradeRandbewehrung->setText(ToQString(texts.Straight));
  cbEngmaschigeAufhaengebewehrung->setText(ToQString(texts.Stirrups));
  btnOK->setText(ToQString(texts.Ok));
  btnCancel->setText(ToQString(texts.Cancel));
  ApplyCustomerStyle(this);
  ShowSketch(imgSkizze, kEdgeReinforcementSketch);

  // A click changes one box; the rule may then change the other.
  connect(cbGeradeRandbewehrung, &QCheckBox::clicked, this, [this](bool ticked) {
    // Qt has already toggled the box when clicked arrives, so Choice() sees the new state:
    // unticking the straight box while the stirrups are on reads as no reinforcement, and
    // ShowChoice clears the stirrups. The signal must stay clicked, not toggled, because
    // setChecked in ShowChoice would emit toggled and re-enter the handlers.
    platform::ui::RunGuarded([&] {
      EdgeReinforcementChoice choice = Choice();
      choice.SetStraight(ticked);
      ShowChoice(choice);
    });
  });
  connect(cbEngmaschigeAufhaengebewehrung, &QCheckBox::clicked, this, [this](bool ticked) {
    platform::ui::RunGuarded([&] {
      // With both boxes empty, a tick on the stirrups first reads as no reinforcement, as the
      // straight box is still off; SetStirrups(true) then brings in the straight bar, and
      // ShowChoice ticks both.
      EdgeReinforcementChoice choice = Choice();
      choice.SetStirrups(ticked);
      ShowChoice(choice);
    });
  });
}

EdgeReinforcementChoice TRandbewehrungForm::Choice() const {
  // Read as the boxes stand: stirrups without the straight box count as nothing.
  const bool straight = cbGeradeRandbewehrung->isChecked();
  const bool stirrups = cbEngmaschigeAufhaengebewehrung->isChecked();
  if (straight && stirrups) return EdgeReinforcementChoice(kEdgeReinforcementWithStirrups);
  if (straight) return EdgeReinforcementChoice(kStraightEdgeReinforcement);
  return EdgeReinforcementChoice(kNoEdgeReinforcement);
}

void TRandbewehrungForm::ShowChoice(const EdgeReinforcementChoice& Choice) {
  cbGeradeRandbewehrung->setChecked(Choice.GetStraight());
  cbEngmaschigeAufhaengebewehrung->setChecked(Choice.GetStirrups());
}

bool EditEdgeReinforcement(QWidget* Owner, anchormodel::TParameters& Params, const TRunModal& Run) {
  TRandbewehrungForm form(Owner);
  // The form works on a choice made from the material, so any result but OK leaves the project as
  // it was.
  form.ShowChoice(EdgeReinforcementChoice(*Params.GetMaterial()));
  if (Run(form) != objectlist::mrOk) return false;
  form.Choice().WriteTo(*Params.GetMaterial());
  return true;
}

}  // namespace app
