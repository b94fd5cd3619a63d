#pragma once
// The connection-profile dialog: the steel profile welded onto the anchor plate, picked by
// family from the steel-profile list or entered by its dimensions, with its eccentricities and
// orientation on the plate. OK writes the project and closes; refused input is shown and the
// dialog stays open; Cancel closes without writing. The state and rules are in
// ConnectionProfileChoice; the form shows them and forwards the user's actions.

#include <QDialog>
#include <memory>

#include "app/dialogs/connection_profile_choice.h"
#include "platform/format_settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace anchormodel {
class TParameters;
}

namespace app {

class ProfileTableModel;

class TAnschlussprofilForm : public QDialog {
 public:
  // ProfilList (may be null) and Parameters are borrowed and must outlive the form. Texts
  // come from the program's language library.
  TAnschlussprofilForm(
      QWidget* AOwner, const objectlist::TUniversalList* ProfilList,
      anchormodel::TParameters* Parameters,
      const platform::TFormatSettings& FormatSettings = platform::ProcessFormatSettings());
  ~TAnschlussprofilForm() override;

  const ConnectionProfileChoice& Choice() const { return *FChoice; }

  QComboBox* cbProfile = nullptr;
  QGroupBox* gbProfile = nullptr;
  QTreeView* vstProfile = nullptr;
  QGroupBox* gbEigenesProfil = nullptr;
  QCheckBox* cbEigenesProfil = nullptr;
  QLabel* lblLaenge = nullptr;
  QLabel* lblBreite = nullptr;
  QLabel* lblDicke = nullptr;
  QLineEdit* edLaenge = nullptr;
  QLineEdit* edBreite = nullptr;
  QLineEdit* edDicke = nullptr;
  QLabel* lblEinheitLaenge = nullptr;
  QLabel* lblEinheitBreite = nullptr;
  QLabel* lblEinheitDicke = nullptr;
  QGroupBox* gbGeometrie = nullptr;
  QCheckBox* cbProfilGedreht = nullptr;
  QLabel* lblExzentrizitaet = nullptr;
  QLabel* lblEy = nullptr;
  QLabel* lblEz = nullptr;
  QLineEdit* edEy = nullptr;
  QLineEdit* edEz = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void BuildControls();
  void SetTexts(const program_base::TGetRes& GetRes);
  void FillFamilies();
  void ConnectEvents();

  void cbProfileChange(int Index);
  void vstProfileFocusChanged(const QModelIndex& Current);
  void cbEigenesProfilClick(bool Checked);
  void btnOkClick();

  // The table of the current family with its highlighted row.
  void ShowTable();
  // Check boxes, enabled states and edit texts.
  void ShowState();
  QLineEdit* Edit(ProfileEdit Which) const;

  std::unique_ptr<ConnectionProfileChoice> FChoice;
  ProfileTableModel* FTableModel = nullptr;
  bool FShowing = false;  // the form itself changes controls: their events are not the user's
};

// Shows the dialog modally over AOwner; true when it was closed with OK (the project written).
bool ExecAnschlussprofilForm(QWidget* AOwner, const objectlist::TUniversalList* ProfilList,
                             anchormodel::TParameters* Parameters);

}  // namespace app
