#pragma once
// What the installation-condition dialogs share: their texts' source, the blue group, the
// read-only explanation memo, the dialog buttons, and how the opener runs a dialog modally.

#include <QString>
#include <functional>
#include <string>

#include "app/dialogs/material_condition_tick.h"
#include "program_base/language_manager.h"

class QCheckBox;
class QDialog;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace app {

// The text lookup of the program's language library; every id reads "" without one.
program_base::TGetRes CurrentGetRes();

inline QString ToQString(const std::string& Text) {
  return QString::fromStdString(Text);
}

// A group box with the blue bold caption of the dialogs' groups.
QGroupBox* NewConditionGroup(QWidget* Parent, const char* Name);
// A read-only explanation that takes no focus and shows no caret.
QPlainTextEdit* NewExplanationMemo(QWidget* Parent, const char* Name);
// A button that ends the dialog with the modal result (objectlist::mrOk, mrYes, ...). The
// dialogs keep Enter to themselves unless a button is made the default.
QPushButton* NewResultButton(QDialog* Dialog, const char* Name, int32_t ModalResult);

// Runs the dialog modally and answers its modal result. Tests hand in one that drives the
// shown dialog instead of entering a nested event loop.
using TRunModal = std::function<int(QDialog& Dialog)>;
int RunModal(QDialog& Dialog);

// The controls of a dialog that asks one yes/no question about the reinforcement: a group
// with the explanation and the tick, then OK and Cancel.
struct TickFormControls {
  QGroupBox* Group = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QCheckBox* Tick = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};
struct TickFormNames {
  const char* Group;
  const char* Memo;
  const char* Tick;
};
// Builds the controls with their texts; the form is styled by the caller.
TickFormControls BuildTickForm(QDialog* Form, const TickFormNames& Names,
                               const MaterialConditionTexts& Texts);

}  // namespace app
