/*
 * Shows a ConnectionProfileChoice in a dialog and passes the user's actions back to it. The
 * constructor creates the choice and the table model over it, builds and fills the widgets, and
 * connects the signals last. An action changes the choice first; ShowTable and ShowState then copy
 * the result back into the widgets where other controls depend on it. FShowing is raised during
 * that copying, so that signals caused by the form's own updates are not taken for input. OK goes
 * through Accept and closes the dialog only when that succeeds.
 */
#include "app/ui/dialogs/connection_profile_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <optional>
#include <tuple>

#include "app/ui/dialogs/profile_family_pictures.h"
#include "app/ui/dialogs/profile_table_model.h"
#include "app/ui/style/customer_style_widgets.h"
#include "language/text_ids.h"
#include "platform/ui/guarded_call.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app {
namespace {

constexpr int kGroupTag = 1;  // blue bold captions
constexpr int kComboItemHeight = 18;

// Without a language library the returned lookup gives an empty string for each id, so callers can
// use it without a null check.
program_base::TGetRes ProgramTexts() {
  program_base::TGetResources* language = program_base::LanguageManager();
  return language ? language->GetGetRes() : program_base::TGetRes([](int32_t) { return ""; });
}

QString Text(const program_base::TGetRes& GetRes, int32_t Id) {
  return QString::fromStdString(GetRes(Id));
}

template <typename Widget>
Widget* NewNamed(QWidget* Parent, const char* Name) {
  auto* widget = new Widget(Parent);
  widget->setObjectName(QLatin1String(Name));
  return widget;
}

QGroupBox* NewGroup(QWidget* Parent, const char* Name) {
  auto* group = NewNamed<QGroupBox>(Parent, Name);
  SetStyleTag(group, kGroupTag);
  return group;
}

}  // namespace

TAnschlussprofilForm::TAnschlussprofilForm(QWidget* AOwner,
                                           const objectlist::TUniversalList* ProfilList,
                                           anchormodel::TParameters* Parameters,
                                           const platform::TFormatSettings& FormatSettings)
    : QDialog(AOwner) {
  setObjectName(QStringLiteral("AnschlussprofilForm"));
  const program_base::TGetRes get_res = ProgramTexts();
  // The model below reads from this choice, so the choice has to exist first and must not be
  // replaced while the model is in use.
  FChoice =
      std::make_unique<ConnectionProfileChoice>(Parameters, ProfilList, get_res, FormatSettings);
  FTableModel =
      new ProfileTableModel(*FChoice,
                            {Text(get_res, text_id::kProfileName), Text(get_res, text_id::kLength),
                             Text(get_res, text_id::kWidth), Text(get_res, text_id::kThickness)},
                            this);

  BuildControls();
  SetTexts(get_res);
  ApplyCustomerStyle(this);
  // The highlighted row shows white text, focused or not.
  QPalette palette = vstProfile->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
  vstProfile->setPalette(palette);

  // These steps have to run before ConnectEvents: adding the first entry to an empty combo box
  // makes it current and emits currentIndexChanged, and FillFamilies does not raise FShowing. Were
  // the signals connected already, that would select family 0 in place of the one the choice
  // started with.
  FillFamilies();
  ShowTable();
  ShowState();
  ConnectEvents();
}

TAnschlussprofilForm::~TAnschlussprofilForm() {
  // The base class still lays the tree out while it hides the form, after the choice that the
  // model reads is gone: the tree lets go of the model first.
  vstProfile->setModel(nullptr);
}

