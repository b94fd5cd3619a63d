/*
 * Shows the update and proxy settings on two tabs and edits them through TUpdateOptionsModel. A
 * user's change travels from the control's signal through Act() to the model, and Render() then
 * copies the model's view back into the controls, so dependent ones are enabled or disabled at
 * once. fRendering keeps these writes from coming back as user changes. Each showing loads the
 * controls anew, OK applies them, and hiding the window can bring the client window back.
 */
#include "update_client/ui/update_options_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "language/text_ids.h"
#include "platform/ui/guarded_call.h"
#include "update_client/client_language.h"
#include "update_client/ui/update_tray.h"
#include "update_client/update_client_model.h"
#include "update_client/update_notifier.h"

namespace update_client {

namespace {

// Parallel to kAskInstallOptions: entry i labels the box that sets option i, so both lists must
// keep the same order and cover every element of cbAskInstall.
constexpr int32_t kAskInstallTexts[] = {
    text_id::kUpdateAskAtSystemStart, text_id::kUpdateAskAtProgramStart,
    text_id::kUpdateAskAtProgramExit, text_id::kUpdateAskWhenAvailable};

QString Text(int32_t id) {
  return QString::fromStdString(ClientText(id));
}

// The value is stored as item data, but selection works by position: handlers send the index to
// the model and Render() sets it from the view. The order of the entries must therefore match the
// model's.
template <typename T>
QComboBox* DropDown(QWidget* parent, const std::vector<TOptionEntry<T>>& entries) {
  auto* list = new QComboBox(parent);
  for (const TOptionEntry<T>& entry : entries)
    list->addItem(Text(entry.TextId), static_cast<int>(entry.Value));
  return list;
}

void SetIndex(QComboBox* list, int32_t index) {
  list->setCurrentIndex(index);
}

}  // namespace

TUpdateOptionsForm::TUpdateOptionsForm(TBrimlowUpdateTray& aTray)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      fTray(aTray) {
  setObjectName("TUpdateOptionsForm");
  setWindowTitle(Text(text_id::kUpdateOptionsCaption));
  resize(584, 437);
  TUpdateServiceInterop& interop = aTray.GetInterop();
  // The callback refers to the tray and the interop, so both must outlive the model. For a
  // notifier that is not a TUpdateNotifier the cast gives null and the style is not passed on.
  fModel = std::make_unique<TUpdateOptionsModel>(
      interop,
      [&aTray, &interop](const TUpdateSettings& settings) {
        aTray.GetController().SetTrayVisible(settings.TrayVisible);
        if (auto* notifier = dynamic_cast<TUpdateNotifier*>(&interop.GetNotify()))
          notifier->SetNotificationStyle(settings.NotificationStyle);
      },
      ClientText);

  auto* layout = new QVBoxLayout(this);
  pgcMain = new QTabWidget(this);
  pgcMain->setObjectName("pgcMain");
  layout->addWidget(pgcMain, 1);
  // Both pages must exist before the first Act() below, because Render() writes to controls on
  // both.
  BuildSettingsPage();
  BuildProxyPage();

  auto* bottom = new QHBoxLayout();
  btnOK = new QPushButton(Text(text_id::kUpdateOk), this);
  btnCancel = new QPushButton(Text(text_id::kUpdateCancel), this);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { btnOKClick(); }); });
  connect(btnCancel, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { btnCancelClick(); }); });
  bottom->addStretch(1);
  bottom->addWidget(btnOK);
  bottom->addWidget(btnCancel);
  layout->addLayout(bottom);

  Act([this] { fModel->LoadControls(); });
}

TUpdateOptionsForm::~TUpdateOptionsForm() = default;

