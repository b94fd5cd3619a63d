/*
 * Builds the client window's widgets and keeps them in step with a TUpdateClientModel, which
 * decides what is shown. Clicks on the page buttons, timer ticks, show and hide events and calls
 * from outside go through Act, which passes the event to the model and then has Render copy the
 * model's view into the widgets. Render also runs the two query timers from flags in that view, so
 * the model controls its own polling. The model and the controls must both exist before the first
 * Act, because Render uses them without checking. The options link bypasses the model and triggers
 * the tray's action.
 */
#include "update_client/ui/update_client_form.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "language/text_ids.h"
#include "platform/ui/guarded_call.h"
#include "update_client/client_language.h"
#include "update_client/ui/link_label.h"
#include "update_client/ui/update_tray.h"
#include "update_client/update_notifier.h"

namespace update_client {

namespace {

// fromStdString reads the bytes as UTF-8, so the language texts must be in that encoding for
// umlauts to come out right.
QString Text(int32_t id) {
  return QString::fromStdString(ClientText(id));
}

// The icon is taken from the current style once, when the label is made. It may come out smaller
// than the requested size, but not larger.
QLabel* Picture(QWidget* parent, QStyle::StandardPixmap kind, int size) {
  auto* label = new QLabel(parent);
  label->setPixmap(parent->style()->standardIcon(kind).pixmap(size, size));
  label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  return label;
}

QLabel* Caption(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  // Scales the default size instead of fixing one, so captions follow the system font: 10 points
  // become 13.
  font.setPointSizeF(font.pointSizeF() * 1.3);
  label->setFont(font);
  return label;
}

// Long text breaks into further lines instead of asking for more width, which the fixed window
// could not give.
QLabel* WrappedLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A page: picture on the left, the caption and the page's own rows on the right.
QWidget* Page(QWidget* parent, QStyle::StandardPixmap picture, QLabel*& caption,
              const QString& caption_text, QVBoxLayout*& rows) {
  // Both caption and rows are results: the caller keeps the caption if its text changes later, and
  // appends its own controls to rows.
  auto* page = new QWidget(parent);
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(Picture(page, picture, 48));
  rows = new QVBoxLayout();
  caption = Caption(page, caption_text);
  rows->addWidget(caption);
  // Hands rows, created without a parent, over to the page's layout. The stretch of 1 gives the
  // spare width to this column, so the picture keeps its own.
  layout->addLayout(rows, 1);
  return page;
}

void ShowBar(QProgressBar* bar, const TProgressBarView& view) {
  if (view.Marquee) {
    bar->setRange(0, 0);  // Qt's busy indicator
    return;
  }
  // The range is set before the value, since setValue ignores a value outside the range: with an
  // old range of 0 to 10, a position of 40 would be lost. Setting a range with a real maximum also
  // ends the busy indicator.
  bar->setRange(0, view.Maximum);
  bar->setValue(view.Position);
}

// QTimer::start on a running timer begins its interval again. Render calls this after each event,
// so without the isActive check frequent events could keep putting off the next tick.
void RunTimer(QTimer* timer, bool on) {
  if (on && !timer->isActive()) timer->start();
  if (!on) timer->stop();
}

}  // namespace

TUpdateClientForm::TUpdateClientForm(TBrimlowUpdateTray& aTray,
                                     const platform::TFormatSettings& aFormat)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      fTray(aTray) {
  setObjectName("TUpdateClientForm");
  setWindowTitle(Text(text_id::kUpdateTitle));
  setFixedSize(569, 349);
  // The model keeps a callback that refers to the tray, so the tray has to outlive this form. The
  // model is made before the controls, whose handlers call it.
  fModel = std::make_unique<TUpdateClientModel>(
      aTray.GetInterop(), [&aTray] { return aTray.GetController().Install_ClosePrograms(); },
      ClientText, aFormat);
  BuildControls();
  // Comes last, because Act ends in Render and that needs the finished controls. Going through Act
  // also fills the window with the model's first view.
  Act([this] { fModel->FormCreate(); });
}

// The timers are children of the form and are deleted only in QWidget's destructor, after fModel
// is gone. Stopping them here keeps them from outliving the model while active.
TUpdateClientForm::~TUpdateClientForm() {
  tmrQueryProgress->stop();
  tmrQueryStatus->stop();
}

// Creates the controls once; what changes later is set by Render. The widgets have parents, so Qt
// deletes them together with the form.
void TUpdateClientForm::BuildControls() {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  imgLeft = Picture(this, QStyle::SP_ComputerIcon, 64);
  imgLeft->setObjectName("imgLeft");
  imgLeft->setFixedWidth(120);
  imgLeft->setContentsMargins(0, 24, 0, 0);
  imgLeft->setAutoFillBackground(true);
  layout->addWidget(imgLeft);

  auto* right = new QVBoxLayout();
  layout->addLayout(right, 1);

  auto* pnlOverview = new QWidget(this);
  pnlOverview->setObjectName("pnlOverview");
  auto* grid = new QGridLayout(pnlOverview);
  lblLastUpdateCheckLabel = new QLabel(Text(text_id::kUpdateLastCheckLabel), pnlOverview);
  lblLastUpdateCheck = new QLabel(pnlOverview);
  lblLastUpdateInstalledLabel = new QLabel(Text(text_id::kUpdateLastInstallLabel), pnlOverview);
  lblLastUpdateInstalled = new QLabel(pnlOverview);
  // A date with the days since is wider than the fixed window leaves it in some date formats.
  lblLastUpdateCheck->setWordWrap(true);
  lblLastUpdateInstalled->setWordWrap(true);
  lblAutoUpdateStatus = new QLabel(pnlOverview);
  imgAutoUpdateEnabled = Picture(pnlOverview, QStyle::SP_DialogApplyButton, 16);
  imgAutoUpdateDisabled = Picture(pnlOverview, QStyle::SP_DialogCancelButton, 16);
  imgAutoUpdateEnabled->hide();
  imgAutoUpdateDisabled->hide();
  // The labels span the first two columns, because row 3 uses those for the status image and the
  // start of its text. Column 2 takes the spare width.
  grid->addWidget(lblLastUpdateCheckLabel, 0, 0, 1, 2);
  grid->addWidget(lblLastUpdateCheck, 0, 2);
  grid->addWidget(lblLastUpdateInstalledLabel, 1, 0, 1, 2);
  grid->addWidget(lblLastUpdateInstalled, 1, 2);
  // Both images occupy the same cell. They start hidden, and Render shows them according to the
  // view.
  grid->addWidget(imgAutoUpdateEnabled, 3, 0);
  grid->addWidget(imgAutoUpdateDisabled, 3, 0);
  grid->addWidget(lblAutoUpdateStatus, 3, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  right->addWidget(pnlOverview);

  // The pages show one at a time, without tabs.
  pgcMain = new QStackedWidget(this);
  pgcMain->setObjectName("pgcMain");
  right->addWidget(pgcMain, 1);
  QVBoxLayout* rows = nullptr;
  // Makes a search button and enters it in Buttons under its TClientButton, the index by which
  // Render enables it. The handler copies that value, as it runs long after this function has
  // returned.
  const auto search_button = [this](QWidget* page, TClientButton button) {
    auto* push = new QPushButton(Text(text_id::kUpdateCheckForUpdates), page);
    connect(push, &QPushButton::clicked, this,
            [this, button] { Act([this, button] { fModel->CheckForUpdatesClick(button); }); });
    Buttons[button] = push;
    return push;
  };
  // The counterpart for cancelling: the model learns from the button value which page's Cancel was
  // pressed.
  const auto cancel_button = [this](QWidget* page, TClientButton button) {
    auto* push = new QPushButton(Text(text_id::kUpdateCancel), page);
    connect(push, &QPushButton::clicked, this,
            [this, button] { Act([this, button] { fModel->CancelClick(button); }); });
    Buttons[button] = push;
    return push;
  };
  // The stretch before the buttons pushes them to the right, and the one above the row pushes it
  // to the bottom of the page.
  const auto button_row = [](QVBoxLayout* rows, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    for (QPushButton* button : buttons) row->addWidget(button);
    rows->addStretch(1);
    rows->addLayout(row);
  };

  // Receives the captions of the work pages, which are fixed at creation, so no member has to
  // remember them.
  QLabel* caption = nullptr;
  // The start page's caption is created empty because its text depends on the state and comes from
  // Render.
  QWidget* start = Page(pgcMain, QStyle::SP_BrowserReload, lblStart_Caption, "", rows);
  lblStart_Info = WrappedLabel(start);
  rows->addWidget(lblStart_Info);
  // This button is not entered in Buttons: its caption, visibility and enabling have view fields
  // of their own.
  btnStart_DoIt = new QPushButton(start);
  btnStart_DoIt->hide();
  connect(btnStart_DoIt, &QPushButton::clicked, this,
          [this] { Act([this] { fModel->StartDoItClick(); }); });
  button_row(rows, {btnStart_DoIt, search_button(start, btnStart_Check)});

  // Builds the three pages that show progress and stores their controls through the reference
  // parameters, which are bound to the form's members. Capturing locals by reference is sound here
  // because the lambda is called only within this function.
  const auto work_page = [&](QStyle::StandardPixmap picture, int32_t caption_id, QLabel*& info,
                             QProgressBar*& bar, QLabel*& progress, TClientButton cancel) {
    QWidget* page = Page(pgcMain, picture, caption, Text(caption_id), rows);
    info = WrappedLabel(page);
    bar = new QProgressBar(page);
    // The bar shows no percentage, since the label beneath it carries the progress text.
    bar->setTextVisible(false);
    progress = new QLabel(page);
    rows->addWidget(info);
    rows->addWidget(bar);
    rows->addWidget(progress);
    button_row(rows, {cancel_button(page, cancel)});
    return page;
  };
  QWidget* file_check =
      work_page(QStyle::SP_FileDialogContentsView, text_id::kUpdateFileCheckCaption,
                lblFileCheck_Info, pbFileCheck, lblFileCheck_Progress, btnFileCheck_Cancel);
  QWidget* download =
      work_page(QStyle::SP_ArrowDown, text_id::kUpdateDownloadCaption, lblDownload_Info, pbDownload,
                lblDownload_Progress, btnDownload_Cancel);
  QWidget* install = work_page(QStyle::SP_DriveHDIcon, text_id::kUpdateInstallCaption,
                               lblInstall_Info, pbInstall, lblInstall_Progress, btnInstall_Cancel);

  QWidget* error = Page(pgcMain, QStyle::SP_MessageBoxCritical, lblError_Caption,
                        Text(text_id::kUpdateErrorCaption), rows);
  lblError_Text = WrappedLabel(error);
  rows->addWidget(lblError_Text);
  button_row(rows, {search_button(error, btnError_Check)});

  QWidget* success = Page(pgcMain, QStyle::SP_DialogApplyButton, lblSuccess_Caption,
                          Text(text_id::kUpdateInstallSucceeded), rows);
  lblSuccess_Text = WrappedLabel(success);
  lblSuccess_Text->setText(Text(text_id::kUpdateAllUpdatesInstalled));
  rows->addWidget(lblSuccess_Text);
  button_row(rows, {search_button(success, btnSuccess_Check)});

  // Render uses view.Page as an index into this list, so the order must match the page values: 0
  // selects the start page, 3 the installation and 4 the error page. A new page needs its place in
  // both.
  Pages = {start, file_check, download, install, error, success};
  for (QWidget* page : Pages) pgcMain->addWidget(page);

  auto* bottom = new QHBoxLayout();
  lblOptions = new TQVZLinkLabel(this);
  lblOptions->setObjectName("lblOptions");
  lblOptions->setText(Text(text_id::kUpdateOptions));
  // Sets the initial state, as the changed signal connected below reports only later changes.
  lblOptions->setEnabled(fTray.actShowOptions->isEnabled());
  // Triggering the action makes the link do the same as the menu entry, including doing nothing
  // while the action is disabled.
  lblOptions->SetOnClick([this] { fTray.actShowOptions->trigger(); });
  // The link is enabled exactly when the tray's options action is.
  connect(fTray.actShowOptions, &QAction::changed, lblOptions,
          [this] { lblOptions->setEnabled(fTray.actShowOptions->isEnabled()); });
  bottom->addStretch(1);
  bottom->addWidget(lblOptions);
  bottom->setContentsMargins(8, 4, 12, 8);
  right->addLayout(bottom);

  // The timers are only prepared here; Render starts them once the view asks for it.
  tmrQueryProgress = new QTimer(this);
  tmrQueryProgress->setInterval(kQueryProgressIntervall);
  connect(tmrQueryProgress, &QTimer::timeout, this,
          [this] { Act([this] { fModel->QueryProgressTimer(); }); });
  tmrQueryStatus = new QTimer(this);
  tmrQueryStatus->setInterval(kQueryStatusIntervall);
  connect(tmrQueryStatus, &QTimer::timeout, this,
          [this] { Act([this] { fModel->QueryStatusTimer(); }); });
}

// The event and the rendering are guarded separately, so whatever the model changed before an
// error still reaches the screen. Both run before Act returns, which lets callers capture their
// parameters by reference.
void TUpdateClientForm::Act(const std::function<void()>& aEvent) {
  platform::ui::RunGuarded(aEvent);
  platform::ui::RunGuarded([this] { Render(); });
}

// Writes the whole view each time instead of tracking differences, so calling it again with an
// unchanged view does no harm. A new view field needs its line here to become visible.
void TUpdateClientForm::Render() {
  const TUpdateClientView& view = fModel->View();
  lblLastUpdateCheck->setText(QString::fromStdString(view.LastUpdateCheck));
  lblLastUpdateInstalled->setText(QString::fromStdString(view.LastUpdateInstalled));
  lblAutoUpdateStatus->setText(QString::fromStdString(view.AutoUpdateStatus));
  lblAutoUpdateStatus->setVisible(view.AutoUpdateStatusVisible);
  imgAutoUpdateEnabled->setVisible(view.AutoUpdateEnabledImageVisible);
  imgAutoUpdateDisabled->setVisible(view.AutoUpdateDisabledImageVisible);

  pgcMain->setCurrentWidget(Pages[view.Page]);
  lblStart_Caption->setText(QString::fromStdString(view.StartCaption));
  lblStart_Info->setText(QString::fromStdString(view.StartInfo));
  btnStart_DoIt->setText(QString::fromStdString(view.StartDoItCaption));
  btnStart_DoIt->setVisible(view.StartDoItVisible);
  btnStart_DoIt->setEnabled(view.StartDoItEnabled);

  // The rows refer to parts of the view rather than copying them, which is fine because the table
  // does not outlive this call.
  const struct {
    const TWorkPageView& view;
    QLabel* info;
    QProgressBar* bar;
    QLabel* progress;
  } work_pages[] = {
      {view.FileCheck, lblFileCheck_Info, pbFileCheck, lblFileCheck_Progress},
      {view.Download, lblDownload_Info, pbDownload, lblDownload_Progress},
      {view.Install, lblInstall_Info, pbInstall, lblInstall_Progress},
  };
  // Pages that are not on top are updated as well, so they are already current when the model
  // switches to them.
  for (const auto& page : work_pages) {
    page.info->setText(QString::fromStdString(page.view.Info));
    ShowBar(page.bar, page.view.Bar);
    page.progress->setText(QString::fromStdString(page.view.Progress));
  }
  lblError_Text->setText(QString::fromStdString(view.ErrorText));
  // Relies on BuildControls having filled Buttons for each index below kClientButtonCount; a new
  // button value without a button would be a null pointer here.
  for (int i = 0; i < kClientButtonCount; ++i) Buttons[i]->setEnabled(view.ButtonEnabled[i]);

  // After a tick that completes the work, the flag is off in the new view and the timer stops
  // here.
  RunTimer(tmrQueryProgress, view.ProgressTimer);
  RunTimer(tmrQueryStatus, view.StatusTimer);
}

void TUpdateClientForm::Show() {
  // Centres the window only when it comes up from hidden, so one that is already open stays where
  // the user moved it. With the screen's centre at (960, 520) and the 569 by 349 window's own at
  // (284, 174), the top left corner goes to (676, 346).
  if (!isVisible()) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  }
  show();
  // For a window that is already visible show() changes nothing; raising and activating it bring
  // it to the front.
  raise();
  activateWindow();
}

// Like the three methods after it, this lets other code report a change; going through Act means
// the window is redrawn without a further call.
void TUpdateClientForm::UpdateStatus() {
  Act([this] { fModel->UpdateStatus(); });
}

void TUpdateClientForm::SetErrorText(const std::string& aText) {
  Act([this, &aText] { fModel->SetErrorText(aText); });
}

void TUpdateClientForm::ShowSuccessPage() {
  Act([this] { fModel->ShowSuccessPage(); });
}

void TUpdateClientForm::RecoverFromTransientError() {
  Act([this] { fModel->RecoverFromTransientError(); });
}

// Reacts to the event rather than to Show, so the model also hears of it when the window becomes
// visible by another route.
void TUpdateClientForm::showEvent(QShowEvent* aEvent) {
  QWidget::showEvent(aEvent);
  Act([this] { fModel->FormShow(); });
}

// Covers the close button in the title bar as well as hiding by code, so the model learns of both
// in one place.
void TUpdateClientForm::hideEvent(QHideEvent* aEvent) {
  QWidget::hideEvent(aEvent);
  Act([this] { fModel->FormHide(); });
}

}  // namespace update_client
