#pragma once
// The question whether the available updates are to be installed now. Its modal result is
// objectlist::mrYes or objectlist::mrNo (also for Escape and the close box).

#include <QDialog>

class QLabel;
class QPushButton;

namespace update_client {

class TUpdateInstallDialog : public QDialog {
 public:
  explicit TUpdateInstallDialog(QWidget* aParent = nullptr);

  void reject() override;

  QLabel* lblCaption = nullptr;
  QLabel* lblText = nullptr;
  QPushButton* btnYes = nullptr;
  QPushButton* btnNo = nullptr;

 protected:
  void showEvent(QShowEvent* aEvent) override;
};

}  // namespace update_client
