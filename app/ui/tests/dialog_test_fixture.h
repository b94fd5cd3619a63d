#pragma once
// For the tests of the project dialogs: a widget application, the built German library as the
// program's language library, messages recorded instead of shown, a project container of the
// test's own, and a way to act on a dialog while the code under test runs it modally.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/tests/application_fixture.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app_test {

class DialogTest : public anchormodel_test::ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    std::filesystem::copy_file(GERMAN_LANGUAGE_LIBRARY, folder_.path() / "Brimlow.de_DE.so");
    program_base::CreateLanguageManager(program_base::lng_deu,
                                        {folder_.str(), folder_.str(), folder_.str()});
    Messages().clear();
    program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest& request) {
      Messages().push_back(request.Msg);
      return int32_t{objectlist::mrOk};
    });
    params_ = std::make_unique<anchormodel::TParameters>();
  }
  void TearDown() override {
    params_.reset();
    program_base::SetMessageDlgProc(nullptr);
    program_base::FreeLanguageManager();
    program_base::MsgDlgCaptions = {};
    program_base::MsgDlgButtonCaptions = {};
    ApplicationTest::TearDown();
  }

  static std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
  }
  anchormodel::TGeometrie& geometrie() { return *params_->GetGeometrie(); }

  // Runs Act on the pop-up or modal dialog that the next modal loop shows, as soon as that
  // loop runs; Act must close it.
  static void WhenModal(std::function<void(QWidget*)> Act) {
    QTimer::singleShot(0, [Act = std::move(Act)] {
      QWidget* shown = QApplication::activePopupWidget();
      if (!shown) shown = QApplication::activeModalWidget();
      if (!shown) {
        ADD_FAILURE() << "no dialog is shown";
        return;
      }
      Act(shown);
    });
  }

  platform_test::TempFolder folder_;
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  std::unique_ptr<anchormodel::TParameters> params_;
};

}  // namespace app_test
