#pragma once
// The anchor-bending dialog: are the conditions met under which bending of the anchor need
// not be considered? If not, the thickness of a non-load-bearing layer, clamping and the
// degree of restraint αM. OK writes the project's geometry; Cancel leaves it alone.

#include <QDialog>

#include "app/dialogs/anchor_bending_settings.h"
#include "app/ui/dialogs/condition_dialog_parts.h"
#include "platform/format_settings.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace anchormodel {
class TParameters;
}

namespace app {

class TFormDuebelbiegung : public QDialog {
 public:
  // The project is borrowed and must outlive the dialog. αM is shown in Settings' format.
  TFormDuebelbiegung(QWidget* AOwner, anchormodel::TParameters* params,
                     const platform::TFormatSettings& Settings = platform::ProcessFormatSettings());
  ~TFormDuebelbiegung() override;

  const AnchorBendingSettings& GetSettings() const { return FSettings; }

  QGroupBox* gbBedingungenBiegung = nullptr;
  QPlainTextEdit* memoDuebelbiegung = nullptr;
  QCheckBox* cbBedingungenEingehalten = nullptr;
  QGroupBox* gbEinstellungenBiegung = nullptr;
  QLabel* imgAbstandsmontage = nullptr;
  QLabel* lblDickeNichttragendeSchichtHinweis = nullptr;
  QLabel* lblDicke = nullptr;
  QLineEdit* edDicke = nullptr;
  QLabel* lblEinheit = nullptr;
  QCheckBox* cbKlemmung = nullptr;
  QLabel* imgKlemmung = nullptr;
  QSlider* trackbarEinspanngrad = nullptr;
  QLabel* imgAlphaM = nullptr;
  QLabel* imgEinspanngrad = nullptr;
  QLabel* lblHinweisEinspanngrad = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void BuildControls();
  void SetTexts(const AnchorBendingTexts& Texts);
  // The lower part is usable only while bending is considered; its caption greys with it.
  void ConditionsSwitch();
  // Everything that follows the choices: αM, the clamping box, pictures and the hint.
  void Refresh();
  void Accept();

  anchormodel::TParameters* FParams;
  platform::TFormatSettings FFormatSettings;
  program_base::TGetRes FGetRes;
  AnchorBendingSettings FSettings;
};

// Shows the dialog modally over the owner; true when OK wrote the project.
bool EditAnchorBending(QWidget* Owner, anchormodel::TParameters& Params,
                       const TRunModal& Run = RunModal);

}  // namespace app
