#pragma once
// The options window: the update settings and the proxy settings, read from the service's files
// each time it opens and sent to the service on OK. It shows the view of TUpdateOptionsModel
// and forwards the user's changes there.

#include <QWidget>
#include <array>
#include <memory>

#include "update_client/ui/update_windows.h"
#include "update_client/update_options_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace update_client {

class TBrimlowUpdateTray;

class TUpdateOptionsForm : public QWidget, public TUpdateOptionsWindow {
 public:
  explicit TUpdateOptionsForm(TBrimlowUpdateTray& aTray);
  ~TUpdateOptionsForm() override;

  const TUpdateOptionsModel& Model() const { return *fModel; }
  bool GetRestoreClientForm() const { return fRestoreClientForm; }

  // TUpdateOptionsWindow
  bool IsVisible() const override { return isVisible(); }
  void Show(bool aShowClientOnClose) override;
  // The tray closes the window on exit: the client window does not come back then.
  void Hide() override;

  // The buttons' work, also callable by tests.
  void btnOKClick();
  void btnCancelClick();

  QTabWidget* pgcMain = nullptr;
  QWidget* tsSettings = nullptr;
  QWidget* tsProxy = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  QLabel* lblAllowCheckForUpdates = nullptr;
  QComboBox* cbAllowCheckForUpdates = nullptr;
  QLabel* lblIntervalCheckForUpdates = nullptr;
  QComboBox* cbIntervalCheckForUpdates = nullptr;
  QLabel* lblAllowDownload = nullptr;
  QComboBox* cbAllowDownload = nullptr;
  QLabel* lblAskInstall = nullptr;
  std::array<QCheckBox*, 4> cbAskInstall{};  // by kAskInstallOptions
  QLabel* lblNotificationStyle = nullptr;
  QComboBox* cbNotificationStyle = nullptr;
  QLabel* lblTrayVisible = nullptr;
  QComboBox* cbTrayVisible = nullptr;
  QLabel* lblClientAutoStart = nullptr;
  QCheckBox* cbClientAutoStart = nullptr;
  QLabel* lblAutoStartHint = nullptr;

  QCheckBox* cbUseProxy = nullptr;
  QLabel* lblProxyAddress = nullptr;
  QLineEdit* edtProxyAddress = nullptr;
  QLabel* lblProxyPort = nullptr;
  QLineEdit* veProxyPort = nullptr;
  QCheckBox* cbUseProxyAuth = nullptr;
  QLabel* lblProxyUsername = nullptr;
  QLineEdit* edtProxyUsername = nullptr;
  QLabel* lblProxyPassword = nullptr;
  QLineEdit* edtProxyPassword = nullptr;

 protected:
  void showEvent(QShowEvent* aEvent) override;
  void hideEvent(QHideEvent* aEvent) override;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

 private:
  void BuildSettingsPage();
  void BuildProxyPage();
  void Act(const std::function<void()>& aChange);
  void Render();

  TBrimlowUpdateTray& fTray;
  std::unique_ptr<TUpdateOptionsModel> fModel;
  bool fRestoreClientForm = false;
  bool fRendering = false;
};

}  // namespace update_client