void TUpdateOptionsForm::BuildSettingsPage() {
  tsSettings = new QWidget(pgcMain);
  tsSettings->setObjectName("tsSettings");
  pgcMain->addTab(tsSettings, Text(text_id::kUpdateGeneral));
  auto* grid = new QGridLayout(tsSettings);
  int row = 0;
  const auto add_row = [&](QLabel*& label, int32_t text, QWidget* control) {
    label = new QLabel(Text(text), tsSettings);
    grid->addWidget(label, row, 0, Qt::AlignTop);
    grid->addWidget(control, row, 1);
    ++row;
  };
  // The lists are filled before they are connected, so adding the first entry, which moves the
  // index from -1 to 0, does not reach the model. The inner lambda copies the member pointer
  // because it outlives this function.
  const auto on_select = [this](QComboBox* list, void (TUpdateOptionsModel::*select)(int32_t)) {
    connect(list, &QComboBox::currentIndexChanged, this, [this, select](int index) {
      if (!fRendering) Act([this, select, index] { (fModel.get()->*select)(index); });
    });
  };

  cbAllowCheckForUpdates = DropDown(tsSettings, AllowCheckForUpdatesEntries());
  add_row(lblAllowCheckForUpdates, text_id::kUpdateSearchHeading, cbAllowCheckForUpdates);
  on_select(cbAllowCheckForUpdates, &TUpdateOptionsModel::SelectAllowCheckForUpdates);
  cbIntervalCheckForUpdates = DropDown(tsSettings, IntervalCheckForUpdatesEntries());
  add_row(lblIntervalCheckForUpdates, text_id::kUpdateFrequency, cbIntervalCheckForUpdates);
  on_select(cbIntervalCheckForUpdates, &TUpdateOptionsModel::SelectIntervalCheckForUpdates);
  cbAllowDownload = DropDown(tsSettings, AllowDownloadEntries());
  add_row(lblAllowDownload, text_id::kUpdateDownloadHeading, cbAllowDownload);
  on_select(cbAllowDownload, &TUpdateOptionsModel::SelectAllowDownload);

  auto* boxes = new QWidget(tsSettings);
  auto* box_layout = new QVBoxLayout(boxes);
  box_layout->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < cbAskInstall.size(); ++i) {
    cbAskInstall[i] = new QCheckBox(Text(kAskInstallTexts[i]), boxes);
    box_layout->addWidget(cbAskInstall[i]);
    const TSettings_AskInstallOption option = kAskInstallOptions[i];
    connect(cbAskInstall[i], &QCheckBox::toggled, this, [this, option](bool checked) {
      if (!fRendering) Act([this, option, checked] { fModel->SetAskInstall(option, checked); });
    });
  }
  add_row(lblAskInstall, text_id::kUpdateInstallHeading, boxes);

  cbNotificationStyle = DropDown(tsSettings, NotificationStyleEntries());
  add_row(lblNotificationStyle, text_id::kUpdateNotificationMethod, cbNotificationStyle);
  on_select(cbNotificationStyle, &TUpdateOptionsModel::SelectNotificationStyle);
  // The balloon is the only way of notifying that is offered.
  lblNotificationStyle->hide();
  cbNotificationStyle->hide();

  cbTrayVisible = DropDown(tsSettings, TrayVisibleEntries());
  add_row(lblTrayVisible, text_id::kUpdateShowNotificationIcon, cbTrayVisible);
  on_select(cbTrayVisible, &TUpdateOptionsModel::SelectTrayVisible);

  cbClientAutoStart = new QCheckBox(Text(text_id::kUpdateStartWithSystem), tsSettings);
  add_row(lblClientAutoStart, text_id::kUpdateAutostart, cbClientAutoStart);
  connect(cbClientAutoStart, &QCheckBox::toggled, this, [this](bool checked) {
    if (!fRendering) Act([this, checked] { fModel->SetClientAutoStart(checked); });
  });

  lblAutoStartHint = new QLabel(tsSettings);
  lblAutoStartHint->setWordWrap(true);
  // Seven add_row() calls have used rows 0 to 6, so the hint takes row 7 across both columns, and
  // the empty row 8 takes up the spare height.
  grid->addWidget(lblAutoStartHint, row++, 0, 1, 2);
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(1, 1);
}

