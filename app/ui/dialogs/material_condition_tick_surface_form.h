#pragma once
// The surface-reinforcement dialog: is a dense surface reinforcement present? OK writes the
// tick into the project's material; Cancel leaves it alone.

#include <QDialog>

#include "app/dialogs/material_condition_tick.h"
#include "app/ui/dialogs/condition_dialog_parts.h"

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace anchormodel {
class TParameters;
}

namespace app {

class TFormFlaechenbewehrung : public QDialog {
 public:
  // The project is borrowed and must outlive the dialog.
  TFormFlaechenbewehrung(QWidget* AOwner, anchormodel::TParameters* params);

  QGroupBox* gbFlaechenbewehrung = nullptr;
  QPlainTextEdit* memoHinweistext = nullptr;
  QCheckBox* cbFlaechenbewehrung = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  anchormodel::TParameters* FParams;
  MaterialConditionTick FTick;
};

// Shows the dialog modally over the owner; true when OK wrote the project.
bool EditSurfaceReinforcementTick(QWidget* Owner, anchormodel::TParameters& Params,
                                  const TRunModal& Run = RunModal);

}  // namespace app