void TAnschlussprofilForm::BuildControls() {
  cbProfile = NewNamed<QComboBox>(this, "cbProfile");
  cbProfile->setIconSize(QSize(kProfileFamilyPictureSize, kProfileFamilyPictureSize));
  cbProfile->setMaxVisibleItems(kProfileFamilyEntryCount);

  gbProfile = NewGroup(this, "gbProfile");
  vstProfile = NewNamed<QTreeView>(gbProfile, "vstProfile");
  // setModel also creates the selection model that ConnectEvents later listens to. Setting another
  // model afterwards would bring a new selection model, and row changes would no longer reach
  // vstProfileFocusChanged.
  vstProfile->setModel(FTableModel);
  vstProfile->setRootIsDecorated(false);
  vstProfile->setUniformRowHeights(true);
  vstProfile->setSelectionMode(QAbstractItemView::SingleSelection);
  vstProfile->setSelectionBehavior(QAbstractItemView::SelectRows);
  vstProfile->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vstProfile->setAllColumnsShowFocus(true);
  vstProfile->header()->setSectionsMovable(false);
  vstProfile->setMinimumSize(360, 200);
  (new QVBoxLayout(gbProfile))->addWidget(vstProfile);

  gbEigenesProfil = NewGroup(this, "gbEigenesProfil");
  cbEigenesProfil = NewNamed<QCheckBox>(gbEigenesProfil, "cbEigenesProfil");
  lblLaenge = NewNamed<QLabel>(gbEigenesProfil, "lblLaenge");
  lblBreite = NewNamed<QLabel>(gbEigenesProfil, "lblBreite");
  lblDicke = NewNamed<QLabel>(gbEigenesProfil, "lblDicke");
  edLaenge = NewNamed<QLineEdit>(gbEigenesProfil, "edLaenge");
  edBreite = NewNamed<QLineEdit>(gbEigenesProfil, "edBreite");
  edDicke = NewNamed<QLineEdit>(gbEigenesProfil, "edDicke");
  lblEinheitLaenge = NewNamed<QLabel>(gbEigenesProfil, "lblEinheitLaenge");
  lblEinheitBreite = NewNamed<QLabel>(gbEigenesProfil, "lblEinheitBreite");
  lblEinheitDicke = NewNamed<QLabel>(gbEigenesProfil, "lblEinheitDicke");
  auto* own = new QGridLayout(gbEigenesProfil);
  own->addWidget(cbEigenesProfil, 0, 0, 1, 3);
  int row = 1;
  for (auto [label, edit, unit] : {std::tuple{lblLaenge, edLaenge, lblEinheitLaenge},
                                   std::tuple{lblBreite, edBreite, lblEinheitBreite},
                                   std::tuple{lblDicke, edDicke, lblEinheitDicke}}) {
    own->addWidget(label, row, 0);
    own->addWidget(edit, row, 1);
    own->addWidget(unit, row, 2);
    ++row;
  }

  gbGeometrie = NewGroup(this, "gbGeometrie");
  cbProfilGedreht = NewNamed<QCheckBox>(gbGeometrie, "cbProfilGedreht");
  lblExzentrizitaet = NewNamed<QLabel>(gbGeometrie, "lblExzentrizitaet");
  lblEy = NewNamed<QLabel>(gbGeometrie, "lblEy");
  lblEz = NewNamed<QLabel>(gbGeometrie, "lblEz");
  edEy = NewNamed<QLineEdit>(gbGeometrie, "edEy");
  edEz = NewNamed<QLineEdit>(gbGeometrie, "edEz");
  auto* geometry = new QGridLayout(gbGeometrie);
  geometry->addWidget(cbProfilGedreht, 0, 0, 1, 3);
  geometry->addWidget(lblExzentrizitaet, 1, 0, 1, 3);
  geometry->addWidget(lblEy, 2, 0);
  geometry->addWidget(edEy, 2, 1);
  geometry->addWidget(new QLabel(QStringLiteral("mm"), gbGeometrie), 2, 2);
  geometry->addWidget(lblEz, 3, 0);
  geometry->addWidget(edEz, 3, 1);
  geometry->addWidget(new QLabel(QStringLiteral("mm"), gbGeometrie), 3, 2);
  // Rows 0 to 3 hold the controls. The empty row 4 takes the spare height, so they stay together
  // at the top when the neighbouring group is taller.
  geometry->setRowStretch(4, 1);

  btnOk = NewNamed<QPushButton>(this, "btnOk");
  btnOk->setDefault(true);
  btnCancel = NewNamed<QPushButton>(this, "btnCancel");

  auto* inputs = new QHBoxLayout;
  inputs->addWidget(gbEigenesProfil);
  inputs->addWidget(gbGeometrie);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(cbProfile);
  layout->addWidget(gbProfile, 1);
  layout->addLayout(inputs);
  layout->addLayout(buttons);
}

