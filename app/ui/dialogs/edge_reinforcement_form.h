#pragma once
// The edge-reinforcement dialog: straight edge reinforcement, and closely spaced stirrups on
// top of it. The boxes keep to the rule of EdgeReinforcementChoice: ticking the stirrups ticks
// the straight box, unticking the straight box unticks the stirrups. The opener fills the
// boxes from the project and stores the choice on OK (EditEdgeReinforcement).

#include <QDialog>

#include "app/dialogs/edge_reinforcement_choice.h"
#include "app/ui/dialogs/condition_dialog_parts.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace anchormodel {
class TParameters;
}

namespace app {

class TRandbewehrungForm : public QDialog {
 public:
  explicit TRandbewehrungForm(QWidget* AOwner);

  // The boxes as a choice, and the other way round.
  EdgeReinforcementChoice Choice() const;
  void ShowChoice(const EdgeReinforcementChoice& Choice);

  QGroupBox* gbRandbewehrung = nullptr;
  QCheckBox* cbGeradeRandbewehrung = nullptr;
  QCheckBox* cbEngmaschigeAufhaengebewehrung = nullptr;
  QLabel* imgSkizze = nullptr;
  QPushButton* btnOK = nullptr;  // the default button
  QPushButton* btnCancel = nullptr;
};

// Fills the boxes from the project's material, shows the dialog modally over the owner and
// on OK stores the choice; true when the project was written.
bool EditEdgeReinforcement(QWidget* Owner, anchormodel::TParameters& Params,
                           const TRunModal& Run = RunModal);

}  // namespace app
