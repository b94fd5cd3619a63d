#pragma once
// The real tray with the real windows over a fake update service: an offscreen application,
// the built German texts, and a window factory whose modal parts (the notifier's message box,
// the install question) only record what they were asked.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"
#include "update_client/tests/connection_fixture.h"
#include "update_client/ui/update_forms.h"
#include "update_client/ui/update_tray.h"

namespace update_client::test_support {

class RecordingForms : public TUpdateForms {
 public:
  RecordingForms() : TUpdateForms(platform::TFormatSettings::German()) {}
  void ShowMessageBox(const std::string& aTitle, const std::string& aText,
                      TNotifyKind aKind) override {
    shown.push_back("message " + std::to_string(aKind) + " " + aTitle + ": " + aText);
  }
  int32_t ShowInstallDialog(TBrimlowUpdateTray&) override {
    shown.push_back("install question");
    return objectlist::mrNo;
  }
  std::vector<std::string> shown;
};

class FormsTest : public ConnectionTest {
 protected:
  FormsTest() {
    program_base::CreateLanguageManager(
        program_base::lng_deu, {GERMAN_LANGUAGE_DIR, GERMAN_LANGUAGE_DIR, sockets_.path()});
    previous_dialog_ = program_base::SetMessageDlgProc(&RecordDialog);
    dialog_messages().clear();
  }
  ~FormsTest() override {
    tray_window_.reset();
    program_base::SetMessageDlgProc(previous_dialog_);
    program_base::FreeLanguageManager();
  }

  // The tray, started as by a main program (no window comes up by itself).
  TBrimlowUpdateTray& StartTray() {
    tray_window_ = std::make_unique<TBrimlowUpdateTray>(nullptr, forms_);
    tray_window_->Start("Updora -autostart", 0);
    return *tray_window_;
  }
  TUpdateServiceInterop& Interop() { return tray_window_->GetInterop(); }

  static std::vector<std::string>& dialog_messages() {
    static std::vector<std::string> messages;
    return messages;
  }
  static int32_t RecordDialog(const program_base::TMsgDlgRequest& request) {
    dialog_messages().push_back(request.Msg);
    return objectlist::mrOk;
  }

  static inline int argc_ = 1;
  static inline char name_[] = "update_client_ui_tests";
  static inline char* argv_[] = {name_, nullptr};
  QApplication application_{argc_, argv_};
  std::shared_ptr<RecordingForms> forms_ = std::make_shared<RecordingForms>();
  std::unique_ptr<TBrimlowUpdateTray> tray_window_;
  program_base::TMessageDlgProc previous_dialog_ = nullptr;
};

}  // namespace update_client::test_support
