#pragma once
// Runs the program's reaction to SIGTERM and SIGHUP in its event loop, never in the signal
// handler: the platform's handler writes into a pipe that a socket notifier watches.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace platform::ui {

class TerminationNotifier : public QObject {
 public:
  // Catches the signals (platform::CatchTerminationSignals) and runs OnSignal, guarded, on the
  // event loop's thread for each one that arrives, also for those caught before.
  TerminationNotifier(std::function<void()> OnSignal, QObject* parent = nullptr);

 private:
  void Drain();

  std::function<void()> on_signal_;
  int fd_;
  QSocketNotifier* notifier_;
};

}  // namespace platform::ui
