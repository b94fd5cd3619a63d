#pragma once
// The program's message dialog on screen: a QDialog built from the plain layout of
// program_base/message_dialog.h, with the controls "Image" (the icon), "Message" (the text) and
// one button per button of the set, named "Yes", "No", "OK", ... Escape presses the cancel
// button, Enter the default button, Ctrl+C copies the dialog's text. The Help button stays in
// the layout and does nothing: there is no help system.
//
// Fastenra and Updora install it at start (InstallMessageForm). The object-list layer keeps
// its own hook; a program may point it at MyMessageDlg too, whose signature it shares.

#include <QDialog>
#include <cstdint>

#include "program_base/message_dialog.h"

class QLabel;
class QPushButton;

namespace program_base {

class TMessageForm : public QDialog {
 public:
  // Builds the form in the font of the system's message boxes, centred on the primary screen
  // unless the request places it.
  explicit TMessageForm(const TMsgDlgRequest& Request, QWidget* parent = nullptr);

  QLabel* Message = nullptr;  // the label that shows the text

  const TMessageFormLayout& Layout() const { return FLayout; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Escape and the window's close button answer the cancel button; without one in the set
  // the dialog stays open.
  void reject() override;

 private:
  TMessageFormLayout FLayout;
  QPushButton* FCancelButton = nullptr;
};

// Shows the request in a TMessageForm modally and answers its modal result.
int32_t ShowMessageForm(const TMsgDlgRequest& Request);

// Makes TMessageForm the program's message dialog (the hook of MyMessageDlg).
void InstallMessageForm();

}  // namespace program_base