void TAnschlussprofilForm::SetTexts(const program_base::TGetRes& GetRes) {
  setWindowTitle(Text(GetRes, text_id::kConnectionProfile) + QLatin1Char(' ') +
                 Text(GetRes, text_id::kChoose));
  cbProfile->setToolTip(Text(GetRes, text_id::kChooseConnectionProfile));
  gbProfile->setTitle(Text(GetRes, text_id::kProfileDatabase));
  gbEigenesProfil->setTitle(Text(GetRes, text_id::kOwnProfile));
  cbEigenesProfil->setText(Text(GetRes, text_id::kEnabled));
  for (auto [label, edit, caption, hint] :
       {std::tuple{lblLaenge, edLaenge, text_id::kLength, text_id::kCustomProfileLength},
        std::tuple{lblBreite, edBreite, text_id::kWidth, text_id::kCustomProfileWidth},
        std::tuple{lblDicke, edDicke, text_id::kThickness,
                   text_id::kCustomProfileFlangeThickness}}) {
    label->setText(Text(GetRes, caption));
    label->setToolTip(Text(GetRes, hint));
    edit->setToolTip(Text(GetRes, hint));
  }
  for (QLabel* unit : {lblEinheitLaenge, lblEinheitBreite, lblEinheitDicke})
    unit->setText(QStringLiteral("mm"));
  gbGeometrie->setTitle(Text(GetRes, text_id::kGeometry));
  cbProfilGedreht->setText(Text(GetRes, text_id::kProfileRotatedQuestion));
  cbProfilGedreht->setToolTip(Text(GetRes, text_id::kProfileRotated90));
  lblExzentrizitaet->setText(Text(GetRes, text_id::kEccentricity) + QLatin1Char(':'));
  lblEy->setText(Text(GetRes, text_id::kEy));
  lblEz->setText(Text(GetRes, text_id::kEz));
  btnOk->setText(Text(GetRes, text_id::kOk));
  btnCancel->setText(Text(GetRes, text_id::kCancel));
}

// The position in FamilyTexts is the entry number throughout: it picks the picture here, and the
// same index goes to SelectFamilyIndex and comes back from FamilyIndex. Sorting or inserting
// entries in the combo box alone would select the wrong family.
void TAnschlussprofilForm::FillFamilies() {
  const std::vector<std::string>& texts = FChoice->FamilyTexts();
  for (int index = 0; index < static_cast<int>(texts.size()); ++index) {
    const QPixmap picture =
        ProfileFamilyPicture(ProfileFamilyPictureName(ProfileFamilyOfEntry(index)));
    cbProfile->addItem(QIcon(picture), QString::fromStdString(texts[static_cast<size_t>(index)]));
    cbProfile->setItemData(index, QSize(0, kComboItemHeight), Qt::SizeHintRole);
  }
}

// The check boxes are connected through clicked, which setChecked does not emit, so their handlers
// need no FShowing test. currentIndexChanged, currentChanged and textChanged also fire when the
// code changes a widget; their handlers test FShowing and return early.
void TAnschlussprofilForm::ConnectEvents() {
  connect(cbProfile, &QComboBox::currentIndexChanged, this, [this](int index) {
    platform::ui::RunGuarded([this, index] { cbProfileChange(index); });
  });
  connect(vstProfile->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            platform::ui::RunGuarded([this, current] { vstProfileFocusChanged(current); });
          });
  connect(cbEigenesProfil, &QCheckBox::clicked, this, [this](bool checked) {
    platform::ui::RunGuarded([this, checked] { cbEigenesProfilClick(checked); });
  });
  connect(cbProfilGedreht, &QCheckBox::clicked, this, [this](bool checked) {
    platform::ui::RunGuarded([this, checked] { FChoice->SetProfilGedreht(checked); });
  });
  for (ProfileEdit which : {ProfileEdit::Ey, ProfileEdit::Ez, ProfileEdit::Laenge,
                            ProfileEdit::Breite, ProfileEdit::Dicke}) {
    // Each edit gets its own copy of which, as the loop variable is gone by the time the signal
    // fires.
    connect(Edit(which), &QLineEdit::textChanged, this, [this, which](const QString& text) {
      if (FShowing) return;
      platform::ui::RunGuarded(
          [this, which, &text] { FChoice->SetEditText(which, text.toStdString()); });
    });
  }
  connect(btnOk, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { btnOkClick(); }); });
  connect(btnCancel, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { reject(); }); });
}

// Both the rows and the control states are read again for the new family. ShowState also sets the
// combo box from FamilyIndex, so it ends up on the family the choice really holds.
void TAnschlussprofilForm::cbProfileChange(int Index) {
  if (FShowing) return;
  FChoice->SelectFamilyIndex(Index);
  ShowTable();
  ShowState();
}

