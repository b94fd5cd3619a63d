// The install dialog, the link label and the notifier's message box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "objectlist/core/unilist_errors.h"
#include "program_base/language_manager.h"
#include "update_client/tests/test_support.h"
#include "update_client/ui/link_label.h"
#include "update_client/ui/update_forms.h"
#include "update_client/ui/update_install_dialog.h"

namespace update_client {
namespace {

// Widgets need a QApplication, so each test gets its own. The constructor body runs after the
// members exist, which makes temp_.path() usable there, and the destructor body frees the language
// manager before the folder and the application go.
class SmallWindowsTest : public ::testing::Test {
 protected:
  SmallWindowsTest() {
    program_base::CreateLanguageManager(program_base::lng_deu,
                                        {GERMAN_LANGUAGE_DIR, GERMAN_LANGUAGE_DIR, temp_.path()});
  }
  ~SmallWindowsTest() override { program_base::FreeLanguageManager(); }

  // Delivers the event directly instead of moving a pointer. sendEvent returns after the widget
  // has handled it and does not take ownership, so the event can live on the stack.
  static void Enter(QWidget* widget) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget, &enter);
  }
  static void Leave(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
  }

  // QApplication keeps referring to argc and argv for its whole life, so they are static. As in
  // main, a null pointer follows the last argument.
  static inline int argc_ = 1;
  static inline char name_[] = "update_client_ui_tests";
  static inline char* argv_[] = {name_, nullptr};
  QApplication application_{argc_, argv_};
  test_support::TempFolder temp_;
};

// Only the Yes button yields mrYes; Escape and the close box count as a No, so dismissing the
// dialog never starts an installation by its result.
TEST_F(SmallWindowsTest, TheInstallDialogAsksAndAnswersYesOrNo) {
  const struct {
    const char* name;
    std::function<void(TUpdateInstallDialog&)> answer;
    int result;
  } cases[] = {
      {"yes", [](auto& d) { QTest::mouseClick(d.btnYes, Qt::LeftButton); }, objectlist::mrYes},
      {"no", [](auto& d) { QTest::mouseClick(d.btnNo, Qt::LeftButton); }, objectlist::mrNo},
      {"escape", [](auto& d) { QTest::keyClick(&d, Qt::Key_Escape); }, objectlist::mrNo},
      {"close box", [](auto& d) { d.close(); }, objectlist::mrNo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh dialog for each case keeps an earlier result from passing for the current one.
    TUpdateInstallDialog dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Brimlow Update");
    EXPECT_EQ(dialog.lblCaption->text().toStdString(), "Updates sind verfügbar");
    EXPECT_EQ(dialog.lblCaption->font().pixelSize(), 16);
    EXPECT_EQ(dialog.lblCaption->palette().color(QPalette::WindowText), QColor(0, 50, 188));
    EXPECT_EQ(dialog.lblText->text().toStdString(),
              "Neue Updates können jetzt installiert werden.\n\n"
              "Möchten Sie die verfügbaren Updates jetzt installieren?");
    EXPECT_EQ(dialog.btnYes->text().toStdString(), "Ja");
    EXPECT_EQ(dialog.btnNo->text().toStdString(), "Nein");
    EXPECT_TRUE(dialog.btnYes->isDefault());
    // open() returns at once, whereas exec() would block in its own loop and the answer below
    // would never be given.
    dialog.open();
    c.answer(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), c.result);
  }
}

TEST_F(SmallWindowsTest, TheLinkLabelLightsUpWhileHoveredAndEnabled) {
  TQVZLinkLabel label;
  label.setText("Optionen");
  int clicks = 0;
  // The handler counts into the local variable by reference, so the label must not be clicked
  // after the test's scope ends.
  label.SetOnClick([&] { ++clicks; });
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(label.FontColor(), QColor(0, 102, 204));

  Enter(&label);
  EXPECT_TRUE(label.GetHovered());
  EXPECT_EQ(label.FontColor(), QColor(51, 153, 255));
  EXPECT_TRUE(label.font().underline());
  Leave(&label);
  EXPECT_EQ(label.FontColor(), QColor(0, 102, 204));
  EXPECT_FALSE(label.font().underline());

  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);

  label.setEnabled(false);  // a disabled link neither lights up nor answers
  Enter(&label);
  EXPECT_EQ(label.FontColor(), QColor(0, 102, 204));
  EXPECT_FALSE(label.font().underline());
  // The count stays at 1: Qt does not pass mouse clicks to a disabled widget.
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // Ends this hover, so that the next round starts from a label that is not hovered.
  Leave(&label);

  // Disabled while hovered: leaving still brings the normal look back.
  label.setEnabled(true);
  Enter(&label);
  label.setEnabled(false);
  Leave(&label);
  EXPECT_EQ(label.FontColor(), QColor(0, 102, 204));
  EXPECT_FALSE(label.font().underline());
}

// Error maps to Critical, QMessageBox's name for its error icon, and the plain kind has to come
// without an icon.
TEST_F(SmallWindowsTest, TheNotifierMessageHasItsTitleIconAndOneOkButton) {
  const struct {
    TNotifyKind kind;
    QMessageBox::Icon icon;
  } cases[] = {{nkInformation, QMessageBox::Information},
               {nkWarning, QMessageBox::Warning},
               {nkError, QMessageBox::Critical},
               {nkPlain, QMessageBox::NoIcon}};
  for (const auto& c : cases) {
    // The box is examined without being shown, so nothing here waits for a user.
    auto box = MakeNotifyMessageBox("Brimlow Update - Updates verfügbar", "Text", c.kind);
    EXPECT_EQ(box->windowTitle().toStdString(), "Brimlow Update - Updates verfügbar");
    EXPECT_EQ(box->text().toStdString(), "Text");
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  }
}

}  // namespace
}  // namespace update_client
