#pragma once
// The clearance-hole question: do the holes of the fixture keep the diameters of the standard
// table shown in the dialog? Answered with Yes, No or Cancel; the opener stores the answer
// (AskClearanceHole).

#include <QDialog>

#include "app/ui/dialogs/condition_dialog_parts.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace anchormodel {
class TParameters;
}

namespace app {

class TDurchgangslochOkForm : public QDialog {
 public:
  explicit TDurchgangslochOkForm(QWidget* AOwner);

  QGroupBox* gbDurchgangsloch = nullptr;
  QPlainTextEdit* memoDurchgangsloch = nullptr;
  QTableWidget* stringGridDurchangsloch = nullptr;
  QPushButton* btnYes = nullptr;  // the default button
  QPushButton* btnNo = nullptr;
  QPushButton* btnCancel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

// Shows the question modally over the owner and stores the answer: Yes marks the clearance
// holes as kept, No as not kept and not filled with mortar, anything else changes nothing.
// True when the project was written.
bool AskClearanceHole(QWidget* Owner, anchormodel::TParameters& Params,
                      const TRunModal& Run = RunModal);

}  // namespace app
