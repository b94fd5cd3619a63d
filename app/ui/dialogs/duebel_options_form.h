#pragma once
// The anchor options dialog: the layout type and the slotted holes, each chosen by clicking
// its picture (which opens the layout picker), and the two options of the TR 029 method. It
// works on copies; ShowDuebelOptionsDialog writes the project on OK.

#include <QDialog>

#include "app/dialogs/duebel_options.h"
#include "app/ui/dialogs/langloch_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace anchormodel {
class TParameters;
}

namespace app {

class TDuebelOptions : public QDialog {
 public:
  // Runner opens the layout picker; tests put their own in place.
  explicit TDuebelOptions(QWidget* owner, TLanglochRunner Runner = RunLanglochForm);

  // Takes the container (borrowed), copies its layout and options and shows them.
  void SetParams(anchormodel::TParameters* Params);
  anchormodel::TParameters* GetParams() const { return FParameters; }
  // The working layout with the options as the controls show them now.
  TDuebelOptionsState State() const;

  QGroupBox* GroupBoxLangloecher = nullptr;
  QLabel* lblAnordnung = nullptr;
  QToolButton* sbAnordnung = nullptr;
  QLabel* lblLangloecher = nullptr;
  QToolButton* sbLangloecher = nullptr;
  QGroupBox* GroupBoxTR029 = nullptr;
  QLabel* lblHef = nullptr;
  QRadioButton* RadioButtonDefaultHef = nullptr;
  QRadioButton* RadioButtonCustomHef = nullptr;
  QLineEdit* JvValidateEdit1 = nullptr;
  QLabel* lblHefUnit = nullptr;
  QLabel* lblBorehole = nullptr;
  QRadioButton* RadioButtonDry = nullptr;
  QRadioButton* RadioButtonFlooded = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void BuildControls();
  void SetTexts();
  void ShowOptions();
  void DrawPictures();
  // Closes with OK unless the alternative depth is one the hef cell refuses, which it names.
  void btnOKClick();
  void sbAnordnungClick();
  void sbLangloecherClick();

  anchormodel::TParameters* FParameters = nullptr;
  TDuebelOptionsState FState;
  TLanglochRunner FRunner;
};

// The drawing asks for the anchor options: the dialog opens with the project's values and,
// on OK, writes them (TDuebelOptionsState::Store). True when the project was written.
bool ShowDuebelOptionsDialog(QWidget* Owner, anchormodel::TParameters& Params,
                             const TLayoutEditHooks& Hooks,
                             const TLanglochRunner& Runner = RunLanglochForm);

}  // namespace app
