#pragma once
// The client window: the overview of the last check and install, one page for the current
// activity with its progress and buttons, and the options link. It shows the view of
// TUpdateClientModel and forwards its events there.

#include <QWidget>
#include <array>
#include <memory>

#include "platform/format_settings.h"
#include "update_client/ui/update_windows.h"
#include "update_client/update_client_model.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace update_client {

class TBrimlowUpdateTray;
class TQVZLinkLabel;

class TUpdateClientForm : public QWidget, public TUpdateClientWindow {
 public:
  static constexpr int kQueryProgressIntervall = 750;  // milliseconds
  static constexpr int kQueryStatusIntervall = 10000;  // milliseconds

  TUpdateClientForm(TBrimlowUpdateTray& aTray, const platform::TFormatSettings& aFormat);
  ~TUpdateClientForm() override;

  const TUpdateClientModel& Model() const { return *fModel; }

  // TUpdateClientWindow
  bool IsVisible() const override { return isVisible(); }
  void Show() override;
  void Hide() override { hide(); }
  void UpdateStatus() override;
  void SetErrorText(const std::string& aText) override;
  void ShowSuccessPage() override;
  void RecoverFromTransientError() override;

  QLabel* imgLeft = nullptr;
  QLabel* lblLastUpdateCheckLabel = nullptr;
  QLabel* lblLastUpdateCheck = nullptr;
  QLabel* lblLastUpdateInstalledLabel = nullptr;
  QLabel* lblLastUpdateInstalled = nullptr;
  QLabel* lblAutoUpdateStatus = nullptr;
  QLabel* imgAutoUpdateEnabled = nullptr;
  QLabel* imgAutoUpdateDisabled = nullptr;
  QStackedWidget* pgcMain = nullptr;
  std::array<QWidget*, 6> Pages{};  // by TClientPage
  QLabel* lblStart_Caption = nullptr;
  QLabel* lblStart_Info = nullptr;
  QPushButton* btnStart_DoIt = nullptr;
  QLabel* lblFileCheck_Info = nullptr;
  QProgressBar* pbFileCheck = nullptr;
  QLabel* lblFileCheck_Progress = nullptr;
  QLabel* lblDownload_Info = nullptr;
  QProgressBar* pbDownload = nullptr;
  QLabel* lblDownload_Progress = nullptr;
  QLabel* lblInstall_Info = nullptr;
  QProgressBar* pbInstall = nullptr;
  QLabel* lblInstall_Progress = nullptr;
  QLabel* lblError_Caption = nullptr;
  QLabel* lblError_Text = nullptr;
  QLabel* lblSuccess_Caption = nullptr;
  QLabel* lblSuccess_Text = nullptr;
  std::array<QPushButton*, kClientButtonCount> Buttons{};  // by TClientButton
  TQVZLinkLabel* lblOptions = nullptr;
  QTimer* tmrQueryProgress = nullptr;
  QTimer* tmrQueryStatus = nullptr;

 protected:
  void showEvent(QShowEvent* aEvent) override;
  void hideEvent(QHideEvent* aEvent) override;

 private:
  void BuildControls();
  // Runs one of the model's events and shows the outcome.
  void Act(const std::function<void()>& aEvent);
  void Render();

  TBrimlowUpdateTray& fTray;
  std::unique_ptr<TUpdateClientModel> fModel;
};

}  // namespace update_client