void TUpdateOptionsForm::BuildProxyPage() {
  tsProxy = new QWidget(pgcMain);
  tsProxy->setObjectName("tsProxy");
  pgcMain->addTab(tsProxy, Text(text_id::kUpdateProxy));
  auto* grid = new QGridLayout(tsProxy);

  cbUseProxy = new QCheckBox(Text(text_id::kUpdateUseProxy), tsProxy);
  lblProxyAddress = new QLabel(Text(text_id::kUpdateProxyAddress), tsProxy);
  edtProxyAddress = new QLineEdit(tsProxy);
  lblProxyPort = new QLabel(Text(text_id::kUpdateProxyPort), tsProxy);
  veProxyPort = new QLineEdit(tsProxy);
  // The validator lets the field be empty while the user types, so SetProxyPort() can receive an
  // empty string.
  veProxyPort->setValidator(new QIntValidator(0, kMaxProxyPort, veProxyPort));
  veProxyPort->setAlignment(Qt::AlignRight);
  cbUseProxyAuth = new QCheckBox(Text(text_id::kUpdateUseProxyAuthentication), tsProxy);
  lblProxyUsername = new QLabel(Text(text_id::kUpdateProxyUser), tsProxy);
  edtProxyUsername = new QLineEdit(tsProxy);
  lblProxyPassword = new QLabel(Text(text_id::kUpdateProxyPassword), tsProxy);
  edtProxyPassword = new QLineEdit(tsProxy);
  edtProxyPassword->setEchoMode(QLineEdit::Password);

  grid->addWidget(cbUseProxy, 0, 0, 1, 2);
  grid->addWidget(lblProxyAddress, 1, 0);
  grid->addWidget(edtProxyAddress, 1, 1);
  grid->addWidget(lblProxyPort, 2, 0);
  grid->addWidget(veProxyPort, 2, 1);
  grid->addWidget(cbUseProxyAuth, 3, 0, 1, 2);
  grid->addWidget(lblProxyUsername, 4, 0);
  grid->addWidget(edtProxyUsername, 4, 1);
  grid->addWidget(lblProxyPassword, 5, 0);
  grid->addWidget(edtProxyPassword, 5, 1);
  grid->setRowStretch(6, 1);
  grid->setColumnStretch(1, 1);

  connect(cbUseProxy, &QCheckBox::toggled, this, [this](bool checked) {
    if (!fRendering) Act([this, checked] { fModel->SetUseProxy(checked); });
  });
  connect(cbUseProxyAuth, &QCheckBox::toggled, this, [this](bool checked) {
    if (!fRendering) Act([this, checked] { fModel->SetUseProxyAuth(checked); });
  });
  // textEdited reports typing but not setText(), so these handlers need no fRendering test, unlike
  // those of the check boxes.
  const auto on_edit = [this](QLineEdit* edit, auto setter) {
    connect(edit, &QLineEdit::textEdited, this, [this, setter](const QString& text) {
      Act([this, setter, text] { setter(*fModel, text.toStdString()); });
    });
  };
  on_edit(edtProxyAddress,
          [](TUpdateOptionsModel& o, const std::string& t) { o.SetProxyAddress(t); });
  on_edit(veProxyPort, [](TUpdateOptionsModel& o, const std::string& t) { o.SetProxyPort(t); });
  on_edit(edtProxyUsername,
          [](TUpdateOptionsModel& o, const std::string& t) { o.SetProxyUsername(t); });
  on_edit(edtProxyPassword,
          [](TUpdateOptionsModel& o, const std::string& t) { o.SetProxyPassword(t); });

  for (QWidget* control :
       {static_cast<QWidget*>(cbUseProxy), static_cast<QWidget*>(edtProxyAddress),
        static_cast<QWidget*>(veProxyPort), static_cast<QWidget*>(cbUseProxyAuth),
        static_cast<QWidget*>(edtProxyUsername), static_cast<QWidget*>(edtProxyPassword)})
    control->installEventFilter(this);
}

// Rendering is a second guarded call and not part of the change, so it also runs when the first
// guard has absorbed an exception. The controls then show what the model holds, not what the user
// entered.
void TUpdateOptionsForm::Act(const std::function<void()>& aChange) {
  platform::ui::RunGuarded(aChange);
  platform::ui::RunGuarded([this] { Render(); });
}