// An invalid index means that no row is current. It is passed on as -1, matching ShowTable, which
// reads a negative SelectedRow as no selection.
void TAnschlussprofilForm::vstProfileFocusChanged(const QModelIndex& Current) {
  if (FShowing) return;
  FChoice->SelectRow(Current.isValid() ? Current.row() : -1);
}

void TAnschlussprofilForm::cbEigenesProfilClick(bool Checked) {
  FChoice->SetEigenesProfil(Checked);
  ShowState();
}

// Accept describes a refusal in error, and the dialog then stays open. The message is shown first
// and the focus set once it is closed. With error.Edit set, that edit gets the focus with its text
// selected, so typing replaces it; an empty error.Edit means the refusal belongs to no edit, and
// the focus goes to the family list.
void TAnschlussprofilForm::btnOkClick() {
  ProfileInputError error;
  if (FChoice->Accept(&error)) {
    accept();
    return;
  }
  program_base::MyMessageDlg(error.Message, objectlist::mtError, objectlist::mbOK, 0);
  if (!error.Edit) {
    cbProfile->setFocus();
    return;
  }
  QLineEdit* edit = Edit(*error.Edit);
  edit->setFocus();
  edit->selectAll();
}

void TAnschlussprofilForm::ShowTable() {
  // Raised around the whole refill, as clearing and setting the current row can both emit
  // currentChanged, and a passing state without a row would otherwise reach the choice as
  // SelectRow(-1). FShowing is a plain flag and no counter, so ShowTable and ShowState run one
  // after the other and must not be nested.
  FShowing = true;
  FTableModel->Reload();
  vstProfile->selectionModel()->clear();
  // Read after the reload, so the row number fits the new rows. A negative row leaves the table
  // without a highlight and unscrolled.
  const int row = FChoice->SelectedRow();
  if (row >= 0) {
    const QModelIndex index = FTableModel->index(row, 0);
    vstProfile->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    vstProfile->scrollTo(index, QAbstractItemView::PositionAtCenter);
  }
  FShowing = false;
}

// Copies in one direction, from the choice to the widgets: FShowing keeps the combo box and the
// edits from sending the values back while they are being set.
void TAnschlussprofilForm::ShowState() {
  FShowing = true;
  cbProfile->setCurrentIndex(FChoice->FamilyIndex());
  cbProfilGedreht->setChecked(FChoice->ProfilGedreht());
  cbProfilGedreht->setEnabled(FChoice->ProfilGedrehtEnabled());
  cbEigenesProfil->setChecked(FChoice->EigenesProfil());
  cbEigenesProfil->setEnabled(FChoice->EigenesProfilEnabled());
  for (QWidget* control : std::initializer_list<QWidget*>{
           lblLaenge, lblBreite, lblDicke, lblEinheitLaenge, lblEinheitBreite, lblEinheitDicke,
           edLaenge, edBreite, edDicke})
    control->setEnabled(FChoice->DimensionsEnabled());
  vstProfile->setEnabled(FChoice->TableEnabled());
  for (ProfileEdit which : {ProfileEdit::Ey, ProfileEdit::Ez, ProfileEdit::Laenge,
                            ProfileEdit::Breite, ProfileEdit::Dicke}) {
    const QString text = QString::fromStdString(FChoice->EditText(which));
    // Only a changed text is set, so that the caret of an edit being typed in stays put.
    if (Edit(which)->text() != text) Edit(which)->setText(text);
  }
  FShowing = false;
}

QLineEdit* TAnschlussprofilForm::Edit(ProfileEdit Which) const {
  switch (Which) {
    case ProfileEdit::Ey:
      return edEy;
    case ProfileEdit::Ez:
      return edEz;
    case ProfileEdit::Laenge:
      return edLaenge;
    case ProfileEdit::Breite:
      return edBreite;
    case ProfileEdit::Dicke:
      return edDicke;
  }
  // The switch returns for the five values it names; this line gives callers a usable edit, and no
  // null pointer, for anything else.
  return edEy;
}

// The form lives on the stack and is gone on return, so it needs ProfilList and Parameters only
// for the length of this call. Closing the dialog by Escape or the window button counts as Cancel.
bool ExecAnschlussprofilForm(QWidget* AOwner, const objectlist::TUniversalList* ProfilList,
                             anchormodel::TParameters* Parameters) {
  TAnschlussprofilForm form(AOwner, ProfilList, Parameters);
  return form.exec() == QDialog::Accepted;
}

}  // namespace app
