#pragma once
// The crack-width dialog: is a reinforcement present that limits the crack width? The opener
// ticks the box from the project and stores the tick on OK (EditCrackWidthTick).

#include <QDialog>

#include "app/ui/dialogs/condition_dialog_parts.h"

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace anchormodel {
class TParameters;
}

namespace app {

class TRissbreitenbegrenzungForm : public QDialog {
 public:
  explicit TRissbreitenbegrenzungForm(QWidget* AOwner);

  QGroupBox* gbErklaerung = nullptr;
  QPlainTextEdit* memoErklaerung = nullptr;
  QCheckBox* cbRissbreitenbegrenzung = nullptr;
  QPushButton* btnOk = nullptr;  // the default button
  QPushButton* btnCancel = nullptr;
};

// Ticks the box from the project's material, shows the dialog modally over the owner and on
// OK stores the tick; true when the project was written.
bool EditCrackWidthTick(QWidget* Owner, anchormodel::TParameters& Params,
                        const TRunModal& Run = RunModal);

}  // namespace app
