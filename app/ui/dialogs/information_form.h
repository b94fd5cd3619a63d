#pragma once
// The about box: who distributes and who made the program, the open-source components it
// contains and the version of the running program. The opener creates it, shows it modally
// and frees it. Its texts are taken from the language library when it is built.

#include <QDialog>
#include <QLabel>
#include <functional>
#include <string>
#include <string_view>

#include "app/dialogs/information_texts.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace app {

// How a click on a logo or web label opens a web address; tests replace it. The default hands
// the address to the desktop's browser.
using TOpenUrlProc = std::function<void(const std::string& Address)>;
TOpenUrlProc SetOpenUrlProc(TOpenUrlProc Proc);
// Opens the address the way SetOpenUrlProc chose.
void OpenWebAddress(const std::string& Address);

// A label that runs OnClick when clicked (with the pointing-hand cursor).
class TClickLabel : public QLabel {
 public:
  explicit TClickLabel(QWidget* parent);
  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class TInformationForm : public QDialog {
 public:
  // VersionText: the running program's file version, empty when it has none.
  explicit TInformationForm(QWidget* owner, std::string_view VersionText = platform::kVersionText);

  QGroupBox* gbCustomer = nullptr;
  TClickLabel* imgCustomerLogo = nullptr;
  TClickLabel* lblWebsiteCustomer = nullptr;
  QPlainTextEdit* memoCustomer = nullptr;
  QGroupBox* gbQVZ = nullptr;
  TClickLabel* imgQVZLogo = nullptr;
  TClickLabel* lblWebsiteQVZ = nullptr;
  QPlainTextEdit* memoAboutQVZ = nullptr;
  QPlainTextEdit* memoGeneral = nullptr;
  QLabel* lblVersion = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  void BuildControls();
  void SetTexts(const TInformationTexts& Texts);
};

}  // namespace app
