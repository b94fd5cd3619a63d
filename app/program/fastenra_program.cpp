#include "app/program/fastenra_program.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "anchormodel/ui/data_module.h"
#include "app/session/update_tracking.h"
#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/program_style.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/exception.h"
#include "platform/format_settings.h"
#include "platform/termination_signals.h"
#include "platform/ui/first_paint_exit.h"
#include "platform/ui/first_paint_threads.h"
#include "platform/ui/locale_format_settings.h"
#include "platform/ui/termination_notifier.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"
#include "program_base/ui/message_form.h"

namespace app {
namespace {

// Tells the update client about the start and, however the run ends, about the end.
class UpdateTrackingScope {
 public:
  UpdateTrackingScope() { StartUpdateTracking(); }
  ~UpdateTrackingScope() { StopUpdateTracking(); }
  UpdateTrackingScope(const UpdateTrackingScope&) = delete;
  UpdateTrackingScope& operator=(const UpdateTrackingScope&) = delete;
};

// The window from its first showing until the event loop has ended.
TFormCustomerAnchorMain* running_window = nullptr;

// The display's loss ends the process from inside the event loop: the platform plugin calls
// exit() there, and nothing on the stack is unwound. The exit handlers then close as a
// termination signal does. No dialog can show any more: messages go to the standard error.
void CloseWhenTheLoopExits() {
  TFormCustomerAnchorMain* window = std::exchange(running_window, nullptr);
  if (window == nullptr) return;
  program_base::SetMessageDlgProc(nullptr);
  window->CloseUnasked();
  StopUpdateTracking();
}

int RunWindow(int argc, char** argv) {
  QApplication application(argc, argv);
  app_ui::InstallProgramStyle();
  platform::ui::HoldPaintThreadsUntilFirstPaint();
  platform::ProcessFormatSettings() = platform::ui::FormatSettingsFromLocale(QLocale::system());
  program_base::InstallMessageForm();
  objectlist::UniList_MessageProc = program_base::MyMessageDlg;
  program_base::SetProcessMessagesProc([] { QCoreApplication::processEvents(); });
  platform::ui::ExitAfterFirstPaintWhenAsked();

  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  int exit_code = 0;
  {
    // SIGTERM and SIGHUP end the run as a close nobody can refuse, also while the window is
    // being made: a message of the start (a missing database) waits for an answer in a loop of
    // its own, which the signal ends, and the window then closes as soon as it is made.
    TFormCustomerAnchorMain* made = nullptr;
    bool ended_while_made = false;
    const platform::ui::TerminationNotifier termination([&made, &ended_while_made] {
      if (made != nullptr) {
        made->CloseUnasked();
        return;
      }
      ended_while_made = true;
      // Every running loop ends, and one started later returns at once.
      QCoreApplication::exit(0);
    });
    anchormodel::TDataModule1 data_module;
    TFormCustomerAnchorMain window(&data_module, arguments);
    made = &window;
    if (ended_while_made) {
      window.CloseUnasked();
    } else {
      // Ready for the user once the drawing, made behind the first paint, is there too.
      platform::ui::ExitWhenReadyWhenAsked(
          [&window] { return window.Session().HasGrafikanzeige(); });
      static const int registered = std::atexit(CloseWhenTheLoopExits);
      (void)registered;
      struct RunningWindow {
        explicit RunningWindow(TFormCustomerAnchorMain* Window) { running_window = Window; }
        ~RunningWindow() { running_window = nullptr; }
      } running(&window);
      window.show();
      exit_code = QApplication::exec();
    }
  }
  program_base::SetProcessMessagesProc(nullptr);
  objectlist::UniList_MessageProc = nullptr;
  return exit_code;
}

}  // namespace

int RunFastenra(int argc, char** argv) {
  // Caught before the update client hears of the start, so that it always hears of the end.
  platform::CatchTerminationSignals();
  const UpdateTrackingScope tracking;
  try {
    return RunWindow(argc, argv);
  } catch (const platform::Exception& e) {
    std::cerr << e.ClassName() << ": " << e.Message() << "\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
  }
  return 1;
}

}  // namespace app
