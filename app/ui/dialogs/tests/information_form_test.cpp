/*
 * Tests the information dialog through its real widgets: its texts, styling, clicks and closing.
 * SetUp puts the language library into a temporary folder, starts the language manager on it and
 * redirects web addresses and message boxes into two lists, which the tests read after clicking.
 * TearDown takes the redirections out again before the manager is freed. A test that needs another
 * outcome of opening an address replaces the redirection after SetUp.
 */
#include "app/ui/dialogs/information_form.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "anchormodel/ui/tests/application_fixture.h"
#include "platform/tests/test_support.h"
#include "platform/version.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app {
namespace {

// Filled by the callbacks set in SetUp. They capture nothing, so the lists live at namespace
// level, outlast each test and have to be cleared before the next one.
std::vector<std::string> opened;
std::vector<std::string> messages;

// The built German library as the program's language library, web addresses and messages
// recorded instead of shown.
class InformationFormTest : public anchormodel_test::ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    // The library has to be in the folder before the manager is created on that folder.
    std::filesystem::copy_file(GERMAN_LANGUAGE_LIBRARY, folder_.path() / "Brimlow.de_DE.so");
    program_base::CreateLanguageManager(program_base::lng_deu,
                                        {folder_.str(), folder_.str(), folder_.str()});
    opened.clear();
    messages.clear();
    SetOpenUrlProc([](const std::string& address) { opened.push_back(address); });
    program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest& request) {
      messages.push_back(request.Msg);
      // Answers as if OK had been pressed, so no test waits for a user.
      return int32_t{objectlist::mrOk};
    });
  }
  void TearDown() override {
    // The callbacks go first, then the manager, then the captions. These are globals of the
    // program, so German captions left here would carry over into later tests.
    program_base::SetMessageDlgProc(nullptr);
    SetOpenUrlProc(nullptr);
    program_base::FreeLanguageManager();
    program_base::MsgDlgCaptions = {};
    program_base::MsgDlgButtonCaptions = {};
    ApplicationTest::TearDown();
  }

  // A member, so the folder outlives TearDown and is removed only after the language manager has
  // been freed.
  platform_test::TempFolder folder_;
};

TEST_F(InformationFormTest, OpensWithTheTextsOfTheLanguageLibrary) {
  TInformationForm form(nullptr);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.windowTitle(), "Info");
  EXPECT_EQ(form.gbCustomer->title(), "Brimlow");
  EXPECT_EQ(form.gbQVZ->title(), "Beispiel Befestigungstechnik GmbH");
  EXPECT_EQ(form.lblWebsiteQVZ->text(), "www.befestigungstechnik.example");
  EXPECT_TRUE(form.memoAboutQVZ->toPlainText().startsWith("Musterstraße 12\n12345 Musterstadt"));
  EXPECT_TRUE(form.memoAboutQVZ->toPlainText().contains("Telefon: "));
  EXPECT_TRUE(form.memoGeneral->toPlainText().startsWith("This program contains:\n"));
  EXPECT_EQ(form.lblVersion->text().toStdString(),
            "Version: " + std::string(platform::kVersionText));
  EXPECT_EQ(form.btnClose->text(), "Schließen");
  EXPECT_TRUE(form.btnClose->isDefault());
  EXPECT_FALSE(form.imgCustomerLogo->pixmap().isNull());
  EXPECT_FALSE(form.imgQVZLogo->pixmap().isNull());
}

TEST_F(InformationFormTest, WithoutVersionInformationShowsOnlyTheLabel) {
  // The second argument replaces the version text; when it is empty, the label stays with nothing
  // behind it.
  TInformationForm form(nullptr, "");
  EXPECT_EQ(form.lblVersion->text(), "Version: ");
}

TEST_F(InformationFormTest, StyledWithBlueGroupsAndWhiteMemos) {
  TInformationForm form(nullptr);
  for (QGroupBox* group : {form.gbCustomer, form.gbQVZ}) {
    EXPECT_TRUE(group->font().bold());
    EXPECT_EQ(group->font().pointSize(), 9);
    EXPECT_EQ(group->palette().color(QPalette::WindowText), QColor(0, 80, 231));
  }
  for (QPlainTextEdit* memo : {form.memoCustomer, form.memoAboutQVZ, form.memoGeneral}) {
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(Qt::white))
        << memo->objectName().toStdString();
    EXPECT_TRUE(memo->isReadOnly()) << memo->objectName().toStdString();
  }
  // The general memo is disabled as well as read-only, unlike what is asked of the two address
  // memos.
  EXPECT_FALSE(form.memoGeneral->isEnabled());
}

TEST_F(InformationFormTest, LogosAndWebLabelsOpenTheirAddresses) {
  TInformationForm form(nullptr);
  form.show();
  const std::string customer = "http://www.brimlow.example/";
  const std::string maker = "http://www.befestigungstechnik.example/";
  const std::pair<QWidget*, std::string> cases[] = {{form.imgCustomerLogo, customer},
                                                    {form.lblWebsiteCustomer, customer},
                                                    {form.imgQVZLogo, maker},
                                                    {form.lblWebsiteQVZ, maker}};
  for (const auto& [control, address] : cases) {
    // Cleared for each control, so the comparison below demands exactly one opened address per
    // click.
    opened.clear();
    QTest::mouseClick(control, Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<std::string>{address}) << control->objectName().toStdString();
    EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor);
  }
  // The list still holds the address of the last left click; a size of 1 therefore means that the
  // right click added nothing.
  QTest::mouseClick(form.lblWebsiteQVZ, Qt::RightButton);
  EXPECT_EQ(opened.size(), 1u) << "only the left button opens";
}

TEST_F(InformationFormTest, AFailingOpenIsShownNotThrownIntoTheEventLoop) {
  // Replaces the recording callback with one that throws. Qt does not support exceptions passing
  // through its event handling, so the form has to catch this one and hand its text to the message
  // box.
  SetOpenUrlProc([](const std::string&) { throw std::runtime_error("no browser"); });
  TInformationForm form(nullptr);
  form.show();
  QTest::mouseClick(form.lblWebsiteCustomer, Qt::LeftButton);
  EXPECT_EQ(messages, std::vector<std::string>{"no browser"});
}

TEST_F(InformationFormTest, AddressMemosShowNoCaret) {
  TInformationForm form(nullptr);
  form.show();
  for (QPlainTextEdit* memo : {form.memoCustomer, form.memoAboutQVZ}) {
    // A scrolling text widget receives its mouse events on the viewport, so the click is sent
    // there rather than to the memo itself.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    // Width 0 hides the caret even after the click has given the memo a text position.
    EXPECT_EQ(memo->cursorWidth(), 0) << memo->objectName().toStdString();
    EXPECT_FALSE(memo->textInteractionFlags() & Qt::TextEditable);
  }
}

TEST_F(InformationFormTest, CloseEndsWithOk) {
  TInformationForm form(nullptr);
  form.show();
  QTest::mouseClick(form.btnClose, Qt::LeftButton);
  // Closing by the button counts as accepted, not as cancelled.
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace app
