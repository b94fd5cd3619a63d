#pragma once
// The main window over the sample installation, offscreen, with a settings folder of each
// test's own and the message dialog answered from a queue of answers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/project_container.h"
#include "anchormodel/ui/tests/application_fixture.h"
#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/tests/modal_dialog.h"
#include "app/ui/session/tests/status_bar_shown.h"
#include "app/ui/session/tests/window_controls.h"
#include "cad/entities/tests/keep_gl_driver_loaded.h"
#include "cad/ui/cad_main_form.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/tests/test_support.h"
#include "program_base/message_dialog.h"
#include "report/ui/print_preview_form.h"

namespace app::test_support {

// The CAD host form among Panel's children (it carries no meta-object of its own).
inline cad::ui::TCADMainForm* HostFormIn(QWidget& Panel) {
  for (QObject* child : Panel.children()) {
    if (auto* form = dynamic_cast<cad::ui::TCADMainForm*>(child)) return form;
  }
  return nullptr;
}

class AnchorMainFormTest : public ::testing::Test {
 protected:
  AnchorMainFormTest() {
    static int argc = 1;
    static char name[] = "app_ui_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
    answers_.clear();
    messages_.clear();
    program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest& Request) {
      messages_.push_back(Request.Msg);
      if (answers_.empty()) return int32_t{objectlist::mrOk};
      const int32_t answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    });
  }
  ~AnchorMainFormTest() override {
    window_.reset();
    program_base::SetMessageDlgProc(nullptr);
    objectlist::UniList_ShowLoadSaveErrors = saved_load_save_;
    objectlist::UniList_ShowIndexErrors = saved_index_;
    cad::test_support::keep_gl_driver_loaded();
    anchormodel_test::EndApplication(application_);
  }

  TFormCustomerAnchorMain& Open(const QStringList& Arguments = {}) {
    window_ = std::make_unique<TFormCustomerAnchorMain>(nullptr, Arguments);
    return *window_;
  }
  TFormCustomerAnchorMain& OpenShown(const QStringList& Arguments = {}) {
    Open(Arguments).show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    return *window_;
  }
  // Triggers the print-preview action and runs Act on the preview once it shows (the action
  // lets pending events run before it opens it); Act closes it. Answers whether it showed.
  static bool InPrintPreview(TFormCustomerAnchorMain& Window,
                             const std::function<void(report::TFormPrintPreview&)>& Act) {
    return WithModalDialog<report::TFormPrintPreview>(
        [&] { Control<QAction>(Window, "actPrintPreview")->trigger(); }, Act);
  }
  // Gives the window the keyboard focus, as the window manager does when it maps a window: on
  // an X server without a window manager, as the tests run, nothing focuses a shown window.
  void Activate() {
    if (window_->isActiveWindow()) return;
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  std::string SettingsFile() const {
    return folder_.str() + "/config/Brimlow/Calvetta/Anchor.conf";
  }
  std::string WriteProject(const std::string& Name) {
    anchormodel::TParameters parameters;
    const std::string file = folder_.str() + "/" + Name;
    EXPECT_TRUE(parameters.SaveProject(file));
    return file;
  }
  std::vector<std::string> VisibleTabs() const {
    std::vector<std::string> names;
    QTabWidget& pages = *Control<QTabWidget>(*window_, "PageControlMain");
    if (!pages.tabBar()->isVisibleTo(window_.get())) return names;
    for (int i = 0; i < pages.count(); ++i) {
      if (pages.isTabVisible(i)) names.push_back(pages.widget(i)->objectName().toStdString());
    }
    return names;
  }

  static inline std::vector<int32_t> answers_;
  static inline std::vector<std::string> messages_;
  std::unique_ptr<QApplication> application_;
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv shared_{"BRIMLOW_SHARED_DIR", BRIMLOW_SAMPLE_SHARED_DIR};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  bool saved_load_save_ = objectlist::UniList_ShowLoadSaveErrors;
  bool saved_index_ = objectlist::UniList_ShowIndexErrors;
  std::unique_ptr<TFormCustomerAnchorMain> window_;
};

}  // namespace app::test_support
