#pragma once
// The print options dialog: project data on or off, the number of the report's first page and
// the date in its header. The print preview opens it for one use; only OK writes the options
// into the project (TPrintPreviewOptionsState holds them meanwhile).

#include <QDialog>

#include "report/print_preview_options.h"

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace anchormodel {
class TParameters;
}

namespace report {

class TFormPrintPreviewOptions : public QDialog {
 public:
  // Params is borrowed: it must outlive the dialog.
  TFormPrintPreviewOptions(QWidget* AOwner, anchormodel::TParameters* Params);

  // The options as the controls show them now.
  const TPrintPreviewOptionsState& State() const { return FState; }

  QGroupBox* gbAllgemein = nullptr;
  QCheckBox* cbShowProjectData = nullptr;
  QLabel* lblStartPage = nullptr;
  QSpinBox* edStartPage = nullptr;  // the numeric edit with its up-down buttons
  QGroupBox* gbDate = nullptr;
  QRadioButton* rbDateNone = nullptr;
  QRadioButton* rbDateNow = nullptr;
  QRadioButton* rbDateSpecific = nullptr;
  QDateTimeEdit* dtpSpecificDate = nullptr;
  QWidget* pnlButtons = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void BuildControls();
  void SetTexts();
  void LoadFromProject();
  void ShowState();
  void ShowDate();
  void ConnectControls();
  void btnOkClick();
  void rbDateNowClick();

  anchormodel::TParameters* FParameters;
  TPrintPreviewOptionsState FState;
};

// Shows the dialog modally on the project; true when it ended with OK and wrote the options.
bool ShowPrintPreviewOptions(QWidget* Owner, anchormodel::TParameters& Params);

}  // namespace report
