/*
 * Drives the real dialog with simulated clicks and keys and reads back its controls, result and
 * clipboard text. Each test gets its own QApplication, which must exist before the first widget
 * and outlive the last one; the forms are locals of the test body, so they are gone before
 * TearDown ends the application. Show opens a form without blocking, which lets a test act on it
 * directly; the last test goes through the blocking call of MyMessageDlg instead.
 */
#include "program_base/ui/message_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace program_base {
namespace {

using namespace objectlist;

class MessageFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // QApplication keeps a reference to argc and uses argv for its whole life, so both have to
    // outlast this function.
    static int argc = 1;
    static char name[] = "message_form_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationDisplayName("Anchor Calculation");
    ResetTexts();
  }
  void TearDown() override {
    SetMessageDlgProc(nullptr);
    ResetTexts();
    app_.reset();
  }
  static void ResetTexts() {
    MsgDlgCaptions = {};
    MsgDlgButtonCaptions = {};
    MsgDlgButtonWidths = {};
  }

  static std::unique_ptr<TMessageForm> Show(const std::string& msg, TMsgDlgType type,
                                            TMsgDlgButtons buttons) {
    TMsgDlgRequest request;
    request.Msg = msg;
    request.DlgType = type;
    request.Buttons = buttons;
    // The request's position is left at its defaults. show() returns at once, where exec() would
    // wait for an answer.
    auto form = std::make_unique<TMessageForm>(request);
    form->show();
    return form;
  }

  static std::vector<QPushButton*> ButtonsLeftToRight(const QDialog& form) {
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : form.findChildren<QPushButton*>()) buttons.push_back(button);
    // Sorting by x tests the order on screen, independent of the order in which the buttons were
    // created.
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    return buttons;
  }

  std::unique_ptr<QApplication> app_;
};

TEST_F(MessageFormTest, ButtonsInOrderWithNamesCaptionsAndResults) {
  MsgDlgButtonCaptions[MsgDlgButtonIndex(mbYes)] = "&Ja";
  const TMsgDlgButtons all = mbYes | mbNo | mbOK | mbCancel | mbAbort | mbRetry | mbIgnore | mbAll |
                             mbNoToAll | mbYesToAll | mbHelp;
  struct Case {
    const char* name;
    const char* caption;  // an empty text variable shows the English label
    int result;
  } cases[] = {{"Yes", "&Ja", 6},
               {"No", "&No", 7},
               {"OK", "OK", 1},
               {"Cancel", "Cancel", 2},
               {"Abort", "&Abort", 3},
               {"Retry", "&Retry", 4},
               {"Ignore", "&Ignore", 5},
               {"All", "&All", 12},
               {"NoToAll", "N&o to All", 13},
               {"YesToAll", "Yes to &All", 14},
               {"Help", "&Help", 0}};

  std::unique_ptr<TMessageForm> form = Show("Alles?", mtConfirmation, all);
  std::vector<QPushButton*> buttons = ButtonsLeftToRight(*form);
  ASSERT_EQ(buttons.size(), std::size(cases));
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->objectName().toStdString(), cases[i].name);
    EXPECT_EQ(buttons[i]->text().toStdString(), cases[i].caption);
  }

  // A click closes the form, so each button is tried on a fresh one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TMessageForm> shown = Show("Alles?", mtConfirmation, all);
    auto* button = shown->findChild<QPushButton*>(c.name);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    // Help does not close the dialog.
    EXPECT_EQ(shown->isVisible(), c.result == 0);
    // For Help this holds as well: a dialog that has not been finished reports the result 0.
    EXPECT_EQ(shown->result(), c.result);
  }
}

TEST_F(MessageFormTest, EscapeAnswersTheCancelButtonAndEnterTheDefault) {
  // Abort, Retry, Ignore has a default but no cancel button: Enter answers mrRetry, while Escape
  // finds nothing to press and leaves the dialog open.
  struct Case {
    TMsgDlgButtons buttons;
    Qt::Key key;
    int result;  // -1: the dialog stays open
  } cases[] = {
      {mbYes | mbNo, Qt::Key_Escape, mrNo},
      {mbYes | mbNo, Qt::Key_Return, mrYes},
      {mbOK, Qt::Key_Escape, mrOk},
      {mbYes | mbNo | mbCancel, Qt::Key_Escape, mrCancel},
      {mbAbort | mbRetry | mbIgnore, Qt::Key_Escape, -1},
      {mbAbort | mbRetry | mbIgnore, Qt::Key_Return, mrRetry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.buttons << " key " << c.key);
    std::unique_ptr<TMessageForm> form = Show("?", mtConfirmation, c.buttons);
    QTest::keyClick(form.get(), c.key);
    if (c.result < 0) {
      EXPECT_TRUE(form->isVisible());
      // Closing the window takes the same way through reject() as Escape, so it must fail here
      // too.
      form->close();
      EXPECT_TRUE(form->isVisible());
    } else {
      EXPECT_FALSE(form->isVisible());
      EXPECT_EQ(form->result(), c.result);
    }
  }
}

