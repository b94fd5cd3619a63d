// Qt's own dialogs speak the program's language: the file dialog of the open action, in the
// language the program starts in and after a switch from the language menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <utility>

#include "app/ui/session/tests/anchor_main_form_fixture.h"

namespace app::test_support {
namespace {

using Texts = std::pair<std::string, std::string>;

// The open action's file dialog: its "Look in:" label and its cancel button.
Texts OpenDialogTexts(TFormCustomerAnchorMain& Window) {
  Texts texts;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (auto* label = dialog->findChild<QLabel*>("lookInLabel"))
      texts.first = label->text().toStdString();
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
      texts.second = buttons->button(QDialogButtonBox::Cancel)->text().toStdString();
    dialog->reject();
  });
  Control<QAction>(Window, "actOpenProject")->trigger();
  return texts;
}

TEST_F(AnchorMainFormTest, QtsFileDialogSpeaksTheProgramsLanguage) {
  TFormCustomerAnchorMain& w = OpenShown();
  EXPECT_EQ(OpenDialogTexts(w), Texts("Suchen in:", "Abbrechen"));
  Control<QAction>(w, "actSprache_spa")->trigger();
  EXPECT_EQ(OpenDialogTexts(w), Texts("Ver en:", "Cancelar"));
}

}  // namespace
}  // namespace app::test_support
