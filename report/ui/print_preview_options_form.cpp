/*
 * Edits the report's print options on a working state and writes them to the project only on OK.
 * LoadFromProject fills FState, ShowState puts it into the controls, and from then on the
 * controls' signals write each change back to FState. btnOkClick stores that state, while
 * cancelling drops it with the dialog. The constructor's order matters: the signals are connected
 * after the first display, so that filling the controls is not taken for input by the user.
 */
#include "report/ui/print_preview_options_form.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "platform/font_map.h"
#include "platform/ui/guarded_call.h"
#include "program_base/language_manager.h"

namespace report {
namespace {

constexpr QSize kDesignClientSize(337, 284);
constexpr int kAllgemeinHeight = 102;
constexpr int kAllgemeinMargin = 11;
constexpr int kStartPageLeft = 192;
constexpr int kStartPageWidth = 49;
constexpr int kDatePickerWidth = 112;
constexpr int kButtonPanelHeight = 47;

template <typename Widget>
Widget* New(QWidget* Parent, const char* Name) {
  // The parent owns the widget and deletes it, so the plain pointers kept by the form need no
  // cleanup.
  auto* widget = new Widget(Parent);
  widget->setObjectName(QLatin1String(Name));
  return widget;
}

// A bold caption over controls in the dialog's regular font.
QGroupBox* NewGroupBox(QWidget* Parent, const char* Name) {
  auto* box = New<QGroupBox>(Parent, Name);
  QFont caption = Parent->font();
  caption.setBold(true);
  box->setFont(caption);
  return box;
}

template <typename Widget>
Widget* NewInGroup(QGroupBox* Group, const char* Name) {
  auto* widget = New<Widget>(Group, Name);
  // A child would inherit the group's bold caption font; starting from that font and only
  // switching off bold keeps family and size the same.
  QFont regular = Group->font();
  regular.setBold(false);
  widget->setFont(regular);
  return widget;
}

QString ToQString(const std::string& Text) {
  return QString::fromStdString(Text);
}

program_base::TGetRes LanguageTexts() {
  program_base::TGetResources* manager = program_base::LanguageManager();
  // Without a language manager the caller receives an empty getter instead of a dereferenced null
  // pointer.
  return manager ? manager->GetGetRes() : program_base::TGetRes();
}

// The locale's short date with a four-digit year, so that every year of the range can be
// typed.
QString PickerDateFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  // "dd.MM.yy" becomes "dd.MM.yyyy". The test comes first because replacing "yy" in a format that
  // already has "yyyy" would double it to eight letters.
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), "yyyy");
  return format;
}

}  // namespace

// Params is only borrowed and is used again when OK is pressed, so it has to live as long as the
// dialog.
TFormPrintPreviewOptions::TFormPrintPreviewOptions(QWidget* AOwner,
                                                   anchormodel::TParameters* Params)
    : QDialog(AOwner), FParameters(Params) {
  setObjectName(QStringLiteral("FormPrintPreviewOptions"));
  setFont(QFont(QString::fromStdString(platform::MapFontFamily("Arial")), 8));
  BuildControls();
  SetTexts();
  LoadFromProject();
  ConnectControls();
  // A fixed border: the design size, or more where the texts of a language need it.
  setFixedSize(sizeHint().expandedTo(kDesignClientSize));
}