TEST_F(MessageFormTest, CaptionAndIconByType) {
  MsgDlgCaptions[mtWarning] = "Warnung";
  std::unique_ptr<TMessageForm> warning = Show("Achtung", mtWarning, mbOK);
  EXPECT_EQ(warning->windowTitle().toStdString(), "Warnung");
  auto* image = warning->findChild<QLabel*>("Image");
  ASSERT_NE(image, nullptr);
  // The label has the size of the layout's icon box; the pixmap is checked separately, since an
  // empty label would have that size too.
  EXPECT_EQ(image->size(), QSize(32, 32));
  EXPECT_FALSE(image->pixmap().isNull());
  EXPECT_EQ(warning->Message->objectName(), "Message");
  EXPECT_EQ(warning->Message->text().toStdString(), "Achtung");

  std::unique_ptr<TMessageForm> custom = Show("Achtung", mtCustom, mbOK);
  EXPECT_EQ(custom->windowTitle().toStdString(), "Anchor Calculation");
  EXPECT_EQ(custom->findChild<QLabel*>("Image"), nullptr);
}

TEST_F(MessageFormTest, TextWiderThanHalfTheScreenWrapsAndTheDialogGrows) {
  const int half_screen = QGuiApplication::primaryScreen()->geometry().width() / 2;
  std::string long_text;
  // 60 times 12 characters make 720, enough for several lines at half the screen. The real font is
  // not known here, so the checks below use bounds instead of exact pixels.
  for (int i = 0; i < 60; ++i) long_text += "Verankerung ";
  std::unique_ptr<TMessageForm> short_form = Show("Kurz", mtError, mbOK);
  std::unique_ptr<TMessageForm> long_form = Show(long_text, mtError, mbOK);

  const int line_height = long_form->Message->fontMetrics().height();
  EXPECT_LE(long_form->Message->width(), half_screen);
  EXPECT_GE(long_form->Message->height(), 3 * line_height);
  EXPECT_GT(long_form->height(), short_form->height());
  // Compares the height the label itself needs at its width with the height the layout gave it; if
  // the measuring and the drawing wrapped differently, the last lines would be cut off.
  EXPECT_LE(long_form->Message->heightForWidth(long_form->Message->width()),
            long_form->Message->height());  // the whole text fits its label
  const QPushButton* ok = long_form->findChild<QPushButton*>("OK");
  EXPECT_GE(ok->y(), long_form->Message->geometry().bottom());
}

TEST_F(MessageFormTest, ButtonWidthsMeasuredOnceStayAfterACaptionChange) {
  MsgDlgButtonCaptions[MsgDlgButtonIndex(mbYes)] = "&Ja, alle Dateien überschreiben und weiter";
  // The temporary form lives until the end of the statement, long enough to read the width from
  // its button.
  const int wide = Show("?", mtConfirmation, mbYes)->findChild<QPushButton*>("Yes")->width();
  MsgDlgButtonCaptions[MsgDlgButtonIndex(mbYes)] = "&Ja";
  EXPECT_EQ(Show("?", mtConfirmation, mbYes)->findChild<QPushButton*>("Yes")->width(), wide);

  // Clearing the stored widths forces a new measurement, and the short caption now gets a narrower
  // button. This also proves that the equality above came from the stored width and not from a
  // common minimum.
  MsgDlgButtonWidths = {};
  EXPECT_LT(Show("?", mtConfirmation, mbYes)->findChild<QPushButton*>("Yes")->width(), wide);
}

TEST_F(MessageFormTest, CtrlCCopiesTheDialogText) {
  MsgDlgCaptions[mtConfirmation] = "Bestätigung";
  MsgDlgButtonCaptions[MsgDlgButtonIndex(mbYes)] = "&Ja";
  MsgDlgButtonCaptions[MsgDlgButtonIndex(mbNo)] = "&Nein";
  std::unique_ptr<TMessageForm> form = Show("Speichern?", mtConfirmation, mbYes | mbNo);
  // Text left over from an earlier copy could otherwise pass the comparison.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "---------------------------\r\n"
            "Bestätigung\r\n"
            "---------------------------\r\n"
            "Speichern?\r\n"
            "---------------------------\r\n"
            "Ja   Nein   \r\n"
            "---------------------------\r\n");
}

TEST_F(MessageFormTest, InstalledFormAnswersMyMessageDlg) {
  InstallMessageForm();
  // Has to be queued before MyMessageDlg, which blocks in the dialog's own event loop; that loop
  // then runs the timer and the click ends it. Without the click the test would wait forever. No
  // is pressed because Yes is the default, so the answer can only come from this button.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("No"), Qt::LeftButton);
  });
  EXPECT_EQ(MyMessageDlg("Überschreiben?", mtWarning, mbYes | mbNo, 0), mrNo);
}

}  // namespace
}  // namespace program_base
