#include "platform/ui/termination_notifier.h"

#include <unistd.h>

#include <QSocketNotifier>
#include <utility>

#include "platform/termination_signals.h"
#include "platform/ui/guarded_call.h"

namespace platform::ui {

TerminationNotifier::TerminationNotifier(std::function<void()> OnSignal, QObject* parent)
    : QObject(parent),
      on_signal_(std::move(OnSignal)),
      fd_(platform::CatchTerminationSignals()),
      notifier_(new QSocketNotifier(fd_, QSocketNotifier::Read, this)) {
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationNotifier::Drain);
}

void TerminationNotifier::Drain() {
  char bytes[16];
  ssize_t read_now = 0;
  bool signalled = false;
  while ((read_now = ::read(fd_, bytes, sizeof bytes)) > 0) signalled = true;
  if (signalled) RunGuarded(on_signal_);
}

}  // namespace platform::ui