void TFormPrintPreviewOptions::BuildControls() {
  gbAllgemein = NewGroupBox(this, "gbAllgemein");
  gbAllgemein->setFixedHeight(kAllgemeinHeight);
  cbShowProjectData = NewInGroup<QCheckBox>(gbAllgemein, "cbShowProjectData");
  lblStartPage = NewInGroup<QLabel>(gbAllgemein, "lblStartPage");
  lblStartPage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  edStartPage = NewInGroup<QSpinBox>(gbAllgemein, "edStartPage");
  // The range is set before any value is loaded, since a spin box clamps values to its current
  // range, by default 0 to 99.
  edStartPage->setRange(kMinStartPage, kMaxStartPage);
  edStartPage->setMinimumWidth(kStartPageWidth);
  auto* allgemein = new QGridLayout(gbAllgemein);
  allgemein->addWidget(cbShowProjectData, 0, 0, 1, 3);
  allgemein->addWidget(lblStartPage, 1, 0);
  allgemein->addWidget(edStartPage, 1, 1);
  // Reserves 192 - 2 * 11 = 170 pixels for the label column, so the spin box keeps its place even
  // beside a short label.
  allgemein->setColumnMinimumWidth(0, kStartPageLeft - kAllgemeinMargin * 2);
  // An empty third column takes up the spare width, which would otherwise stretch the label and
  // the spin box.
  allgemein->setColumnStretch(2, 1);

  gbDate = NewGroupBox(this, "gbDate");
  rbDateNone = NewInGroup<QRadioButton>(gbDate, "rbDateNone");
  rbDateNow = NewInGroup<QRadioButton>(gbDate, "rbDateNow");
  rbDateSpecific = NewInGroup<QRadioButton>(gbDate, "rbDateSpecific");
  dtpSpecificDate = NewInGroup<QDateTimeEdit>(gbDate, "dtpSpecificDate");
  dtpSpecificDate->setCalendarPopup(true);
  dtpSpecificDate->setDisplayFormat(PickerDateFormat());
  // The whole range a project date may hold, not the widget's default from 1752 on.
  dtpSpecificDate->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
  dtpSpecificDate->setMinimumWidth(kDatePickerWidth);
  auto* date = new QGridLayout(gbDate);
  date->addWidget(rbDateNone, 0, 0);
  date->addWidget(rbDateNow, 1, 0);
  date->addWidget(rbDateSpecific, 2, 0);
  date->addWidget(dtpSpecificDate, 2, 1);
  date->setColumnStretch(1, 1);
  // The empty row below the choices absorbs extra height and keeps the radio buttons together at
  // the top.
  date->setRowStretch(3, 1);

  pnlButtons = New<QWidget>(this, "pnlButtons");
  pnlButtons->setFixedHeight(kButtonPanelHeight);
  btnOk = New<QPushButton>(pnlButtons, "btnOk");
  // Enter anywhere in the dialog acts as OK, unless the focused control uses the key itself.
  btnOk->setDefault(true);
  btnCancel = New<QPushButton>(pnlButtons, "btnCancel");
  auto* buttons = new QHBoxLayout(pnlButtons);
  buttons->addStretch(1);
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  // No bottom margin: the button panel has a fixed height and brings its own spacing.
  layout->setContentsMargins(kAllgemeinMargin, kAllgemeinMargin, kAllgemeinMargin, 0);
  layout->addWidget(gbAllgemein);
  layout->addWidget(gbDate, 1);
  layout->addWidget(pnlButtons);
}

void TFormPrintPreviewOptions::SetTexts() {
  const TPrintPreviewOptionsTexts texts = PrintPreviewOptionsTexts(LanguageTexts());
  setWindowTitle(ToQString(texts.Caption));
  gbAllgemein->setTitle(ToQString(texts.Allgemein));
  cbShowProjectData->setText(ToQString(texts.ShowProjectData));
  lblStartPage->setText(ToQString(texts.StartPage));
  gbDate->setTitle(ToQString(texts.Datum));
  rbDateNone->setText(ToQString(texts.DateNone));
  rbDateNow->setText(ToQString(texts.DateNow));
  rbDateSpecific->setText(ToQString(texts.DateSpecific));
  btnOk->setText(ToQString(texts.Ok));
  btnCancel->setText(ToQString(texts.Cancel));
}

void TFormPrintPreviewOptions::LoadFromProject() {
  FState = TPrintPreviewOptionsState::LoadFromProject(*FParameters->GetProjektParameter());
  ShowState();
}