void TUpdateOptionsForm::Render() {
  // setChecked() and setCurrentIndex() emit the same signals as a user's change. Without the flag,
  // a write that changes a control would call Act() and Render() again from inside this one.
  fRendering = true;
  // The destructor clears the flag on every way out, including an exception; otherwise later
  // changes to the lists and boxes would be ignored.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{fRendering};

  const TUpdateOptionsView& view = fModel->View();
  SetIndex(cbAllowCheckForUpdates, view.AllowCheckForUpdates);
  SetIndex(cbIntervalCheckForUpdates, view.IntervalCheckForUpdates);
  SetIndex(cbAllowDownload, view.AllowDownload);
  SetIndex(cbNotificationStyle, view.NotificationStyle);
  SetIndex(cbTrayVisible, view.TrayVisible);
  for (size_t i = 0; i < cbAskInstall.size(); ++i) cbAskInstall[i]->setChecked(view.AskInstall[i]);
  cbClientAutoStart->setChecked(view.ClientAutoStart);
  lblIntervalCheckForUpdates->setEnabled(view.IntervalEnabled);
  cbIntervalCheckForUpdates->setEnabled(view.IntervalEnabled);
  lblNotificationStyle->setEnabled(view.NotificationStyleEnabled);
  cbNotificationStyle->setEnabled(view.NotificationStyleEnabled);
  lblAutoStartHint->setText(QString::fromStdString(view.AutoStartHint));

  cbUseProxy->setChecked(view.UseProxy);
  // setText() moves the cursor to the end, so the text is written only when it differs. Otherwise
  // typing in the middle of an address would lose its place after each key.
  const auto set_text = [](QLineEdit* edit, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (edit->text() != value) edit->setText(value);
  };
  set_text(edtProxyAddress, view.ProxyAddress);
  set_text(veProxyPort, view.ProxyPort);
  cbUseProxyAuth->setChecked(view.UseProxyAuth);
  set_text(edtProxyUsername, view.ProxyUsername);
  set_text(edtProxyPassword, view.ProxyPassword);
  for (QWidget* control :
       {static_cast<QWidget*>(lblProxyAddress), static_cast<QWidget*>(edtProxyAddress),
        static_cast<QWidget*>(lblProxyPort), static_cast<QWidget*>(veProxyPort),
        static_cast<QWidget*>(cbUseProxyAuth)})
    control->setEnabled(view.ProxyServerEnabled);
  for (QWidget* control :
       {static_cast<QWidget*>(lblProxyUsername), static_cast<QWidget*>(edtProxyUsername),
        static_cast<QWidget*>(lblProxyPassword), static_cast<QWidget*>(edtProxyPassword)})
    control->setEnabled(view.ProxyCredentialsEnabled);
}

// The flag is kept until the window is hidden, and a later call replaces it even while the window
// is open. A visible window keeps its position and its edits, since show() then sends no new show
// event.
void TUpdateOptionsForm::Show(bool aShowClientOnClose) {
  fRestoreClientForm = aShowClientOnClose;
  if (!isVisible()) {
    // With a free area of 1920 by 1040 at the origin the centre is (959, 519). A window of 584 by
    // 437 has its own centre at (291, 218), so its corner goes to (668, 301).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  }
  show();
  raise();
  activateWindow();
}

// The flag is cleared first because hide() leads to hideEvent(), which would otherwise trigger
// actShow.
void TUpdateOptionsForm::Hide() {
  fRestoreClientForm = false;
  hide();
}

// The edits are already in the model, so nothing is read from the controls here. An exception from
// ApplyControls() skips hide() and leaves the window open.
void TUpdateOptionsForm::btnOKClick() {
  fModel->ApplyControls();
  hide();
}

// Calls hide() and not Hide(), so a request to bring back the client window still holds.
void TUpdateOptionsForm::btnCancelClick() {
  hide();
}

void TUpdateOptionsForm::showEvent(QShowEvent* aEvent) {
  QWidget::showEvent(aEvent);
  pgcMain->setCurrentWidget(tsSettings);
  Act([this] { fModel->LoadControls(); });
}

// Reached from OK, Cancel and the close box alike, so the client window's return is handled in
// this one place.
void TUpdateOptionsForm::hideEvent(QHideEvent* aEvent) {
  QWidget::hideEvent(aEvent);
  if (fRestoreClientForm) platform::ui::RunGuarded([this] { fTray.actShow->trigger(); });
}

// Enter moves to the next control when the key is released, and returning true keeps that release
// from the control itself. focusNextChild() passes over disabled controls.
bool TUpdateOptionsForm::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(aEvent)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QWidget::eventFilter(aWatched, aEvent);
}

}  // namespace update_client
