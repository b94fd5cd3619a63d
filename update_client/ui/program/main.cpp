// Updora: the update client in the notification area. One instance per user; a later start
// hands its command line to the running one and ends at once.

#include <QApplication>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "language/text_ids.h"
#include "platform/exception.h"
#include "platform/format_settings.h"
#include "platform/ui/locale_format_settings.h"
#include "program_base/language_manager.h"
#include "program_base/ui/message_form.h"
#include "update_client/client_command_line.h"
#include "update_client/client_language.h"
#include "update_client/client_start.h"
#include "update_client/single_instance.h"
#include "update_client/ui/update_forms.h"
#include "update_client/ui/update_tray.h"

namespace {

int RunClient(int argc, char** argv, const std::string& command_line,
              update_client::TSingleInstance& instance) {
  QApplication application(argc, argv);
  // The main window is never shown: the client ends only when it closes its main window.
  QApplication::setQuitOnLastWindowClosed(false);
  program_base::InstallMessageForm();
  program_base::SetProcessMessagesProc([] { QCoreApplication::processEvents(); });
  platform::ProcessFormatSettings() = platform::ui::FormatSettingsFromLocale(QLocale::system());
  update_client::SetUpClientLanguage();
  QApplication::setApplicationDisplayName(
      QString::fromStdString(program_base::LanguageManager()->GetGetRes()(text_id::kUpdateTitle)));

  int exit_code = 0;
  {
    update_client::TBrimlowUpdateTray tray(&instance, std::make_shared<update_client::TUpdateForms>(
                                                          platform::ProcessFormatSettings()));
    tray.Start(command_line);
    exit_code = QApplication::exec();
  }
  program_base::SetProcessMessagesProc(nullptr);
  program_base::FreeLanguageManager();
  return exit_code;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command_line =
      update_client::JoinCommandLine(std::vector<std::string>(argv, argv + argc));
  try {
    update_client::TSingleInstance instance;
    // Only a client that cannot start needs the window system before it knows it will run.
    std::optional<QApplication> refusal_application;
    switch (update_client::StartClientInstance(instance, command_line, [&] {
      refusal_application.emplace(argc, argv);
      program_base::InstallMessageForm();
    })) {
      case update_client::TClientStart::kFirst:
        return RunClient(argc, argv, command_line, instance);
      case update_client::TClientStart::kHandedOver:
        return 0;
      case update_client::TClientStart::kRefused:
        return 1;
    }
  } catch (const platform::Exception& e) {
    std::cerr << e.ClassName() << ": " << e.Message() << "\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
  }
  return 1;
}