void TFormPrintPreviewOptions::ShowState() {
  cbShowProjectData->setChecked(FState.PrintProjektdaten);
  edStartPage->setValue(FState.StartPage);
  // Auto-exclusive buttons cannot all be unchecked one by one: switch that off meanwhile, so
  // that a project with none of the three date types shows none checked.
  for (QRadioButton* button : {rbDateNone, rbDateNow, rbDateSpecific}) {
    button->setAutoExclusive(false);
    button->setChecked(false);
  }
  // The three comparisons are independent, so a type that matches none of the constants leaves all
  // three unchecked.
  rbDateNone->setChecked(FState.PrintDateType == kPrintDateNone);
  rbDateNow->setChecked(FState.PrintDateType == kPrintDateNow);
  rbDateSpecific->setChecked(FState.PrintDateType == kPrintDateSpecific);
  // Exclusive behaviour returns only after the states are set; from here on, choosing one button
  // releases the others again.
  for (QRadioButton* button : {rbDateNone, rbDateNow, rbDateSpecific})
    button->setAutoExclusive(true);
  ShowDate();
}

void TFormPrintPreviewOptions::ShowDate() {
  int year = 0, month = 0, day = 0;
  platform::DecodeDate(FState.AufstellerDatum, year, month, day);
  // Keeps setDate from emitting dateChanged while the blocker is in scope. Otherwise showing the
  // state would write it back through SetDay, and a refused date would call ShowDate from within
  // itself.
  const QSignalBlocker quiet(dtpSpecificDate);
  dtpSpecificDate->setDate(QDate(year, month, day));
}

void TFormPrintPreviewOptions::ConnectControls() {
  connect(cbShowProjectData, &QCheckBox::toggled, this, [this](bool checked) {
    platform::ui::RunGuarded([&] { FState.PrintProjektdaten = checked; });
  });
  connect(edStartPage, &QSpinBox::valueChanged, this,
          [this](int value) { platform::ui::RunGuarded([&] { FState.SetStartPage(value); }); });
  const std::pair<QRadioButton*, int32_t> date_types[] = {{rbDateNone, kPrintDateNone},
                                                          {rbDateNow, kPrintDateNow},
                                                          {rbDateSpecific, kPrintDateSpecific}};
  for (const auto& [button, type] : date_types) {
    // The type is captured by value because the slot outlives the loop and its array.
    connect(button, &QRadioButton::toggled, this, [this, type](bool checked) {
      platform::ui::RunGuarded([&] {
        // Changing the choice emits toggled twice, once from the button released and once from the
        // button chosen. Going from rbDateNow to rbDateSpecific, only the latter reports true, so
        // the released button cannot overwrite the new type.
        if (checked) FState.PrintDateType = type;
      });
    });
  }
  // clicked, unlike toggled, also comes when the button is already chosen, so a further click
  // refreshes the date, and setting the button from code does not trigger it.
  connect(rbDateNow, &QRadioButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { rbDateNowClick(); }); });
  connect(dtpSpecificDate, &QDateTimeEdit::dateChanged, this, [this](const QDate& date) {
    platform::ui::RunGuarded([&] {
      // When the state refuses the day, the picker is set back to the date still held there, so
      // the two do not drift apart.
      if (!FState.SetDay(date.year(), date.month(), date.day())) ShowDate();
    });
  });
  connect(btnOk, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { btnOkClick(); }); });
  connect(btnCancel, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { reject(); }); });
}

// The state's date changes without the picker's doing, so the picker has to be brought up to date
// afterwards.
void TFormPrintPreviewOptions::rbDateNowClick() {
  FState.UseCurrentDate();
  ShowDate();
}

void TFormPrintPreviewOptions::btnOkClick() {
  // Stored before accept, because the caller reads the project as soon as the dialog ends. If
  // storing throws, accept is not reached and the dialog stays open with the entries intact.
  FState.StoreToProject(*FParameters->GetProjektParameter());
  accept();
}

// Blocks until the dialog ends. Closing the window or pressing Escape counts as a rejection, so
// the result is false and the project keeps its former options.
bool ShowPrintPreviewOptions(QWidget* Owner, anchormodel::TParameters& Params) {
  TFormPrintPreviewOptions dialog(Owner, &Params);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace report
